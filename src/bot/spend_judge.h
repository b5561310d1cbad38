#pragma once
/// What the bot spends on between levels, as a thrifty player would: which
/// piece to craft, which worn item to upgrade and where newly unlocked skills
/// go. Only what the panels showed goes in (outfit_judge.h's `WornOutfit`,
/// the craft offer, the skill list), so each choice is tested on its own.
///
/// - **Crafting** is worth it only for a piece stronger than the worn one by
///   what a player sees before paying, its rarity and its lowest level. A
///   rarity step raises an item's base stats by half (the catalogue's Common,
///   Rare, Epic and Legendary stand at 1, 1.5, 2.25 and 3.4), and a level by a
///   fifth, so one rarity step is worth about 2.2 levels; the offer must come
///   out above the worn piece on that scale (an empty slot always takes one).
///   The slots are tried weakest first (empty, then the weakest on that
///   scale); the weapon is crafted as the kind worn (a bow for an archer), and
///   no shield is crafted while a bow is worn.
/// - **Upgrading** goes to the weakest worn item on the same scale (ties: the
///   lower level, the cheaper upgrade): the one that holds the hero back most. A failure costs the full
///   price, so the odds asked for follow the purse: even odds at the least while gold is scarce, but with
///   gold piling up (as it does once items are past level fifty and their chance is below a half) a player
///   takes worse odds rather than fall behind the levels: any chance at which the gold on hand pays for
///   the expected cost of one success (the price over the chance, kept below `kUpgradeGoldShare` of the
///   gold, so one run of bad luck does not empty the purse).
/// - **Skills**: empty open slots take the newest unlocked skills not yet
///   slotted; then each skill marked new (never opened) replaces the slotted
///   skill unlocked earliest, as long as that one is older than it.

#include <array>
#include <optional>
#include <vector>

#include "bot/outfit_judge.h"
#include "bot/panel_reading.h"

namespace bot {

/// The craft panel's slot buttons, in its order: 0 helmet, 1 armour, 2 sword, 3 bow, 4 shield.
inline constexpr int kCraftSlots = 5;
/// Levels one rarity step is worth: 1.5 times the base stats against 1.2 times a level.
inline constexpr float kLevelsPerRarity = 2.22f;
/// The least chance of success, in percent, the bot pays an upgrade for while gold is scarce.
inline constexpr int kLeastUpgradeChance = 50;
/// The share of the gold on hand the expected cost of one success may take.
inline constexpr float kUpgradeGoldShare = 0.8f;

/// The craft slot button that makes an item of `kind`; -1 for Unknown.
int CraftSlotOf(GearKind kind);
/// The kind each craft slot button makes.
GearKind KindOfCraftSlot(int craftSlot);
/// The craft slot buttons worth looking at, weakest worn item first (see above).
std::vector<int> CraftOrder(const WornOutfit& worn);
/// An item's strength on the bot's scale: its level plus `kLevelsPerRarity` per rarity step.
float Strength(int rarity, int level);
/// Whether `offer` beats what `slot` wears (an empty slot: always; unknown: never).
bool CraftBeats(const CraftOffer& offer, const WornSlot& slot);

/// Whether an upgrade at `chance` percent for `priceGold` is worth it with `gold` on hand (see above).
bool UpgradeWorthIt(int chance, float priceGold, float gold);
/// The gold on hand that makes an upgrade at `chance` percent for `priceGold` worth it.
float GoldForUpgrade(int chance, float priceGold);

/// The worn item to upgrade; nothing when nothing worn has been read.
std::optional<GearSlot> WeakestWorn(const WornOutfit& worn);

/// One skill entry of the skill panel, as read.
struct SkillEntryView {
    int position = 0;  ///< the unlock position (1 to 20; the basic attack is not listed)
    int skill = 0;     ///< the skill id its picture shows
    bool unlocked = false;
    bool isNew = false;  ///< its "new" marker is shown
};
/// One of the four skill slots, as read.
struct SkillSlotView {
    bool open = false;  ///< not locked
    int skill = 0;      ///< the skill its picture shows, 0 when empty
};
/// One placement: the skill of entry `position` into slot `slot` (1 to 4).
struct SkillPlacement {
    int position = 0;
    int skill = 0;
    int slot = 0;
};
/// The placements to make, in order (see above).
std::vector<SkillPlacement> PlanSkills(const std::vector<SkillEntryView>& entries,
                                       const std::array<SkillSlotView, 4>& slots);

}  // namespace bot
