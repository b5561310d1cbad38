// What the skills put into the world: arrows, spell areas, the aura, enemy
// projectiles and hit effects, in a small battle with real physics contacts;
// and the passive Extra Health.
#include <gtest/gtest.h>

#include <string>

#include "combat/passive_spell.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "skills_fixture.h"

namespace skillstest {
namespace {

// The tests either cast through the manager or make a projectile from its template and fill in the
// fields themselves, which must happen before its first frame.
class ProjectilesTest : public SkillsFixture {
protected:
    /// An arrow as the launchers make one.
    static ArrowScript& Shoot(Vector3 from, Vector3 vector, int facing, bool isEnemy = false,
                              float damage = 0) {
        // An empty vector leaves the arrow to fly along its facing. The default damage of 0 suits
        // a hero's arrow, whose blow does not come from this field: the first test below still
        // expects 5 to be lost.
        SceneObject* made = engine::CreateFrom("Test/Arrow", from);
        auto& arrow = *made->GetComponent<ArrowScript>();
        arrow.directionVector = vector;
        arrow.direction = facing;
        arrow.isFly = true;
        arrow.isEnemy = isEnemy;
        arrow.damage = damage;
        return arrow;
    }
    // Gives null both for no object and for more than one, so a caller's null check also catches a
    // spell that was made twice.
    static SpellHelper* Only(const std::string& name) {
        auto made = Made(name);
        return made.size() == 1 ? made[0]->GetComponent<SpellHelper>() : nullptr;
    }
};

TEST_F(ProjectilesTest, AHeroArrowStrikesOnlyTheFirstEnemy) {
    Start(ClassChar::Archer);
    // Both enemies stand on the arrow's line, 0.6 apart, so an arrow that outlived its first hit
    // would reach the second.
    Character4D& first = AddEnemy({2.0f, 0.0f, 0.0f});
    Character4D& second = AddEnemy({2.6f, 0.0f, 0.0f});
    const double shot = harness.now();
    Shoot({0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3);
    ASSERT_TRUE(harness.StepUntil([] { return Made("Arrow").empty(); }, 60));
    // A blow raises maxDistance to the alerted value, which makes it a mark of having been struck
    // that does not depend on the damage.
    EXPECT_FLOAT_EQ(first.maxDistance, Character4D::kAlertedMaxDistance);
    EXPECT_FLOAT_EQ(second.maxDistance, Character4D::kDefaultMaxDistance);
    EXPECT_FLOAT_EQ(first.curHealth, kEnemyHealth - 5.0f);
    EXPECT_FLOAT_EQ(second.curHealth, kEnemyHealth);
    EXPECT_LT(harness.now() - shot, 0.5);  // it ended on the hit, not at the end of its life
}

TEST_F(ProjectilesTest, AnArrowWithNoTargetFliesAlongTheFacingForItsLife) {
    struct Case {
        Vector2 facing;
        int shotPoint;
        float rotation;
    };
    // The index counts down, up, left, right from 0. The rotation is in degrees counterclockwise
    // from an arrow pointing up, so left is 90 and right is -90.
    const Case cases[] = {{Vector2::up(), 1, 0.0f},
                          {Vector2::down(), 0, 180.0f},
                          {Vector2::left(), 2, 90.0f},
                          {Vector2::right(), 3, -90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shotPoint);
        Start(ClassChar::Archer);
        Hero().SetDirection(c.facing);
        Manager().UseSpell(0);
        EXPECT_EQ(Manager().shotPoint, c.shotPoint);
        auto arrows = Made("Arrow");
        ASSERT_EQ(arrows.size(), 1u);
        // The reference turns false once the object is destroyed, where the raw pointer from the
        // list would dangle.
        engine::Ref<SceneObject> arrow(arrows[0]);
        const Vector2 start = arrow->transform().position().xy();
        harness.StepSeconds(0.9);
        ASSERT_TRUE(arrow);
        const Vector2 flown = arrow->transform().position().xy() - start;
        // The dot product with a unit facing equals the full length only when the flight is
        // parallel to it. A drift such as (3, 4) along (1, 0) would give 3 against a length of 5.
        EXPECT_NEAR(Vector2::Dot(flown, c.facing), flown.magnitude(), 1e-3f);  // straight along the facing
        EXPECT_GT(flown.magnitude(), 10.0f);
        EXPECT_FLOAT_EQ(arrow->transform().rotation(), c.rotation);
        // This brings the flight to 0.95 seconds. The arrow was alive at 0.9, so its life ends
        // between the two.
        harness.StepSeconds(0.05);
        EXPECT_FALSE(arrow);
    }
}

TEST_F(ProjectilesTest, AnArrowBreaksOnAWall) {
    Start(ClassChar::Archer);
    SceneObject& wall = SceneObject::Create("Wall", nullptr);
    wall.tag = "Wall";
    wall.transform().SetPosition({0.0f, 3.0f, 0.0f});
    // The box covers y from 2.5 to 3.5 and lies across the way from the arrow at 0.5 to the enemy
    // at 5.
    wall.AddComponent<engine::BoxCollider>(Vector2{4.0f, 1.0f});
    Character4D& behind = AddEnemy({0.0f, 5.0f, 0.0f});
    const double shot = harness.now();
    // With an empty vector the facing decides, and facing 1 is up, towards the wall.
    engine::Ref<ArrowScript> arrow = &Shoot({0.0f, 0.5f, 0.0f}, {}, 1);
    ASSERT_TRUE(harness.StepUntil([&] { return !arrow; }, 60));
    EXPECT_LT(harness.now() - shot, 0.4);
    EXPECT_EQ(Played("BowMiss"), 1);
    EXPECT_FLOAT_EQ(behind.maxDistance, Character4D::kDefaultMaxDistance);
}

TEST_F(ProjectilesTest, AnEnemyArrowStrikesTheHeroAndPassesEnemies) {
    Start(ClassChar::Warrior);
    Hero().StartHealth = Hero().curHealth = 100.0f;
    Character4D& between = AddEnemy({2.0f, 0.0f, 0.0f});
    // It starts beyond the enemy at x 2 and flies left, so it has to cross that enemy to reach the
    // hero at the origin. The hero then loses the full 12 of 100.
    engine::Ref<ArrowScript> arrow = &Shoot({4.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 2, true, 12.0f);
    ASSERT_TRUE(harness.StepUntil([&] { return !arrow; }, 60));
    EXPECT_FLOAT_EQ(between.curHealth, kEnemyHealth);
    EXPECT_FLOAT_EQ(Hero().curHealth, 88.0f);
}

TEST_F(ProjectilesTest, TheEnergyBundleFliesAlongTheFacingAndStrikesEachEnemyOnce) {
    Start(ClassChar::Warrior);
    Manager().SetLoadStats(0.0f, 0.0f, 0.0f, 12.0f);  // I = 12: the bundle deals 12
    harness.StepFrames(1);
    Hero().SetDirection(Vector2::right());
    // Half a unit off the line of flight, so the bundle has to strike by its width and not only
    // along its centre.
    Character4D& enemy = AddEnemy({3.0f, 0.5f, 0.0f});
    Manager().UseSpell(2);
    SpellHelper* bundle = Only("Spell1");
    ASSERT_NE(bundle, nullptr);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(bundle->damage, 12.0f);
    // The bundle lies at z -6 and still strikes an enemy placed at z 0, so contacts depend on x
    // and y alone.
    EXPECT_FLOAT_EQ(bundle->transform().position().z, -6.0f);
    const float x0 = bundle->transform().position().x;
    harness.StepFrames(11);
    EXPECT_NEAR(bundle->transform().position().x - x0, 1.0f, 1e-3f);  // 1/11 a frame
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy.maxDistance, Character4D::kAlertedMaxDistance);
    EXPECT_FLOAT_EQ(enemy.curHealth, kEnemyHealth - 12.0f);  // its two colliders, one blow
    harness.StepSeconds(1.0);
    EXPECT_EQ(Made("Spell1").size(), 0u);  // two seconds of life
}

TEST_F(ProjectilesTest, TheWitchcraftStreamTicksOncePerSecondOnEveryoneInside) {
    Start(ClassChar::Warrior);
    Manager().SetLoadStats(0.0f, 0.0f, 0.0f, 10.0f);  // I = 10: 4 a second
    harness.StepFrames(1);
    Character4D& a = AddEnemy({0.0f, 1.0f, 0.0f});
    Character4D& b = AddEnemy({0.5f, 0.5f, 0.0f});
    Manager().UseSpell(4);
    harness.StepSeconds(0.5);
    // The entry blow, then one tick a second.
    EXPECT_FLOAT_EQ(a.curHealth, kEnemyHealth - 4.0f);
    // Readings are taken half a second away from the ticks, at 0.5 and 1.5 seconds, so a frame
    // more or less cannot change how many have landed.
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(a.curHealth, kEnemyHealth - 8.0f);
    EXPECT_FLOAT_EQ(b.curHealth, kEnemyHealth - 8.0f);
    // The blows fall on entry and at about 1, 2, 3 and 4 seconds, which makes 5 * 4 = 20. A tick
    // due at 5 seconds coincides with the end of the stream and is not dealt.
    harness.StepSeconds(4.0);
    EXPECT_EQ(Made("Spell2").size(), 0u);                   // five seconds of life
    EXPECT_FLOAT_EQ(a.curHealth, kEnemyHealth - 4.0f * 5);  // the entry blow and four ticks
}

TEST_F(ProjectilesTest, TheAuraSlowsOnceAndGivesTheSpeedBackExactly) {
    Start(ClassChar::Warrior);
    Character4D& leaves = AddEnemy({1.0f, 0.0f, 0.0f});
    Character4D& stays = AddEnemy({0.0f, 1.0f, 0.0f});
    Character4D& outside = AddEnemy({5.0f, 0.0f, 0.0f});
    Manager().UseSpell(5);
    // The aura needs a few frames before its contacts have been reported and the slow applied.
    harness.StepFrames(3);
    SpellHelper* aura = Only("Spell4");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->enemyInAOE.size(), 2u);
    // Two colliders each, one slow each.
    EXPECT_FLOAT_EQ(leaves.speed, kEnemySpeed / 1.7f);
    // A second slow from the second collider would give kEnemySpeed / 2.89, so this equality also
    // rules out a double slow.
    EXPECT_FLOAT_EQ(stays.speed, kEnemySpeed / 1.7f);
    EXPECT_FLOAT_EQ(outside.speed, kEnemySpeed);

    leaves.transform().SetPosition({6.0f, 0.0f, 0.0f});
    // The enemy is moved in one jump, and the physics has to step before the aura learns that it
    // has left.
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(leaves.speed, kEnemySpeed);
    EXPECT_EQ(aura->enemyInAOE.size(), 1u);
    // Back in: slowed again, and only once.
    leaves.transform().SetPosition({1.0f, 0.0f, 0.0f});
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(leaves.speed, kEnemySpeed / 1.7f);

    // Nobody walks out this time, so the aura itself must give the speed back as it ends;
    // otherwise its enemies would stay slow for good.
    harness.StepSeconds(4.0);  // the aura ends with both inside
    EXPECT_TRUE(Made("Spell4").empty());
    EXPECT_FLOAT_EQ(leaves.speed, kEnemySpeed);
    EXPECT_FLOAT_EQ(stays.speed, kEnemySpeed);
}

TEST_F(ProjectilesTest, TheAuraHurtsEnemiesEverySecondAndItsCasterSixPercent) {
    Start(ClassChar::Warrior);
    Manager().SetLoadStats(0.0f, 0.0f, 0.0f, 21.5f);  // I = 21.5: 14 a second
    harness.StepFrames(1);
    // Filled up after the stats have taken effect, so the percentages below are counted from a
    // full 100.
    Hero().curHealth = Hero().StartHealth;  // 100
    Hero().armor = 50.0f;                   // the aura's bite on its caster ignores armor
    Character4D& enemy = AddEnemy({1.0f, 0.0f, 0.0f});
    Manager().UseSpell(5);
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(enemy.curHealth, kEnemyHealth);  // no blow on entry
    EXPECT_FLOAT_EQ(Hero().curHealth, 100.0f);
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy.curHealth, kEnemyHealth - 14.0f);
    EXPECT_FLOAT_EQ(Hero().curHealth, 94.0f);
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy.curHealth, kEnemyHealth - 28.0f);
    // The bite is 6% of the maximum and not of what is left: 100 - 6 - 6 = 88, while 6% of the
    // remaining 94 would have left 88.36.
    EXPECT_FLOAT_EQ(Hero().curHealth, 88.0f);
    harness.StepSeconds(2.0);
    EXPECT_TRUE(Made("Spell4").empty());
    // From 88, two more bites give 76 and a single one gives 82. The tolerance of 6.5 accepts
    // either.
    EXPECT_NEAR(Hero().curHealth, 76.0f, 6.5f);  // its last second may end with the aura
    const float left = Hero().curHealth;
    harness.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Hero().curHealth, left);
}

TEST_F(ProjectilesTest, AnEnemyProjectileThatMissesWaitsAtTheHerosOldPlace) {
    Start(ClassChar::Warrior);
    SceneObject* made = engine::CreateFrom("Test/SpellEnemy0", {4.0f, 0.0f, 0.0f});
    auto& projectile = *made->GetComponent<SpellHelper>();
    projectile.id = 1;
    projectile.isEnemy = true;
    projectile.damage = 10.0f;
    // For this projectile the field holds the point to fly to and not a heading; here it is the
    // origin, where the hero stood.
    projectile.direction = {0.0f, 0.0f, 0.0f};
    projectile.timeAlive = 2.0f;
    Hero().transform().SetPosition({0.0f, 3.0f, 0.0f});  // it stepped aside
    engine::Ref<SceneObject> ref(made);
    harness.StepSeconds(0.25);
    // After a quarter of a second it has covered 3.5 of the 4 units, so x should be near 0.5.
    EXPECT_NEAR(ref->transform().position().x, 4.0f - 14.0f * 0.25f, 0.3f);  // 14 units a second
    harness.StepSeconds(0.75);
    // The 4 units take about 0.29 seconds, so after a full second it has long arrived and is
    // resting on the spot.
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->transform().position().xy(), (Vector2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(ref->transform().position().z, -6.5f);
    // Brings the total to 2.05 seconds, just past its timeAlive of 2.
    harness.StepSeconds(1.05);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectilesTest, AnEnemyProjectileStrikesTheHeroForMostOfItsDamage) {
    Start(ClassChar::Warrior);
    Hero().StartHealth = Hero().curHealth = 100.0f;
    SceneObject* made = engine::CreateFrom("Test/SpellEnemy0", {3.0f, 0.0f, 0.0f});
    auto& projectile = *made->GetComponent<SpellHelper>();
    projectile.id = 1;
    projectile.isEnemy = true;
    projectile.damage = 20.0f;
    engine::Ref<SceneObject> ref(made);
    ASSERT_TRUE(harness.StepUntil([&] { return !ref; }, 60));
    // The hero loses 19, which is 95% of the 20, whereas an enemy arrow's 12 lands whole.
    EXPECT_FLOAT_EQ(Hero().curHealth, 81.0f);
}

TEST_F(ProjectilesTest, AStunAreaCatchesOnlyWhatItTouchesInItsFirstMoment) {
    Start(ClassChar::Warrior);
    Character4D& caught = AddEnemy({0.5f, 0.0f, 0.0f});
    Character4D& late = AddEnemy({5.0f, 0.0f, 0.0f});
    SceneObject* made = engine::CreateFrom("Test/Spell0", {});
    auto& stun = *made->GetComponent<SpellHelper>();
    stun.id = 3;
    stun.timeAlive = 4.0f;
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(caught.stunTimer, 4.0f);
    EXPECT_FLOAT_EQ(caught.curHealth, kEnemyHealth);  // a stun strikes no blow
    harness.StepSeconds(0.25);
    // The collider goes off while the object lives on, which is why it can still be queried here.
    // An enemy moved in afterwards makes no contact and stays free.
    EXPECT_FALSE(made->GetComponent<engine::CircleCollider>()->enabled());
    late.transform().SetPosition({0.0f, 0.5f, 0.0f});
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(late.stunTimer, 0.0f);
}

TEST_F(ProjectilesTest, DirectedAngerMarksEveryBlowOnAnEnemy) {
    Start(ClassChar::Warrior);
    auto count = [](const std::string& name) { return Made(name).size(); };
    for (int i = 0; i < 40; ++i) SpellEffects::instance->GetSpellEffect(false, {});
    EXPECT_EQ(count("Hit13"), 0u);  // never drawn at random
    std::size_t drawn = 0;
    // Adding up Hit0 to Hit12 must give all 40, so each call made exactly one effect and none of
    // them went by another name. No frame is stepped, so none has ended yet.
    for (int i = 0; i < 13; ++i) drawn += count("Hit" + std::to_string(i));
    EXPECT_EQ(drawn, 40u);

    // From this cast on, each blow on an enemy also leaves a Hit13, so five calls give five marks.
    Manager().UseSpell(10);
    for (int i = 0; i < 5; ++i) SpellEffects::instance->GetSpellEffect(false, {});
    EXPECT_EQ(count("Hit13"), 5u);
    SpellEffects::instance->GetSpellEffect(true, {});  // a blow on the hero is not marked
    EXPECT_EQ(count("Hit13"), 5u);
}

TEST_F(ProjectilesTest, LifetimeHelpersEndTheirObjects) {
    Start(ClassChar::Warrior);
    engine::Ref<SceneObject> timed = &engine::CreateFrom(
        [](SceneObject& root) { root.AddComponent<SelfDestruct>().selfdestruct_in = 0.5f; }, "Timed");
    engine::Ref<SceneObject> kept = &engine::CreateFrom(
        [](SceneObject& root) { root.AddComponent<SelfDestruct>().selfdestruct_in = 0.0f; }, "Kept");
    engine::Ref<SceneObject> ended =
        &engine::CreateFrom([](SceneObject& root) { root.AddComponent<SpellDestroy>(); }, "Ended");
    ended->GetComponent<SpellDestroy>()->Death();
    harness.StepFrames(1);
    EXPECT_FALSE(ended);
    // Together with the frame before it this stays just under the 0.5 second limit; the next 0.1
    // goes past it.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(timed);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(timed);
    harness.StepSeconds(10.0);
    EXPECT_TRUE(kept);
}

TEST_F(ProjectilesTest, ExtraHealthAddsTwentyFivePerUpgradeAndIsStored) {
    Start(ClassChar::Warrior);
    auto& passives = SceneObject::Create("PassiveSpell").AddComponent<PassiveSpell>();
    passives.UpgradePassiveSpell(0);
    passives.UpgradePassiveSpell(0);
    EXPECT_EQ(PassiveSpell::lvlSpell[0], 2);
    EXPECT_FLOAT_EQ(PassiveSpell::powerSpell[0], 50.0f);
    EXPECT_EQ(GameGPS::Get(keys::lvlPassSpell[0]), 2);
    EXPECT_FLOAT_EQ(GameGPS::Get(keys::powerPassSpell[0]), 50.0f);
    // The hero takes up the bonus on a frame, not in the upgrade call: 100 + 2 * 25 = 150.
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(Hero().StartHealth, 150.0f);

    passives.UpgradePassiveSpell(1);  // the second passive does nothing but count
    EXPECT_EQ(PassiveSpell::lvlSpell[1], 1);
    EXPECT_FLOAT_EQ(PassiveSpell::powerSpell[1], 0.0f);
    // The passives have indexes 0 and 1. Any other index must be ignored and leave the existing
    // levels as they were.
    passives.UpgradePassiveSpell(2);  // no such passive
    EXPECT_EQ(PassiveSpell::lvlSpell[0], 2);

    // The static tables are emptied first, so the values read back below can only have come from
    // the store.
    PassiveSpell::powerSpell = {};
    PassiveSpell::lvlSpell = {};
    PassiveSpell::SetStartPassSpell();  // what the store holds comes back
    EXPECT_FLOAT_EQ(PassiveSpell::powerSpell[0], 50.0f);
    EXPECT_EQ(PassiveSpell::lvlSpell[1], 1);
}

}  // namespace
}  // namespace skillstest
