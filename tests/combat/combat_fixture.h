/*
 * Builds a small battle out of templates made in code and gives tests the handles to drive it
 * frame by frame. SetUp registers the templates first, because the scene's builder makes the hero
 * from them, then loads the scene and steps it until it settles. Enemies are added afterwards by
 * the test itself, from the same registry. The registry, the tutorial flag, the truce timer and
 * the floating-text pool are reached through static members, so SetUp writes the flag, the timer
 * and the templates afresh for each test.
 */
#pragma once
// A small battle for the combatant's tests: a camera, the floating-text pool,
// a hit canvas named "CanvasHits" holding the health bars, the battle
// controller, the skill manager, and a hero made from a test template.
// Enemies come from another test template, with the class and subclass a
// test asks for, so the tests do not depend on the game's own character art.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "combat/hits_component.h"
#include "combat/spell_helper.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/flow_scenes.h"
#include "scenes/hit_layer.h"
#include "testing/game_harness.h"

namespace combattest {

// These paths are the link between registering and creating: HPBar, Arrow and the SpellEnemy table
// hold such a path, not an object, so a path used there must also be registered below.
inline constexpr const char* kBar = "Test/HealthBar";
inline constexpr const char* kHero = "Test/Hero";
inline constexpr const char* kEnemy = "Test/Enemy";
inline constexpr const char* kArrow = "Test/Arrow";
inline constexpr const char* kSpell = "Test/Spell";
inline constexpr const char* kEffect = "Test/Effect";
inline constexpr const char* kUndead = "Test/Undead";

// The result is a reference so that callers can add components to it at once or keep its address,
// as the templates do for headPoint.
inline engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return engine::SceneObject::Create(name, &parent.transform());
}

inline void RegisterTemplates() {
    using engine::SceneObject;
    engine::Templates::Register(kBar, [](SceneObject& root) {
        auto& rect = ui::RectTransform::Of(root);
        rect.sizeDelta = {120.0f, 16.0f};
        auto& image = root.AddComponent<ui::Image>();
        image.type = ui::Image::Type::Filled;
        image.fillMethod = ui::Image::FillMethod::Horizontal;
        ui::RectTransform::Of(Child(root, "NormalBar"));
        SceneObject& text = Child(root, "HPText");
        ui::RectTransform::Of(text);
        text.AddComponent<ui::Text>();
        SceneObject& boss = Child(root, "BossIcon");
        ui::RectTransform::Of(boss);
        SceneObject& bossText = Child(boss, "BossText");
        ui::RectTransform::Of(bossText);
        bossText.AddComponent<ui::Text>();
        ui::RectTransform::Of(Child(root, "IconMob"));
    });
    engine::Templates::Register(kHero, [](SceneObject& root) {
        // hero() finds the combatant by this tag and dereferences the result unchecked.
        root.tag = "Player";
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::CircleCollider>(0.35f);
        root.AddComponent<rig::AnimationManager>();
        auto& c = root.AddComponent<Character4D>();
        c.HPBar = kBar;
        c.headPoint = &Child(root, "HeadPoint");
        c.headPoint->transform().localPosition = {0.0f, 1.2f, 0.0f};
        // Each side gets its own one-unit box. They are triggers, so they report overlaps without
        // pushing anything, while the circle above stays solid.
        for (const char* side : {"Right", "Left", "Front", "Back"}) {
            SceneObject& facing = Child(root, side);
            facing.AddComponent<engine::BoxCollider>(engine::Vector2{1.0f, 1.0f}).isTrigger = true;
        }
        // The points are added in the order of their digits, so spellPoint[2] is the child
        // "SpellPoint2".
        for (int i = 0; i < 4; ++i) c.spellPoint.emplace_back(&Child(root, "SpellPoint" + std::to_string(i)));
        c.hitPoint.emplace_back(&Child(root, "HitPoint"));
        c.Arrow = kArrow;
    });
    auto enemy = [](SceneObject& root) {
        root.tag = "Enemy";
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::CircleCollider>(0.3f);
        // An enemy carries two circles, so whatever touches it may be told twice. Against the
        // hero's 0.35 circle the trigger overlaps from 0.6 + 0.35 = 0.95 units between centres,
        // and the solid circles meet at 0.3 + 0.35 = 0.65.
        root.AddComponent<engine::CircleCollider>(0.6f).isTrigger = true;
        root.AddComponent<rig::AnimationManager>();
        auto& c = root.AddComponent<Character4D>();
        c.HPBar = kBar;
        c.headPoint = &Child(root, "HeadPoint");
        for (const char* point : {"HitPointLeft", "HitPointRight", "HitPointUp", "HitPointDown"})
            c.hitPointEnemy.emplace_back(&Child(root, point));
        c.Arrow = kArrow;
    };
    engine::Templates::Register(kEnemy, enemy);
    // The enemy builder is captured by value because this one runs after RegisterTemplates has
    // returned, when the local lambda is gone.
    engine::Templates::Register(kUndead, [enemy](SceneObject& root) {
        enemy(root);
        root.GetComponent<Character4D>()->isUndead = true;
    });
    engine::Templates::Register(kArrow, [](SceneObject& root) {
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::BoxCollider>(engine::Vector2{0.1f, 0.5f}).isTrigger = true;
        root.AddComponent<ArrowScript>();
    });
    engine::Templates::Register(kSpell, [](SceneObject& root) {
        root.tag = "Spell";
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::CircleCollider>(0.3f).isTrigger = true;
        root.AddComponent<SpellHelper>();
    });
    // An empty object with no SpellHelper, so a search for SpellHelper components does not count
    // effects among the spells.
    engine::Templates::Register(kEffect, [](SceneObject&) {});
}

/// A battle scene around a hero at the origin; the truce is over and the
/// battle tutorial done unless a test says otherwise.
class CombatTest : public ::testing::Test {
protected:
    explicit CombatTest(delvetest::HarnessOptions options = {}) : harness(options) {}

    // tutorialOver and settleFrames are read here, before the test body runs, so a fixture that
    // wants other values must set them before calling this.
    void SetUp() override {
        RegisterTemplates();
        Tutorial::isOverTutBattle = tutorialOver;
        harness.RegisterScene("SampleScene", [] {
            MakeCamera();
            hud::BuildHitLayer();
            // The canvas is added only when the hit layer has not already made one, so the name
            // stays unique in the scene.
            if (!engine::SceneObject::Find("CanvasHits")) {
                engine::SceneObject& canvas = engine::SceneObject::Create("CanvasHits");
                canvas.AddComponent<ui::Canvas>();
            }
            engine::SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
            auto& manager =
                engine::SceneObject::Create("ActiveSpellManager").AddComponent<ActiveSpellManager>();
            // Indexes 4 and 5 give the bare effect; the other six give a spell that carries a
            // SpellHelper.
            manager.SpellEnemy = {kSpell, kSpell, kSpell, kSpell, kEffect, kEffect, kSpell, kSpell};
            // The hero comes last, when the canvas, the controls and the skill manager already
            // exist.
            engine::CreateFrom(kHero, {0.0f, 0.0f, 0.0f});
        });
        harness.LoadScene("SampleScene");
        // Past the hero's battle-start health, which waits a couple of frames for its maximum.
        harness.StepFrames(settleFrames);
        // Cleared after the settling frames, so nothing they did to the timer carries over. Tests
        // that want no blows set it to 100 afterwards.
        Character4D::notBattleTimer = 0.0f;
    }

    Character4D& hero() { return *engine::SceneObject::FindWithTag("Player")->GetComponent<Character4D>(); }

    /// An enemy of the template, set up at its next frame.
    Character4D& SpawnEnemy(engine::Vector3 at, ClassChar cls = ClassChar::Warrior,
                            SubClassChar sub = SubClassChar::Warrior, const char* path = kEnemy) {
        // The class is written before any frame runs, so the enemy's first frame already sees it.
        // Values that depend on the class can be read only after the caller has stepped the
        // harness.
        engine::SceneObject* object = engine::CreateFrom(path, at);
        auto& c = *object->GetComponent<Character4D>();
        c.curClass = cls;
        c.curSubClass = sub;
        return c;
    }

    /// Every floating text showing now.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        // The texts come in pool order, which need not be the order in which they were requested
        // once widgets are reused.
        for (const auto& widget : Hits::sample) {
            if (widget && widget->object().isActive() && widget->_Text) texts.push_back(widget->_Text->text);
        }
        return texts;
    }

    /// The enemy's health bar label.
    static std::string BarText(Character4D& c) { return c.HPText ? c.HPText->text : "<none>"; }

    bool tutorialOver = true;
    int settleFrames = 3;
    delvetest::GameHarness harness;
};

}  // namespace combattest
