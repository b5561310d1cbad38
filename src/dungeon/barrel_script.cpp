/*
 * Rolls a barrel's amounts when it is created, but decides only at the break whether they are paid
 * out. Gold and ambush exclude each other, and stones come only with gold. Winnings go straight
 * into the `ItemList` totals, and the floating text merely shows them.
 */
#include "dungeon/barrel_script.h"

#include "dungeon/dungeonizer_starter.h"
#include "dungeon/prop_rewards.h"
#include "flow/character_controls.h"
#include "items/item_list.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "presentation/sound_ids.h"
#include "presentation/sound_manager.h"

namespace {

constexpr int kRollLow = 1, kRollHigh = 101;   // a uniform 1 to 100
constexpr int kAmountMin = 2, kAmountMax = 6;  // Range(2, 6): 2 to 5 stones
constexpr int kGoldMin = 1, kGoldMax = 4;      // Range(1, 4): 1 to 3 gold
constexpr int kGoldChance = 28;                // percent
constexpr float kTextSeconds = 1.7f;
constexpr int kGoldAnchor = 0, kStonesAnchor = 1;

}  // namespace

void BarrelScript::OnCreate() {
    amount = engine::Random::Range(kAmountMin, kAmountMax);
    gold = engine::Random::Range(kGoldMin, kGoldMax);
    chanceGold = kGoldChance;
}

void BarrelScript::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag("Player")) Break();
}

void BarrelScript::Break() {
    if (isOpen) return;
    const int roll = engine::Random::Range(kRollLow, kRollHigh);
    SoundManager::_PlaySound(Sound::breakItem);
    // With `chanceGold` at 28, a roll of 28 still pays and 29 does not. The ambush rolls afresh
    // among the other 72 %, so it comes to 18 % of barrels while enemies live.
    if (chanceGold >= roll) {
        ItemList::goldList += static_cast<float>(gold);
        prop_rewards::Show(hitPoint[kGoldAnchor], transform().position(), prop_rewards::PlusAmount(gold),
                           prop_rewards::kYellow, kTextSeconds, "coin");
        // The upper bound is excluded, so this is 0 or 1: half the gold barrels, 14 % of all, add
        // stones.
        if (engine::Random::Range(0, 2) == 1) HitRuneUpg();
    } else if (CharacterControls::percentEnemyAlive > 0.0f &&
               engine::Random::Range(kRollLow, kRollHigh) <= kAmbushChance) {
        // A cleared level stays cleared: no goblin comes out once the counted enemies are dead.
        if (DungeonizerStarter* starter = DungeonizerStarter::instance.Get())
            starter->SpawnGoblin(transform().position());
    }
    // Reached on every outcome, so a barrel that gave nothing is spent too.
    isOpen = true;
}

void BarrelScript::HitRuneUpg() {
    ItemList::runeUpgradeList += amount;
    prop_rewards::Show(hitPoint[kStonesAnchor], transform().position(), prop_rewards::PlusAmount(amount),
                       prop_rewards::kBlue, kTextSeconds, "RuneUpgrade");
}
