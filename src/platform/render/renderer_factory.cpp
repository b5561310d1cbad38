// The one place that picks a back end by name.

#include "platform/render/null_renderer.h"
#include "platform/render/renderer.h"

#if DELVE_RENDER_SDL
#include "platform/render/sdl_renderer.h"
#endif

namespace render {

std::unique_ptr<Renderer> CreateRenderer(std::string_view kind, const RendererOptions& options,
                                         std::string* error) {
    // Only the size is taken from the options, and `error` is left untouched.
    if (kind == "null") return std::make_unique<NullRenderer>(options.width, options.height);
    if (kind == "sdl") {
#if DELVE_RENDER_SDL
        return SdlRenderer::Create(options, error);
#else
        if (error) *error = "this build has no window support (configured without DELVE_WINDOW)";
        return nullptr;
#endif
    }
    // Names match exactly, so "SDL" or an empty kind ends here. The view is copied into a string
    // because the message is built by string concatenation.
    if (error) *error = "unknown renderer \"" + std::string(kind) + "\" (expected \"sdl\" or \"null\")";
    return nullptr;
}

}  // namespace render
