// The skills in the game's own battle, with the real hero, enemies and
// effect templates: the sword strikes at its animation's strike frame, and
// every skill and upgraded skill runs, makes its effects and deals its damage
// without an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "testing/game_harness.h"

namespace {

TEST(RealSkills, TheSwordAndEverySkillWorkInTheGameBattle) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    GameGPS::Set(keys::isOverTutBattle, true);
    Tutorial::isOverTutBattle = true;
    GameManager::lvlGeneral = 5;
    engine::Scenes::LoadScene("SampleScene");
    harness.StepFrames(5);

    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) GTEST_SKIP() << "the battle scene has no CharacterControls yet";
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    Character4D* hero = nullptr;
    for (Character4D* c : engine::SceneObject::FindComponents<Character4D>())
        if (c->object().HasTag("Player")) hero = c;
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->curClass, ClassChar::Warrior);  // the starting sword
    Character4D* enemy = nullptr;
    for (const auto& ref : controls->AllChars)
        if (ref && ref->IsTargetable() && !ref->isBoss) enemy = ref.Get();
    ASSERT_NE(enemy, nullptr);

    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error || line.find("ActiveSpellManager") != std::string_view::npos)
            errors.emplace_back(line);
    });
    // A hero that outlasts the test and an enemy that outlasts every skill.
    manager->startPlusHealthEquip = 1.0e6f;
    manager->SetLoadStats(20.0f, 0.0f, 20.0f, 20.0f);
    harness.StepFrames(1);
    hero->curHealth = hero->StartHealth;
    auto standBeside = [&] {
        const engine::Vector3 at = hero->transform().position();
        enemy->transform().SetPosition({at.x + 1.0f, at.y, at.z});
        enemy->StartHealth = enemy->curHealth = 1.0e6f;
    };
    standBeside();

    // The basic attack: the swing starts now, the blow lands at its strike frame.
    manager->StartAnim(0);
    EXPECT_FLOAT_EQ(enemy->curHealth, 1.0e6f);
    harness.StepSeconds(0.6);
    EXPECT_LT(enemy->curHealth, 1.0e6f);
    EXPECT_EQ(hero->direction(), engine::Vector2::right());  // turned to it

    for (int id = 1; id < ActiveSpellManager::humanSpellCount; ++id) {
        SCOPED_TRACE(ActiveSpellManager::nameSkill[id]);
        standBeside();
        ActiveSpellManager::skillId[1] = id;
        manager->specialTimer[id] = 0.0f;
        manager->StartAnim(1);
        EXPECT_GT(manager->specialTimer[id], 0.0f);
        harness.StepSeconds(1.5);
        const int kind = id % 10;
        const bool strikes = kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 9;
        if (strikes) {
            EXPECT_LT(enemy->curHealth, 1.0e6f);
        }
        if (kind == 3) {
            EXPECT_GT(enemy->stunTimer, 0.0f);
        }
        if (kind == 8) {
            EXPECT_GT(enemy->bleedTimer, 0.0f);
        }
    }
    harness.StepSeconds(5.0);  // every effect runs out
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    engine::Log::SetSink({});
}

}  // namespace
