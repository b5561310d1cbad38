#pragma once
/// Gathers each frame's DrawList and hands it to the renderer. Installed as
/// the engine's render hook by the program; without a renderer it does nothing.
///
/// World sprites come from the enabled SpriteRenderers on active objects,
/// sorted far to near (larger z first), then by drawOrder, then by the
/// order they were enabled. Screen items come from submitters (the UI
/// canvases), called in the order of their `order` value.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/draw_list.h"

namespace render {

class FontMetrics;
class Renderer;
class SpriteView;

class RenderSystem {
public:
    /// Appends screen items for this frame to the list (e.g. one canvas).
    using ScreenSubmitter = std::function<void(DrawList& frame)>;

    /// The renderer that draws the frames; the program keeps it alive. nullptr stops drawing.
    static void SetRenderer(Renderer* renderer);
    static Renderer* renderer();
    /// Builds this frame's list and presents it; the engine's render hook.
    static void RenderFrame();
    /// Makes RenderFrame the engine's render hook. Engine::Init clears the hooks,
    /// so call this after it.
    static void Install();
    /// The list of the last frame, for tests and tools.
    static const DrawList& lastFrame();

    /// Adds a screen submitter; lower `order` draws first. Returns an id for RemoveSubmitter.
    static std::uint64_t AddSubmitter(int order, ScreenSubmitter submitter);
    static void RemoveSubmitter(std::uint64_t id);

    /// The renderer's text measurement, or the approximate metrics without one.
    static const FontMetrics& fonts();
    /// Screen size of the current renderer (1920x1080 without one).
    static int screenWidth();
    static int screenHeight();

    /// Forgets the renderer, the sprite list, submitters, cameras and the last
    /// frame, as a fresh process starts.
    static void ResetClassState();

private:
    friend class SpriteView;
    static void Register(SpriteView& sprite);
    static void Unregister(SpriteView& sprite);
    /// Appends the visible world sprites to the frame, sorted far to near.
    static void GatherWorld(DrawList& frame);
};

}  // namespace render
