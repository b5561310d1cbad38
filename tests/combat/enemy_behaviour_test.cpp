// The enemies' own decisions: the pursuit band, the melee blow that needs
// contact at its strike frame, the archer's aim, the healer's and the
// necromancer's choices, and the stun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/spell_helper.h"
#include "combat_fixture.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/rig/animation_manager.h"

namespace {

using combattest::CombatTest;
using engine::Vector2;
using engine::Vector3;

class EnemyTest : public CombatTest {
protected:
    /// An enemy set up and measured once against the hero.
    Character4D& ReadyEnemy(Vector3 at, ClassChar cls = ClassChar::Warrior,
                            SubClassChar sub = SubClassChar::Warrior) {
        Character4D& e = SpawnEnemy(at, cls, sub);
        EXPECT_TRUE(harness.StepUntil([&] { return e.distXY > 0.0f; }, 10));
        return e;
    }
    ActiveSpellManager& manager() { return *ActiveSpellManager::instance; }
    /// Takes the hero's dodge away and gives it a health that shows every loss
    /// (the skill manager keeps its maximum at 100 plus the bonuses).
    Character4D& SteadyHero() {
        ActiveSpellManager::mainAgility = 0.0f;
        manager().startPlusHealthEquip = 900.0f;
        Character4D& h = hero();
        h.dodgeChance = 0.0f;
        h.StartHealth = h.curHealth = 1000.0f;
        return h;
    }
};

TEST_F(EnemyTest, ThePursuitBandRunsFromHalfAUnitToElevenUnits) {
    Character4D::notBattleTimer = 100.0f;  // no blows to muddle it
    const struct {
        Vector3 at;
        bool pursues;
    } cases[] = {
        {{11.0f, 0.0f, 0.0f}, true},   {{6.0f, -5.0f, 0.0f}, true}, {{11.01f, 0.0f, 0.0f}, false},
        {{0.0f, 11.01f, 0.0f}, false}, {{0.5f, 0.0f, 0.0f}, true},  {{0.3f, 0.1f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
        Character4D& e = ReadyEnemy(c.at);
        EXPECT_EQ(e.needFindPlayer, c.pursues);
        engine::Destroy(&e.object());
        harness.StepFrames(1);
    }
}

TEST_F(EnemyTest, TooCloseItTurnsBackTowardItsStart) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& e = ReadyEnemy({3.0f, 0.0f, 0.0f});
    e.transform().SetPosition({0.3f, 0.1f, 0.0f});  // pushed right up to the hero
    harness.StepFrames(3);
    EXPECT_FALSE(e.needFindPlayer);
    EXPECT_EQ(e.AnimationManager->state(), rig::AnimationManager::Run);
    EXPECT_EQ(e.Direction, Vector2::right());
    EXPECT_GT(e.transform().position().x, 0.3f);
}

TEST_F(EnemyTest, WhenTheHeroGetsAwayItWalksBackAndIdlesAtItsStartFacingRight) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& e = ReadyEnemy({5.0f, 0.0f, 0.0f});
    harness.StepSeconds(0.5);
    EXPECT_TRUE(e.needFindPlayer);
    EXPECT_LT(e.transform().position().x, 5.0f);  // it came after the hero
    EXPECT_EQ(e.Direction, Vector2::left());
    hero().transform().SetPosition({-30.0f, 0.0f, 0.0f});
    ASSERT_TRUE(harness.StepUntil([&] { return e.transform().position() == e.startPos; }, 600));
    harness.StepFrames(3);
    EXPECT_FALSE(e.needFindPlayer);
    EXPECT_EQ(e.AnimationManager->state(), rig::AnimationManager::Idle);
    EXPECT_EQ(e.Direction, Vector2::right());
}

TEST_F(EnemyTest, AMeleeBlowLandsOnlyWhileTheHeroStillTouchesAtTheStrike) {
    Character4D& h = SteadyHero();
    Character4D& e = ReadyEnemy({0.6f, 0.0f, 0.0f});
    ASSERT_TRUE(harness.StepUntil([&] { return e.Timer > 0.0f; }, 60));  // a swing began
    ASSERT_TRUE(harness.StepUntil([&] { return h.curHealth < 1000.0f; }, 60));
    EXPECT_NEAR(1000.0f - h.curHealth, e.damage, 1e-3f);

    // The next swing begins; the hero steps far away before its strike frame.
    ASSERT_TRUE(harness.StepUntil([&] { return e.AnimationManager->playing() == rig::Clip::None; }, 120));
    ASSERT_TRUE(harness.StepUntil([&] { return e.AnimationManager->playing() != rig::Clip::None; }, 120));
    h.StartHealth = h.curHealth = 1000.0f;
    h.transform().SetPosition({30.0f, 0.0f, 0.0f});
    harness.StepSeconds(0.6);
    EXPECT_EQ(e.Enemy.Get(), nullptr);
    EXPECT_EQ(h.curHealth, 1000.0f);
}

TEST_F(EnemyTest, AnArcherAimsAlongTheWayToTheHero) {
    Character4D::notBattleTimer = 100.0f;
    const struct {
        Vector3 at;
        Vector2 facing;
        int shot;
    } cases[] = {
        {{0.0f, -4.0f, 0.0f}, Vector2::up(), 1},   // below the hero: up
        {{0.0f, 4.0f, 0.0f}, Vector2::down(), 0},  // above: down
        {{-4.0f, 0.3f, 0.0f}, Vector2::right(), 3},
        {{4.0f, -0.3f, 0.0f}, Vector2::left(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        Character4D& archer = ReadyEnemy(c.at, ClassChar::Archer, SubClassChar::Archer);
        manager().UseSpellEnemy(1, archer);
        EXPECT_EQ(archer.Direction, c.facing);
        auto arrows = engine::SceneObject::FindComponents<ArrowScript>();
        ASSERT_EQ(arrows.size(), 1u);
        ArrowScript& arrow = *arrows[0];
        EXPECT_EQ(arrow.direction, c.shot);
        EXPECT_TRUE(arrow.isEnemy);
        EXPECT_TRUE(arrow.isFly);
        EXPECT_FALSE(arrow.isSpell);
        EXPECT_EQ(arrow.damage, archer.damage);
        const Vector2 toHero = (Vector3{} - c.at).xy().normalized();
        EXPECT_NEAR(arrow.directionVector.x, toHero.x, 1e-5f);
        EXPECT_NEAR(arrow.directionVector.y, toHero.y, 1e-5f);
        EXPECT_NEAR(arrow.transform().up().x, toHero.x, 1e-4f);
        EXPECT_NEAR(arrow.transform().up().y, toHero.y, 1e-4f);
        engine::Destroy(&arrow.object());
        engine::Destroy(&archer.object());
        harness.StepFrames(1);
    }
}

TEST_F(EnemyTest, AMageCastsItsEffectAtTheHerosPlace) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& mage = ReadyEnemy({5.0f, 1.0f, 0.0f}, ClassChar::Mage, SubClassChar::Mage);
    EXPECT_TRUE(mage.isRange);
    EXPECT_GE(mage.idEffect, 0);
    EXPECT_LE(mage.idEffect, 3);
    manager().UseSpellEnemy(1, mage);
    auto spells = engine::SceneObject::FindComponents<SpellHelper>();
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_EQ(spells[0]->id, 1);
    EXPECT_TRUE(spells[0]->isEnemy);
    EXPECT_EQ(spells[0]->damage, mage.damage);
    EXPECT_EQ(spells[0]->timeAlive, 2.0f);
    EXPECT_EQ(spells[0]->direction, hero().transform().position());
}

TEST_F(EnemyTest, AHealerMendsTheWeakestActiveAllyElseHurtsTheHeroForHalf) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& h = SteadyHero();
    Character4D& healer = ReadyEnemy({20.0f, 0.0f, 0.0f}, ClassChar::Warrior, SubClassChar::Heal);
    Character4D& ally = ReadyEnemy({24.0f, 0.0f, 0.0f});
    Character4D& cleared = ReadyEnemy({28.0f, 0.0f, 0.0f});
    Character4D& otherHealer = ReadyEnemy({32.0f, 0.0f, 0.0f}, ClassChar::Warrior, SubClassChar::Heal);

    // All at full health: the healer strikes the hero from afar.
    manager().UseSpellEnemy(0, healer);
    EXPECT_NEAR(1000.0f - h.curHealth, healer.damage * 0.5f, 1e-3f);

    // An enemy the tutorial cleared keeps its health but is out of play; another
    // healer is never healed; the weakest of the rest is.
    h.curHealth = 1000.0f;
    cleared.curHealth = cleared.StartHealth * 0.1f;
    cleared.object().SetActive(false);
    otherHealer.curHealth = otherHealer.StartHealth * 0.2f;
    ally.curHealth = ally.StartHealth * 0.6f;
    manager().UseSpellEnemy(0, healer);
    EXPECT_NEAR(ally.curHealth, ally.StartHealth * 0.89f, 1e-3f);
    EXPECT_NEAR(cleared.curHealth, cleared.StartHealth * 0.1f, 1e-3f);
    EXPECT_NEAR(otherHealer.curHealth, otherHealer.StartHealth * 0.2f, 1e-3f);
    EXPECT_EQ(h.curHealth, 1000.0f);
}

class NecromancerTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::SceneObject& chooser = engine::SceneObject::Create("GoblinChoose");
        auto& choose = chooser.AddComponent<GoblinChoose>();
        choose.goblinPrefab.assign(130, combattest::kUndead);
        auto& starter = engine::SceneObject::Create("DungeonizerStarter").AddComponent<DungeonizerStarter>();
        starter._goblinChoose = &chooser;
        harness.StepFrames(1);
    }
};

TEST_F(NecromancerTest, KeepsThreeUndeadUpAndHurtsTheHeroWhileItHasThem) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& h = SteadyHero();
    Character4D& necro = ReadyEnemy({20.0f, 0.0f, 0.0f}, ClassChar::Warrior, SubClassChar::Necromant);
    auto& controls = *CharacterControls::instance;
    for (int i = 0; i < 3; ++i) manager().UseSpellEnemy(0, necro);
    harness.StepFrames(1);
    ASSERT_EQ(necro.SpawnList.size(), 3u);
    EXPECT_EQ(controls.AllChars.size(), 4u);
    EXPECT_EQ(controls.Chars.size(), 1u);  // the summons never count for the level
    for (const auto& s : necro.SpawnList) {
        EXPECT_TRUE(s->isSpawn);
        EXPECT_TRUE(s->isUndead);
        EXPECT_NEAR(s->startPos.x, 21.0f, 1e-4f);
    }
    EXPECT_EQ(h.curHealth, 1000.0f);

    manager().UseSpellEnemy(0, necro);  // three up: the hero pays
    EXPECT_NEAR(1000.0f - h.curHealth, necro.damage * 0.5f, 1e-3f);
    EXPECT_EQ(controls.AllChars.size(), 4u);

    Character4D& fallen = *necro.SpawnList[1];
    fallen.TakeDamage(fallen.StartHealth * 2.0f, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !fallen.object().isActive(); }));
    h.curHealth = 1000.0f;
    manager().UseSpellEnemy(0, necro);  // one fell: it raises another
    EXPECT_EQ(h.curHealth, 1000.0f);
    EXPECT_EQ(controls.AllChars.size(), 5u);
    EXPECT_EQ(controls.Chars.size(), 1u);
}

// The dead rise at the necromancer's right, at its left when a wall stands there, at its
// feet when walls stand on both sides: one raised inside a wall could never come out.
TEST_F(NecromancerTest, RaisesItsDeadOnTheFloorBesideItNeverInsideAWall) {
    struct Case {
        const char* name;
        std::vector<float> walls;  // x of one-unit wall blocks on the necromancer's row
        float risesAt;
    };
    const Case cases[] = {
        {"open floor: at its right", {}, 21.0f},
        {"a wall at its right: at its left", {21.0f}, 19.0f},
        {"walls on both sides: at its feet", {21.0f, 19.0f}, 20.0f},
    };
    Character4D::notBattleTimer = 100.0f;
    SteadyHero();
    float y = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10.0f;  // each case on a row of its own
        for (const float x : c.walls) {
            engine::SceneObject& wall = engine::SceneObject::Create("Wall", nullptr);
            wall.transform().SetPosition({x, y, 0.0f});
            wall.AddComponent<engine::BoxCollider>(Vector2{1.0f, 1.0f});
        }
        harness.StepFrames(1);
        Character4D& necro = ReadyEnemy({20.0f, y, 0.0f}, ClassChar::Warrior, SubClassChar::Necromant);
        manager().UseSpellEnemy(0, necro);
        harness.StepFrames(1);
        ASSERT_EQ(necro.SpawnList.size(), 1u);
        EXPECT_NEAR(necro.SpawnList[0]->startPos.x, c.risesAt, 1e-4f);
        EXPECT_NEAR(necro.SpawnList[0]->startPos.y, y, 1e-4f);
    }
}

// A fallen summon goes for good a few seconds after it falls (a long level raises hundreds);
// a level's own fallen enemy stays, out of play, to the level's end.
TEST_F(NecromancerTest, AFallenSummonIsDestroyedWhileALevelsOwnFallenEnemyStays) {
    Character4D::notBattleTimer = 100.0f;
    SteadyHero();
    Character4D& necro = ReadyEnemy({20.0f, 0.0f, 0.0f}, ClassChar::Warrior, SubClassChar::Necromant);
    Character4D& own = ReadyEnemy({30.0f, 0.0f, 0.0f});
    manager().UseSpellEnemy(0, necro);
    harness.StepFrames(1);
    ASSERT_EQ(necro.SpawnList.size(), 1u);
    const engine::Ref<Character4D> summon = necro.SpawnList[0];
    const engine::Ref<Character4D> ownRef = &own;
    summon->TakeDamage(summon->StartHealth * 2.0f, 0);
    own.TakeDamage(own.StartHealth * 2.0f, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !summon || !summon->object().isActive(); }));
    ASSERT_TRUE(harness.StepUntil([&] { return !ownRef->object().isActive(); }));
    harness.StepSeconds(6.0);
    EXPECT_FALSE(summon) << "the fallen summon is gone";
    ASSERT_TRUE(ownRef) << "the level's own fallen enemy stays";
    EXPECT_FALSE(ownRef->object().isActive());
}

TEST_F(EnemyTest, ANecromancerWithNoDeadToRaiseHurtsTheHeroInstead) {
    Character4D::notBattleTimer = 100.0f;
    Character4D& h = SteadyHero();
    Character4D& necro = ReadyEnemy({20.0f, 0.0f, 0.0f}, ClassChar::Warrior, SubClassChar::Necromant);
    manager().UseSpellEnemy(0, necro);
    EXPECT_TRUE(necro.SpawnList.empty());
    EXPECT_NEAR(1000.0f - h.curHealth, necro.damage * 0.5f, 1e-3f);
}

TEST_F(EnemyTest, AStunnedEnemyNeitherMovesNorStrikesAndResumesAfterwards) {
    Character4D& h = SteadyHero();
    Character4D& e = ReadyEnemy({4.0f, 0.0f, 0.0f});
    e.stunTimer = 1.0f;
    harness.StepFrames(1);
    const Vector3 held = e.transform().position();
    harness.StepSeconds(0.8);
    EXPECT_TRUE(e.inStun);
    EXPECT_EQ(e.transform().position(), held);
    EXPECT_EQ(e.AnimationManager->state(), rig::AnimationManager::Idle);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(e.inStun);
    ASSERT_TRUE(harness.StepUntil([&] { return h.curHealth < 1000.0f; }, 600));  // it came and struck
}

}  // namespace
