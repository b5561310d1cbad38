// The bot's hub stay through the game's own hub and panels, from a fresh
// save: with levels opened and a full wallet meddled in before its errands
// begin, it places the skills those levels unlocked, crafts a piece that
// beats the worn one, upgrades its weakest item and puts it back on, takes
// apart what it will not wear, closes every panel, and counts it all. And
// gear upgrade when the balances are short: the item taken off to look is put
// back on, and while the balances have not grown the bot only looks again.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "bot/outfitter.h"
#include "bot/player_hand.h"
#include "bot/upgrader.h"
#include "combat/active_spell_manager.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kLevelsOpen = 8;  // unlocks the stun (level 4) and the second skill (level 6), all four slots
constexpr int kMostFrames = 60 * 600;

bool HasObject(std::string_view name) {
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (object->name == name) return true;
    }
    return false;
}

int GearInBag() {
    int gear = 0;
    for (const InventorySaveInfo& stack : Inventory::pIcon) {
        if (stack.item != item_names::kPotion) gear += stack.counter;
    }
    return gear;
}

/// The level in a worn item's long name ("…[4]"), 0 without one.
int LevelOf(const std::string& longName) {
    const auto open = longName.rfind('[');
    return open == std::string::npos ? 0 : std::atoi(longName.c_str() + open + 1);
}

/// Boots the game into the hub and lets the bot read the hub tour through (a
/// stay before any level); `meddle` runs once the hub stands with its panels.
bool BootHub(delvetest::GameHarness& harness, const std::function<void()>& meddle, bot::HubDeeds& deeds,
             int& gearInBag, std::string& summary) {
    harness.RegisterGameScenes();
    if (!engine::Templates::Has(kHeroTemplate)) return false;
    // The shop's free chest would put one more piece into the bag before it is read; its video
    // fails here, so the gear counted is the kit's and what the errands make.
    harness.ads().showFails = true;
    bot::AutoplaySettings settings;
    settings.levels = 0;  // the hub stay before the first level, and no level
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    bool meddled = false;
    for (int frame = 0; frame < kMostFrames && !bot.done(); ++frame) {
        // As soon as the hub stands, before the bot's errands (the hub tour comes first).
        if (!meddled && engine::Scenes::CurrentScene().name == SceneNames::Hub && HasObject("CraftPanel")) {
            meddled = true;
            meddle();
        }
        bot.Step();
        harness.StepFrames(1);
    }
    deeds = bot.beforeLevels();
    gearInBag = bot.gearInBag();
    summary = bot.Summary(0.0);
    return meddled && bot.done();
}

/// Steps one visit and a frame until it is done; false if it never was.
template <class Visit>
bool RunVisit(delvetest::GameHarness& harness, bot::PlayerHand& hand, Visit& visit) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
        hand.NextStep();
        visit.Step(hand);
        if (visit.done()) return true;
        harness.StepFrames(1);
    }
    return false;
}

TEST(BotHubErrands, ARichHeroPlacesItsSkillsCraftsUpgradesAndTakesApartWhatItWillNotWear) {
    delvetest::GameHarness harness;
    bot::HubDeeds deeds;
    int gearLeft = -1;
    std::string summary;
    const bool booted = BootHub(
        harness,
        [] {
            GameManager::lvlMax = kLevelsOpen;
            Currency::gold = 1e6f;
            Currency::spareParts = 100000;
            Currency::legEssence = 30;
            Currency::runeUpgrade = 100000;
        },
        deeds, gearLeft, summary);
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(booted) << "the hub stay did not end";

    // The two skills the opened levels unlocked fill the empty slots, the newest first.
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 2, 3, 0}));
    EXPECT_EQ(GameGPS::Get(keys::skillId[2]), 2);
    EXPECT_EQ(GameGPS::Get(keys::skillId[3]), 3);

    // One craft, for the weakest slot, of the best rarity: a legendary piece of level 10 to 12 is worn.
    EXPECT_EQ(deeds.crafts, 1);
    const std::array<std::string, 4> worn = {GameGPS::Get(keys::helmetName), GameGPS::Get(keys::armorName),
                                             GameGPS::Get(keys::shieldName), GameGPS::Get(keys::weaponName)};
    int legendary = 0, raised = 0;
    for (const std::string& item : worn) {
        if (item.find(".Legendary[") != std::string::npos) {
            ++legendary;
            EXPECT_GE(LevelOf(item), kLevelsOpen + 2) << item;
            EXPECT_LE(LevelOf(item), kLevelsOpen + 4) << item;
        } else if (LevelOf(item) > 1) {
            ++raised;
        }
    }
    EXPECT_EQ(legendary, 1) << worn[0] << " " << worn[1] << " " << worn[2] << " " << worn[3];
    // One upgrade of a level-1 kit piece, which always takes; it is worn again three levels up.
    EXPECT_EQ(deeds.upgradesTried, 1);
    EXPECT_EQ(deeds.upgrades, 1);
    EXPECT_EQ(raised, 1) << worn[0] << " " << worn[1] << " " << worn[2] << " " << worn[3];
    // The kit piece the craft replaced went for parts; the bag keeps no gear, only the potions.
    EXPECT_GE(deeds.disassembled, 1);
    EXPECT_EQ(GearInBag(), 0);
    EXPECT_EQ(gearLeft, 0);
    EXPECT_GT(Inventory::CountItem(item_names::kPotion), 0);
    // Worn counts the crafted piece, not the upgraded one put back on.
    EXPECT_EQ(deeds.worn, 1);
    for (const char* panel : {"SkillsPanel", "CraftPanel", "UpgradePanel", "InventoryPanel", "ItemInfoPanel",
                              "NewItemPanel", "DisassemblePanel"}) {
        EXPECT_FALSE(delvetest::Shown(panel)) << panel << " was left open";
    }
    EXPECT_NE(summary.find("0 levels played"), std::string::npos);
    EXPECT_NE(summary.find(", 1 worn, 1 craft, 1 of 1 upgrade, "), std::string::npos) << summary;
}

TEST(BotHubErrands, WithEveryOpenSlotFullANewSkillReplacesTheOneUnlockedEarliest) {
    // Level 16 opens five skills for the four slots: Explosion (first), the stun (3), the
    // energy bundle (2) and sprint (6) are slotted and opened before; the fifth (4) is new.
    delvetest::GameHarness harness;
    bot::HubDeeds deeds;
    int gearLeft = -1;
    std::string summary;
    const bool booted = BootHub(
        harness,
        [] {
            GameManager::lvlMax = 16;
            ActiveSpellManager::skillId = {0, 3, 1, 2, 6};
            for (int seen : {3, 2, 6}) GameGPS::Set(keys::isClick[seen], true);
        },
        deeds, gearLeft, summary);
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(booted) << "the hub stay did not end";
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 3, 4, 2, 6}))
        << "Explosion, unlocked earliest, gave its slot to the new skill";
    EXPECT_EQ(GameGPS::Get(keys::skillId[2]), 4);
    EXPECT_FALSE(delvetest::Shown("SkillsPanel"));
}

TEST(BotHubErrands, ShortOfRunesTheUpgradeOnlyLooksAgainOnceTheBalancesHaveGrown) {
    delvetest::GameHarness harness;
    bot::HubDeeds deeds;
    int gearLeft = -1;
    std::string summary;
    const bool booted = BootHub(
        harness, [] {}, deeds, gearLeft, summary);  // a fresh save's empty wallet
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(booted) << "the hub stay did not end";
    EXPECT_EQ(deeds.upgradesTried, 0);
    const auto wornNames = [] {
        return std::array<std::string, 4>{GameGPS::Get(keys::helmetName), GameGPS::Get(keys::armorName),
                                          GameGPS::Get(keys::shieldName), GameGPS::Get(keys::weaponName)};
    };
    const std::array<std::string, 4> kit = wornNames();

    bot::PlayerHand hand;
    bot::UpgradeMemory memory;
    const auto wornNow = [&] {
        bot::Outfitter outfitter;
        EXPECT_TRUE(RunVisit(harness, hand, outfitter));
        return outfitter.outfit();
    };
    // Short: the item is taken off to look, the shortfall remembered, and the next bag visit puts it back.
    Currency::gold = 10.0f;
    Currency::runeUpgrade = 5;
    bot::Upgrader first(wornNow(), memory);
    ASSERT_TRUE(RunVisit(harness, hand, first));
    EXPECT_TRUE(first.tookOff());
    EXPECT_FALSE(first.tried());
    EXPECT_TRUE(memory.wasShort);
    EXPECT_EQ(memory.gold, 10.0f);
    EXPECT_EQ(memory.runes, 5.0f);
    const bot::WornOutfit outfit = wornNow();
    EXPECT_EQ(wornNames(), kit) << "the kit is worn again as it was";

    // Nothing grown: it only looks at the panel and takes nothing off.
    bot::Upgrader second(outfit, memory);
    ASSERT_TRUE(RunVisit(harness, hand, second));
    EXPECT_FALSE(second.tookOff());
    EXPECT_FALSE(second.tried());
    EXPECT_EQ(wornNames(), kit);

    // The runes grew past the price: off, upgraded, and the next visit wears it three levels up.
    Currency::gold = 1000.0f;
    Currency::runeUpgrade = 1000;
    bot::Upgrader third(outfit, memory);
    ASSERT_TRUE(RunVisit(harness, hand, third));
    EXPECT_TRUE(third.tookOff());
    EXPECT_TRUE(third.tried());
    EXPECT_TRUE(third.upgraded());
    EXPECT_FALSE(memory.wasShort);
    wornNow();
    int raised = 0;
    for (const std::string& item : wornNames()) raised += LevelOf(item) == 4 ? 1 : 0;
    EXPECT_EQ(raised, 1);
    for (const char* panel : {"UpgradePanel", "InventoryPanel", "ItemInfoPanel", "NewItemPanel"})
        EXPECT_FALSE(delvetest::Shown(panel)) << panel << " was left open";
}

}  // namespace

namespace {

/// Boots the game into the hub, lets the bot finish its stay before any level, opens `open` levels
/// and has the bot start `level` through the level panel; the level the battle was started at.
int LevelStartedFromThePanel(int open, int level) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    if (!engine::Templates::Has(kHeroTemplate)) return -1;
    harness.ads().showFails = true;
    bot::AutoplaySettings settings;
    settings.levels = 0;
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    for (int frame = 0; frame < kMostFrames && !bot.done(); ++frame) {
        bot.Step();
        harness.StepFrames(1);
    }
    if (!bot.done() || engine::Scenes::CurrentScene().name != SceneNames::Hub) return 0;
    GameManager::lvlMax = open;
    GameManager::lvlGeneral = open;
    bot.StartLevel(level);
    for (int frame = 0; frame < kMostFrames && engine::Scenes::CurrentScene().name != SceneNames::SampleScene;
         ++frame)
        harness.StepFrames(1);
    return engine::Scenes::CurrentScene().name == SceneNames::SampleScene ? GameManager::lvlGeneral : 0;
}

TEST(BotLevelPanel, TheBotStartsTheLevelItChoosesPagingBackOnThePanel) {
    struct Case {
        const char* what;
        int open, level;
    };
    // Five levels a page: the panel opens on the page of the highest open level.
    const std::vector<Case> cases = {
        {"the highest open level", 12, 12},
        {"one page back", 12, 7},
        {"the first page", 12, 2},
        {"the same page", 14, 11},
    };
    for (const Case& c : cases) {
        const int started = LevelStartedFromThePanel(c.open, c.level);
        if (started < 0) GTEST_SKIP() << "the game has no hero to play with yet";
        EXPECT_EQ(started, c.level) << c.what;
    }
}

}  // namespace
