/*
 * Keeps the list of enabled cameras, whose front one is the main camera, and turns a camera's
 * position and size into a View. The point conversions and the visibility test each build a fresh
 * View from the current screen size, so a moved camera or resized screen counts at once.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/render/render_system.h"

namespace render {
namespace {

/// A camera squeezed to nothing would divide by zero; it still sees a sliver.
constexpr float kSmallestOrthographicSize = 0.01f;

}  // namespace

Camera* Camera::main() {
    return m_enabledCameras.empty() ? nullptr : m_enabledCameras.front();
}

void Camera::OnActivate() {
    // A repeated activation keeps the camera's place in the list, and so which camera is main.
    if (std::find(m_enabledCameras.begin(), m_enabledCameras.end(), this) == m_enabledCameras.end()) {
        m_enabledCameras.push_back(this);
    }
}

void Camera::OnDeactivate() {
    std::erase(m_enabledCameras, this);
}

View Camera::MakeView(int screenWidth, int screenHeight) const {
    View view;
    view.center = transform().position().xy();
    // The finite check comes first because std::max would let NaN or infinity through. A size of 0
    // or -3 becomes 0.01.
    view.orthographicSize =
        std::isfinite(orthographicSize) ? std::max(orthographicSize, kSmallestOrthographicSize) : 5.0f;
    view.screenWidth = std::max(screenWidth, 1);
    view.screenHeight = std::max(screenHeight, 1);
    view.background = backgroundColor;
    return view;
}

engine::Vector2 Camera::WorldToScreenPoint(engine::Vector2 world) const {
    return MakeView(RenderSystem::screenWidth(), RenderSystem::screenHeight()).WorldToScreen(world);
}

engine::Vector2 Camera::ScreenToWorldPoint(engine::Vector2 screen) const {
    return MakeView(RenderSystem::screenWidth(), RenderSystem::screenHeight()).ScreenToWorld(screen);
}

bool Camera::IsVisible(engine::Vector2 world, float margin) const {
    View view = MakeView(RenderSystem::screenWidth(), RenderSystem::screenHeight());
    float halfHeight = view.orthographicSize + margin;
    // Size 5 on 1920 x 1080 gives 5 * 1920 / 1080, about 8.9 units, before the margin.
    float halfWidth =
        view.orthographicSize * view.screenWidth / static_cast<float>(view.screenHeight) + margin;
    return std::fabs(world.x - view.center.x) <= halfWidth &&
           std::fabs(world.y - view.center.y) <= halfHeight;
}

}  // namespace render
