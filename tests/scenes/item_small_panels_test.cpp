// The hub's rune, stats and new-item panels as the hub wires them: its
// buttons open them, Esc closes the top one first, and a rune put on shows
// on the level panel, here on its second page.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/panel_select_diff.h"
#include "items/char_stats.h"
#include "items/panel_modifiers.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;

class ItemSmallPanelsTest : public ::testing::Test {
protected:
    ItemSmallPanelsTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
        GameManager::isFirstEnter = false;  // the counters are the test's, not the store's
        GameManager::lvlMax = 8;
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    void PressEscape() {
        input::Input::PressKey(input::Key::Escape);
        harness.StepFrames(1);
        input::Input::ReleaseKey(input::Key::Escape);
        harness.StepFrames(1);
    }

    delvetest::GameHarness harness;
};

TEST_F(ItemSmallPanelsTest, TheHubsButtonsOpenThePanelsAndEscClosesTheTopOneFirst) {
    ASSERT_TRUE(Click("Runes"));
    ASSERT_TRUE(Click("Stats"));  // from the keyboard's reach, one over the other
    PanelNewItem::instance->OpenPanel("A sword", nullptr);
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("RunePanel"));
    EXPECT_TRUE(Shown("StatsPanel"));
    EXPECT_TRUE(Shown("NewItemPanel"));
    EXPECT_FALSE(UIScript::instance->textAllert->object().isActive()) << "no \"Coming soon!\" any more";

    PressEscape();
    EXPECT_FALSE(Shown("NewItemPanel"));
    EXPECT_TRUE(Shown("StatsPanel"));
    PressEscape();
    EXPECT_FALSE(Shown("StatsPanel"));
    EXPECT_TRUE(Shown("RunePanel"));
    PressEscape();
    EXPECT_FALSE(Shown("RunePanel"));
    PressEscape();  // nothing open: nothing happens
    EXPECT_FALSE(Shown("RunePanel"));
}

TEST_F(ItemSmallPanelsTest, TheRunePutOnShowsOnTheLevelPanelsSecondPage) {
    Currency::Rune = {0, 2, 0};
    ASSERT_TRUE(Click("Runes"));
    ASSERT_TRUE(Click("RuneButton1"));
    ASSERT_TRUE(Click("Fight"));
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("LevelPanel"));
    EXPECT_EQ(PanelSelectDiff::instance->pageNum, 1) << "levels 6 to 10";
    EXPECT_FALSE(Shown("LevelRuneNotif")) << "a rune is already put on";
    const engine::SceneObject* icon = delvetest::Find("LevelRuneIcon");
    ASSERT_NE(icon, nullptr);
    const art::Sprite* epic = art::ArtLibrary::Get().Find(art::keys::Rune(1));
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(icon->GetComponent<ui::Image>()->sprite, epic);
}

}  // namespace
