/*
 * Works out where a reward's floating text starts and how its amount reads, then passes the text
 * on to Hits.
 */
#include "dungeon/prop_rewards.h"

#include "combat/hits.h"
#include "platform/engine/scene_object.h"
#include "presentation/vt.h"

namespace prop_rewards {

engine::Vector3 AnchorAt(const engine::Ref<engine::SceneObject>& anchor, engine::Vector3 fallback) {
    const engine::SceneObject* at = anchor.Get();
    return at ? at->transform().position() : fallback;
}

std::string PlusAmount(double amount) {
    return "+" + VT::StringTransformation(amount);
}

void Show(const engine::Ref<engine::SceneObject>& anchor, engine::Vector3 fallback, std::string_view text,
          engine::Color color, float lifeTime, std::string_view kind, std::string_view iconKey) {
    // The anchor is turned into a plain position at the call, so Hits is given no reference to it.
    Hits::AddHit(AnchorAt(anchor, fallback), text, color, lifeTime, kind, iconKey);
}

}  // namespace prop_rewards
