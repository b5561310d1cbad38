// The top of the battle screen over any floor: the "Level N" caption reads on
// the pale sandstone and ice as well as on the dark crypt, and the progress bar
// under it does not hide the goblin walking behind it.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "flow/game_manager.h"
#include "platform/art/sprite.h"
#include "platform/engine/scene_object.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "testing/game_harness.h"

namespace {

constexpr float kDarkest = 0.3f;      // luminance a plate under light text may have at most
constexpr float kSolidEnough = 0.5f;  // alpha a plate needs to quiet the floor under the text
constexpr float kSeeThrough = 0.85f;  // alpha the bar's pictures may have at most

float Luminance(float r, float g, float b) {
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
}

/// The colour at the middle of a sprite: what a stretched or sliced picture
/// lays under text centred on it. White for a plain rectangle.
engine::Color MiddleOf(const art::Sprite* sprite) {
    if (!sprite) return engine::Color::white();
    const art::Rgba c = sprite->pixels.Get(sprite->pixels.width / 2, sprite->pixels.height / 2);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

class BattleHudTest : public ::testing::Test {
protected:
    BattleHudTest() { harness.RegisterHudScenes(); }
    void LoadBattle() {
        harness.LoadScene("SampleScene");
        harness.StepFrames(1);
    }
    delvetest::GameHarness harness;
};

TEST_F(BattleHudTest, TheLevelCaptionSitsOnADarkPlate) {
    for (bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "level");
        GameManager::arena = arena;
        GameManager::lvlGeneral = 37;
        GameManager::curLvlArena = 12;
        LoadBattle();
        const ui::Text* caption = ui::FindText("LevelCaption");
        ASSERT_NE(caption, nullptr);

        // The caption as drawn, and what was drawn under it before.
        const auto& items = render::RenderSystem::lastFrame().screen;
        std::size_t at = items.size();
        engine::Rect letters;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* run = std::get_if<render::ScreenText>(&items[i]);
            if (!run || run->text != caption->text) continue;
            const auto& fonts = harness.screen().fonts();
            letters = {run->position.x, run->position.y, fonts.MeasureWidth(run->text, run->size, run->bold),
                       fonts.LineHeight(run->size)};
            at = i;
            break;
        }
        ASSERT_LT(at, items.size()) << "the caption is not drawn";
        bool backed = false;
        for (std::size_t i = 0; i < at && !backed; ++i) {
            const auto* quad = std::get_if<render::ScreenQuad>(&items[i]);
            if (!quad || !Contains(quad->rect, letters)) continue;
            const engine::Color under = MiddleOf(quad->sprite);
            const float alpha = quad->color.a * under.a;
            const float light =
                Luminance(quad->color.r * under.r, quad->color.g * under.g, quad->color.b * under.b);
            backed = alpha >= kSolidEnough && light <= kDarkest;
        }
        EXPECT_TRUE(backed) << "\"" << caption->text << "\" has nothing dark under its letters";
    }
}

TEST_F(BattleHudTest, TheProgressBarLetsTheBattleShowThrough) {
    LoadBattle();
    engine::SceneObject* progress = engine::SceneObject::Find("LevelProgress");
    ASSERT_NE(progress, nullptr);
    std::vector<ui::Image*> pictures = progress->GetComponentsInChildren<ui::Image>();
    ASSERT_FALSE(pictures.empty());
    for (const ui::Image* picture : pictures) {
        EXPECT_LE(picture->drawnColor().a, kSeeThrough)
            << picture->object().name << " hides what is under it";
    }
}

}  // namespace
