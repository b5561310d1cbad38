// The rune panel in the real hub: what each button offers for a stock, a
// rune put on and taken off, one rune swapped for another, and a run that
// spends the rune it carried.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "items/panel_modifiers.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "small_panels_fixture.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using Flags = std::array<bool, 3>;
using Stocks = std::array<int, 3>;

class RunePanelTest : public SmallPanelsTest {
protected:
    /// The rune panel opened by the hub's button.
    void OpenRunes() {
        ASSERT_TRUE(Click("Runes"));
        ASSERT_TRUE(Shown("RunePanel"));
    }

    /// What button `i` shows and whether it takes a tap.
    void ExpectButton(int i, const std::string& caption, bool interactable) {
        const std::string n = std::to_string(i);
        SCOPED_TRACE("rune " + n);
        EXPECT_EQ(TextOf("RuneButton" + n + "Text"), caption);
        EXPECT_EQ(Interactable("RuneButton" + n), interactable);
    }
};

TEST_F(RunePanelTest, EachButtonOffersWhatTheStockAndTheRunePutOnAllow) {
    struct Case {
        Stocks stock;
        int putOn;  // the rune put on before opening, or none
        std::array<const char*, 3> captions;
        std::array<bool, 3> interactable;
    };
    const int none = PanelModifiers::kNone;
    const Case cases[] = {
        {{0, 0, 0}, none, {"Use", "Use", "Use"}, {false, false, false}},
        {{3, 0, 1}, none, {"Use", "Use", "Use"}, {true, false, true}},
        // Put on, the last rune of its kind can still be taken away.
        {{1, 0, 0}, 1, {"Use", "Take away", "Use"}, {true, true, false}},
        {{0, 2, 0}, 1, {"Use", "Take away", "Use"}, {false, true, false}},
    };
    LoadHub();
    for (const Case& c : cases) {
        SCOPED_TRACE("put on " + std::to_string(c.putOn));
        Currency::Rune = c.stock;
        PanelModifiers::idAppoint = c.putOn;
        OpenRunes();
        for (int i = 0; i < 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(TextOf("RuneCount" + std::to_string(i)), std::to_string(c.stock[at]));
            EXPECT_EQ(TextOf("RuneName" + std::to_string(i)), PanelModifiers::kRuneNames[at]);
            ExpectButton(i, c.captions[at], c.interactable[at]);
        }
        ASSERT_TRUE(Click("RuneCloseButton"));
        EXPECT_FALSE(Shown("RunePanel"));
    }
    // With nothing in stock and nothing put on, no tap and no call puts a rune on.
    Currency::Rune = {0, 0, 0};
    PanelModifiers::idAppoint = none;
    OpenRunes();
    EXPECT_FALSE(Click("RuneButton0"));
    PanelModifiers::instance->SelectRune(2);
    PanelModifiers::instance->SelectRune(3);  // no such rune
    EXPECT_EQ(PanelModifiers::idAppoint, none);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{false, false, false}));
    EXPECT_EQ(Currency::Rune, (Stocks{0, 0, 0}));
}

TEST_F(RunePanelTest, ChoosingAnotherRuneGivesTheFirstBackAndTakingItAwayEvenAtStockZero) {
    GameGPS::Set(keys::Rune[0], 1);
    GameGPS::Set(keys::Rune[1], 1);
    LoadHub();
    ASSERT_EQ(Currency::Rune, (Stocks{1, 1, 0})) << "the hub's wallet reads the stored stocks";

    OpenRunes();
    ASSERT_TRUE(Click("RuneButton0"));
    EXPECT_FALSE(Shown("RunePanel")) << "a choice closes the panel";
    EXPECT_EQ(PanelModifiers::idAppoint, 0);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{true, false, false}));
    EXPECT_EQ(Currency::Rune, (Stocks{0, 1, 0}));

    OpenRunes();
    ASSERT_TRUE(Click("RuneButton1"));
    EXPECT_EQ(PanelModifiers::idAppoint, 1);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{false, true, false}));
    EXPECT_EQ(Currency::Rune, (Stocks{1, 0, 0})) << "rune 0 back, one rune 1 taken";
    EXPECT_EQ(GameGPS::Get(keys::Rune[1]), 1) << "the stocks are stored when the battle starts";

    OpenRunes();
    ExpectButton(1, "Take away", true);
    ASSERT_TRUE(Click("RuneButton1"));
    EXPECT_EQ(PanelModifiers::idAppoint, PanelModifiers::kNone);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{false, false, false}));
    EXPECT_EQ(Currency::Rune, (Stocks{1, 1, 0}));
}

// The whole game: the rune goes with the run and does not come back.
TEST(RunePanelRunTest, ARunSpendsTheRuneItCarried) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    const auto scene = [] { return engine::Scenes::CurrentScene().name; };
    harness.LoadScene("Init");
    ASSERT_TRUE(harness.StepUntil([&] { return scene() == "Hub"; }, 900));
    harness.StepFrames(2);
    Currency::Rune = {0, 2, 0};

    ASSERT_TRUE(Click("Runes"));
    ASSERT_TRUE(Click("RuneButton1"));
    ASSERT_EQ(Currency::Rune, (Stocks{0, 1, 0}));
    ASSERT_TRUE(Click("Fight"));
    ASSERT_TRUE(Click("LevelFightButton"));
    EXPECT_EQ(GameGPS::Get(keys::Rune[1]), 1) << "the battle start stores the lowered stock";
    ASSERT_TRUE(harness.StepUntil([&] { return scene() == "SampleScene"; }, 900));
    harness.StepFrames(2);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{false, true, false})) << "the run carries the rune";

    auto* manager = engine::SceneObject::FindComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->LoadSceneHub(false);
    EXPECT_EQ(GameManager::isActiveRune, (Flags{false, false, false}));
    ASSERT_TRUE(harness.StepUntil([&] { return scene() == "Hub"; }, 900));
    harness.StepFrames(2);
    EXPECT_EQ(PanelModifiers::idAppoint, PanelModifiers::kNone);
    EXPECT_EQ(Currency::Rune, (Stocks{0, 1, 0})) << "the hub's wallet reloads the spent stock";
    ASSERT_TRUE(Click("Runes"));
    EXPECT_EQ(TextOf("RuneCount1"), "1");
    EXPECT_EQ(TextOf("RuneButton1Text"), "Use");
}

}  // namespace
