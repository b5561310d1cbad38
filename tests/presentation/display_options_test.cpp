// The player's display options, through the Display page and the screens
// they change: the interface and text size on the canvases and labels, the
// rarity marks and the colour-blind palette on icons and labels, floating
// numbers and screen flashes switched off in a battle, the frame-rate cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "combat/hits.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/art/rarity_palette.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "presentation/display_options.h"
#include "scenes/combat_templates.h"
#include "scenes/hud_widgets.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

class DisplayOptionsTest : public ::testing::Test {
protected:
    DisplayOptionsTest() {
        harness.RegisterHudScenes();
        GameGPS::Set(keys::isOverTut, true);
        GameGPS::Set(keys::isOverTutBattle, true);
    }

    void OpenDisplayPage() {
        harness.screen().Resize(1920, 1080);
        harness.LoadScene("Hub");
        harness.StepFrames(1);
        ASSERT_TRUE(delvetest::Click("SettingsButton"));
        ASSERT_TRUE(delvetest::Click("DisplayTab"));
        harness.StepFrames(1);
    }

    static float ScaleOf(const char* canvas) {
        const engine::SceneObject* object = engine::SceneObject::Find(canvas);
        return object ? object->GetComponent<ui::Canvas>()->scaleFactor() : -1.0f;
    }

    delvetest::GameHarness harness;
};

TEST_F(DisplayOptionsTest, ThePageAppliesStoresAndShowsEveryChoice) {
    OpenDisplayPage();
    struct Tap {
        const char* button;
        const char* label;  // the label showing the choice
        const char* shows;
    };
    const Tap taps[] = {
        {"UiScaleUp", "UiScaleValue", "110%"},
        {"UiScaleDown", "UiScaleValue", "100%"},
        {"UiScaleDown", "UiScaleValue", "90%"},
        {"TextScaleUp", "TextScaleValue", "115%"},
        {"ColorBlindToggle", "ColorBlindToggleText", "On"},
        {"FloatingNumbersToggle", "FloatingNumbersToggleText", "Off"},
        {"ScreenFlashesToggle", "ScreenFlashesToggleText", "Off"},
        {"FrameCap30", nullptr, nullptr},
        {"FrameCapDisplay", nullptr, nullptr},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.button);
        ASSERT_TRUE(delvetest::Click(tap.button));
        harness.StepFrames(1);
        if (tap.label) EXPECT_EQ(delvetest::TextOf(tap.label), tap.shows);
    }
    GameOptions expected;
    expected.uiScale = 0.9f;
    expected.textScale = 1.15f;
    expected.colorBlindPalette = true;
    expected.floatingNumbers = false;
    expected.screenFlashes = false;
    expected.frameCap = GameOptions::kDisplayRate;
    EXPECT_EQ(GameOptions::Current(), expected);
    // Stored with the save: a fresh start reads the same choices back.
    EXPECT_FLOAT_EQ(GameGPS::Get(keys::uiScale), 0.9f);
    EXPECT_FALSE(GameGPS::Get(keys::floatingNumbers));
    GameOptions::ResetClassState();
    EXPECT_EQ(GameOptions::Current(), expected);
    // The steppers stop at their ends.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(delvetest::Click("UiScaleUp"));
    EXPECT_FLOAT_EQ(GameOptions::Current().uiScale, GameOptions::kMaxUiScale);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(delvetest::Click("TextScaleDown"));
    EXPECT_FLOAT_EQ(GameOptions::Current().textScale, GameOptions::kMinTextScale);
}

TEST_F(DisplayOptionsTest, TheInterfaceScaleGrowsTheScreensAsFarAsTheyFit) {
    OpenDisplayPage();
    EXPECT_FLOAT_EQ(ScaleOf("HubCanvas"), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf("SettingsCanvas"), 1.0f);
    struct Case {
        float uiScale;
        float hud;    // the hub's HUD, pixels per canvas unit on 1920x1080
        float panel;  // the settings panel
    };
    const Case cases[] = {
        {0.75f, 0.75f, 0.75f},
        {1.25f, 1.25f, 1080.0f / ui::Canvas::kSmallestCanvasHeight},  // the panel stops where it fits
        {1.5f, 1.5f, 1080.0f / ui::Canvas::kSmallestCanvasHeight},
        {2.0f, 1.5f, 1080.0f / ui::Canvas::kSmallestCanvasHeight},  // the HUD too, at 1280x720 units
        {1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiScale);
        GameOptions options = GameOptions::Current();
        options.uiScale = c.uiScale;
        GameOptions::Apply(options);
        harness.StepFrames(1);  // live: the open screens change at once
        EXPECT_NEAR(ScaleOf("HubCanvas"), c.hud, 1e-4f);
        EXPECT_NEAR(ScaleOf("SettingsCanvas"), c.panel, 1e-4f);
    }
}

TEST_F(DisplayOptionsTest, TheTextSizeGrowsLabelsAsFarAsTheirBoxesHoldThem) {
    harness.RegisterScene("Labels", [] {
        ui::Canvas& canvas = hud::MakeCanvas("LabelCanvas", 0);
        hud::Label(canvas.transform(), "Roomy", "Gold", 40.0f,
                   {hud::kCenter, {0.0f, 200.0f}, {600.0f, 200.0f}});
        hud::Label(canvas.transform(), "Tight", "A line that fills its box", 40.0f,
                   {hud::kCenter, {0.0f, -200.0f}, {10.0f, 60.0f}});
    });
    harness.screen().Resize(1920, 1080);
    harness.LoadScene("Labels");
    auto* tight = engine::SceneObject::Find("Tight")->GetComponent<ui::Text>();
    // The tight box is exactly as wide as its text at the designed size.
    ui::RectTransform::Of(tight->object()).sizeDelta.x = tight->preferredWidth();
    const auto drawn = [this](const char* name) {
        harness.StepFrames(1);
        return engine::SceneObject::Find(name)->GetComponent<ui::Text>()->drawnPixelSize();
    };
    struct Case {
        float textScale;
        float roomy;  // pixels drawn
        float tight;
    };
    const Case cases[] = {{1.0f, 40.0f, 40.0f}, {1.6f, 64.0f, 40.0f}, {0.8f, 32.0f, 32.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textScale);
        GameOptions options = GameOptions::Current();
        options.textScale = c.textScale;
        GameOptions::Apply(options);
        EXPECT_NEAR(drawn("Roomy"), c.roomy, 0.01f);
        EXPECT_NEAR(drawn("Tight"), c.tight, 0.01f);
    }
}

// Each rarity's mark (the corner of its icons) is the same on every icon of
// that rarity and differs from every other rarity's, in both palettes; the
// colour-blind palette shows its own copy of each icon and background, and
// turns the rarity colours of every label.
TEST_F(DisplayOptionsTest, RaritiesCarryTheirMarkAndTheColourBlindPaletteSwapsTheirColours) {
    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    // The mark's plate inside its rim, icon pixels from the lower-right corner.
    constexpr int kPlateWidth = 10, kPlateHeight = 14, kRimGap = 2;
    const auto corner = [](const art::Sprite& s) {
        std::vector<std::uint32_t> pixels;  // packed RGBA, so corners compare and sort
        for (int y = s.pixels.height - kRimGap - kPlateHeight; y < s.pixels.height - kRimGap; ++y)
            for (int x = s.pixels.width - kRimGap - kPlateWidth; x < s.pixels.width - kRimGap; ++x) {
                const art::Rgba c = s.pixels.Get(x, y);
                pixels.push_back(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 |
                                 std::uint32_t{c.b} << 8 | c.a);
            }
        return pixels;
    };
    for (bool colorBlind : {false, true}) {
        std::vector<std::vector<std::uint32_t>> marks;
        for (int r = 0; r < k::kRarities; ++r) {
            std::set<std::vector<std::uint32_t>> seen;
            for (int slot = 0; slot < k::kItemSlots; ++slot)
                for (int v = 0; v < k::kItemVariants; ++v) {
                    std::string key = k::Item(static_cast<k::ItemSlot>(slot), r, v);
                    const art::Sprite* icon = art.Find(colorBlind ? k::ColorBlind(key) : key);
                    ASSERT_NE(icon, nullptr) << key;
                    seen.insert(corner(*icon));
                }
            EXPECT_EQ(seen.size(), 1u) << "rarity " << r << " wears one mark";
            marks.push_back(*seen.begin());
        }
        for (std::size_t a = 0; a < marks.size(); ++a)
            for (std::size_t b = a + 1; b < marks.size(); ++b) EXPECT_NE(marks[a], marks[b]) << a << " " << b;
    }

    const std::string icon = k::Item(k::ItemSlot::Sword, 2, 1);
    const auto rareColor = [] {
        return ui::ParseRichText("<color=#4796FF>Rare</color>", engine::Color::white()).front().color;
    };
    const engine::Color usualRare = rareColor();
    GameOptions options = GameOptions::Current();
    options.colorBlindPalette = true;
    GameOptions::Apply(options);
    EXPECT_EQ(ui::Image::Swapped(art.Find(icon)), art.Find(k::ColorBlind(icon)));
    EXPECT_EQ(ui::Image::Swapped(art.Find(k::ItemBackground(3))),
              art.Find(k::ColorBlind(k::ItemBackground(3))));
    const art::Rgba sky = art::RarityTagColor(1, true);
    EXPECT_NEAR(rareColor().b, sky.b / 255.0f, 0.01f);
    EXPECT_NEAR(rareColor().r, sky.r / 255.0f, 0.01f);
    // A widget painted in a rarity's colour (a craft frame, written as fractions) turns with it.
    ui::Visual& frame = engine::SceneObject::Create("Frame").AddComponent<ui::Image>();
    frame.color = {0.97f, 0.28f, 1.0f, 1.0f};  // epic
    const art::Rgba vermilion = art::RarityTagColor(2, true);
    EXPECT_NEAR(frame.drawnColor().g, vermilion.g / 255.0f, 0.01f);
    // Colours that are no rarity's stay as they are.
    EXPECT_EQ(ui::ParseRichText("<color=#4CDFFF>5 s</color>", engine::Color::white()).front().color,
              *ui::ColorFromName("#4CDFFF"));

    options.colorBlindPalette = false;
    GameOptions::Apply(options);
    EXPECT_EQ(ui::Image::Swapped(art.Find(icon)), art.Find(icon));
    EXPECT_EQ(rareColor(), usualRare);
    EXPECT_EQ(frame.drawnColor(), frame.color);
}

TEST_F(DisplayOptionsTest, FloatingNumbersAndFlashesFollowTheirSwitches) {
    RegisterGameTemplates();
    harness.LoadScene("SampleScene");
    harness.StepFrames(1);
    const auto flashAlpha = [] {
        engine::Ref<engine::SceneObject> flash = engine::CreateFrom(EnemySpellPath(4));
        return flash->GetComponent<render::SpriteView>()->color.a;
    };
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        GameOptions options = GameOptions::Current();
        options.floatingNumbers = on;
        options.screenFlashes = on;
        GameOptions::Apply(options);
        harness.StepSeconds(2.0);  // the last round's texts have risen and gone
        ASSERT_EQ(Hits::ActiveCount(), 0);
        Hits::AddHit({}, "-12", engine::Color::white(), 1.0f, "");     // damage
        Hits::AddHit({}, "STUN!", engine::Color::white(), 1.0f, "");   // a combat word
        Hits::AddHit({}, "+5", engine::Color::white(), 1.0f, "coin");  // what the hero got
        Hits::AddHit({}, "Rare Helmet", engine::Color::white(), 1.0f, "Helmet");
        EXPECT_EQ(Hits::ActiveCount(), on ? 4 : 2);
        if (on)
            EXPECT_FLOAT_EQ(flashAlpha(), 1.0f);
        else
            EXPECT_LT(flashAlpha(), 0.5f);
    }
}

TEST(FrameRateTarget, TheCapStandsInForTheGamesRateAndTheIdleHubDropsBelowIt) {
    constexpr int kIdle = 15;
    struct Case {
        int cap;
        int display;  // the display's rate, 0 unknown
        bool idle;
        int target;
    };
    const Case cases[] = {
        {30, 144, false, 30},
        {60, 144, false, 60},
        {GameOptions::kDisplayRate, 144, false, 144},
        {GameOptions::kDisplayRate, 0, false, -1},  // unknown: the display's sync alone
        {30, 60, true, kIdle},
        {GameOptions::kDisplayRate, 0, true, kIdle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(display::FrameRateTarget(c.cap, c.display, c.idle, kIdle), c.target)
            << c.cap << " " << c.display << " " << c.idle;
}

}  // namespace
