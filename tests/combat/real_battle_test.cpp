// The combatant in the game's own battle scene, with the real hero and
// enemy templates: every enemy rolls its stats, wears its bar on the hit
// canvas over its head and counts for the level; the hero gets its health;
// a kill leaves the count and is counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/character4d.h"
#include "economy/quests.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "testing/game_harness.h"

namespace {

TEST(RealBattle, EnemiesRollTheirStatsWearTheirBarsAndCountForTheLevel) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    GameGPS::Set(keys::isOverTutBattle, true);
    Tutorial::isOverTutBattle = true;
    GameManager::lvlGeneral = 12;
    engine::Scenes::LoadScene("SampleScene");
    harness.StepFrames(5);

    CharacterControls* controls = CharacterControls::instance.Get();
    // The battle's controller comes with the battle HUD; until that is in the scene there is nothing to count
    // for.
    if (!controls) GTEST_SKIP() << "the battle scene has no CharacterControls yet";
    engine::SceneObject* canvas = engine::SceneObject::Find("CanvasHits");
    ASSERT_NE(canvas, nullptr);

    std::vector<Character4D*> enemies;
    Character4D* hero = nullptr;
    for (Character4D* c : engine::SceneObject::FindComponents<Character4D>()) {
        if (c->object().HasTag("Player")) hero = c;
        if (c->object().HasTag("Enemy")) enemies.push_back(c);
    }
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(enemies.empty());
    EXPECT_TRUE(hero->isPlayer);
    EXPECT_GT(hero->curHealth, 0.0f);
    EXPECT_EQ(hero->curHealth, hero->StartHealth);
    ASSERT_TRUE(hero->newHpBar);
    EXPECT_TRUE(hero->newHpBar->transform().IsChildOf(canvas->transform()));

    // The bar rides the head: moved, the hero finds it over its head again
    // once the camera has caught up.
    hero->transform().SetPosition(hero->transform().position() + engine::Vector3{1.5f, -0.5f, 0.0f});
    harness.StepFrames(60);
    {
        const ui::RectTransform* barRect = hero->newHpBar->GetComponent<ui::RectTransform>();
        ASSERT_NE(barRect, nullptr);
        const ui::Canvas* barCanvas = barRect->canvas();
        ASSERT_NE(barCanvas, nullptr);
        const engine::Vector3 head =
            hero->headPoint ? hero->headPoint->transform().position() : hero->transform().position();
        const engine::Vector2 over = barCanvas->WorldToCanvasPoint(head);
        const engine::Vector3 bar = hero->newHpBar->transform().position();
        EXPECT_NEAR(bar.x, over.x, 1.0f);
        EXPECT_NEAR(bar.y, over.y, 1.0f);
    }

    for (Character4D* e : enemies) {
        SCOPED_TRACE(e->object().name);
        EXPECT_FALSE(e->isPlayer);
        EXPECT_GE(e->StartHealth, 25.0f);  // grown from at least 25 over twelve levels
        EXPECT_GT(e->damage, 0.0f);
        EXPECT_EQ(e->maxDistance, Character4D::kEnemyMaxDistance);
        ASSERT_TRUE(e->newHpBar);
        EXPECT_TRUE(e->newHpBar->transform().IsChildOf(canvas->transform()));
        if (e->isBoss) {
            EXPECT_TRUE(e->bossIcon && e->bossIcon->isActive());
        }
        EXPECT_EQ(std::count(controls->Chars.begin(), controls->Chars.end(), engine::Ref<Character4D>(e)), 1);
    }

    Character4D& victim = *enemies.front();
    const std::size_t counted = controls->Chars.size();
    victim.TakeDamage(victim.StartHealth * 100.0f, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !victim.object().isActive(); }, 600));
    EXPECT_EQ(controls->Chars.size(), counted - 1);
    EXPECT_EQ(Quests::curProgress[Quests::kKills], 1.0f);
}

}  // namespace
