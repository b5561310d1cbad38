// The hero's skills through the skill manager of a small battle: current
// values from the equipment sums, the aim and its reach, the area square,
// the timed skills' stacking, cooldowns, unlocking and the texts.
#include <gtest/gtest.h>

#include <string>

#include "combat/attack_buttons.h"
#include "combat/passive_spell.h"
#include "flow/game_manager.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "skills_fixture.h"

namespace skillstest {
namespace {

class ActiveSkillsTest : public SkillsFixture {};

// An id ten above another is its stronger form with twice the value, as 1 and 11 (48 and 96) or 3
// and 13 (4 and 8) show. The basic attack, id 0, has a base of 5 and so hits without any stats: 5
// + 43 = 48.
TEST_F(ActiveSkillsTest, CurrentValuesFollowTheEquipmentSums) {
    Start(ClassChar::Warrior);
    struct Case {
        int id;
        float withNoStats;
        float withStrength43Agility37;
    };
    // Durations and the stun stay at their base; damage grows with the stats.
    const Case cases[] = {
        {0, 5.0f, 48.0f},
        {1, 0.0f, 48.0f},
        {11, 0.0f, 96.0f},
        {2, 0.0f, 1.2f * 43 / 2.4f},
        {3, 4.0f, 4.0f},
        {13, 8.0f, 8.0f},
        {4, 0.0f, 1.2f * 43 * 0.25f},
        {5, 0.0f, 1.4f * 43 / 3.5f},
        {6, 5.0f, 5.0f},
        {16, 10.0f, 10.0f},
        {7, 10.0f, 10.0f},
        {8, 0.0f, 1.5f * (43 / 4.2f + 37 / 3.6f)},
        {9, 0.0f, 0.35f * (43 / 3.4f + 37 / 3.45f)},
        {10, 6.0f, 6.0f},
        {20, 12.0f, 12.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Manager().damageSpell[c.id], c.withNoStats, 1e-4f) << c.id;
    EXPECT_FLOAT_EQ(Hero().StartHealth, 100.0f);

    // The sums come in the order strength, defense, agility and a fourth that stays 0 here. A
    // frame is run before the new values are read.
    Manager().SetLoadStats(43.0f, 2.0f, 37.0f, 0.0f);
    harness.StepFrames(1);
    for (const Case& c : cases)
        EXPECT_NEAR(Manager().damageSpell[c.id], c.withStrength43Agility37, 1e-3f) << c.id;
    EXPECT_FLOAT_EQ(Hero().StartHealth, 120.0f);  // 10 per point of defense
    // These sums leave the cooldowns at their starting values.
    EXPECT_EQ(ActiveSpellManager::specialCD, ActiveSpellManager::startSpecialCD);

    // The call adds to the running sums instead of setting them, so taking items off means passing
    // the same amounts negated.
    Manager().SetLoadStats(-43.0f, -2.0f, -37.0f, 0.0f);  // the items come off again
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(Manager().damageSpell[1], 0.0f);
    EXPECT_FLOAT_EQ(Hero().StartHealth, 100.0f);
}

TEST_F(ActiveSkillsTest, AWarriorReachesTwoPointOneAndNoFarther) {
    Start(ClassChar::Warrior);
    // Just past the reach of 2.1, so the aim finds nobody. The attack still swings and sounds, but
    // it must not do any damage.
    Character4D& far = AddEnemy({2.2f, 0.0f, 0.0f});
    EXPECT_EQ(Manager().FindTarget(), nullptr);
    Manager().UseSpell(0);
    EXPECT_FLOAT_EQ(far.curHealth, kEnemyHealth);
    EXPECT_EQ(Played("monstrSwoosh"), 1);  // a swing at the air
    EXPECT_EQ(Played("SwordShot"), 0);

    // At distance 2 this one is within reach, while the first enemy stays registered and must be
    // left alone.
    Character4D& near = AddEnemy({0.0f, -2.0f, 0.0f});
    EXPECT_EQ(Manager().FindTarget(), &near);
    Manager().UseSpell(0);
    EXPECT_EQ(Hero().direction(), Vector2::down());  // turned to it
    // The shot point follows the way the hero faces: 0 is down here, and the archer tests below
    // show 1 for up and 2 for left.
    EXPECT_EQ(Manager().shotPoint, 0);
    EXPECT_FLOAT_EQ(near.curHealth, kEnemyHealth - 5.0f);
    EXPECT_FLOAT_EQ(far.curHealth, kEnemyHealth);
    EXPECT_EQ(Played("SwordShot"), 1);
    EXPECT_EQ(Made("Hit13").size(), 0u);
    // The test does not depend on which of the numbered effects is shown: it adds them all up and
    // expects exactly one.
    std::size_t sparks = 0;
    for (int i = 0; i < kHitEffects; ++i) sparks += Made("Hit" + std::to_string(i)).size();
    EXPECT_EQ(sparks, 1u);  // a hit effect on the enemy struck
}

TEST_F(ActiveSkillsTest, AnArcherTurnsToAnEnemySevenAwayAndShootsAtIt) {
    Start(ClassChar::Archer);
    // About 6.91 away and almost straight to the left, so the hero faces left although the enemy
    // stands a little higher.
    Character4D& enemy = AddEnemy({-6.9f, 0.3f, 0.0f});
    Manager().UseSpell(0);
    EXPECT_EQ(Hero().direction(), Vector2::left());
    EXPECT_EQ(Manager().shotPoint, 2);
    auto arrows = Made("Arrow");
    ASSERT_EQ(arrows.size(), 1u);
    const ArrowScript& arrow = *arrows[0]->GetComponent<ArrowScript>();
    // The flight direction is measured from the hero at the origin, not from the shot point half a
    // unit to the left where the arrow appears. From there the slope would be steeper, and the
    // narrow tolerance would show it.
    const Vector2 toEnemy = (Vector2{-6.9f, 0.3f} - Vector2{0.0f, 0.0f}).normalized();
    EXPECT_NEAR(arrow.directionVector.x, toEnemy.x, 1e-5f);
    EXPECT_NEAR(arrow.directionVector.y, toEnemy.y, 1e-5f);
    EXPECT_EQ(arrow.direction, 2);
    EXPECT_TRUE(arrow.isFly);
    EXPECT_EQ(Played("BowShot"), 1);
    EXPECT_FALSE(arrow.isEnemy);
    EXPECT_EQ(arrows[0]->transform().position().xy(), (Vector2{-0.5f, 0.0f}));  // the left shot point

    // The damage comes with the arrow's hit, not with the shot, so the health is read once the
    // arrow is gone. Being struck also raises the enemy's maxDistance to the alerted value.
    ASSERT_TRUE(harness.StepUntil([] { return Made("Arrow").empty(); }, 60));
    EXPECT_FLOAT_EQ(enemy.curHealth, kEnemyHealth - 5.0f);
    EXPECT_FLOAT_EQ(enemy.maxDistance, Character4D::kAlertedMaxDistance);
}

// The healer at distance 5 is chosen over a plain enemy at distance 1, so the subclass outranks
// nearness. Each later step adds a nearer enemy that must be skipped for its state.
TEST_F(ActiveSkillsTest, TheAimPrefersHealersAndSkipsWhatCannotBeStruck) {
    Start(ClassChar::Archer);
    Character4D& plain = AddEnemy({1.0f, 0.0f, 0.0f});
    Character4D& healer = AddEnemy({0.0f, 5.0f, 0.0f}, SubClassChar::Heal);
    EXPECT_EQ(Manager().FindTarget(), &healer);
    Manager().UseSpell(0);
    EXPECT_EQ(Hero().direction(), Vector2::up());
    EXPECT_EQ(Manager().shotPoint, 1);

    healer.curHealth = 0.0f;  // dead
    EXPECT_EQ(Manager().FindTarget(), &plain);

    // Taken out of play by the tutorial: still registered, still healthy, not there.
    Character4D& cleared = AddEnemy({0.5f, 0.0f, 0.0f}, SubClassChar::Necromant);
    cleared.object().SetActive(false);
    EXPECT_EQ(Manager().FindTarget(), &plain);
    // The nearest of all, so its state alone decides: invisible it is passed over, and recovering
    // it becomes the target.
    Character4D& hidden = AddEnemy({0.2f, 0.0f, 0.0f});
    hidden.inInvisible = Character4D::kInvisible;
    EXPECT_EQ(Manager().FindTarget(), &plain);
    hidden.inInvisible = Character4D::kRecovering;
    EXPECT_EQ(Manager().FindTarget(), &hidden);
}

// The reach is checked on each axis by itself and the edge is outside: 3.0 is missed and 2.99 is
// struck. The corner at (-2.99, 2.99) is about 4.23 away and still counts.
TEST_F(ActiveSkillsTest, AreaSkillsReachASquareOfThree) {
    Start(ClassChar::Warrior);
    // Without stats the explosion's damage is 0, and a hit could not be told from a miss.
    Manager().SetLoadStats(43.0f, 0.0f, 37.0f, 0.0f);
    harness.StepFrames(1);
    struct Case {
        Vector3 at;
        bool inReach;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 0.0f}, false},   {{2.99f, 0.0f, 0.0f}, true}, {{0.0f, -3.0f, 0.0f}, false},
        {{-2.99f, 2.99f, 0.0f}, true},  // a corner: farther than 3, inside the square
        {{0.0f, 0.0f, 0.0f}, true},
    };
    std::vector<Character4D*> enemies;
    for (const Case& c : cases) enemies.push_back(&AddEnemy(c.at));
    // Well inside the square but inactive, so the explosion, the stun and the bleeding must all
    // pass it by.
    Character4D& cleared = AddEnemy({1.0f, 1.0f, 0.0f});
    cleared.object().SetActive(false);

    Manager().UseSpell(1);  // the explosion: 48 to everyone in reach
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(enemies[i]->curHealth, cases[i].inReach ? kEnemyHealth - 48.0f : kEnemyHealth);
    }
    EXPECT_FLOAT_EQ(cleared.curHealth, kEnemyHealth);
    EXPECT_EQ(ActiveSpellManager::damageType, "Phys");
    EXPECT_EQ(Played("Spells_0"), 1);
    // Its burst is only a picture.
    auto bursts = Made("Spell0");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FALSE(bursts[0]->GetComponent<engine::CircleCollider>()->enabled());

    // No frame runs between the skill and the check, so the stun timers still hold their full 4
    // seconds.
    Manager().UseSpell(3);  // the stun
    for (std::size_t i = 0; i < enemies.size(); ++i)
        EXPECT_FLOAT_EQ(enemies[i]->stunTimer, cases[i].inReach ? 4.0f : 0.0f) << i;
    Manager().UseSpell(8);  // the bleeding
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_FLOAT_EQ(enemies[i]->bleedTimer, cases[i].inReach ? 5.0f : 0.0f) << i;
        if (cases[i].inReach) {
            EXPECT_FLOAT_EQ(enemies[i]->bleedSecTimer, 1.0f);  // the first tick comes at once
        }
    }
    EXPECT_FLOAT_EQ(cleared.stunTimer, 0.0f);
    EXPECT_FLOAT_EQ(cleared.bleedTimer, 0.0f);
}

TEST_F(ActiveSkillsTest, ASecondSprintLengthensTheFirstWithoutAddingSpeed) {
    Start(ClassChar::Warrior);
    // StartAnim takes a button and looks up the skill in its slot, whereas UseSpell takes the
    // skill's id directly. So button 1 starts skill 6 here.
    ActiveSpellManager::skillId[1] = 6;
    const int normal = Controls().MovementSpeed;
    Manager().StartAnim(1);
    EXPECT_EQ(Controls().MovementSpeed, normal + 3);
    EXPECT_FLOAT_EQ(Manager().specialTimer[6], 12.0f);
    // The button arrays leave out the basic attack and start with button 1 at index 0, while
    // specialTimer is indexed by the skill's id.
    EXPECT_FLOAT_EQ(AttackButtons::fillButton[0], 12.0f);
    EXPECT_FLOAT_EQ(AttackButtons::timerCD[0], 12.0f);

    Manager().StartAnim(1);  // cooling down: nothing
    EXPECT_FLOAT_EQ(Manager().sprintTimer, 5.0f);
    // The cooldown of 12 s outlasts the sprint of 5 s, so it is cleared by hand to let a second
    // sprint start while the first still runs. The times add up to 5 + 5 = 10, but the speed step
    // of 3 must not be added twice, or it could not be taken back cleanly at the end.
    Manager().specialTimer[6] = 0.0f;
    Manager().StartAnim(1);
    EXPECT_EQ(Controls().MovementSpeed, normal + 3);
    EXPECT_FLOAT_EQ(Manager().sprintTimer, 10.0f);

    // 9.9 s and then 10.1 s lie on both sides of the end, which shows that the speed drops when
    // the summed time runs out and not earlier.
    harness.StepSeconds(9.9);
    EXPECT_EQ(Controls().MovementSpeed, normal + 3);
    harness.StepSeconds(0.2);
    EXPECT_EQ(Controls().MovementSpeed, normal);
    EXPECT_FLOAT_EQ(Manager().sprintTimer, 0.0f);

    Manager().UseSpell(16);  // the upgraded sprint: twice the step
    EXPECT_EQ(Controls().MovementSpeed, normal + 6);
    harness.StepSeconds(10.1);
    EXPECT_EQ(Controls().MovementSpeed, normal);
}

// The factor goes 2, 4, 8, 16 and the fifth use leaves it at 16, yet each use adds its 6 s, which
// makes 30. The basic attack takes up the factor with the next frame: 5 x 16 = 80.
TEST_F(ActiveSkillsTest, DirectedAngerDoublesUpToSixteenAndAddsItsTime) {
    Start(ClassChar::Warrior);
    for (int i = 0; i < 5; ++i) Manager().UseSpell(10);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageFromSpell, 16.0f);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageTimer, 30.0f);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(Manager().damageSpell[0], 5.0f * 16.0f);

    harness.StepSeconds(29.9);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageFromSpell, 16.0f);
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageFromSpell, 1.0f);
    EXPECT_FLOAT_EQ(Manager().damageSpell[0], 5.0f);
}

// The first use records the armor of that moment, 8, as the amount added. A second use while it
// runs must keep that 8 and not record the raised 14.4; it adds its 10 s and nothing else.
TEST_F(ActiveSkillsTest, ProtectionAddsTheArmorOnceAndTakesItBackAtTheEnd) {
    Start(ClassChar::Warrior);
    Hero().armor = 8.0f;
    Manager().UseSpell(7);
    EXPECT_FLOAT_EQ(ActiveSpellManager::diffDef, 8.0f);
    EXPECT_FLOAT_EQ(Manager().defTimer, 10.0f);
    Hero().armor = 14.4f;  // what the combatant makes of the raised defense sum
    Manager().UseSpell(7);
    EXPECT_FLOAT_EQ(ActiveSpellManager::diffDef, 8.0f);
    EXPECT_FLOAT_EQ(Manager().defTimer, 20.0f);

    harness.StepSeconds(19.9);
    EXPECT_FLOAT_EQ(ActiveSpellManager::diffDef, 8.0f);
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ActiveSpellManager::diffDef, 0.0f);
    EXPECT_FLOAT_EQ(Manager().defTimer, 0.0f);
    // The end takes the recorded amount off whatever the armor is by then, 14.4 - 8 = 6.4, instead
    // of putting back an earlier value.
    EXPECT_NEAR(Hero().armor, 6.4f, 1e-5f);
}

// The bonus and its timer are static and would outlive the battle's objects, so starting the next
// scene has to clear them. Otherwise the basic attack would carry the anger's factor into the hub.
TEST_F(ActiveSkillsTest, ProtectionAndAngerEndWithTheirBattle) {
    Start(ClassChar::Warrior);
    Hero().armor = 8.0f;
    Manager().UseSpell(7);
    Manager().UseSpell(20);
    ASSERT_FLOAT_EQ(ActiveSpellManager::diffDef, 8.0f);
    Start(ClassChar::Warrior, "Hub");
    EXPECT_FLOAT_EQ(ActiveSpellManager::diffDef, 0.0f);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageFromSpell, 1.0f);
    EXPECT_FLOAT_EQ(ActiveSpellManager::xDamageTimer, 0.0f);
    EXPECT_FLOAT_EQ(Manager().damageSpell[0], 5.0f);
}

TEST_F(ActiveSkillsTest, CooldownsRunInBattlesAndStandStillInTheHub) {
    for (const char* scene : {"SampleScene", "Hub"}) {
        SCOPED_TRACE(scene);
        Start(ClassChar::Warrior, scene);
        // Set after Start, because Start loads the slots from the store.
        ActiveSpellManager::skillId[2] = 1;
        Manager().StartAnim(2);
        EXPECT_FLOAT_EQ(Manager().specialTimer[1], 8.0f);
        // StartAnim notes both the skill and the button that was pressed, and it sets the cooldown
        // at once, before the animation has played.
        EXPECT_EQ(ActiveSpellManager::spellIdChar, 1);
        EXPECT_EQ(Manager().idButton, 2);
        EXPECT_EQ(Hero().AnimationManager->playing(), rig::Clip::HeavySlash);
        harness.StepSeconds(1.0);
        // One second takes the cooldown of 8 down to 7 in a battle and leaves it at 8 in the hub.
        EXPECT_NEAR(Manager().specialTimer[1], std::string(scene) == "Hub" ? 8.0f : 7.0f, 0.02f);
    }
}

TEST_F(ActiveSkillsTest, AnEmptySlotOrAFallenHeroDoesNothing) {
    Start(ClassChar::Warrior);
    // A 0 in a slot means empty, although 0 is also the id of the basic attack. The press must
    // therefore start neither the basic attack's cooldown nor its animation.
    ActiveSpellManager::skillId[3] = 0;
    Manager().StartAnim(3);
    EXPECT_FLOAT_EQ(Manager().specialTimer[0], 0.0f);
    EXPECT_EQ(Hero().AnimationManager->playing(), rig::Clip::None);
    Manager().StartAnim(7);  // no such button
    // The 3 is left from the press on the empty slot, which is still noted; a button that does not
    // exist changes nothing.
    EXPECT_EQ(Manager().idButton, 3);

    // A fallen hero can use neither the skill in slot 1 nor the basic attack, so both cooldowns
    // stay at 0.
    Hero().curHealth = 0.0f;  // fallen
    Manager().StartAnim(1);
    Manager().StartAnim(0);
    EXPECT_FLOAT_EQ(Manager().specialTimer[1], 0.0f);
    EXPECT_FLOAT_EQ(Manager().specialTimer[0], 0.0f);
}

TEST_F(ActiveSkillsTest, TheHealingStrikeHealsTheHeroPerEnemyStruck) {
    Start(ClassChar::Warrior);
    Manager().SetLoadStats(34.0f, 0.0f, 34.5f, 0.0f);  // 0.35 x (10 + 10) = 7 per enemy
    harness.StepFrames(1);
    // Half health leaves room for the whole gain: 50 + 3.33 + 2 x 7 = 67.33. The 100 / 30 is added
    // once, the 7 for each enemy struck, and the one at distance 4 brings nothing.
    Hero().curHealth = 50.0f;  // of 100
    Character4D& a = AddEnemy({1.0f, 0.0f, 0.0f});
    Character4D& b = AddEnemy({-1.0f, 1.0f, 0.0f});
    Character4D& far = AddEnemy({4.0f, 0.0f, 0.0f});
    Manager().UseSpell(9);
    EXPECT_FLOAT_EQ(a.curHealth, kEnemyHealth - 7.0f);
    EXPECT_FLOAT_EQ(b.curHealth, kEnemyHealth - 7.0f);
    EXPECT_FLOAT_EQ(far.curHealth, kEnemyHealth);
    EXPECT_NEAR(Hero().curHealth, 50.0f + 100.0f / 30.0f + 2 * 7.0f, 1e-4f);
    EXPECT_EQ(Made("Spell5").size(), 1u);
    EXPECT_EQ(Made("SpellEnemy5").size(), 2u);  // a hit under each enemy struck
    EXPECT_EQ(ActiveSpellManager::damageType, "Poison");
}

TEST_F(ActiveSkillsTest, TheBasicAttackStartsItsAnimationOncePerCooldown) {
    struct Case {
        ClassChar heroClass;
        bool twoHanded;
        rig::Clip clip;
    };
    const Case cases[] = {{ClassChar::Warrior, false, rig::Clip::Slash1H},
                          {ClassChar::Warrior, true, rig::Clip::Slash2H},
                          {ClassChar::Archer, false, rig::Clip::ShotBow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.clip));
        Start(c.heroClass);
        // The warrior's clip depends on the weapon type, so it is changed after Start and before
        // the attack.
        if (c.twoHanded) Hero().SetWeaponType(rig::WeaponType::Melee2H);
        Manager().StartAnim(0);
        EXPECT_EQ(Hero().AnimationManager->playing(), c.clip);
        EXPECT_FLOAT_EQ(Manager().specialTimer[0], 0.6f);
        harness.StepSeconds(0.3);
        // A press that was accepted would set the timer back to 0.6; about 0.3 shows that it was
        // ignored.
        Manager().StartAnim(0);  // still cooling down
        EXPECT_NEAR(Manager().specialTimer[0], 0.3f, 0.02f);
    }
}

// skillOpen holds skill ids by place in the opening order, and 0 marks a place still locked. At
// level 4 the second place opens with skill 3, and at level 6 the third with skill 2.
TEST_F(ActiveSkillsTest, SkillsOpenInTheirOrderByHeroLevel) {
    Start(ClassChar::Warrior);
    GameManager::lvlMax = 4;
    UIScript::isNotifSkill = false;
    ActiveSpellManager::OpenSpell();
    EXPECT_EQ(ActiveSpellManager::skillOpen[1], 1);
    EXPECT_EQ(ActiveSpellManager::skillOpen[2], 3);  // the stun comes first
    EXPECT_EQ(ActiveSpellManager::skillOpen[3], 0);
    EXPECT_TRUE(UIScript::isNotifSkill);

    // The flag is lowered by hand, so a second call at the same level shows that it is raised for
    // newly opened skills and not on every call.
    UIScript::isNotifSkill = false;
    ActiveSpellManager::OpenSpell();  // nothing new
    EXPECT_FALSE(UIScript::isNotifSkill);

    GameManager::lvlMax = 6;
    ActiveSpellManager::OpenSpell();
    EXPECT_EQ(ActiveSpellManager::skillOpen[3], 2);
    EXPECT_EQ(ActiveSpellManager::skillOpen[4], 0);
    EXPECT_TRUE(UIScript::isNotifSkill);

    GameManager::lvlMax = 1;
    // The switch overrides the level: even at level 1 every place is open. The table compared
    // against holds skill ids in opening order, whatever its name suggests.
    SoundManager::_internal->allSkillsEnabled = true;
    ActiveSpellManager::OpenSpell();
    for (int k = 0; k < ActiveSpellManager::humanSpellCount; ++k)
        EXPECT_EQ(ActiveSpellManager::skillOpen[k], ActiveSpellManager::needLvlForSpellIndexes[k]) << k;
}

TEST_F(ActiveSkillsTest, TheSkillStateComesFromTheStore) {
    // The store is filled before Start, which reads it. Keys that are not set keep their defaults,
    // here 1 for slot 1 and for lvlSpell[4], and the stored 50 raises the health from 100 to 150.
    GameGPS::Set(keys::skillId[2], 5);
    GameGPS::Set(keys::lvlSpell[3], 4);
    GameGPS::Set(keys::powerPassSpell[0], 50.0f);
    Start(ClassChar::Warrior);
    EXPECT_EQ(ActiveSpellManager::skillId[1], 1);  // the default stays
    EXPECT_EQ(ActiveSpellManager::skillId[2], 5);
    EXPECT_EQ(ActiveSpellManager::lvlSpell[3], 4);
    EXPECT_EQ(ActiveSpellManager::lvlSpell[4], 1);
    EXPECT_FLOAT_EQ(Hero().StartHealth, 150.0f);  // the stored extra health counts
}

TEST_F(ActiveSkillsTest, NamesAndDescriptionsFollowTheHeroAndTheValues) {
    Start(ClassChar::Archer);
    Manager().SetLoadStats(43.0f, 0.0f, 37.0f, 0.0f);
    harness.StepFrames(1);
    // The texts are built from the current values, so the stats and a frame must come first. The
    // names depend on the class too: skill 0 is called "Shot" for an archer.
    Manager().GetInfoSkill();
    EXPECT_EQ(ActiveSpellManager::nameSkill[0], "Shot");
    EXPECT_EQ(ActiveSpellManager::nameSkill[5], "Poisonous Aura");
    EXPECT_EQ(ActiveSpellManager::nameSkill[15], "Poisonous Aura +");
    EXPECT_EQ(ActiveSpellManager::descrSkill[1],
              "Explosion that hits opponents and deals <color=green>48</color> damage to all nearby enemies. "
              "\nCooldown: <color=#4CDFFF>8.00</color> sec.");
    // Skill 17 is the stronger form of 7, and its text gives 20 seconds where 7 lasts 10.
    EXPECT_EQ(ActiveSpellManager::descrSkill[17],
              "Increases Armor for <color=green>X2</color> times by <color=green>20</color> seconds "
              "\nCooldown: <color=#4CDFFF>18.00</color> sec.");
    EXPECT_EQ(ActiveSpellManager::descrSkill[0],
              "Basic attack that deals <color=green>48</color> damage to the enemy \nCooldown: "
              "<color=#4CDFFF>0.60</color> sec.");
}

TEST_F(ActiveSkillsTest, NoBattleControllerNoSkill) {
    Start(ClassChar::Warrior);
    Character4D& enemy = AddEnemy({1.0f, 0.0f, 0.0f});
    // The manager outlives the battle controller here. With it gone a skill must do nothing at
    // all: the enemy stands within reach and is still not stunned, and the sprint, which would
    // change the controller's speed, does not start its timer.
    engine::Destroy(&Controls().object());
    harness.StepFrames(1);
    Manager().UseSpell(3);
    Manager().UseSpell(6);
    EXPECT_FLOAT_EQ(enemy.stunTimer, 0.0f);
    EXPECT_FLOAT_EQ(Manager().sprintTimer, 0.0f);
}

}  // namespace
}  // namespace skillstest
