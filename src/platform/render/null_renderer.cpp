/*
 * Stands in for a drawing back end by counting the frames it is given and reporting a screen size
 * of at least 1 x 1.
 */
#include "platform/render/null_renderer.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace render {

NullRenderer::NullRenderer(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {}

void NullRenderer::Present(const DrawList& frame) {
    (void)frame;
    ++m_presented;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    engine::Log::Error(
        "render: cannot save a screenshot to {}: the null renderer draws nothing (run with a window)", path);
    return false;
}

// A size of 0 x 600 is kept as 1 x 600.
void NullRenderer::Resize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

}  // namespace render
