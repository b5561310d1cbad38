#include "dungeon/chest_script.h"

#include <array>
#include <string_view>

#include "dungeon/prop_rewards.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_view.h"
#include "presentation/sound_ids.h"
#include "presentation/sound_manager.h"

namespace {

// Every roll is a uniform 1 to 100.
constexpr int kRollLow = 1, kRollHigh = 101;

// An ordinary chest.
constexpr int kPotionChance = 30;                        // `chance` at or below: a potion
constexpr int kPartsChance = 40;                         // `chanceParts` at or below: spare parts
constexpr int kStonesFrom = 31;                          // `chanceParts` at or above: rune-upgrade stones
constexpr int kPartsMin = 1, kPartsMax = 3;              // Range(1, 3): 1 or 2 parts
constexpr int kPartsStonesMin = 2, kPartsStonesMax = 5;  // Range(2, 5): 2 to 4 stones beside the parts
constexpr int kStonesMin = 1, kStonesMax = 4;            // Range(1, 4): 1 to 3 stones
constexpr float kPotionSeconds = 2.0f, kPartsSeconds = 2.0f, kStonesSeconds = 1.7f;

// The reward chest.
constexpr int kRuneChance = 23;                             // `chanceRune` at or below: a rune
constexpr int kRareRuneTo = 65, kEpicRuneTo = 89;           // `curRuneChance` bands; above is legendary
constexpr int kRewardStonesMin = 5, kRewardStonesMax = 10;  // Range(5, 10): 5 to 9 stones
constexpr float kRuneSeconds = 2.0f, kNameSeconds = 2.0f;
constexpr int kLegendaryRune = 2;  // the rune that turns the level-end item legendary
constexpr std::array<const char*, 5> kRewardSlots = {"Helmet", "Armor", "Shield", "Sword", "Bow"};
constexpr std::array<const char*, 3> kRuneNames = {"Rare Rune", "Epic Rune", "Legendary Rune"};
constexpr std::array<const char*, 3> kRuneKinds = {"Rune0", "Rune1", "Rune2"};

// Anchors of the texts, so they do not cover each other.
constexpr int kStonesAnchor = 0, kPartsAnchor = 1, kPotionAnchor = 2;
constexpr int kNameAnchor = 0, kRuneAnchor = 1, kRewardStonesAnchor = 2;

int Roll() {
    return engine::Random::Range(kRollLow, kRollHigh);
}

}  // namespace

void ChestScript::OnCreate() {
    _sprite = GetComponent<render::SpriteView>();
    chance = Roll();
    chanceRune = Roll();
    chanceParts = Roll();
    curRuneChance = Roll();
    isOpen = false;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, kDepth});
    ShowGlow();
    lvlArmor = GameManager::lvlGeneral;
}

void ChestScript::OnFirstFrame() {
    if (!isOpen) ShowGlow();
}

void ChestScript::Tick() {
    engine::Transform& t = transform();
    if (finalChest) {
        const engine::Vector3 landing{finalChestCoord.x, finalChestCoord.y, kLandingDepth};
        const engine::Vector3 at = t.position();
        const engine::Vector3 to = landing - at;
        const float left = to.magnitude();
        const float step = kFallSpeed * engine::Time::step();
        // Arrives exactly once it is nearer than one step.
        t.SetPosition(left <= step ? landing : at + to * (step / left));
    }
    isGrounded = t.position().y == finalChestCoord.y;
}

void ChestScript::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag("Player")) ChestOpen();
}

void ChestScript::OnTriggerStay(engine::Collider& other) {
    if (finalChest && isGrounded && !isOpen && other.HasTag("Player")) ChestOpen();
}

void ChestScript::ChestOpen() {
    if (isOpen) return;
    if (finalChest) {
        if (isGrounded) OpenReward();  // still falling: the hero's touch counts once it lands
        return;
    }
    OpenOrdinary();
}

void ChestScript::OpenOrdinary() {
    ShowOpen();
    isOpen = true;
    if (chance <= kPotionChance) {
        Inventory::AddItem(kPotion, 0, 1);
        Say(kPotionAnchor, "+1", prop_rewards::kGreen, kPotionSeconds, "healthPotion");
    }
    if (chanceParts <= kPartsChance) HitsParts();
    if (chanceParts >= kStonesFrom)
        AddRuneUpgrade(engine::Random::Range(kStonesMin, kStonesMax), kStonesAnchor);
    if (effect) effect->SetActive(false);
    Impact();
}

void ChestScript::HitsParts() {
    const int parts = engine::Random::Range(kPartsMin, kPartsMax);
    ItemList::sparePartsList += parts;
    Say(kPartsAnchor, prop_rewards::PlusAmount(parts), prop_rewards::kYellow, kPartsSeconds, "spareParts");
    if (engine::Random::Range(0, 2) == 1)
        AddRuneUpgrade(engine::Random::Range(kPartsStonesMin, kPartsStonesMax), kStonesAnchor);
}

void ChestScript::AddRuneUpgrade(int amount, int anchor) {
    ItemList::runeUpgradeList += amount;
    Say(anchor, prop_rewards::PlusAmount(amount), prop_rewards::kBlue, kStonesSeconds, "RuneUpgrade");
}

void ChestScript::OpenReward() {
    isOpen = true;
    // The grant sets the label afresh; an older loot label must not pass for this reward's.
    ProbabilityArmor::equipName.clear();
    if (GameManager::isActiveRune[kLegendaryRune]) {
        const std::string slot = kRewardSlots[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kRewardSlots.size())))];
        if (ProbabilityArmor* loot = ProbabilityArmor::instance.Get())
            loot->ArmorAsReward(slot, "Legendary", false);
        else
            engine::Log::Error("chest: no loot service in the scene, so the legendary {} is lost", slot);
    } else {
        GameManager::ArmorFinal();
    }
    if (chanceRune <= kRuneChance) {
        const int rune = curRuneChance <= kRareRuneTo ? 0 : curRuneChance <= kEpicRuneTo ? 1 : 2;
        // Stored at once, so the next wallet reload keeps it.
        Currency::PlusRune(rune, 1, true);
        const auto n = static_cast<std::size_t>(rune);
        Say(kRuneAnchor, kRuneNames[n], prop_rewards::kWhite, kRuneSeconds, kRuneKinds[n]);
    }
    AddRuneUpgrade(engine::Random::Range(kRewardStonesMin, kRewardStonesMax), kRewardStonesAnchor);
    ShowOpen();
    if (effectFinal) effectFinal->SetActive(false);
    HitsArmorName();
    Impact();
}

void ChestScript::HitsArmorName() {
    if (ProbabilityArmor::equipName.empty()) return;  // nothing was granted that has a name
    Say(kNameAnchor, ProbabilityArmor::equipName, prop_rewards::kWhite, kNameSeconds,
        ProbabilityArmor::typeFotHits, ProbabilityArmor::equipIcon);
}

void ChestScript::ShowOpen() {
    if (_sprite && openChest) _sprite->sprite = openChest;
}

void ChestScript::Impact() {
    // The rewards are given already; a missing effect only costs the sparkle.
    if (!impactEffect.empty()) {
        if (engine::SceneObject* made = engine::CreateFrom(impactEffect, transform().position()))
            made->transform().SetRotation(kImpactTurn);
    }
    SoundManager::_PlaySound(Sound::upgrade);
}

void ChestScript::ShowGlow() {
    if (effect) effect->SetActive(!finalChest);
    if (effectFinal) effectFinal->SetActive(finalChest);
}

void ChestScript::Say(int anchor, std::string_view text, engine::Color color, float seconds,
                      std::string_view kind, std::string_view iconKey) {
    const bool known = anchor >= 0 && anchor < kAnchors;
    prop_rewards::Show(known ? point[static_cast<std::size_t>(anchor)] : engine::Ref<engine::SceneObject>(),
                       transform().position(), text, color, seconds, kind, iconKey);
}
