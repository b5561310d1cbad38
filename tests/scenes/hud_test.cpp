// The battle's HUD played through the game's own scenes: the hero's and the
// target's health, the low-health warning, the minimap and the map view over
// the fog of war, the tooltips with their keys, the message line, and the
// HUD page's switches that turn each of them off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/fog_of_war.h"
#include "dungeon/portal_script.h"
#include "flow/character_controls.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/input/actions.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/notices.h"
#include "scenes/hud_health.h"
#include "scenes/map_view.h"
#include "scenes/message_line.h"
#include "scenes/minimap.h"
#include "scenes/scene_registry.h"
#include "scenes/tooltips.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Find;
using delvetest::Shown;
using delvetest::TextOf;
using input::Input;

// Turns Reach's limit into steps: 8 times 60 gives at most 480 frames before a scene counts as not
// reached.
constexpr int kFramesPerSecond = 60;

/// Changes one option as the HUD page would.
template <typename Edit>
void SetOption(Edit edit) {
    // The edit works on a full copy of the current options and Apply takes the whole set, so
    // changing one option leaves those set earlier in the test as they were.
    GameOptions options = GameOptions::Current();
    edit(options);
    GameOptions::Apply(options);
}

// Builds the text a health bar should show, each value rounded to the nearest whole: 74.6 of 100
// gives "75 / 100". The HUD must round the same way for the comparisons to hold.
std::string Numbers(float current, float most) {
    return std::to_string(std::lround(current)) + " / " + std::to_string(std::lround(most));
}

// Gives the middle of a widget's screen rectangle, in the coordinates the pointer calls take. An
// unknown name yields a default point, so the test fails at its next tooltip check. The object
// found must carry a RectTransform.
engine::Vector2 CentreOf(std::string_view name) {
    const engine::SceneObject* object = Find(name);
    if (!object) return {};
    const engine::Rect r = object->GetComponent<ui::RectTransform>()->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Each test starts in the hub, with the scenes loaded from start-up. Tests of the battle's HUD
// call EnterBattle themselves; those of the hub's buttons or the settings page stay where they
// are.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        engine::Scenes::LoadScene(kFirstScene);
        ASSERT_TRUE(Reach("Hub"));
    }

    // Goes from the hub to a battle ready for checks, and sets hero. It returns void because
    // gtest's fatal assertions need that.
    void EnterBattle() {
        ASSERT_TRUE(Click("Fight"));
        ASSERT_TRUE(Click("LevelFightButton"));
        ASSERT_TRUE(Reach("SampleScene"));
        harness.StepSeconds(1.5);  // the level built, the enemies awake, the tour's blocker gone
        // The instance is tested before it is followed, so a battle without controls ends in the
        // assertion below and not in a crash.
        hero = CharacterControls::instance ? CharacterControls::instance->Character.Get() : nullptr;
        ASSERT_NE(hero, nullptr);
        // Without a dodge, whether a blow dealt by the test lands is not left to chance.
        hero->dodgeChance = 0.0f;
        Character4D::notBattleTimer = 1000.0f;  // the enemies hold their blows: the test deals the damage
    }

    // Steps the game until the named scene is current and returns false when the frame limit runs
    // out, so callers assert on the result.
    bool Reach(const char* scene) {
        return harness.StepUntil([&] { return engine::Scenes::CurrentScene().name == scene; },
                                 8 * kFramesPerSecond);
    }

    /// The nearest other fighter, put at the hero's side.
    Character4D* EnemyBesideHero() {
        // Takes the first fighter in list order that is alive and set up; distances are not
        // compared. With none left the result is null, which the caller has to check.
        for (const engine::Ref<Character4D>& e : CharacterControls::instance->AllChars) {
            if (Character4D* enemy = e.Get(); enemy && enemy->IsAlive() && enemy->IsSetUp()) {
                enemy->transform().SetPosition(hero->transform().position() +
                                               engine::Vector3{1.0f, 0.0f, 0.0f});
                return enemy;
            }
        }
        return nullptr;
    }

    // Half a second of rest follows the move so that a tooltip has time to appear or go before the
    // next check. Calling it with the corner point takes the pointer off the buttons.
    void Hover(engine::Vector2 at) {
        Input::MovePointer(at);
        harness.StepSeconds(0.5);
    }

    // Looks the component up anew on each call and follows it unchecked, so it may be used only
    // once the battle scene is running.
    static HealthHud& Health() { return *engine::SceneObject::FindComponent<HealthHud>(); }

    delvetest::GameHarness harness;
    // Null until EnterBattle has succeeded; tests that stay in the hub must not use it.
    Character4D* hero = nullptr;
};

TEST_F(HudTest, TheHerosAndTheTargetsHealthFollowTheFight) {
    EnterBattle();
    ASSERT_TRUE(Shown("HeroHealth"));
    EXPECT_EQ(TextOf("HeroHealthText"), Numbers(hero->curHealth, hero->StartHealth));
    // The expected text is read back from the hero's health after the blow, so the test does not
    // depend on how much of the quarter really comes off. The less-than check below rules out a
    // blow that did nothing.
    hero->TakeDamage(hero->StartHealth * 0.25f, 0);
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("HeroHealthText"), Numbers(hero->curHealth, hero->StartHealth));
    EXPECT_LT(hero->curHealth, hero->StartHealth);

    // Far from every enemy there is no target; one at the hero's side is named and measured.
    for (const engine::Ref<Character4D>& e : CharacterControls::instance->AllChars)
        if (Character4D* enemy = e.Get()) enemy->transform().SetPosition({5000.0f, 5000.0f, 0.0f});
    // The other fighters are moved first, and the frames then let the HUD look for a target from
    // the new positions.
    harness.StepFrames(2);
    EXPECT_FALSE(Shown("TargetHealth"));
    Character4D* enemy = EnemyBesideHero();
    ASSERT_NE(enemy, nullptr);
    harness.StepFrames(2);
    ASSERT_TRUE(Shown("TargetHealth"));
    EXPECT_EQ(TextOf("TargetName"), hud::EnemyName(*enemy));
    // One point keeps the enemy from being worn down, and the text is again compared with the
    // health it has left, whatever the blow took.
    enemy->TakeDamage(1.0f, 0);
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("TargetHealthText"), Numbers(enemy->curHealth, enemy->StartHealth));

    // Each switch takes its bar away.
    SetOption([](GameOptions& o) { o.heroHealth = false; });
    // The enemy still stands beside the hero here, so its bar can only be gone because of the
    // switch and not for want of a target.
    SetOption([](GameOptions& o) { o.enemyHealth = false; });
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("HeroHealth"));
    EXPECT_FALSE(Shown("TargetHealth"));
}

TEST_F(HudTest, TheWarningPulsesAndSoundsBelowTheThresholdOnly) {
    EnterBattle();
    // Fixes the threshold so the shares 0.31 and 0.29 in the table lie just on either side of it.
    SetOption([](GameOptions& o) { o.lowHealthThreshold = 0.3f; });
    struct Case {
        float share;
        bool on;
        bool warns;
        int soundsAfter;  // the sound comes once as the health falls below, not while it stays there
    };
    // The order matters, since the sound count runs on from row to row. Falling to 0.29 sounds
    // once, 0.1 adds nothing because the health was already low, 0.5 ends the warning, and 0.2
    // sounds a second time. The last row has the same low health with the switch off: no pulse,
    // and the count stays at 2.
    const Case cases[] = {{1.0f, true, false, 0}, {0.31f, true, false, 0}, {0.29f, true, true, 1},
                          {0.1f, true, true, 1},  {0.5f, true, false, 1},  {0.2f, true, true, 2},
                          {0.2f, false, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.share) + (c.on ? " on" : " off"));
        SetOption([&](GameOptions& o) { o.lowHealthWarning = c.on; });
        // Sets the health directly and not through a blow, so the share is exact and can also
        // rise, as from 0.1 to 0.5.
        hero->curHealth = hero->StartHealth * c.share;
        harness.StepFrames(2);
        EXPECT_EQ(Shown("LowHealthPulse"), c.warns);
        EXPECT_EQ(Health().warningsSounded(), c.soundsAfter);
    }
}

TEST_F(HudTest, TheFogRemembersTheRoomsTheHeroHasSeen) {
    EnterBattle();
    // Both rooms are followed as pointers further down, so they are checked before anything else.
    ASSERT_TRUE(Dungeon::goalRoom && Dungeon::startRoom);
    const Dungeonizer* level = engine::SceneObject::FindComponent<Dungeonizer>();
    ASSERT_NE(level, nullptr);
    const Room& goal = *Dungeon::goalRoom;
    EXPECT_FALSE(FogOfWar::Seen(goal.centerX(), goal.centerY())) << "the far room is dark at the start";
    // The count at the start is the baseline; it must be above zero, as the hero already sees its
    // surroundings.
    const int seenAtStart = FogOfWar::SeenCount();
    EXPECT_GT(seenAtStart, 0);

    // The hero is placed in the far room without walking there, so what is newly seen comes from
    // where it stands and not from a path.
    hero->transform().SetPosition(level->GridToWorld(goal.centerX(), goal.centerY()));
    harness.StepFrames(2);
    // The whole room shows at once, its corners too.
    EXPECT_TRUE(FogOfWar::Seen(goal.x, goal.y));
    // The last cell inside a room is one less than its start plus its size: a room at x 10 that is
    // 6 wide covers 10 to 15.
    EXPECT_TRUE(FogOfWar::Seen(goal.x + goal.w - 1, goal.y + goal.h - 1));
    const int seenThere = FogOfWar::SeenCount();
    EXPECT_GT(seenThere, seenAtStart);

    const Room& start = *Dungeon::startRoom;
    // Going back puts the far room out of the hero's surroundings again, so the next check tests
    // memory and not sight.
    hero->transform().SetPosition(level->GridToWorld(start.centerX(), start.centerY()));
    harness.StepFrames(2);
    EXPECT_TRUE(FogOfWar::Seen(goal.centerX(), goal.centerY())) << "what was seen stays seen";
    // Equality is allowed because the way back need not uncover anything new.
    EXPECT_GE(FogOfWar::SeenCount(), seenThere);
}

TEST_F(HudTest, TheMapOpensThenFitsTheWholeLevelThenCloses) {
    EnterBattle();
    ASSERT_TRUE(Click("MapButton"));
    harness.StepFrames(2);
    ASSERT_TRUE(CameraFollow2D::isLargeSize);
    EXPECT_TRUE(Shown("MapFog"));
    render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The first press uses a fixed camera size; only the second one depends on the level's bounds.
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraFollow2D::kMapSize);

    // The far room is under the fog: a dark quad lies over its middle.
    const Dungeonizer* level = engine::SceneObject::FindComponent<Dungeonizer>();
    const engine::Rect bounds = level->WorldBounds();
    ASSERT_TRUE(Click("MapButton"));
    harness.StepFrames(1);
    const float w = static_cast<float>(render::RenderSystem::screenWidth());
    const float h = static_cast<float>(render::RenderSystem::screenHeight());
    // Two opposite corners are enough: if the lowest and the highest x and y are on the screen, so
    // is the rest of the upright rectangle.
    for (engine::Vector2 corner : {engine::Vector2{bounds.x, bounds.y},
                                   engine::Vector2{bounds.x + bounds.width, bounds.y + bounds.height}}) {
        const engine::Vector2 at = camera->WorldToScreenPoint(corner);
        EXPECT_TRUE(at.x >= 0.0f && at.x <= w && at.y >= 0.0f && at.y <= h)
            << "a corner of the level is off the screen";
    }
    const Room& goal = *Dungeon::goalRoom;
    const engine::Vector3 goalAt = level->GridToWorld(goal.centerX(), goal.centerY());
    // Worked out after the second press, because the projection depends on the camera's size. Both
    // checks below use this point, so the map has to stay at this zoom until they are done.
    const engine::Vector2 goalOnScreen = camera->WorldToScreenPoint(goalAt.xy());
    const MapFog* fog = engine::SceneObject::FindComponent<MapFog>();
    ASSERT_NE(fog, nullptr);
    // A quad over the goal room's middle: the fog's dark, or a picture.
    auto covered = [&](engine::Color colour, const art::Sprite* sprite) {
        // Searches what the last frame really drew, not the state of the map's components. Items
        // of other kinds are skipped, and colour and sprite must both match exactly; a null sprite
        // stands for a plain coloured quad.
        for (const render::ScreenItem& item : render::RenderSystem::lastFrame().screen) {
            const auto* quad = std::get_if<render::ScreenQuad>(&item);
            if (quad && quad->color == colour && quad->sprite == sprite && quad->rect.Contains(goalOnScreen))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(covered(fog->dark, nullptr)) << "the unseen goal room lies in the dark";

    // Once the level is clear, the portal over the goal room is marked.
    CharacterControls::instance->Final();
    harness.StepFrames(2);
    ASSERT_NE(engine::SceneObject::FindComponent<PortalScript>(), nullptr);
    // The same point is tested again, now for the portal's colour and picture together, so the
    // fog's plain dark quad cannot pass for the marker.
    EXPECT_TRUE(covered(fog->portal, art::ArtLibrary::Get().Find(art::keys::kPortal)))
        << "the open portal carries its marker";

    ASSERT_TRUE(Click("MapButton"));
    harness.StepFrames(2);
    EXPECT_FALSE(CameraFollow2D::isLargeSize);
    EXPECT_FALSE(Shown("MapFog"));
}

TEST_F(HudTest, TheMinimapFollowsItsOptionAndItsTap) {
    EnterBattle();
    struct Case {
        int option;
        bool shown;
        float side;
    };
    // The large size comes last on purpose: the tap after the loop starts from it. The hidden
    // case's side is never compared.
    for (const Case& c : {Case{GameOptions::kMinimapHidden, false, 0.0f},
                          Case{GameOptions::kMinimapSmall, true, Minimap::kSmallSide},
                          Case{GameOptions::kMinimapLarge, true, Minimap::kLargeSide}}) {
        SCOPED_TRACE(c.option);
        SetOption([&](GameOptions& o) { o.minimap = c.option; });
        harness.StepFrames(1);
        EXPECT_EQ(Shown("MinimapButton"), c.shown);
        if (c.shown) {
            EXPECT_EQ(Find("MinimapButton")->GetComponent<ui::RectTransform>()->sizeDelta.x, c.side);
        }
    }
    ASSERT_TRUE(Click("MinimapButton"));  // enlarged back to small, and kept
    harness.StepFrames(1);
    EXPECT_EQ(GameOptions::Current().minimap, GameOptions::kMinimapSmall);
    // The tap must reach the saved value as well as the live option, or the choice would be lost
    // with the session.
    EXPECT_EQ(GameGPS::Get(keys::hudMinimap), GameOptions::kMinimapSmall);
    EXPECT_EQ(Find("MinimapButton")->GetComponent<ui::RectTransform>()->sizeDelta.x, Minimap::kSmallSide);
}

TEST_F(HudTest, TooltipsNameTheBoundKeyOnHover) {
    // The hub's bag (past the hub's tour), then the battle's potion before and after its key is bound anew.
    harness.StepSeconds(1.5);
    // The hub's tour has to be out of the way before its buttons are hovered.
    ASSERT_TRUE(Click("TutorialSkip"));
    harness.StepFrames(2);
    Hover(CentreOf("Bag"));
    ASSERT_TRUE(Shown("TooltipBox"));
    // Only the key's part is looked for, so the wording of the bag's tooltip may change without
    // breaking this.
    EXPECT_NE(TextOf("TooltipText").find("[I]"), std::string::npos) << TextOf("TooltipText");
    // A touch has no hover: a finger held on the button a moment shows it.
    Hover({1.0f, 1.0f});
    ASSERT_FALSE(Shown("TooltipBox"));
    Input::PressPointer(CentreOf("Stats"));
    harness.StepSeconds(TooltipLayer::kHoldSeconds * 0.5f);
    EXPECT_FALSE(Shown("TooltipBox")) << "not at once: a tap stays a tap";
    // Together with the half before it, the finger has now been down for one and a half times the
    // hold time, well past the limit.
    harness.StepSeconds(TooltipLayer::kHoldSeconds);
    EXPECT_TRUE(Shown("TooltipBox"));
    EXPECT_EQ(TextOf("TooltipText"), "The hero's stats");
    Input::ReleasePointer({1.0f, 1.0f});  // slid off the button: nothing opens
    Hover({1.0f, 1.0f});

    EnterBattle();
    Hover(CentreOf("PotionButton"));
    ASSERT_TRUE(Shown("TooltipBox"));
    EXPECT_EQ(TextOf("TooltipText"), "Drink a potion  [Q]");
    // Binding the key while the battle runs shows that the tooltip reads the current binding and
    // does not keep the text from its first showing.
    input::Actions::BindKey(input::Action::Potion, input::Key::Tab);
    Hover({1.0f, 1.0f});
    EXPECT_FALSE(Shown("TooltipBox")) << "off the button it goes";
    Hover(CentreOf("PotionButton"));
    EXPECT_EQ(TextOf("TooltipText"),
              "Drink a potion  [" + std::string(input::KeyName(input::Key::Tab)) + "]");

    // Once the pad was used last, the tooltip names its button instead.
    input::Actions::SetLastDevice(input::Device::Gamepad);
    // The pointer has not moved since the last hover, so the open tooltip must change its text in
    // place within one frame.
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("TooltipText"),
              "Drink a potion  [" + input::Actions::Prompt(input::Action::Potion) + "]");
    // Ties the prompt itself to the pad button's label. The check above would also pass if the
    // prompt still named a key.
    EXPECT_EQ(input::Actions::Prompt(input::Action::Potion),
              std::string(input::PadButtonLabel(input::Actions::PadFor(input::Action::Potion))));
    input::Actions::SetLastDevice(input::Device::Keyboard);

    SetOption([](GameOptions& o) { o.tooltips = false; });
    // The pointer leaves and comes back with the switch off, so this tries a fresh hover and not
    // just a box that was already open.
    Hover({1.0f, 1.0f});
    Hover(CentreOf("PotionButton"));
    EXPECT_FALSE(Shown("TooltipBox"));
}

// The pad's focus frame stands in for the pointer: the framed button's
// tooltip shows after the same rest, and goes when a pointer takes over.
TEST_F(HudTest, TheButtonUnderTheFocusFrameShowsItsTooltip) {
    harness.StepSeconds(1.5);
    ASSERT_TRUE(Click("TutorialSkip"));
    harness.StepFrames(2);
    // One frame down and one frame up make each call a separate press, so the same direction can
    // be given twice in a row.
    auto pad = [&](input::PadButton button) {
        input::Gamepad::PressButton(button);
        harness.StepFrames(1);
        input::Gamepad::ReleaseButton(button);
        harness.StepFrames(1);
    };
    pad(input::PadButton::DpadDown);  // brings the frame up
    // Right and down alternate, starting with right, so the frame moves across the screen
    // diagonally. It stops at the first button with a tooltip, or gives up after 20 presses and
    // leaves the assertion below to fail.
    for (int i = 0; i < 20 && !TooltipLayer::UnderFocus(); ++i)
        pad(i % 2 == 0 ? input::PadButton::DpadRight : input::PadButton::DpadDown);
    const Tooltip* framed = TooltipLayer::UnderFocus();
    ASSERT_NE(framed, nullptr) << "no button with a tooltip reached";
    EXPECT_FALSE(Shown("TooltipBox")) << "not at once: the frame may be passing by";
    // The extra tenth of a second keeps the check from landing exactly on the moment the tooltip
    // is due.
    harness.StepSeconds(TooltipLayer::kHoverSeconds + 0.1f);
    ASSERT_TRUE(Shown("TooltipBox"));
    EXPECT_EQ(TextOf("TooltipText"), framed->Line());

    SetOption([](GameOptions& o) { o.tooltips = false; });
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("TooltipBox")) << "switched off";
    SetOption([](GameOptions& o) { o.tooltips = true; });
    // The frame has stayed on the same button, but switching the tooltips on again still calls for
    // the full rest before the box is expected.
    harness.StepSeconds(TooltipLayer::kHoverSeconds + 0.1f);
    ASSERT_TRUE(Shown("TooltipBox"));
    // A press of the pointer hides the frame, and the tooltip with it.
    Input::PressPointer({1.0f, 1.0f});
    harness.StepFrames(2);
    Input::ReleasePointer({1.0f, 1.0f});
    harness.StepFrames(1);
    EXPECT_EQ(TooltipLayer::UnderFocus(), nullptr);
    EXPECT_FALSE(Shown("TooltipBox"));
}

TEST_F(HudTest, ANoticeShowsThenFadesAndTheLineCanBeSwitchedOff) {
    EnterBattle();
    Notices::Post("Game saved");
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("MessageLine"));
    EXPECT_EQ(TextOf("MessageLine"), "Game saved");
    // Lands halfway through the fade: the line is still shown, but its alpha must already be below
    // one.
    harness.StepSeconds(MessageLine::kShowSeconds + MessageLine::kFadeSeconds * 0.5f);
    ASSERT_TRUE(Shown("MessageLine"));
    const ui::Text* line = ui::FindText("MessageLine");
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->color.a, 1.0f) << "fading";
    // Another full fade time brings the total to half a fade beyond the end, so the line must be
    // gone.
    harness.StepSeconds(MessageLine::kFadeSeconds);
    EXPECT_FALSE(Shown("MessageLine"));

    SetOption([](GameOptions& o) { o.messageLine = false; });
    // Posted after the switch is off, so this notice has to be held back from the start rather
    // than faded out.
    Notices::Post("Item received: Sword");
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("MessageLine"));
}

TEST_F(HudTest, TheHudPageSwitchesEachPieceAndTheThreshold) {
    harness.StepSeconds(1.5);  // the hub settled, its tour begun
    ASSERT_TRUE(Click("SettingsButton"));
    harness.StepFrames(2);
    ASSERT_TRUE(Click("HudTab"));
    harness.StepFrames(2);
    struct Case {
        const char* button;
        // A pointer to a member lets one loop read a different option for each button.
        bool GameOptions::*field;
    };
    const Case cases[] = {{"HudHeroHealth", &GameOptions::heroHealth},
                          {"HudEnemyHealth", &GameOptions::enemyHealth},
                          {"HudLowHealth", &GameOptions::lowHealthWarning},
                          {"HudTooltips", &GameOptions::tooltips},
                          {"HudMessageLine", &GameOptions::messageLine}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Shown(c.button));
        EXPECT_EQ(TextOf(std::string(c.button) + "Value"), "On");
        ASSERT_TRUE(Click(c.button));
        harness.StepFrames(1);
        // Checks the option itself as well as the label beside the button, so a page that only
        // changes its own text would fail.
        EXPECT_FALSE(GameOptions::Current().*c.field);
        EXPECT_EQ(TextOf(std::string(c.button) + "Value"), "Off");
        EXPECT_EQ(Notices::Latest(), "Settings changed");
    }
    // The button steps through the sizes in a circle: from small, the first press gives large and
    // the second hidden.
    ASSERT_TRUE(Click("HudMinimap"));
    harness.StepFrames(1);
    EXPECT_EQ(GameOptions::Current().minimap, GameOptions::kMinimapLarge);
    EXPECT_EQ(TextOf("HudMinimapValue"), "Large");
    ASSERT_TRUE(Click("HudMinimap"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("HudMinimapValue"), "Hidden");

    EXPECT_EQ(TextOf("HudThresholdValue"), "30%");
    ASSERT_TRUE(Click("HudThresholdUp"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("HudThresholdValue"), "35%");
    // Each press takes off five points, so five of them bring 35% down to 10%. The other 15 press
    // against the lower limit and must change nothing.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Click("HudThresholdDown"));
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(GameOptions::Current().lowHealthThreshold, GameOptions::kMinLowHealth);
    EXPECT_EQ(TextOf("HudThresholdValue"), "10%");
}

}  // namespace
