// What the bot reads off the crafting, upgrade and skill panels, and what it
// chooses to spend on from that: the craft worth making (a rarity and levels
// that beat the worn piece, the weakest slot first, the weapon as the kind
// worn), the worn item to upgrade, and where newly unlocked skills go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/panel_reading.h"
#include "bot/spend_judge.h"

namespace {

using bot::GearKind;
using bot::GearSlot;
using bot::WornSlot;

// Builds a slot that was read and holds a piece. Rarity counts up from 0: the texts and messages
// in these tests put rare at 1, epic at 2 and legendary at 3.
WornSlot Worn(GearKind kind, int rarity, int level) {
    WornSlot slot;
    slot.state = WornSlot::State::Worn;
    slot.kind = kind;
    slot.reading.rarity = rarity;
    slot.reading.level = level;
    slot.reading.anyStat = true;
    return slot;
}

// A slot that was read and found bare. It must not be confused with a default WornSlot{}, which
// the cases below use for a slot that was not read: an empty slot takes any craft, an unread one
// takes none.
WornSlot Empty() {
    WornSlot slot;
    slot.state = WornSlot::State::Empty;
    return slot;
}

/// Helmet, armour, shield, weapon.
bot::WornOutfit Outfit(WornSlot helmet, WornSlot armor, WornSlot shield, WornSlot weapon) {
    // The order counts, since all four arguments share one type and a swapped pair would still
    // compile. It also differs from the craft buttons, where the shield is 4 and the weapon 2 or
    // 3.
    return {helmet, armor, shield, weapon};
}

TEST(BotPanelReading, ReadsTheCraftOfferTheUpgradeOutlookAndTheSkillPictures) {
    // The rarity has to be found inside its colour tag, and the range 12-14 splits into the lowest
    // and the highest level.
    const bot::CraftOffer legendary =
        bot::ReadCraftOffer("Armor Type: Bow\nArmor Rarity: <color=#FFA00D>Legendary</color>\nLevel: 12-14");
    EXPECT_TRUE(legendary.read);
    EXPECT_EQ(legendary.kind, GearKind::Bow);
    EXPECT_EQ(legendary.rarity, 3);
    EXPECT_EQ(legendary.minLevel, 12);
    EXPECT_EQ(legendary.maxLevel, 14);
    // None of these may pass as an offer: two prompts, an empty text, a level without a range, and
    // a kind that is not known although the rest of its text is well formed.
    for (const char* prompt : {"Please select an armor type and rarity", "Please select rarity", "",
                               "Armor Type: Shield\nArmor Rarity: <color=green>Common</color>\nLevel: 9",
                               "Armor Type: Cape\nArmor Rarity: <color=green>Common</color>\nLevel: 3-5"}) {
        EXPECT_FALSE(bot::ReadCraftOffer(prompt).read) << prompt;
    }

    using Kind = bot::UpgradeOutlook::Kind;
    struct Case {
        const char* text;
        Kind kind;
        int chance;
    };
    // The stats that stand before the verdict hold numbers of their own (20, 3, 12, 9), so the
    // chance must come from its own line and not from the first number found.
    const std::string stats =
        "<color=#4796FF>Rare</color>\nLevel: 20<color=green> +3</color>\nDamage: 12<color=green> +9</color>";
    const std::vector<Case> cases = {
        {"Select Equipment", Kind::Unknown, 0},
        {"", Kind::Unknown, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(bot::ReadUpgradeInfo(c.text).kind, c.kind) << c.text;
    const auto chance = bot::ReadUpgradeInfo(stats + "\nUpgrade Chance: 80%");
    EXPECT_EQ(chance.kind, Kind::Chance);
    EXPECT_EQ(chance.chance, 80);
    EXPECT_EQ(bot::ReadUpgradeInfo(stats + "\nNot enough resources").kind, Kind::Short);
    EXPECT_EQ(bot::ReadUpgradeInfo(stats + "\nUpgrade not available").kind, Kind::Unavailable);
    // A chance line without a number reads as Unknown, not as a chance of 0.
    EXPECT_EQ(bot::ReadUpgradeInfo(stats + "\nUpgrade Chance: lots").kind, Kind::Unknown);

    EXPECT_EQ(bot::SkillOfPicture("skill/7"), 7);
    EXPECT_EQ(bot::SkillOfPicture("skill/20"), 20);
    // The skill number must follow "skill/" directly: a picture in a folder below it names no
    // skill.
    EXPECT_FALSE(bot::SkillOfPicture("skill/attack/1"));
    EXPECT_FALSE(bot::SkillOfPicture("ui/lock"));
    EXPECT_FALSE(bot::SkillOfPicture(""));
    EXPECT_TRUE(bot::ReadsUnlocked("Level: 3"));
    // The locked text holds both the word "Unlocked" and a level number, so neither is enough to
    // tell an open skill.
    EXPECT_FALSE(bot::ReadsUnlocked("Unlocked upon passing level 4"));
    EXPECT_FALSE(bot::ReadsUnlocked(""));

    // The info panel's rarity line.
    const bot::ItemReading item =
        bot::ReadItemInfo("<color=#F848FF>Epic</color>\nLevel: 4\nDamage: <color=#83FBC5>12</color>");
    EXPECT_EQ(item.rarity, 2);
    EXPECT_EQ(item.level, 4);
    // Without a rarity line the rarity is -1, which keeps it apart from 0, the lowest real rarity.
    EXPECT_EQ(bot::ReadItemInfo("\nLevel: 4\nDamage: 3").rarity, -1);
}

// The cases fit a score of level plus two per rarity step, which the offer must exceed. Worn
// rarity 1 at level 9 gives 11 and an offer of rarity 3 at level 7 gives 13, so it beats; worn
// rarity 2 at level 5 and an offer of rarity 1 at level 7 both give 9, and a tie is no gain.
TEST(BotSpendJudge, ACraftMustBeatTheWornPieceWithARarityStepWorthAboutTwoLevels) {
    struct Case {
        const char* what;
        WornSlot worn;
        int rarity, minLevel;
        bool beats;
    };
    const std::vector<Case> cases = {
        {"an empty slot takes any", Empty(), 0, 1, true},
        {"a slot not read is never spent on", WornSlot{}, 3, 20, false},
        {"higher levels, same rarity", Worn(GearKind::Helmet, 1, 5), 1, 7, true},
        {"better rarity, same level", Worn(GearKind::Helmet, 1, 7), 2, 7, true},
        {"the very same", Worn(GearKind::Helmet, 1, 7), 1, 7, false},
        {"two rarity steps up make up for two levels down", Worn(GearKind::Helmet, 1, 9), 3, 7, true},
        {"one rarity step up does not make up for three levels down", Worn(GearKind::Helmet, 0, 9), 1, 6,
         false},
        {"four levels up beat one rarity step down", Worn(GearKind::Helmet, 2, 3), 1, 7, true},
        {"two levels up do not beat one rarity step down", Worn(GearKind::Helmet, 2, 5), 1, 7, false},
    };
    for (const Case& c : cases) {
        bot::CraftOffer offer;
        offer.read = true;
        offer.kind = GearKind::Helmet;
        offer.rarity = c.rarity;
        offer.minLevel = c.minLevel;
        // The top of the range lies two levels higher but earns the offer nothing: in the "very
        // the same" case a 7-9 offer does not beat a worn level 7, so the lowest level is what
        // counts.
        offer.maxLevel = c.minLevel + 2;
        EXPECT_EQ(bot::CraftBeats(offer, c.worn), c.beats) << c.what;
    }
    // The slot is empty and would take any craft, so the refusal can come from nothing but the
    // offer's unread state.
    EXPECT_FALSE(bot::CraftBeats(bot::CraftOffer{}, Empty())) << "an offer not read buys nothing";
}

// From a chance of 50 up, gold equal to the price is enough. Below that the cases fit a need of
// price / chance with a quarter on top: 1000 at 40% costs 2500 on average, times 1.25 is 3125, so
// 3124 is refused and 3125 accepted. A chance of 0 or a price of -1 is refused whatever the gold.
TEST(BotSpendJudge, AnUpgradeTakesWorseOddsOnlyWhileTheGoldCoversWhatASuccessCostsOnAverage) {
    struct Case {
        const char* what;
        int chance;
        float price, gold;
        bool worth;
    };
    const std::vector<Case> cases = {
        {"even odds or better are always paid for", 50, 1000.0f, 1000.0f, true},
        {"a sure upgrade", 100, 100.0f, 100.0f, true},
        {"poor odds with little gold are not", 46, 1150.0f, 1300.0f, false},
        {"poor odds with the gold piled up are", 46, 1150.0f, 3900.0f, true},
        {"just short of the gold a success costs with room to spare", 40, 1000.0f, 3124.0f, false},
        {"just enough", 40, 1000.0f, 3125.0f, true},
        {"the lowest odds want a fortune", 7, 2000.0f, 30000.0f, false},
        {"and take one", 7, 2000.0f, 36000.0f, true},
        {"a price not read is never gambled on", 30, -1.0f, 1e9f, false},
        {"no chance at all", 0, 100.0f, 1e9f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(bot::UpgradeWorthIt(c.chance, c.price, c.gold), c.worth) << c.what;
}

// The result lists button numbers, not slots. In the first case the bare armour leads, then come
// shield (4), helmet (4 + 2 x 2 = 8) and sword (9), which gives 1, 4, 0, 2. With a bow worn the
// shield is dropped even though its slot is empty, and in the last case armour and shield tie at 2
// and keep their button order.
TEST(BotSpendJudge, CraftsTheWeakestSlotFirstAndTheWeaponAsTheKindWorn) {
    // Craft slot buttons: 0 helmet, 1 armour, 2 sword, 3 bow, 4 shield.
    struct Case {
        const char* what;
        bot::WornOutfit worn;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"empty first, then the weakest by level and rarity",
         Outfit(Worn(GearKind::Helmet, 2, 4), Empty(), Worn(GearKind::Shield, 0, 4),
                Worn(GearKind::Sword, 0, 9)),
         {1, 4, 0, 2}},
        {"an archer crafts bows and no shield",
         Outfit(Worn(GearKind::Helmet, 0, 5), Worn(GearKind::Armor, 0, 6), Empty(),
                Worn(GearKind::Bow, 0, 1)),
         {3, 0, 1}},
        {"an empty weapon slot is crafted a sword; a slot not read is left out",
         Outfit(WornSlot{}, Worn(GearKind::Armor, 0, 2), Worn(GearKind::Shield, 0, 2), Empty()),
         {2, 1, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(bot::CraftOrder(c.worn), c.order) << c.what;

    // With two levels per rarity step the helmet weighs 6, the armour 2 + 6 = 8 and the shield 2 +
    // 2 = 4. The empty weapon slot is passed over, unlike in the craft order, because it holds
    // nothing to upgrade.
    EXPECT_EQ(bot::WeakestWorn(Outfit(Worn(GearKind::Helmet, 0, 6), Worn(GearKind::Armor, 3, 2),
                                      Worn(GearKind::Shield, 1, 2), Empty())),
              GearSlot::Shield)
        << "the weakest: a legendary level 2 outweighs a common level 6, a rare level 2 does not";
    EXPECT_FALSE(bot::WeakestWorn(Outfit(Empty(), WornSlot{}, Empty(), Empty()))) << "nothing worn";
}

// Age is judged by an entry's position in the list, not by its skill number or its slot. New
// skills are placed newest first, into open empty slots and then over the slotted skill with the
// lowest position.
TEST(BotSpendJudge, NewSkillsFillTheEmptyOpenSlotsThenReplaceTheOldestSlotted) {
    using Entries = std::vector<bot::SkillEntryView>;
    using Slots = std::array<bot::SkillSlotView, 4>;
    struct Case {
        const char* what;
        Entries entries;  // position, skill, unlocked, new
        Slots slots;      // open, skill
        // A placement reads position, skill, slot, with slots counted from 1: {4, 5, 2} puts skill
        // 5, found at position 4, into the second slot.
        std::vector<bot::SkillPlacement> plan;
    };
    const std::vector<Case> cases = {
        {"a new player: nothing to do",
         {{1, 1, true, false}, {2, 3, false, false}, {3, 2, false, false}},
         {{{true, 1}, {false, 0}, {false, 0}, {false, 0}}},
         {}},
        {"the newest fill the empty open slots, a locked slot stays empty, and a new one left over "
         "replaces the oldest",
         {{1, 1, true, false}, {2, 3, true, true}, {3, 2, true, true}, {4, 5, true, true}},
         {{{true, 1}, {true, 0}, {true, 0}, {false, 0}}},
         {{4, 5, 2}, {3, 2, 3}, {2, 3, 1}}},
        {"all full: a new skill replaces the one unlocked earliest",
         {{1, 1, true, false},
          {2, 3, true, false},
          {3, 2, true, false},
          {4, 5, true, false},
          {5, 4, true, true}},
         {{{true, 2}, {true, 1}, {true, 3}, {true, 5}}},
         {{5, 4, 2}}},
        {"two new skills replace the two oldest, the newest the very oldest",
         {{1, 1, true, false},
          {2, 3, true, false},
          {3, 2, true, false},
          {4, 5, true, false},
          {5, 4, true, true},
          {6, 11, true, true}},
         {{{true, 1}, {true, 3}, {true, 2}, {true, 5}}},
         {{6, 11, 1}, {5, 4, 2}}},
        {"a skill opened before is not new: it replaces nothing",
         {{1, 1, true, false}, {2, 3, true, false}},
         {{{true, 3}, {false, 0}, {false, 0}, {false, 0}}},
         {}},
        {"a new skill never replaces a newer one",
         {{1, 1, true, true}, {2, 3, true, false}},
         {{{true, 3}, {false, 0}, {false, 0}, {false, 0}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = bot::PlanSkills(c.entries, c.slots);
        // The sizes must match before the loop below indexes both plans. The order of the
        // placements is compared as well, so the newest skill has to come first.
        ASSERT_EQ(plan.size(), c.plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].position, c.plan[i].position);
            EXPECT_EQ(plan[i].skill, c.plan[i].skill);
            EXPECT_EQ(plan[i].slot, c.plan[i].slot);
        }
    }
}

}  // namespace
