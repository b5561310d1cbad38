// What the bot reads off the item info panel, and what it decides to put on
// from it: the stat lines and their comparisons, the game's compact numbers,
// an item's slot from its picture or name, and the judgement on a drop
// against what is worn, the bow and the shield that take each other off
// included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/item_reading.h"
#include "bot/outfit_judge.h"

namespace {

using bot::GearKind;
using bot::GearSlot;
using bot::ItemReading;
using bot::Stat;
using bot::WornOutfit;
using bot::WornSlot;

/// One stat line as the game writes it: the amount, then the comparison (empty: none).
std::string Line(const char* label, const char* value, const char* comparison = "") {
    return std::string("\n") + label + ": <color=#83FBC5>" + value + "</color>" + comparison;
}
std::string Green(const char* x) {
    return std::string("(<color=green>+") + x + "</color>)";
}
std::string Red(const char* x) {
    return std::string("(<color=red>-") + x + "</color>)";
}

/// An info text: rarity, level and the four stats, with or without comparisons.
std::string Info(int level, const char* damage, const char* def, const char* agility, const char* intellect,
                 const std::vector<std::string>& comparisons = {}) {
    auto cmp = [&comparisons](std::size_t i) {
        return i < comparisons.size() ? comparisons[i] : std::string();
    };
    return "<color=#4796FF>Rare</color>\nLevel: " + std::to_string(level) +
           Line("Damage", damage, cmp(0).c_str()) + Line("Defense", def, cmp(1).c_str()) +
           Line("Agility", agility, cmp(2).c_str()) + Line("Intelligence", intellect, cmp(3).c_str());
}

TEST(BotItemReading, TheInfoTextGivesTheLevelTheAmountsAndTheSignedComparisons) {
    const ItemReading compared =
        bot::ReadItemInfo(Info(7, "12", "1.5K", "0", "3", {Green("3"), Red("2"), "", Green("0")}));
    EXPECT_EQ(compared.level, 7);
    ASSERT_TRUE(compared.anyStat);
    EXPECT_TRUE(compared.compared);
    EXPECT_FALSE(compared.notEquipped);
    const auto& damage = compared.line(Stat::Damage);
    EXPECT_TRUE(damage.shown && damage.compared && !damage.loss);
    EXPECT_FLOAT_EQ(damage.value, 12.0f);
    EXPECT_FLOAT_EQ(damage.difference, 3.0f);
    const auto& def = compared.line(Stat::Defense);
    EXPECT_FLOAT_EQ(def.value, 1500.0f);
    EXPECT_TRUE(def.loss);
    EXPECT_FLOAT_EQ(def.difference, -2.0f);
    EXPECT_TRUE(compared.line(Stat::Agility).shown);
    EXPECT_FALSE(compared.line(Stat::Agility).compared) << "a line without brackets compares nothing";
    EXPECT_FLOAT_EQ(compared.line(Stat::Intellect).value, 3.0f);

    const ItemReading alone = bot::ReadItemInfo(Info(1, "5", "2", "1", "0"));
    EXPECT_TRUE(alone.anyStat);
    EXPECT_FALSE(alone.compared) << "the slot is empty: no comparison";

    // An empty slot's text, the potion's description and nothing at all read no stats.
    const ItemReading empty =
        bot::ReadItemInfo("Is not equipped yet\n<color=#FF7474>Don't use bow with shield</color>");
    EXPECT_TRUE(empty.notEquipped);
    EXPECT_FALSE(empty.anyStat);
    EXPECT_FALSE(bot::ReadItemInfo("Restores a third of health. Rest: 10 s").anyStat);
    EXPECT_FALSE(bot::ReadItemInfo("").anyStat);
    EXPECT_FALSE(bot::ReadItemInfo("-- // --").anyStat);
}

TEST(BotItemReading, AmountsReadTheGamesCompactNumbers) {
    struct Case {
        const char* text;
        bool read;
        float value;
    };
    const std::vector<Case> cases = {
        {"12", true, 12.0f},   {"+3", true, 3.0f},      {"-2", true, -2.0f},      {" 7 ", true, 7.0f},
        {"12.5", true, 12.5f}, {"1.5K", true, 1500.0f}, {"2.25M", true, 2.25e6f}, {"3B", true, 3e9f},
        {"0", true, 0.0f},     {"", false, 0.0f},       {"K", false, 0.0f},       {"12Q", false, 0.0f},
        {"abc", false, 0.0f},  {"--1", false, 0.0f},    {"+", false, 0.0f},
    };
    for (const Case& c : cases) {
        const auto value = bot::ReadAmount(c.text);
        EXPECT_EQ(value.has_value(), c.read) << '"' << c.text << '"';
        if (value && c.read) {
            EXPECT_FLOAT_EQ(*value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(BotItemReading, AnItemsSlotComesFromItsPictureOrItsName) {
    EXPECT_EQ(bot::KindOfPicture("item/bow/2/1"), GearKind::Bow);
    EXPECT_EQ(bot::KindOfPicture("item/sword/0/3"), GearKind::Sword);
    EXPECT_EQ(bot::KindOfPicture("item/helmet/1/0"), GearKind::Helmet);
    EXPECT_EQ(bot::KindOfPicture("item/potion"), GearKind::Unknown);
    EXPECT_EQ(bot::KindOfPicture("icon/slot/weapon"), GearKind::Unknown) << "an empty slot's silhouette";
    EXPECT_EQ(bot::KindOfPicture(""), GearKind::Unknown);
    EXPECT_EQ(bot::KindOfName("Delve.Bow.Long.Rare[3]"), GearKind::Bow);
    EXPECT_EQ(bot::KindOfName("Delve.Shield.Round.Common[1]"), GearKind::Shield);
    EXPECT_EQ(bot::KindOfName("Long Bow"), GearKind::Bow) << "a title's words";
    EXPECT_EQ(bot::KindOfName("Delve.Bowl.Rare[1]"), GearKind::Unknown) << "whole words only";
    EXPECT_EQ(bot::KindOfName("HealthPotion"), GearKind::Unknown);
    EXPECT_EQ(bot::SlotOf(GearKind::Bow), GearSlot::Weapon);
    EXPECT_EQ(bot::SlotOf(GearKind::Sword), GearSlot::Weapon);
    EXPECT_FALSE(bot::SlotOf(GearKind::Unknown).has_value());
    EXPECT_EQ(bot::SlotWord(GearSlot::Shield), "Shield");
}

/// A slot worn with an item of these amounts.
WornSlot Worn(GearKind kind, const char* damage, const char* def, const char* agility,
              const char* intellect) {
    WornSlot slot;
    slot.state = WornSlot::State::Worn;
    slot.kind = kind;
    slot.reading = bot::ReadItemInfo(Info(1, damage, def, agility, intellect));
    return slot;
}
WornSlot Empty() {
    WornSlot slot;
    slot.state = WornSlot::State::Empty;
    return slot;
}

/// The kit: cap, leather armour, round shield, short sword, each worth a little.
WornOutfit Kit() {
    return {Worn(GearKind::Helmet, "0", "3", "1", "0"), Worn(GearKind::Armor, "0", "5", "1", "0"),
            Worn(GearKind::Shield, "0", "4", "0", "0"), Worn(GearKind::Sword, "6", "0", "1", "0")};
}

TEST(BotOutfitJudge, ADropIsPutOnWhenItsWeightedDifferencesGainAndAnEmptySlotIsAlwaysFilled) {
    WornOutfit noShield = Kit();
    noShield[static_cast<std::size_t>(GearSlot::Shield)] = Empty();
    WornOutfit bowWorn = Kit();
    bowWorn[static_cast<std::size_t>(GearSlot::Shield)] = Empty();
    bowWorn[static_cast<std::size_t>(GearSlot::Weapon)] = Worn(GearKind::Bow, "8", "0", "2", "0");
    WornOutfit unread{};  // the slot icons told nothing: the comparisons alone
    struct Case {
        const char* what;
        std::string text;
        GearKind kind;
        WornOutfit worn;
        bool worth;
        bool fillsGap;
    };
    const std::vector<Case> cases = {
        {"a better helmet", Info(3, "0", "5", "1", "0", {Green("0"), Green("2"), Green("0"), Green("0")}),
         GearKind::Helmet, Kit(), true, false},
        {"a worse helmet", Info(1, "0", "1", "1", "0", {Green("0"), Red("2"), Green("0"), Green("0")}),
         GearKind::Helmet, Kit(), false, false},
        {"the same helmet again",
         Info(1, "0", "3", "1", "0", {Green("0"), Green("0"), Green("0"), Green("0")}), GearKind::Helmet,
         Kit(), false, false},
        {"more damage, less defence, worth more in all",
         Info(2, "6", "0", "1", "0", {Green("6"), Red("3"), Green("0"), Green("0")}), GearKind::Helmet, Kit(),
         true, false},
        // The game writes a green plus for a loss under one; the amounts side by side tell.
        {"a small loss written green",
         Info(1, "0", "2.5", "1", "0", {Green("0.5"), Green("0.5"), Green("0"), Green("0")}),
         GearKind::Helmet, Kit(), false, false},
        {"comparisons alone, nothing worn read",
         Info(2, "0", "4", "1", "0", {Green("0"), Green("1"), Green("0"), Green("0")}), GearKind::Helmet,
         unread, true, false},
        {"a shield into the empty slot", Info(1, "0", "2", "0", "0"), GearKind::Shield, noShield, true, true},
        {"even a poor one", Info(1, "0", "0", "0", "0"), GearKind::Shield, noShield, true, true},
        // A bow takes the shield off: its gain over the sword must pay for the shield too.
        {"a bow a little better than the sword",
         Info(2, "8", "0", "1", "0", {Green("2"), Green("0"), Green("0"), Green("0")}), GearKind::Bow, Kit(),
         false, false},
        {"a bow far better than sword and shield",
         Info(5, "14", "0", "1", "0", {Green("8"), Green("0"), Green("0"), Green("0")}), GearKind::Bow, Kit(),
         true, false},
        {"a bow with no shield worn",
         Info(2, "8", "0", "1", "0", {Green("2"), Green("0"), Green("0"), Green("0")}), GearKind::Bow,
         noShield, true, false},
        // A shield takes the bow off: the empty shield slot does not make it free.
        {"a shield weaker than the bow", Info(1, "0", "4", "0", "0"), GearKind::Shield, bowWorn, false,
         false},
        {"a shield stronger than the bow", Info(4, "0", "12", "0", "0"), GearKind::Shield, bowWorn, true,
         false},
        {"a sword over the bow keeps the empty shield slot",
         Info(1, "9", "0", "2", "0", {Green("1"), Green("0"), Green("0"), Green("0")}), GearKind::Sword,
         bowWorn, true, false},
        {"no stats read", "-- // --", GearKind::Helmet, Kit(), false, false},
        {"a slot it cannot tell", Info(9, "99", "99", "99", "99"), GearKind::Unknown, noShield, false, false},
    };
    for (const Case& c : cases) {
        const bot::Judgement j = bot::JudgeDrop(bot::ReadItemInfo(c.text), c.kind, c.worn);
        EXPECT_EQ(j.worth, c.worth) << c.what << " (gain " << j.gain << ")";
        EXPECT_EQ(j.fillsGap, c.fillsGap) << c.what;
    }
}

TEST(BotOutfitJudge, AGapIsFilledFirstThenTheLargerGainAndNoSwapUndoesItself) {
    bot::Judgement gap{true, true, 1.0f}, big{true, false, 10.0f}, small{true, false, 2.0f};
    EXPECT_TRUE(bot::Better(gap, big));
    EXPECT_FALSE(bot::Better(big, gap));
    EXPECT_TRUE(bot::Better(big, small));
    EXPECT_FALSE(bot::Better(small, big));

    // Whatever the two helmets, putting one on over the other and then the
    // first back over it cannot both be worth it.
    const std::vector<std::pair<const char*, const char*>> helmets = {
        {"3", "4"}, {"3", "3"}, {"2.5", "3"}, {"1.5K", "1.4K"}, {"0", "0"}};
    for (const auto& [a, b] : helmets) {
        WornOutfit wearingA = Kit(), wearingB = Kit();
        wearingA[0] = Worn(GearKind::Helmet, "0", a, "1", "0");
        wearingB[0] = Worn(GearKind::Helmet, "0", b, "1", "0");
        const bool bOverA =
            bot::JudgeDrop(bot::ReadItemInfo(Info(1, "0", b, "1", "0")), GearKind::Helmet, wearingA).worth;
        const bool aOverB =
            bot::JudgeDrop(bot::ReadItemInfo(Info(1, "0", a, "1", "0")), GearKind::Helmet, wearingB).worth;
        EXPECT_FALSE(bOverA && aOverB) << a << " and " << b;
    }
}

}  // namespace
