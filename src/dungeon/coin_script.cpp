#include "dungeon/coin_script.h"

#include <cmath>

#include "dungeon/prop_rewards.h"
#include "items/item_list.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/collider.h"
#include "presentation/sound_ids.h"
#include "presentation/sound_manager.h"

namespace {

constexpr float kAmountMin = 1.0f, kAmountMax = 4.0f;
constexpr float kTextSeconds = 2.0f;

}  // namespace

void CoinScript::OnCreate() {
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, kDepth});
    amount = engine::Random::Range(kAmountMin, kAmountMax);
}

void CoinScript::OnTriggerEnter(engine::Collider& other) {
    // A coin switched off is gone; a report still queued for it must not pay twice.
    if (!other.HasTag("Player") || !object().isActive()) return;
    const engine::Vector3 at = transform().position();
    if (!impact.empty()) {
        if (engine::SceneObject* made = engine::CreateFrom(impact, at))
            made->transform().SetRotation(kImpactTurn);
    }
    prop_rewards::Show(hitPoint, at, AmountText(amount), prop_rewards::kYellow, kTextSeconds, "coin");
    ItemList::goldList += amount;
    SoundManager::_PlaySound(Sound::coinDrop);
    object().SetActive(false);
}

std::string CoinScript::AmountText(float amount) {
    // Whole numbers, halves away from zero, and nothing at all for zero.
    const long rounded = std::lround(amount);
    return rounded == 0 ? std::string("+") : "+" + std::to_string(rounded);
}
