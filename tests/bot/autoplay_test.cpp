// The bot plays the whole game headless from a fresh save: start-up, the hub
// tour, levels 1 to 3 won through their portals (a level lost is played
// again, as a player would), and back in the hub with the levels unlocked and
// the gold of the won levels paid into the wallet. On the way it puts on a
// better helmet waiting in the bag, takes apart what it will not wear, drinks
// a potion when its health is knocked low, claims a quest, opens the free
// chest with a video, buys a rune with the gems, and tells each level in one
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "items/inventory.h"
#include "items/item_list.h"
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
constexpr int kLevels = 3;
constexpr int kMostTries = 9;          // levels played at most to clear the three
constexpr double kLevelLimit = 900.0;  // game seconds the bot gives a level
constexpr int kFramesPerSecond = 60;
// Far better than the starting cap: put in the bag before the first level.
constexpr const char* kBetterHelmet = "Delve.Helmet.Cap.Legendary";
constexpr int kBetterHelmetLevel = 5;
constexpr double kKnockAt = 3.0;     // game seconds into the first battle the hero's health is knocked down
constexpr float kKnockedTo = 0.25f;  // to this share of its health, below the bot's potion mark
// A drop the first battle owes the hero, paid when it is won: far better than the leather armour.
constexpr const char* kOwedSlot = "Armor";
constexpr const char* kOwedRarity = "Legendary";

constexpr const char* kBagPanel = "InventoryPanel";
constexpr const char* kEquipButton = "EquipButton";

/// Gear items in the bag: every stack but the potions.
int GearInBag() {
    int gear = 0;
    for (const InventorySaveInfo& stack : Inventory::pIcon) {
        if (stack.item != item_names::kPotion) gear += stack.counter;
    }
    return gear;
}

/// Whether the scene has an object of that name, shown or hidden.
bool HasObject(std::string_view name) {
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (object->name == name) return true;
    }
    return false;
}

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    /// Steps the bot and a frame until it is done or the frames run out; false if they ran out.
    /// On the way: the better helmet goes into the bag when the hub first shows a bag, the hero's
    /// health is knocked down once in the first battle, and the potions leaving the bag are counted.
    bool Play(bot::Autoplayer& bot, int maxFrames) {
        int potions = -1;
        double battleSince = -1.0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            Meddle(battleSince);
            // Within one battle: a scene start reloads the bag from the save.
            const bool inBattle = engine::Scenes::CurrentScene().name == SceneNames::SampleScene;
            const int now = inBattle ? Inventory::CountItem(item_names::kPotion) : -1;
            if (potions >= 0 && now >= 0 && now < potions) potionsGone += potions - now;
            potions = now;
            // What a level pays reaches the wallet as the battle is left; in the hub the bot's own
            // errands (claims, the free chest, crafts) change the gold too.
            const bool outOfHub = engine::Scenes::CurrentScene().name != SceneNames::Hub;
            const float goldBefore = Currency::gold;
            bot.Step();
            // Seen as it is put on: a later level may bring a better armour still.
            if (GameGPS::Get(keys::armorName).find(std::string(".") + kOwedRarity + "[") != std::string::npos)
                owedArmourWorn = true;
            if (bot.done()) return true;
            harness.StepFrames(1);
            if (outOfHub) goldPaidOutOfHub += Currency::gold - goldBefore;
        }
        return false;
    }

    void Meddle(double& battleSince) {
        const std::string& scene = engine::Scenes::CurrentScene().name;
        // Only a hub where gear can be put on: the bag and the item info panel's equip button.
        if (scene == SceneNames::Hub && !helmetGiven && HasObject(kBagPanel) && HasObject(kEquipButton)) {
            helmetGiven = true;
            Inventory::AddItem(kBetterHelmet, kBetterHelmetLevel, 1);
            helmetRow = item_names::LongName(kBetterHelmet, kBetterHelmetLevel);
        }
        if (scene != SceneNames::SampleScene || knocked) return;
        CharacterControls* controls = CharacterControls::instance.Get();
        Character4D* hero = controls ? controls->Character.Get() : nullptr;
        if (!hero || !hero->IsAlive()) return;
        if (battleSince < 0.0) battleSince = harness.now();
        if (harness.now() - battleSince < kKnockAt) return;
        knocked = true;
        potionsAtKnock = Inventory::CountItem(item_names::kPotion);
        hero->curHealth = kKnockedTo * hero->StartHealth;
        if (helmetGiven) {
            ItemList::itemType.push_back(kOwedSlot);
            ItemList::itemRarity.push_back(kOwedRarity);
            ItemList::itemLvl.push_back(1);
        }
    }

    delvetest::GameHarness harness;
    bool helmetGiven = false;
    std::string helmetRow;
    bool knocked = false;
    int potionsAtKnock = 0;
    int potionsGone = 0;            // potions that left the bag, frame by frame
    bool owedArmourWorn = false;    // the owed legendary armour was worn at some frame
    float goldPaidOutOfHub = 0.0f;  // gold that came into the wallet outside the hub
};

TEST_F(AutoplayTest, TheBotClearsTheFirstThreeLevelsFromAFreshSaveAndIsPaid) {
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    std::vector<std::string> lines;
    bot::AutoplaySettings settings;
    settings.levels = kMostTries;
    settings.clearThrough = kLevels;
    settings.levelTimeLimit = kLevelLimit;
    settings.say = [&lines](const std::string& line) { lines.push_back(line); };
    bot::Autoplayer bot(settings);

    engine::Scenes::LoadScene(kFirstScene);
    const int budget = static_cast<int>(kMostTries * (kLevelLimit + 60.0)) * kFramesPerSecond;
    ASSERT_TRUE(Play(bot, budget)) << "the run did not end";
    ASSERT_FALSE(bot.stopped());

    // Each level in turn until it is won; only won levels pay.
    float earned = 0.0f;
    int next = 1;
    std::string played;
    for (std::size_t i = 0; i < bot.reports().size(); ++i) {
        const bot::LevelReport& level = bot.reports()[i];
        played += lines[i] + "\n";
        EXPECT_EQ(level.level, next) << played;
        if (level.end == bot::LevelEnd::Won) {
            EXPECT_GT(level.kills, 0) << lines[i];
            // The reward chest always pays an item; the bot stood on it until it opened.
            EXPECT_GE(level.items, 1) << lines[i];
            earned += level.gold;
            ++next;
        }
    }
    EXPECT_EQ(next, kLevels + 1) << played;
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
    EXPECT_EQ(GameManager::lvlMax, kLevels + 1);
    EXPECT_TRUE(Tutorial::isOverTut) << "the hub tour was read through";
    // Each won level paid its pending gold as it was left, and the wallet is stored as it stands.
    EXPECT_GT(earned, 0.0f);
    EXPECT_NEAR(goldPaidOutOfHub, earned, 0.01f);  // added up frame by frame
    EXPECT_FLOAT_EQ(GameGPS::Get(keys::gold), Currency::gold);
    EXPECT_EQ(lines.size(), bot.reports().size());
    EXPECT_NE(bot.Summary(0.0).find(" 3 won"), std::string::npos) << bot.Summary(0.0);
    // Level 1's reward chest holds a Common bow at level 1: the bot stood on the
    // chest until it opened, so the bow is in the bag or in its hands, or was
    // taken apart for parts in the hub after the level.
    const auto isFirstReward = [](const std::string& longName) {
        return longName.find(".Bow.") != std::string::npos && longName.ends_with(".Common[1]");
    };
    const bool bowKept =
        std::any_of(Inventory::pIcon.begin(), Inventory::pIcon.end(),
                    [&](const InventorySaveInfo& s) { return isFirstReward(s.item); }) ||
        isFirstReward(GameGPS::Get(keys::weaponName)) ||
        std::any_of(bot.reports().begin(), bot.reports().end(), [](const bot::LevelReport& r) {
            return r.level == 1 && r.end == bot::LevelEnd::Won && r.disassembled > 0;
        });
    EXPECT_TRUE(bowKept) << "the first level's reward chest was opened";

    // Each line in the program's words, ending in the seed the level was built from.
    const std::regex line(
        R"(level \d+: (won|died|gave up) in \d+\.\d s, \d+ kills?, \d+ gold, \d+ items?, \d+ worn, )"
        R"(\d+ crafts?, \d+ of \d+ upgrades?, \d+ disassembled, \d+ claims?, \d+ videos?, \d+ runes? bought, )"
        R"(\d+ chests? opened, \d+ deaths?(, stuck \d+ times?)?, seed \d+)");
    for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, line)) << l;

    // The hub's economy on the way: the first level won readies the levels quest (10 gems), the
    // fresh save's free chest is opened with a video before the first level, and the gems buy a
    // rune that is put on a level.
    bot::HubDeeds economy = bot.beforeLevels();
    for (const bot::LevelReport& level : bot.reports()) {
        economy.claims += level.claims;
        economy.videos += level.videos;
        economy.runesBought += level.runesBought;
        economy.chests += level.chests;
    }
    if (HasObject("QuestsPanel")) {
        EXPECT_GE(economy.claims, 1) << played;
    }
    if (HasObject("ShopAdChestButton")) {
        EXPECT_GE(bot.beforeLevels().chests, 1) << "a fresh save's free chest is there at once";
        EXPECT_GE(economy.videos, 1) << played;
        if (HasObject("QuestsPanel")) {
            EXPECT_GE(economy.runesBought, 1) << played;
        }
        EXPECT_TRUE(harness.purchases().started.empty()) << "the bot never buys with money";
    }

    int worn = bot.wornBeforeLevels(), drunk = 0;
    for (const bot::LevelReport& level : bot.reports()) {
        worn += level.worn;
        drunk += level.potions;
    }
    // The potions the bot counts are the ones that left the bag, and one did when its health fell.
    EXPECT_TRUE(knocked);
    EXPECT_EQ(drunk, potionsGone) << played;
    if (potionsAtKnock > 0) {
        EXPECT_GE(drunk, 1) << "the hero was knocked to a quarter of its health";
    }
    if (!helmetGiven) return;  // a hub without a bag or equipment: the gear stays as the kit put it
    EXPECT_GE(bot.wornBeforeLevels(), 1) << "the legendary helmet was put on before the first level";
    EXPECT_EQ(Inventory::CountItem(helmetRow), 0) << "it is worn, not in the bag";
    EXPECT_EQ(GameGPS::Get(keys::helmetName), helmetRow);
    EXPECT_GE(worn, 1);
    // The first battle owed a legendary armour: paid when it was won, counted, and put on.
    const bot::LevelReport& first = bot.reports().front();
    if (first.end == bot::LevelEnd::Won) {
        EXPECT_GE(first.items, 1) << played;
        EXPECT_GE(first.worn, 1) << played;
        EXPECT_TRUE(owedArmourWorn) << GameGPS::Get(keys::armorName);
    }
    // What the bot counted of the bag as it last left it is what the bag holds.
    EXPECT_EQ(bot.gearInBag(), GearInBag());
    EXPECT_NE(bot.Summary(0.0).find(" " + std::to_string(worn) + " worn, "), std::string::npos)
        << bot.Summary(0.0);
    // What it would not wear went for parts: the kit's cap the helmet replaced, the drops turned down.
    if (!HasObject("DisassemblePanel")) return;
    int disassembled = bot.beforeLevels().disassembled;
    for (const bot::LevelReport& level : bot.reports()) disassembled += level.disassembled;
    EXPECT_GE(bot.beforeLevels().disassembled, 1) << "the cap the legendary helmet replaced";
    EXPECT_GE(disassembled, 2) << played;
    EXPECT_GT(Currency::spareParts, 0);
}

}  // namespace
