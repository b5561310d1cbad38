// The SDL back end in a real window, run under Xvfb (xvfb-run). Without a
// display every case skips: the offscreen cases cover the drawing itself.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "platform/render/render_system.h"
#include "platform/render/sdl_renderer.h"
#include "showcase_scene.h"
#include "testing/harness.h"

namespace {

using rendertest::Picture;
using rendertest::ShowcaseLayout;

/// Polls of the event queue while waiting for the X server to answer a resize.
constexpr int kMostPolls = 400;

std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        render::RenderSystem::ResetClassState();
        render::RendererOptions options;
        options.width = ShowcaseLayout::kWidth;
        options.height = ShowcaseLayout::kHeight;
        options.title = "Delve window test";
        std::string error;
        auto made = render::CreateRenderer("sdl", options, &error);
        if (!made) GTEST_SKIP() << "no window could be opened: " << error;
        window.reset(static_cast<render::SdlRenderer*>(made.release()));
        render::RenderSystem::SetRenderer(window.get());
        render::RenderSystem::Install();
        rendertest::BuildShowcase();
    }
    void TearDown() override { render::RenderSystem::ResetClassState(); }

    /// Renders the showcase offscreen, as a reference picture.
    Picture RenderOffscreen() {
        render::RendererOptions options;
        options.offscreen = true;
        options.width = ShowcaseLayout::kWidth;
        options.height = ShowcaseLayout::kHeight;
        auto offscreen = render::SdlRenderer::Create(options);
        EXPECT_TRUE(offscreen);
        if (!offscreen) return {};
        offscreen->Present(render::RenderSystem::lastFrame());
        std::string path = TempPng("delve-reference");
        EXPECT_TRUE(offscreen->SaveScreenshot(path));
        Picture picture = rendertest::LoadPicture(path);
        std::filesystem::remove(path);
        return picture;
    }

    delvetest::Harness harness;
    std::unique_ptr<render::SdlRenderer> window;
};

TEST_F(WindowTest, TheShowcaseInAWindowIsAFullPictureLikeTheOffscreenOne) {
    ASSERT_TRUE(window->windowed());
    harness.StepFrames(3);
    const char* keep = std::getenv("DELVE_RENDER_SHOT");  // set it to look at the picture
    std::string path = keep ? std::string(keep) : TempPng("delve-window");
    ASSERT_TRUE(window->SaveScreenshot(path));
    Picture picture = rendertest::LoadPicture(path);
    if (!keep) std::filesystem::remove(path);
    ASSERT_EQ(picture.width, ShowcaseLayout::kWidth);
    ASSERT_EQ(picture.height, ShowcaseLayout::kHeight);
    EXPECT_GT(picture.DistinctColours(), 400);
    EXPECT_GT(picture.CountNear(ShowcaseLayout::kTitle, ShowcaseLayout::kTitleColor, 40), 400);

    // Both back ends place everything alike; only the edges of turned pictures
    // and of glyphs may round differently.
    Picture reference = RenderOffscreen();
    ASSERT_EQ(reference.rgb.size(), picture.rgb.size());
    int alike = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Picture::Rgb a = picture.At(x, y), b = reference.At(x, y);
            if (std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24) ++alike;
        }
    }
    EXPECT_GT(alike, picture.width * picture.height * 97 / 100);
}

TEST_F(WindowTest, ResizingTheWindowChangesTheScreenSizeAndTheView) {
    harness.StepFrames(1);
    SDL_SetWindowSize(window->window(), 800, 600);
    bool heard = false;
    for (int i = 0; i < kMostPolls && !heard; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) heard = window->HandleEvent(event) || heard;
        if (!heard) SDL_Delay(5);
    }
    EXPECT_TRUE(heard);
    harness.StepFrames(1);
    EXPECT_EQ(window->screenWidth(), 800);
    EXPECT_EQ(window->screenHeight(), 600);
    EXPECT_EQ(render::RenderSystem::lastFrame().view.screenWidth, 800);
    EXPECT_EQ(render::RenderSystem::lastFrame().view.pixelsPerUnit(), 600 / 12.0f);
}

// A still screen is not drawn again; a change, an uncovered window or a new
// size is. The showcase has no animation, so its frames are alike.
TEST_F(WindowTest, AStillScreenIsDrawnOnceUntilItChangesOrTheWindowIsUncovered) {
    harness.StepFrames(1);
    ASSERT_EQ(window->framesDrawn(), 1u);
    harness.StepFrames(4);
    EXPECT_EQ(window->framesDrawn(), 1u);
    EXPECT_EQ(window->framesUnchanged(), 4u);

    // A label that changes is a new picture, once.
    auto label = render::RenderSystem::AddSubmitter(100, [](render::DrawList& frame) {
        auto& text =
            std::get<render::ScreenText>(frame.screen.emplace_back(std::in_place_type<render::ScreenText>));
        text.text = "still here";
    });
    harness.StepFrames(3);
    EXPECT_EQ(window->framesDrawn(), 2u);
    render::RenderSystem::RemoveSubmitter(label);
    harness.StepFrames(1);
    EXPECT_EQ(window->framesDrawn(), 3u);

    // The window was covered and shows itself again: its picture may be gone.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window->window());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_TRUE(window->HandleEvent(exposed));
    harness.StepFrames(2);
    EXPECT_EQ(window->framesDrawn(), 4u);

    // The screenshot of a frame left out is still the picture on screen.
    std::string path = TempPng("delve-still");
    ASSERT_TRUE(window->SaveScreenshot(path));
    Picture picture = rendertest::LoadPicture(path);
    std::filesystem::remove(path);
    EXPECT_GT(picture.CountNear(ShowcaseLayout::kTitle, ShowcaseLayout::kTitleColor, 40), 400);
}

}  // namespace
