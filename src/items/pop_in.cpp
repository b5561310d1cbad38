/*
 * Switches a window and its backdrop together and animates the window's scale by one step per
 * `Tick`.
 */
#include "items/pop_in.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace pop_in {

void Show(engine::SceneObject* window, engine::SceneObject* backdrop, bool shown) {
    if (window) window->SetActive(shown);
    if (backdrop) backdrop->SetActive(shown);
}

void Tick(engine::SceneObject* window, engine::SceneObject* backdrop) {
    if (!window) return;
    const bool open = window->isActive();
    if (backdrop && backdrop->isActive() != open) backdrop->SetActive(open);
    engine::Vector3& scale = window->transform().localScale;
    if (!open) {
        // Resetting while hidden lets the next showing grow from the start.
        scale = {kHiddenScale, kHiddenScale, 1.0f};
    } else if (scale.x < 1.0f) {
        // From 0.01, 14 steps reach about 0.943 and the 15th about 1.01, which ends the growth.
        scale.x += kGrowStep;
        scale.y += kGrowStep;
    }
}

}  // namespace pop_in
