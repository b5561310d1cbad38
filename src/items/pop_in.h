#pragma once
/// The pop-in the new-item panel and the disassembly question share: hidden,
/// a window waits at a speck's scale; shown, it grows to full size over 15
/// frames. Its dim backdrop shows and hides with it and is never scaled.

namespace engine {
class SceneObject;
}

namespace pop_in {

inline constexpr float kHiddenScale = 0.01f;    ///< the window's scale while hidden
inline constexpr float kGrowStep = 0.0666667f;  ///< scale added each frame while it pops in

/// Shows or hides the window and its backdrop (either may be missing).
void Show(engine::SceneObject* window, engine::SceneObject* backdrop, bool shown);
/// One frame: the backdrop follows the window, which grows while shown.
void Tick(engine::SceneObject* window, engine::SceneObject* backdrop);

}  // namespace pop_in
