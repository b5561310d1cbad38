// What the game's classes ask of each other, through the game's own scenes
// and components: the flow's music and the battle state it resets, the
// dungeon's numbered sounds, the pay-out through the scene's loot
// component, the tutorial's flag that gates every save, and the developer
// reset read from the sound manager. These calls once went through tables of
// links that a scene had to fill and no test checked; now they are direct,
// and this is the check that the real scenes get them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/portal_script.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_record.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/ui_script.h"
#include "scenes/scene_registry.h"
#include "testing/harness.h"
#include "testing/recording_audio_device.h"

namespace {

using RecordingDevice = delvetest::RecordingAudioDevice;

class GameWiringTest : public ::testing::Test {
protected:
    /// Registers the game's scenes with the recording device, as the program does.
    void Register(bool resetSaveGame = false) {
        input::Input::Install();
        SceneContext context;
        context.dataFolder = harness.dataDir();
        context.audio = &speaker;
        context.resetSaveGame = resetSaveGame;
        RegisterScenes(context);
    }

    static std::string Scene() { return engine::Scenes::CurrentScene().name; }
    bool ReachScene(const char* name, double seconds = 8.0) {
        return harness.StepUntil([&] { return Scene() == name; }, static_cast<int>(seconds * 60));
    }
    /// Start-up through the loading screen into the hub.
    void StartUp() {
        engine::Scenes::LoadScene(kFirstScene);
        ASSERT_TRUE(ReachScene("Hub", 10.0));
    }

    /// A record in the preference store, as an earlier run left it.
    static void StoreRecord(std::vector<SaveData> items) {
        DataState data;
        data.items = std::move(items);
        prefs::Store::SetString(GameGPS::currentProfile,
                                EncodeRecord(data, ValueForm::Plain, AES::Settings()));
    }

    RecordingDevice speaker;  // outlives the harness, like the program's device
    delvetest::Harness harness;
};

TEST_F(GameWiringTest, TheFlowAndTheDungeonSoundAndResetThroughTheRealClasses) {
    Register();
    StartUp();
    EXPECT_EQ(speaker.Count("music:music_"), 1) << "the first game manager starts the hub music";

    // What a last battle would have left behind.
    PortalScript::isInPortal = true;
    Character4D::notBattleTimer = 0.0f;
    AttackButtons::timerCD = {3.0f, 2.0f, 1.0f, 0.5f};
    speaker.played.clear();
    ASSERT_TRUE(ui::ClickButton("Fight"));  // opens the level panel
    ASSERT_TRUE(ui::ClickButton("LevelFightButton"));
    EXPECT_EQ(speaker.Count("music:musicBattle_"), 1) << "the battle music starts with the battle";
    EXPECT_EQ(speaker.Count("music:music_"), 0);
    EXPECT_FALSE(PortalScript::isInPortal);
    EXPECT_EQ(Character4D::notBattleTimer, GameManager::kTruceSeconds);
    EXPECT_EQ(AttackButtons::timerCD, (std::array<float, AttackButtons::kSlots>{}));
    ASSERT_TRUE(ReachScene("SampleScene"));
    harness.StepFrames(2);  // the level builds once the scene is awake

    // The dungeon's numbered sounds reach the sound manager.
    DungeonizerStarter* starter = DungeonizerStarter::instance.Get();
    ASSERT_NE(starter, nullptr);
    speaker.played.clear();
    ASSERT_NE(starter->SpawnGoblin({1.0f, 1.0f, 0.0f}), nullptr);
    EXPECT_EQ(speaker.Count("effects:goblinSpawn_"), 1) << "an ambush is heard";
    engine::CreateFrom(
        [](engine::SceneObject& root) {
            root.tag = "Player";
            root.AddComponent<Character4D>();
        },
        "Hero", {2.0f, 2.0f, 0.0f});
    starter->SpawnChest();
    EXPECT_EQ(speaker.Count("effects:winbattle"), 1) << "the reward chest drops with the win sound";

    // Winning pays the run's item out through the battle scene's loot component.
    GameManager::lvlMax = GameManager::lvlGeneral;
    ItemList::itemType = {"Sword"};
    ItemList::itemRarity = {"Rare"};
    ItemList::itemLvl = {GameManager::lvlGeneral};
    ItemList::goldList = 10.0f;
    UIScript::isNotifInventory = false;
    const float goldBefore = Currency::gold;
    speaker.played.clear();
    auto* manager = engine::SceneObject::FindComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->LoadSceneHub(true);
    EXPECT_EQ(ProbabilityArmor::rarityFinal, "Rare");
    EXPECT_EQ(ProbabilityArmor::typeFinal, "Weapon");
    EXPECT_EQ(ProbabilityArmor::lvlFinal, GameManager::lvlGeneral);
    EXPECT_EQ(ProbabilityArmor::equipName, "<color=#4796FF>Rare Sword</color>");
    EXPECT_TRUE(UIScript::isNotifInventory) << "the bag's dot lights up";
    EXPECT_EQ(Currency::gold, goldBefore + 10.0f);
    EXPECT_EQ(speaker.Count("music:music_"), 1) << "back to the hub music";
    ASSERT_TRUE(ReachScene("Hub"));
}

TEST_F(GameWiringTest, TheTutorialsOwnFlagIsWhatLetsTheRealGameSave) {
    Register();
    StartUp();
    harness.StepSeconds(10.0);  // the save timer has run twice
    EXPECT_FALSE(Tutorial::isOverTut);
    EXPECT_FALSE(prefs::Store::HasKey(GameGPS::currentProfile)) << "nothing is saved during the hub tour";

    // The tour's next button, as the player presses it, to its end.
    for (int press = 0; press < 20 && !Tutorial::isOverTut; ++press) {
        harness.StepSeconds(1.1);
        ASSERT_TRUE(ui::ClickButton("TutorialNext")) << press;
    }
    ASSERT_TRUE(Tutorial::isOverTut);
    ASSERT_TRUE(prefs::Store::HasKey(GameGPS::currentProfile)) << "finishing the tour saves at once";
    auto record = DecodeRecord(prefs::Store::GetString(GameGPS::currentProfile), AES::Settings());
    ASSERT_TRUE(record.IsOk()) << record.Error();
    bool stored = false;
    for (const auto& item : record.Value().items) stored |= item.Key == "isOverTut" && item.Value == "1";
    EXPECT_TRUE(stored) << "the finished tour is in the record";
}

// The switch is a program setting that reaches the save store through the sound
// manager the start-up scene makes first; both ways, in a process each.
class DeveloperResetTest : public GameWiringTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeveloperResetTest, TheStartUpHonoursTheSwitch) {
    const bool reset = GetParam();
    StoreRecord({{"lvlMax", "7"}, {"isOverTut", "1"}});
    const std::string record = prefs::Store::GetString(GameGPS::currentProfile);
    Register(reset);
    StartUp();
    EXPECT_EQ(GameGPS::resetSaveGame, reset);
    EXPECT_EQ(GameManager::lvlMax, reset ? 1 : 7);
    EXPECT_EQ(Tutorial::isOverTut, !reset) << "a reset game starts with the tour";
    if (reset) {
        EXPECT_EQ(prefs::Store::GetString(GameGPS::currentProfile), record)
            << "the old record is left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, DeveloperResetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "Off"; });

}  // namespace
