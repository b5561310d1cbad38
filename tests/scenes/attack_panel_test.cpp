// The battle screen's own controls as the HUD builds them, with a hero of the
// test's making: the skill slots' locks, icons, refill and countdown, the
// basic attack held down, the slots' glow, the potion button's rest, the
// portal's say over the exit button, and the keys and panels of the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "dungeon/portal_script.h"
#include "dungeon/supply_obj.h"
#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/circle_collider.h"
#include "platform/rig/facing.h"
#include "platform/rig/layer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/jst_pos.h"
#include "presentation/sprite_collector.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

// Fixture for the tests that bring their own hero. The skill slots, level and arena flag are
// statics that a test sets before LoadBattle, so that the panel is built on them; timers, fills
// and health belong after it. The helpers reach the panel and controls through their static
// instances, so they need a loaded battle too.
class AttackPanelTest : public ::testing::Test {
protected:
    AttackPanelTest() { harness.RegisterHudScenes(); }

    /// The battle screen on a hero of level `lvlMax`, with a skill manager beside it.
    void LoadBattle(int lvlMax = 1) {
        // The level is set before the scene loads because slot locks depend on it. The HUD scenes
        // get their hero here by hand, tagged "Player" because the tests look it up by that tag.
        // The two frames at the end let the HUD update with the hero and the skill manager in
        // place.
        GameManager::lvlMax = lvlMax;
        harness.LoadScene("SampleScene");
        engine::SceneObject& hero = engine::SceneObject::Create("Hero");
        hero.tag = "Player";
        hero.AddComponent<engine::Body>();
        hero.AddComponent<engine::CircleCollider>(0.3f);
        hero.AddComponent<Character4D>();
        engine::SceneObject::Create("ActiveSpellManager").AddComponent<ActiveSpellManager>();
        harness.StepFrames(2);
    }

    static AttackButtons& Panel() { return *AttackButtons::instance; }
    // The two lists are offset by one: slot n's icon is imageSkill[n], while its clock face and
    // button are specialAttack[n - 1]. For slot 1 that is imageSkill[1] and specialAttack[0].
    // Passing 0 to SlotButton would wrap to a huge index.
    static ui::Image& Icon(int n) { return *Panel().imageSkill[static_cast<std::size_t>(n)]; }
    static ui::Button& SlotButton(int n) {
        return *Panel().specialAttack[static_cast<std::size_t>(n - 1)]->GetComponent<ui::Button>();
    }
    /// The exit button's two faces: the door inside the portal, the portal outside it.
    static bool Leave() { return CharacterControls::instance->buttonExitIcon[0]->isActiveInTree(); }
    static bool GoThere() { return CharacterControls::instance->buttonExitIcon[1]->isActiveInTree(); }
    // Each half gets its own frame, so the game sees the key go down and then come up. Without the
    // second frame, two taps in a row could look like one long hold.
    void Tap(input::Key key) {
        input::Input::PressKey(key);
        harness.StepFrames(1);
        input::Input::ReleaseKey(key);
        harness.StepFrames(1);
    }

    delvetest::GameHarness harness;
};

TEST_F(AttackPanelTest, SlotsAboveTheHerosLevelShowTheLock) {
    struct Case {
        int lvlMax;
        bool locked[4];
    };
    // The cases sit on the edges of the lock rule: level 1 opens slot 1 alone, level 4 opens slots
    // 1 to 3, and level 5 opens the last one. The whole battle is loaded again for each level.
    for (const Case& c : {Case{1, {false, true, true, true}}, Case{4, {false, false, false, true}},
                          Case{5, {false, false, false, false}}}) {
        SCOPED_TRACE(c.lvlMax);
        ActiveSpellManager::skillId = {0, 1, 2, 3, 4};
        LoadBattle(c.lvlMax);
        const art::Sprite* lock = SpriteCollector::instance->closeSprite;
        // An icon without a picture would compare equal to a missing lock sprite, so the
        // comparisons below mean something only once the lock is known to exist.
        ASSERT_NE(lock, nullptr);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const bool locked = c.locked[n - 1];
            EXPECT_EQ(Icon(n).sprite == lock, locked);
            EXPECT_EQ(Icon(n).color.a, locked ? AttackButtons::kLockedAlpha : 1.0f);
            EXPECT_EQ(Panel().specialAttack[static_cast<std::size_t>(n - 1)]->color.a,
                      locked ? AttackButtons::kLockedAlpha : 1.0f);
            EXPECT_EQ(SlotButton(n).interactable, !locked);
            if (!locked) {
                // Skill pictures are looked up by skill id, not by slot. The index n works here
                // because skillId puts skill n into slot n.
                EXPECT_EQ(Icon(n).sprite,
                          SpriteCollector::instance->skillSprite[static_cast<std::size_t>(n)]);
            }
        }
    }
}

TEST_F(AttackPanelTest, AnEmptySlotShowsNothingAndCannotBePressed) {
    // Id 0 marks an empty slot. The battle is loaded at level 5, where no slot is locked, so only
    // the emptiness of slots 2 to 4 can make their buttons refuse the press.
    ActiveSpellManager::skillId = {0, 1, 0, 0, 0};
    LoadBattle(5);
    EXPECT_TRUE(SlotButton(1).interactable);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_FALSE(Icon(n).enabled()) << n;
        EXPECT_FALSE(SlotButton(n).interactable) << n;
        EXPECT_FALSE(Click("SkillButton" + std::to_string(n)));
    }
}

TEST_F(AttackPanelTest, AUsedSlotRefillsOverItsCooldownCountingDown) {
    ActiveSpellManager::skillId = {0, 1, 6, 0, 0};
    LoadBattle(5);
    // What the skill manager does when slot 2's skill goes off with an 8 s cooldown.
    AttackButtons::fillButton[1] = 8.0f;
    // These arrays count from 0, so index 1 is slot 2. The number shown and the fill are set
    // apart: timerCD feeds the countdown, fillButton is the time the clock face takes to fill, and
    // fillAmount has to be emptied by hand because no skill is really cast.
    AttackButtons::timerCD[1] = 8.0f;
    Panel().specialAttack[1]->fillAmount = 0.0f;
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("SkillTimer2"), "8");
    EXPECT_FALSE(SlotButton(2).interactable);
    for (const char* shown : {"7", "6", "5", "4", "3", "2", "1"}) {
        harness.StepSeconds(1.0);
        EXPECT_EQ(TextOf("SkillTimer2"), shown);
        EXPECT_FALSE(SlotButton(2).interactable) << "still filling at " << shown;
    }
    // One frame and eight full seconds have now passed, slightly more than the 8 s set above. The
    // timer must therefore stop at exactly 0 and not run below it.
    harness.StepSeconds(1.0);
    EXPECT_EQ(TextOf("SkillTimer2"), "") << "nothing shows at 0";
    EXPECT_EQ(AttackButtons::timerCD[1], 0.0f);
    // The clock face adds up many small frame steps and may end a hair short of full when the
    // countdown ends, so it gets one more frame before the button is expected back.
    harness.StepFrames(1);
    EXPECT_GE(Panel().specialAttack[1]->fillAmount, 1.0f);
    EXPECT_TRUE(SlotButton(2).interactable);
    EXPECT_TRUE(SlotButton(1).interactable) << "the other slots never emptied";
}

TEST_F(AttackPanelTest, TheBasicAttackIsHeldBySpaceOrTheFingerAndRefills) {
    LoadBattle();
    ActiveSpellManager& skills = *ActiveSpellManager::instance;
    input::Input::PressKey(input::Key::Space);
    harness.StepFrames(1);
    EXPECT_TRUE(skills.defaultAttackPressed);
    harness.StepFrames(10);
    EXPECT_TRUE(skills.defaultAttackPressed) << "held, not tapped";
    input::Input::ReleaseKey(input::Key::Space);
    harness.StepFrames(1);
    EXPECT_FALSE(skills.defaultAttackPressed);

    // A spent basic attack is unusable until its clock face is full again.
    ActiveSpellManager::specialCD[0] = 0.6f;
    ui::Image& basic = *Panel().defaultAttackBG;
    // Emptying the face stands in for a strike, so no attack has to happen. With specialCD[0] at
    // 0.6, the face needs 0.6 s to fill; the extra frame below lets the button follow.
    basic.fillAmount = 0.0f;
    harness.StepFrames(1);
    EXPECT_FALSE(basic.GetComponent<ui::Button>()->interactable);
    harness.StepSeconds(0.6);
    harness.StepFrames(1);
    EXPECT_TRUE(basic.GetComponent<ui::Button>()->interactable);
}

TEST_F(AttackPanelTest, TheSlotsGlowWhileTheSkillPanelAsksForOne) {
    // Each dark slot has its own reason: slot 3 holds no skill, while slot 4 holds skill 7 but
    // stays locked below level 5. Slots 1 and 2 are both filled and open, so they are the ones
    // that may glow.
    ActiveSpellManager::skillId = {0, 1, 2, 0, 7};
    LoadBattle(4);  // slot 4 still locked
    Panel().LerpBG(1);
    harness.StepFrames(1);
    EXPECT_TRUE(Panel().BGLerp[0]->object().isActive());
    EXPECT_TRUE(Panel().BGLerp[1]->object().isActive());
    EXPECT_FALSE(Panel().BGLerp[2]->object().isActive()) << "empty";
    EXPECT_FALSE(Panel().BGLerp[3]->object().isActive()) << "locked";
    for (const char* part : {"BG", "Image", "Image1"}) {
        ui::Image* image =
            Panel().defaultAttackBG->transform().Find(part)->object().GetComponent<ui::Image>();
        EXPECT_EQ(image->color.a, AttackButtons::kDimmedAlpha) << part;
    }
    // The glow runs white, to red at one second, back to white at two.
    harness.StepUntil([] { return Panel().BGLerp[0]->color.g < 0.05f; }, 130);
    // Green near 0 with red still at 1 is the red end of the glow. The wait above allows 130
    // frames, about 2.17 s at 60 a second, so a whole two-second cycle fits in. It does not check
    // its own result, so the colour is tested again here.
    EXPECT_LT(Panel().BGLerp[0]->color.g, 0.05f);
    EXPECT_EQ(Panel().BGLerp[0]->color.r, 1.0f);

    // No frame is stepped after this call: LerpBG(0) has to switch off the flag, the glows and the
    // dimming by itself.
    Panel().LerpBG(0);
    EXPECT_FALSE(AttackButtons::isLerpBG);
    for (const auto& glow : Panel().BGLerp) EXPECT_FALSE(glow->object().isActive());
    EXPECT_EQ(Panel().defaultAttackBG->transform().Find("Image")->object().GetComponent<ui::Image>()->color.a,
              1.0f);
}

TEST_F(AttackPanelTest, ThePotionRestsAfterADrinkAndShowsNoCountWithoutPotions) {
    LoadBattle();
    SupplyObj& potion = *engine::SceneObject::Find("PotionButton")->GetComponent<SupplyObj>();
    EXPECT_EQ(TextOf("PotionCount"), "") << "no potion left shows nothing";
    EXPECT_FALSE(potion.healthPotionObj->interactable);
    potion.timerHP = 3.0f;  // just drunk
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("PotionRest"), "3");
    EXPECT_FLOAT_EQ(potion.HPImage->color.a, 0.4f);
    harness.StepSeconds(3.1);
    EXPECT_EQ(TextOf("PotionRest"), "");
    EXPECT_EQ(potion.HPImage->color.a, 1.0f);
    EXPECT_FALSE(potion.healthPotionObj->interactable) << "rested, but the bag holds none";
    Character4D& hero = *engine::SceneObject::FindWithTag("Player")->GetComponent<Character4D>();
    // The health is set low first so that a wrongly granted heal would show. SupplyHP is then
    // called directly, past the disabled button, to test the method's own refusal.
    hero.curHealth = 5.0f;
    potion.SupplyHP();  // a drink with nothing to drink
    EXPECT_EQ(hero.curHealth, 5.0f);
    EXPECT_LE(potion.timerHP, 0.0f) << "no rest without a potion drunk";

    // The flag has to be set before the second load, which builds a new battle. The references
    // potion and hero still come from the first one, so nothing after this may use them.
    GameManager::arena = true;
    LoadBattle();
    EXPECT_FALSE(Shown("PotionButton")) << "no potions in the arena";
}

// With potions in the bag the button heals; a hero at 0 health or already
// falling cannot drink, so no potion is spent on a hero that is going down.
TEST_F(AttackPanelTest, ThePotionHealsFromTheBagButNeverAFallingHero) {
    LoadBattle();
    Inventory::AddItem("HealthPotion", 0, 2);
    harness.StepFrames(1);
    SupplyObj& potion = *engine::SceneObject::Find("PotionButton")->GetComponent<SupplyObj>();
    Character4D& hero = *engine::SceneObject::FindWithTag("Player")->GetComponent<Character4D>();
    EXPECT_EQ(TextOf("PotionCount"), "2");
    EXPECT_TRUE(potion.healthPotionObj->interactable);

    struct Case {
        const char* what;
        float health;
        bool falling;
    };
    // Each case leaves only one reason to refuse: the first hero has no health but is not falling,
    // the second still has 10 health but is. SupplyHP is called directly as well, because a
    // disabled button alone would not prove that the potion is kept.
    for (const Case& c : {Case{"at 0 health", 0.0f, false}, Case{"falling", 10.0f, true}}) {
        SCOPED_TRACE(c.what);
        hero.curHealth = c.health;
        hero.isDeathInAction = c.falling;
        harness.StepFrames(1);
        EXPECT_FALSE(potion.healthPotionObj->interactable);
        potion.SupplyHP();
        EXPECT_EQ(hero.curHealth, c.health);
        EXPECT_EQ(Inventory::CountItem("HealthPotion"), 2);
    }

    hero.isDeathInAction = false;
    hero.curHealth = 10.0f;
    harness.StepFrames(1);
    ASSERT_TRUE(potion.healthPotionObj->interactable);
    potion.SupplyHP();
    // The heal is a share of full health, not of what is missing. A hero with a StartHealth of 100
    // would go from 10 to 43, while 0.33 of the missing 90 would give only 39.7.
    EXPECT_FLOAT_EQ(hero.curHealth, 10.0f + 0.33f * hero.StartHealth);
    EXPECT_EQ(Inventory::CountItem("HealthPotion"), 1);
    EXPECT_GT(potion.timerHP, 0.0f);
}

TEST_F(AttackPanelTest, ThePortalTurnsTheExitButtonIntoTheWayOut) {
    LoadBattle();
    engine::SceneObject& portal = engine::SceneObject::Create("Portal");
    portal.transform().localPosition = {10.0f, 0.0f, 0.0f};
    portal.AddComponent<engine::CircleCollider>(1.0f).isTrigger = true;
    portal.AddComponent<PortalScript>();
    // The portal was placed at z 0 and no frame has passed, so PortalScript must move itself to
    // its depth as soon as it is added.
    EXPECT_EQ(portal.transform().position().z, PortalScript::kDepth);
    // No enemy is beaten here, so the button is shown by hand. Its faces are checked with
    // isActiveInTree, which would be false for both under a hidden button.
    CharacterControls::instance->buttonExit->SetActive(true);  // the level is clear
    harness.StepFrames(2);
    EXPECT_FALSE(PortalScript::isInPortal);
    EXPECT_FALSE(Leave());
    EXPECT_TRUE(GoThere());

    engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player");
    hero->transform().SetPosition({10.2f, 0.0f, 0.0f});
    // At x 10.2 the hero's centre is well inside the portal's circle, which reaches from 9 to 11.
    // The frames give physics time to report the contact and the button time to change its face.
    harness.StepFrames(3);
    EXPECT_TRUE(PortalScript::isInPortal);
    EXPECT_TRUE(Leave());
    EXPECT_FALSE(GoThere());
    Tap(input::Key::E);
    EXPECT_TRUE(Shown("PanelWin"));
    ASSERT_TRUE(Click("ItemsReceivedButton"));
    EXPECT_TRUE(Shown("PanelItemsRec"));
    Tap(input::Key::Escape);
    EXPECT_FALSE(Shown("PanelItemsRec")) << "Esc closes the top panel first";
    EXPECT_TRUE(Shown("PanelWin"));
    Tap(input::Key::Escape);
    EXPECT_FALSE(Shown("PanelWin"));

    hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
    harness.StepFrames(3);
    EXPECT_FALSE(PortalScript::isInPortal);
    EXPECT_FALSE(Leave());
    EXPECT_TRUE(GoThere());
}

TEST_F(AttackPanelTest, LeavingAsksFirstAndTheLosePanelOnlyAnswersItsButtons) {
    LoadBattle();
    ASSERT_TRUE(Click("LeaveButton"));
    EXPECT_TRUE(Shown("ExitPanel"));
    ASSERT_TRUE(Click("ExitCancelButton"));
    EXPECT_FALSE(Shown("ExitPanel"));
    harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);  // "Stay" counts back into the battle
    Tap(input::Key::Escape);
    EXPECT_TRUE(Shown("PausePanel")) << "with nothing open Esc pauses; the way out is the pause's";
    EXPECT_FALSE(Shown("ExitPanel"));
    ASSERT_TRUE(Click("PauseLeaveButton"));
    EXPECT_TRUE(Shown("ExitPanel"));
    Tap(input::Key::Escape);
    EXPECT_FALSE(Shown("ExitPanel"));
    // Escape goes back one layer at a time. The tap before this closed only the exit question, so
    // the pause beneath it needs its own tap and then the countdown before the battle runs again.
    Tap(input::Key::Escape);  // out of the pause
    harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);

    CharacterControls::instance->GetPanelLose(true);
    Tap(input::Key::Escape);
    EXPECT_TRUE(Shown("PanelLose"));
    EXPECT_FALSE(Shown("ExitPanel"));
    EXPECT_EQ(TextOf("RespawnsLeft"), "Respawns left: 3");
    // The lose panel was opened directly and the hero's health was never touched, so it is the
    // panel that must keep Space from reaching the basic attack.
    input::Input::PressKey(input::Key::Space);
    harness.StepFrames(1);
    EXPECT_FALSE(ActiveSpellManager::instance->defaultAttackPressed) << "the dead do not swing";
    input::Input::ReleaseKey(input::Key::Space);
}

TEST_F(AttackPanelTest, LeavingALostArenaRunEndsTheRunAndForgetsItsHealth) {
    GameManager::arena = true;
    GameManager::curLvlArena = 3;
    LoadBattle(8);
    engine::SceneObject::Create("GameManager").AddComponent<GameManager>();
    // A value other than 0 is stored first, because a key that was never set could read as 0 and
    // let the last check pass without any clearing.
    GameGPS::Set(keys::curHealthArena, 42.0f);
    CharacterControls::instance->GetPanelLose(true);
    EXPECT_EQ(TextOf("RespawnsLeft"), "Respawns left: 1");
    ASSERT_TRUE(Click("LoseExitButton"));
    EXPECT_FALSE(GameManager::arena) << "the next battle is not an arena stage";
    EXPECT_EQ(GameGPS::Get(keys::curHealthArena), 0.0f) << "no stale health for the next arena run";
}

}  // namespace

namespace {

// The real battle: the hero the scene brings in is the one the controller
// walks, the attack panel serves and whose helmets the modes move.
TEST(BattleControllerWiring, TheRealBattleHandsItsHeroToTheControls) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    harness.LoadScene("SampleScene");
    harness.StepFrames(3);
    engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* fighter = hero->GetComponent<Character4D>();
    CharacterControls* controls = CharacterControls::instance.Get();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->Character.Get(), fighter);
    EXPECT_EQ(AttackButtons::instance->Character.Get(), fighter);
    EXPECT_EQ(controls->helmetFront.Get(), fighter->PartObject(rig::Facing::Front, rig::Layer::Helmet));
    EXPECT_EQ(controls->helmetLeft.Get(), fighter->PartObject(rig::Facing::Left, rig::Layer::Helmet));
    ASSERT_NE(controls->helmetBack.Get(), nullptr);
    // The two modes are read on different facings, right for mode 4 and back for mode 0, so the
    // helmet references must be bound on both sides.
    controls->HelmetMode4();
    EXPECT_EQ(controls->helmetRight->transform().localPosition, (engine::Vector3{0.0f, 0.45f, 0.0f}));
    EXPECT_EQ(controls->helmetRight->transform().localScale, (engine::Vector3{0.8f, 0.5f, 0.0f}));
    controls->HelmetMode0();
    EXPECT_EQ(controls->helmetBack->transform().localScale, (engine::Vector3{1.0f, 1.0f, 1.0f}));

    // The joystick's right sector walks the hero right through the start room.
    const engine::Vector3 from = hero->transform().position();
    // The flag is set in place of a real touch and stays set until it is cleared, so the hero
    // walks for exactly the half second between the two lines. Covering more than 2 units in that
    // time takes a speed above 4 units a second.
    JstPos::instance->directionRight = true;
    harness.StepSeconds(0.5);
    JstPos::instance->directionRight = false;
    EXPECT_GT(hero->transform().position().x - from.x, 2.0f);
    EXPECT_EQ(fighter->direction(), (engine::Vector2{1.0f, 0.0f}));
    EXPECT_TRUE(delvetest::Shown("AttackButton0"));
    EXPECT_FALSE(delvetest::Shown("ExitButton")) << "hidden until the level is clear";
}

}  // namespace

namespace {

// A level played out in the real battle: every counted enemy falls, the level
// clears, the exit button walks the hero into the portal and then wins it.
TEST(BattleControllerWiring, ClearingARealLevelLeadsThroughThePortalToTheHub) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    // The level played is also the highest one reached, so clearing it is what moves lvlMax from 5
    // to 6.
    GameManager::lvlGeneral = GameManager::lvlMax = 5;
    harness.LoadScene("SampleScene");
    harness.StepFrames(3);
    CharacterControls& controls = *CharacterControls::instance;
    ASSERT_GT(controls.startEnemyCount, 0.0f);
    EXPECT_EQ(controls.startEnemyCount, static_cast<float>(controls.Chars.size()));
    EXPECT_FALSE(delvetest::Shown("ExitButton"));

    // The loop works on a copy, so it stays valid if a falling enemy changes Chars. Each reference
    // is tested before use, as an enemy may be gone by its turn. Ten times full health still kills
    // if up to nine tenths of the blow were absorbed.
    std::vector<engine::Ref<Character4D>> counted = controls.Chars;
    for (auto& enemy : counted)
        if (enemy) enemy->TakeDamage(enemy->StartHealth * 10.0f, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return controls.isSpawnChest; }, 600)) << "the level never cleared";
    harness.StepSeconds(0.3);
    EXPECT_EQ(controls.textPercent->text, "100%");
    EXPECT_TRUE(delvetest::Shown("ExitButton"));
    EXPECT_EQ(GameManager::lvlMax, 6);
    EXPECT_NE(engine::SceneObject::FindComponent<PortalScript>(), nullptr);

    ASSERT_TRUE(delvetest::Click("ExitButton"));  // outside the portal: the hero is taken there
    harness.StepFrames(3);
    EXPECT_TRUE(PortalScript::isInPortal);
    // The same button does two jobs. The first click only brought the hero to the portal; now that
    // isInPortal is true, this one opens the win panel.
    ASSERT_TRUE(delvetest::Click("ExitButton"));
    EXPECT_TRUE(delvetest::Shown("PanelWin"));
    ASSERT_TRUE(delvetest::Click("WinContinueButton"));
    EXPECT_TRUE(harness.StepUntil([] { return engine::Scenes::CurrentScene().name == "Hub"; }, 600));
}

}  // namespace

namespace {

// Held down, the basic attack strikes as often as its cooldown lets it, and
// no more: the button refills over 0.6 s and the next blow waits for it.
TEST(BattleControllerWiring, HoldingTheBasicAttackStrikesOncePerCooldown) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    harness.LoadScene("SampleScene");
    harness.StepSeconds(0.5);
    ASSERT_NE(AttackButtons::instance.Get(), nullptr);
    EXPECT_FLOAT_EQ(ActiveSpellManager::specialCD[0], 0.6f);
    ui::Image& basic = *AttackButtons::instance->defaultAttackBG;
    std::vector<double> strikes;
    float last = basic.fillAmount;
    input::Input::PressKey(input::Key::Space);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        harness.StepFrames(1);
        // The fill rises while the button recovers, so a drop from one frame to the next marks a
        // new strike.
        if (basic.fillAmount < last) strikes.push_back(harness.now());
        last = basic.fillAmount;
    }
    input::Input::ReleaseKey(input::Key::Space);
    // In 3 s, strikes at about 0, 0.6, 1.2, 1.8 and 2.4 s make five, and a sixth would fall at the
    // very end. Four are accepted in case the first one starts late. The gaps below may run up to
    // two whole frames over 0.6 s, since a strike can only start on a frame.
    ASSERT_GE(strikes.size(), 4u);
    EXPECT_LE(strikes.size(), 5u);
    for (std::size_t i = 1; i < strikes.size(); ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 0.6 - 1e-6) << i;
        EXPECT_LE(strikes[i] - strikes[i - 1], 0.6 + 2.5 / 60.0) << i;
    }
    harness.StepSeconds(1.5);
    EXPECT_GE(basic.fillAmount, 1.0f);
}

}  // namespace
