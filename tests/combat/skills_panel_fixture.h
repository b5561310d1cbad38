#pragma once
// The hub as the game builds it, for the tests of its skill panel: "Hub" is
// the real hub scene, "Loading" and "SampleScene" stay empty. Helpers read the
// panel's entries and the strip's slots by their object names.

#include <gtest/gtest.h>

#include <string>

#include "combat/attack_buttons.h"
#include "combat/skills_panel.h"
#include "flow/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

class SkillsPanelTest : public ::testing::Test {
protected:
    SkillsPanelTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
    }

    /// The hub with `lvlMax` reached, after its first frame.
    void LoadHub(int lvlMax) {
        GameManager::isFirstEnter = false;  // the counters are the test's, not the store's
        GameManager::lvlMax = lvlMax;
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    /// Taps a button by name and lets a frame pass, as a player's tap would.
    void Tap(const std::string& name) {
        ASSERT_TRUE(delvetest::Click(name)) << name;
        harness.StepFrames(1);
    }

    static SkillsPanel& Panel() { return *SkillsPanel::instance; }

    /// Whether the button with this name takes a tap.
    static bool Interactable(const std::string& name) {
        const ui::Button* button = ui::FindButton(name);
        return button && button->interactable;
    }
    static bool Checked(int p) { return delvetest::Shown("SkillCheck" + std::to_string(p)); }
    static bool New(int p) { return delvetest::Shown("SkillNew" + std::to_string(p)); }
    static bool Glowing(int n) { return delvetest::Shown("SkillSlotGlow" + std::to_string(n)); }
    /// Whether slot `n` of the strip shows a skill's icon (an empty slot shows none).
    static bool SlotIcon(int n) {
        const ui::Image* icon = Panel().attackButtons->imageSkill[static_cast<std::size_t>(n)].Get();
        return icon && icon->enabled() && icon->object().isActiveInTree();
    }
    /// The alpha an entry's name is written in (0.25 for a locked skill).
    static float NameAlpha(int p) {
        const engine::SceneObject* name = delvetest::Find("SkillName" + std::to_string(p));
        const ui::Text* text = name ? name->GetComponent<ui::Text>() : nullptr;
        return text ? text->color.a : -1.0f;
    }

    delvetest::GameHarness harness;
};
