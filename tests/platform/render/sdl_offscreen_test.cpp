// The SDL back end drawing into memory with the software renderer: no display
// needed, so these run everywhere. They read the picture back and check where
// pixels landed, exactly where exactness is the point (pivots, whole-pixel
// edges, fills, nine-slice borders) and loosely where fonts decide.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/engine/log.h"
#include "platform/render/sdl_fonts.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sdl_text_cache.h"
#include "render_test_support.h"
#include "showcase_scene.h"

namespace {

using render::DrawList;
using render::ScreenQuad;
using render::ScreenText;
using render::WorldSprite;
using rendertest::Picture;

// Feeds hand-built draw lists to the SDL renderer and judges the resulting pixels. The usual path
// is Offscreen, EmptyFrame, a few items pushed into the list, Present, then ReadBack, which has to
// come after Present because it copies what was last drawn. Most tests bypass the scene and the
// render system; the showcase alone runs through both. Black is the background in most frames, so
// a pixel that is not exactly black counts as drawn. The rest covers text metrics, caches,
// screenshots, choosing a renderer and its failures.
const engine::Color kBackground{0, 0, 0, 1};

// Overrides the size and the offscreen flag in its own copy of the options and leaves the rest,
// such as the font path, to the caller. A failure is reported here but still returns null, so
// callers assert on the result before using it.
std::unique_ptr<render::SdlRenderer> Offscreen(int width, int height, render::RendererOptions options = {}) {
    options.offscreen = true;
    options.width = width;
    options.height = height;
    std::string error;
    auto renderer = render::SdlRenderer::Create(options, &error);
    EXPECT_NE(renderer, nullptr) << error;
    return renderer;
}

Picture ReadBack(render::SdlRenderer& renderer) {
    Picture picture;
    picture.width = renderer.screenWidth();
    picture.height = renderer.screenHeight();
    // Three bytes to a pixel and no padding between rows, matching the pitch of width * 3 passed
    // below. The cast comes first so that the product is computed as size_t.
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    // A null rectangle means the whole target, and SDL returns 0 on success.
    EXPECT_EQ(SDL_RenderReadPixels(renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGB24, picture.rgb.data(),
                                   picture.width * 3),
              0)
        << SDL_GetError();
    return picture;
}

/// A frame with a view centred on the origin, 5 units up and down.
DrawList EmptyFrame(int width, int height) {
    DrawList frame;
    frame.view.screenWidth = width;
    frame.view.screenHeight = height;
    // Nothing else fills in the view here, so its size has to match the renderer's. At 180 pixels
    // tall, 10 units of height make 18 pixels to a unit.
    frame.view.orthographicSize = 5.0f;
    frame.view.background = kBackground;
    return frame;
}

// Compares channel by channel; the default tolerance of 0 demands the exact colour.
bool Is(Picture::Rgb p, int r, int g, int b, int tolerance = 0) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// The process id keeps test processes running side by side from writing to the same file.
std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

// The pivot is the bottom-left corner, unlike the centred squares below, so mirroring moves this
// one to the other side of its position.
const art::Sprite kRed = rendertest::SolidSprite("test/red", {255, 0, 0, 255}, 32, 0.0f, 0.0f);
const art::Sprite kCentred = rendertest::SolidSprite("test/centred", {0, 255, 0, 255});
const art::Sprite kBlue = rendertest::SolidSprite("test/blue", {0, 0, 255, 255});
const art::Sprite kWhite = rendertest::SolidSprite("test/white", {255, 255, 255, 255});
// 64 x 16 pixels make 2 units by half a unit, held at the middle of the left end.
const art::Sprite kBar = art::WorldSprite("test/bar", art::Pixmap(64, 16, {255, 255, 0, 255}), 0.0f, 0.5f);

TEST(SdlOffscreenTest, WorldSpritesLandOnWholePixelsAroundTheirPivot) {
    // 180 px tall, 5 units each way: 18 px to a unit; the origin is at (160, 90).
    auto renderer = Offscreen(320, 180);
    ASSERT_TRUE(renderer);
    struct Case {
        const char* what;
        const art::Sprite* sprite;
        engine::Vector2 at;
        float rotation, scale;
        bool flipX;
        SDL_Rect expected;  // the pixels it covers
        int slack;          // pixels of doubt at the edges (turned copies)
    };
    // A unit is 18 pixels and y grows upwards in the world. From its corner pivot the red square
    // covers 160 to 178 across and 72 to 90 down; mirrored it starts at 142. The green one at (1,
    // 1) is centred on (178, 72), so it starts 9 pixels before that, at (169, 63). Doubled at (-2,
    // -1) it is centred on (124, 108) and 36 wide, hence (106, 90). The upright bar rises 36
    // pixels from y 90, and is 9 wide around x 160.
    const Case cases[] = {
        {"pivot bottom-left", &kRed, {0, 0}, 0, 1, false, {160, 72, 18, 18}, 0},
        {"pivot centred", &kCentred, {1, 1}, 0, 1, false, {169, 63, 18, 18}, 0},
        {"mirrored about its pivot", &kRed, {0, 0}, 0, 1, true, {142, 72, 18, 18}, 0},
        {"scaled up from its centre", &kCentred, {-2, -1}, 0, 2, false, {106, 90, 36, 36}, 0},
        {"turned a quarter counter-clockwise about its pivot",
         &kBar,
         {0, 0},
         90,
         1,
         false,
         {155, 54, 9, 36},
         1},
    };
    for (const Case& c : cases) {
        DrawList frame = EmptyFrame(320, 180);
        WorldSprite item;
        item.sprite = c.sprite;
        item.position = {c.at.x, c.at.y, 0};
        item.rotation = c.rotation;
        item.scale = {c.scale, c.scale};
        item.flipX = c.flipX;
        frame.world.push_back(item);
        renderer->Present(frame);
        Picture picture = ReadBack(*renderer);
        const SDL_Rect& e = c.expected;
        // Bad pixels are counted and reported once; a check on each of the 57,600 pixels would
        // flood the log.
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The inner area shrinks by the slack and the outer one grows by it. Pixels in the
                // band between belong to neither and are not judged; with a slack of 0 there is no
                // such band.
                bool inside = x >= e.x + c.slack && x < e.x + e.w - c.slack && y >= e.y + c.slack &&
                              y < e.y + e.h - c.slack;
                bool outside = x < e.x - c.slack || x >= e.x + e.w + c.slack || y < e.y - c.slack ||
                               y >= e.y + e.h + c.slack;
                bool lit = !Is(picture.At(x, y), 0, 0, 0);
                if ((inside && !lit) || (outside && lit)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST(SdlOffscreenTest, NeighbouringTilesAtFractionalPositionsShareTheirEdgeExactly) {
    auto renderer = Offscreen(320, 180);
    ASSERT_TRUE(renderer);
    DrawList frame = EmptyFrame(320, 180);
    // The shared edge falls at world x 0.8, screen x 174.4: one tile ends and the other begins at 174.
    for (auto [sprite, x] : {std::pair{&kCentred, 0.3f}, std::pair{&kBlue, 1.3f}}) {
        WorldSprite item;
        item.sprite = sprite;
        item.position = {x, 0.0f, 0};
        frame.world.push_back(item);
    }
    // The green tile spans x -0.2 to 0.8 and the blue one 0.8 to 1.8. Both must round 160 + 0.8 *
    // 18 = 174.4 the same way, or a gap or an overlap would appear between them.
    renderer->Present(frame);
    Picture picture = ReadBack(*renderer);
    // The tiles cover rows 81 to 98; the probe leaves out the first and the last.
    for (int y = 82; y < 98; ++y) {
        // Zero tolerance on both columns also rules out a blended seam.
        EXPECT_TRUE(Is(picture.At(173, y), 0, 255, 0)) << y;
        EXPECT_TRUE(Is(picture.At(174, y), 0, 0, 255)) << y;
    }
}

// What an opaque picture over the whole screen hides is left out, and the
// picture is the same; a see-through one, or one short of an edge, hides nothing.
TEST(SdlOffscreenTest, AnOpaqueFullScreenPictureHidesWhatIsBeforeIt) {
    auto renderer = Offscreen(320, 180);
    ASSERT_TRUE(renderer);
    // The cover's rectangle and alpha vary, while the items before and after it stay the same.
    struct Case {
        const char* what;
        engine::Rect cover;
        float alpha;
        bool underShows;
    };
    const Case cases[] = {
        {"opaque, the whole screen", {0, 0, 320, 180}, 1.0f, false},
        {"opaque, past every edge", {-10, -10, 340, 200}, 1.0f, false},
        {"see-through", {0, 0, 320, 180}, 0.5f, true},
        {"a pixel short of the right edge", {0, 0, 319, 180}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList frame = EmptyFrame(320, 180);
        WorldSprite under;
        under.sprite = &kWhite;
        under.position = {4, 0, 0};  // on the right edge
        frame.world.push_back(under);
        ScreenQuad hidden;
        hidden.sprite = &kRed;
        // Covers columns 300 to 319, so the last column tells whether the picture beneath still
        // shows.
        hidden.rect = {300, 0, 20, 180};
        frame.screen.emplace_back(hidden);
        ScreenQuad cover;
        cover.sprite = &kBlue;
        cover.rect = c.cover;
        cover.color = {1, 1, 1, c.alpha};
        // Screen items are drawn in list order: the red strip lies before the cover, the green
        // square after it.
        frame.screen.emplace_back(cover);
        ScreenQuad over;
        over.sprite = &kCentred;
        over.rect = {10, 10, 20, 20};
        frame.screen.emplace_back(over);
        renderer->Present(frame);
        Picture picture = ReadBack(*renderer);
        EXPECT_TRUE(Is(picture.At(20, 20), 0, 255, 0));  // what comes after always shows
        // Only the black background lies under this point, so half-transparent blue gives 128,
        // give or take one for rounding.
        EXPECT_TRUE(Is(picture.At(100, 90), 0, 0, c.alpha < 1.0f ? 128 : 255, 1));
        // Pixel 319 is pure blue when the cover hides the strip. At half alpha, red mixes in; with
        // a cover 319 wide, this column is not covered at all.
        EXPECT_EQ(!Is(picture.At(319, 90), 0, 0, 255), c.underShows);
    }
}

TEST(SdlOffscreenTest, TintAlphaAndTheMissingSpritePlaceholder) {
    auto renderer = Offscreen(320, 180);
    ASSERT_TRUE(renderer);
    DrawList frame = EmptyFrame(320, 180);
    WorldSprite ghost;
    ghost.sprite = &kWhite;
    ghost.position = {-3, 0, 0};
    // White takes on the tint and is then halved by alpha: 255 * 0.5 = 128 red, 255 * 0.5 * 0.5 =
    // 64 green, no blue. The square's centre is at 160 - 3 * 18 = 106.
    ghost.color = {1.0f, 0.5f, 0.0f, 0.5f};
    frame.world.push_back(ghost);
    WorldSprite missing;  // no sprite at all
    missing.position = {3, 0, 0};
    frame.world.push_back(missing);
    renderer->Present(frame);
    Picture picture = ReadBack(*renderer);

    EXPECT_TRUE(Is(picture.At(106, 90), 128, 64, 0, 2));  // half of orange over black
    // The placeholder is one unit of magenta and black checks around (214, 90).
    int magenta = picture.CountNear({205, 81, 18, 18}, {1, 0, 1, 1}, 0);
    int black = picture.CountNear({205, 81, 18, 18}, {0, 0, 0, 1}, 0);
    EXPECT_GT(magenta, 100);
    EXPECT_GT(black, 100);
    // The background is black too, so the black count alone proves little. The sum shows that the
    // 324 pixels hold no third colour or blended shade, and the magenta count that the checks were
    // drawn.
    EXPECT_EQ(magenta + black, 18 * 18);
}

TEST(SdlOffscreenTest, ScreenFillsAndClipsCoverExactlyTheirPart) {
    auto renderer = Offscreen(200, 200);
    ASSERT_TRUE(renderer);
    struct Probe {
        int x, y;
        bool lit;
    };
    struct Case {
        const char* what;
        engine::Rect rect;
        render::FillMethod fill;
        float amount;
        bool clip;
        // Ignored unless clip is set: the cases without a clip leave it empty and still expect lit
        // pixels.
        engine::Rect clipRect;
        std::vector<Probe> probes;
    };
    // The probes sit on both sides of a boundary. A quarter of 100 pixels from x 20 lights columns
    // 20 to 44; half of 60 from the bottom lights rows 50 to 79. The radial fill turns around
    // (100, 100) and reaches into the corners, so (148, 52) is lit after a quarter turn, while
    // three quarters leave just the upper left dark. At zero not even the centre may show. Far
    // edges are excluded: a clip of 10 from x 50 ends at 59.
    const std::vector<Case> cases = {
        {"a quarter from the left",
         {20, 20, 100, 60},
         render::FillMethod::Horizontal,
         0.25f,
         false,
         {},
         {{20, 20, true}, {44, 79, true}, {45, 50, false}, {119, 50, false}}},
        {"half from the bottom",
         {20, 20, 100, 60},
         render::FillMethod::Vertical,
         0.5f,
         false,
         {},
         {{20, 49, false}, {60, 50, true}, {119, 79, true}, {60, 80, false}}},
        {"a quarter turn clockwise from the top",
         {50, 50, 100, 100},
         render::FillMethod::Radial360,
         0.25f,
         false,
         {},
         {{125, 75, true}, {148, 52, true}, {75, 75, false}, {125, 125, false}, {75, 125, false}}},
        {"three quarters round",
         {50, 50, 100, 100},
         render::FillMethod::Radial360,
         0.75f,
         false,
         {},
         {{125, 75, true}, {125, 125, true}, {75, 125, true}, {75, 75, false}, {52, 52, false}}},
        {"nothing at zero",
         {50, 50, 100, 100},
         render::FillMethod::Radial360,
         0.0f,
         false,
         {},
         {{100, 100, false}}},
        {"a clip inside the quad",
         {0, 0, 200, 200},
         render::FillMethod::None,
         1.0f,
         true,
         {50, 60, 10, 10},
         {{50, 60, true}, {59, 69, true}, {49, 65, false}, {60, 65, false}, {55, 70, false}}},
        {"a fill and a clip together",
         {0, 0, 200, 200},
         render::FillMethod::Horizontal,
         0.5f,
         true,
         {90, 0, 20, 200},
         {{90, 10, true}, {99, 10, true}, {100, 10, false}, {89, 10, false}}},
    };
    for (const Case& c : cases) {
        DrawList frame = EmptyFrame(200, 200);
        ScreenQuad quad;
        // No sprite is set, so the quad is a plain area of its colour.
        quad.rect = c.rect;
        quad.color = engine::Color::white();
        quad.fill = c.fill;
        quad.fillAmount = c.amount;
        quad.clip = c.clip;
        quad.clipRect = c.clipRect;
        frame.screen.push_back(quad);
        renderer->Present(frame);
        Picture picture = ReadBack(*renderer);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(!Is(picture.At(p.x, p.y), 0, 0, 0), p.lit) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(SdlOffscreenTest, NineSliceKeepsCornersStretchesEdgesAndShrinksBordersThatDoNotFit) {
    // 12 x 12: 4-pixel green corners, red edges, a blue middle.
    art::Pixmap pixels(12, 12, {0, 0, 255, 255});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // A pixel in the outer 4 on both axes is a corner, on one axis an edge, and on neither
            // the middle.
            bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
            if (edgeX && edgeY)
                pixels.Set(x, y, {0, 255, 0, 255});
            else if (edgeX || edgeY)
                pixels.Set(x, y, {255, 0, 0, 255});
        }
    }
    const art::Sprite panel = art::UiSprite("test/panel", pixels, {4, 4, 4, 4});
    auto renderer = Offscreen(200, 200);
    ASSERT_TRUE(renderer);
    DrawList frame = EmptyFrame(200, 200);
    ScreenQuad quad;
    quad.sprite = &panel;
    quad.nineSlice = true;
    quad.borderScale = 2.0f;  // 8-pixel borders on screen
    // With 8-pixel borders the middle is 100 - 16 = 84 by 60 - 16 = 44, and the bottom-right
    // corner starts at (102, 62). The counts below are built from these numbers.
    quad.rect = {10, 10, 100, 60};
    frame.screen.push_back(quad);
    quad.rect = {150, 150, 10, 10};  // smaller than two borders: 5 pixels each, no middle
    // push_back copies, so the same quad can be changed and added again; the second keeps the
    // slicing and the border scale.
    frame.screen.push_back(quad);
    renderer->Present(frame);
    Picture picture = ReadBack(*renderer);

    // Counts of exact colours over a whole part fail if even one pixel of a neighbouring part
    // spills in.
    EXPECT_EQ(picture.CountNear({10, 10, 8, 8}, {0, 1, 0, 1}, 0), 64);         // top-left corner, unstretched
    EXPECT_EQ(picture.CountNear({102, 62, 8, 8}, {0, 1, 0, 1}, 0), 64);        // bottom-right corner
    EXPECT_EQ(picture.CountNear({18, 10, 84, 8}, {1, 0, 0, 1}, 0), 84 * 8);    // top edge, stretched along
    EXPECT_EQ(picture.CountNear({10, 18, 8, 44}, {1, 0, 0, 1}, 0), 8 * 44);    // left edge, stretched down
    EXPECT_EQ(picture.CountNear({18, 18, 84, 44}, {0, 0, 1, 1}, 0), 84 * 44);  // the middle
    // Two 8-pixel borders need 16 pixels where there are 10. Four corners of 5 x 5 fill the
    // square, so it is green throughout and has no blue.
    EXPECT_EQ(picture.CountNear({150, 150, 10, 10}, {0, 1, 0, 1}, 0), 100);
    EXPECT_EQ(picture.CountNear({150, 150, 10, 10}, {0, 0, 1, 1}, 0), 0);
}

TEST(SdlOffscreenTest, TextShowsInItsColourWithinItsMeasuredWidthAndOutlinesAreDark) {
    auto renderer = Offscreen(400, 200);
    ASSERT_TRUE(renderer);
    const render::FontMetrics& fonts = renderer->fonts();
    DrawList frame = EmptyFrame(400, 200);
    // Grey keeps yellow letters and a black rim both apart from the background.
    frame.view.background = {0.5f, 0.5f, 0.5f, 1};
    ScreenText plain;
    plain.text = "Level clear!";
    plain.size = 32;
    plain.position = {10, 10};
    plain.color = {1, 1, 0, 1};
    frame.screen.push_back(plain);
    ScreenText outlined = plain;
    outlined.position = {10, 100};
    outlined.outline = true;
    frame.screen.push_back(outlined);
    renderer->Present(frame);
    Picture picture = ReadBack(*renderer);

    const float width = fonts.MeasureWidth(plain.text, plain.size, false);
    const float line = fonts.LineHeight(plain.size);
    EXPECT_GT(picture.CountNear({10, 10, width, line}, {1, 1, 0, 1}, 8), 300);
    // Starts 2 pixels past the measured width, with a wide tolerance so that fainter yellow counts
    // as well.
    EXPECT_EQ(picture.CountNear({10 + width + 2, 0, 100, 100}, {1, 1, 0, 1}, 60),
              0);                                                        // nothing past its width
    // Row 95 separates the two labels: the plain one starts at 10, the outlined one at 100 with
    // room above for its rim.
    EXPECT_EQ(picture.CountNear({0, 0, 400, 95}, {0, 0, 0, 1}, 30), 0);  // plain text has no dark rim
    EXPECT_GT(picture.CountNear({0, 95, 400, 105}, {0, 0, 0, 1}, 30), 200);
    EXPECT_GT(picture.CountNear({10, 100, width, line}, {1, 1, 0, 1}, 8), 200);
}

TEST(SdlOffscreenTest, HeadlessTextMetricsMatchTheFontsWithinAPixelOrTwo) {
    auto renderer = Offscreen(64, 64);
    ASSERT_TRUE(renderer);
    const render::FontMetrics& real = renderer->fonts();
    render::ApproximateFontMetrics approximate;
    // The last sample carries a colour tag, so the two measurers have to agree on markup as well
    // as on letters.
    const char* texts[] = {"Level clear!", "Gold +1,250", "The quick brown fox jumps over the lazy dog",
                           "Ww|ii", "<color=#FFA00D>Legendary</color>"};
    for (float size : {12.0f, 18.0f, 24.5f, 40.0f, 64.0f}) {
        for (const char* text : texts) {
            for (bool bold : {false, true}) {
                // The allowance grows with length and size: 12 characters at size 40 get 2 + 12 *
                // 40 * 0.002 = 2.96 pixels.
                float tolerance = 2.0f + std::string_view(text).size() * size * 0.002f;  // kerning
                EXPECT_NEAR(approximate.MeasureWidth(text, size, bold), real.MeasureWidth(text, size, bold),
                            tolerance)
                    << text << " at " << size << (bold ? " bold" : "");
            }
        }
        EXPECT_NEAR(approximate.LineHeight(size), real.LineHeight(size), 1.5f) << size;
    }
    EXPECT_EQ(real.MeasureWidth("", 24, false), 0.0f);
}

TEST(SdlOffscreenTest, TexturesAndTextRunsAreMadeOnceAndTheTextCacheStaysBounded) {
    auto renderer = Offscreen(320, 180);
    ASSERT_TRUE(renderer);
    DrawList frame = EmptyFrame(320, 180);
    for (int i = 0; i < 50; ++i) {
        WorldSprite tile;
        // Fifty tiles share two sprites, so the texture count tells caching by sprite from caching
        // by draw.
        tile.sprite = i % 2 ? &kBlue : &kCentred;
        tile.position = {i * 0.2f - 5.0f, 0, 0};
        frame.world.push_back(tile);
    }
    ScreenText label;
    label.text = "Gold";
    for (int i = 0; i < 3; ++i) {
        label.color = {i * 0.5f, 1, 1, 1};  // a colour change is a tint, not a new run
        frame.screen.push_back(label);
    }
    // Repeated frames must not add entries: the counts below are the same as one frame would need.
    for (int i = 0; i < 5; ++i) renderer->Present(frame);
    EXPECT_EQ(renderer->cachedTextures(), 2u);
    EXPECT_EQ(renderer->cachedTextRuns(), 1u);

    // A timer or damage numbers make a new run every frame; the cache keeps the newest.
    const int runs = static_cast<int>(render::SdlTextCache::kMostRuns) + 100;
    // Each number is a new text, so this asks for 100 more runs than the cache may hold.
    for (int i = 0; i < runs; ++i) {
        DrawList numbers = EmptyFrame(320, 180);
        ScreenText number;
        number.text = std::to_string(i);
        number.size = 12;
        numbers.screen.push_back(number);
        renderer->Present(numbers);
    }
    // Equality shows that the cache fills up to its limit and then stops growing.
    EXPECT_EQ(renderer->cachedTextRuns(), render::SdlTextCache::kMostRuns);
}

TEST(SdlOffscreenTest, TheShowcaseRendersWithoutADisplayAndItsScreenshotReadsBack) {
    setenv("DISPLAY", ":4242", 1);  // a display that does not exist: offscreen must not care
    // Declared before the renderer and therefore destroyed after it.
    delvetest::Harness harness;
    render::RenderSystem::ResetClassState();
    auto renderer = Offscreen(rendertest::ShowcaseLayout::kWidth, rendertest::ShowcaseLayout::kHeight);
    ASSERT_TRUE(renderer);
    // SDL reports the subsystems that were started; zero means that drawing offscreen did not
    // start video.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // The render system gets a plain pointer, while the unique_ptr here keeps ownership.
    render::RenderSystem::SetRenderer(renderer.get());
    render::RenderSystem::Install();
    rendertest::BuildShowcase();
    harness.StepFrames(3);
    EXPECT_GT(render::RenderSystem::lastFrame().world.size(), 200u);

    // The variable holds a path. When it is set the picture is written there and kept; otherwise a
    // temporary file is used and removed once loaded.
    const char* keep = std::getenv("DELVE_RENDER_SHOT");  // set it to look at the picture
    std::string path = keep ? std::string(keep) : TempPng("delve-offscreen");
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    // Loads the saved file instead of reading the renderer, so the writing of the picture is
    // tested too.
    Picture picture = rendertest::LoadPicture(path);
    if (!keep) std::filesystem::remove(path);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_GT(picture.DistinctColours(), 400);
    EXPECT_GT(
        picture.CountNear(rendertest::ShowcaseLayout::kTitle, rendertest::ShowcaseLayout::kTitleColor, 40),
        400);
    EXPECT_GT(picture.CountNear({0, 0, 1280, 720}, {1, 0, 1, 1}, 0), 100);  // the missing sprite's checker
    // Done while the renderer still exists, so that the class-wide state does not keep a pointer
    // to it past this test.
    render::RenderSystem::ResetClassState();
}

TEST(SdlOffscreenTest, ScreenshotsFailCleanlyWithALogLine) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    auto renderer = Offscreen(64, 64);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->SaveScreenshot(TempPng("delve-too-early")));  // nothing drawn yet
    renderer->Present(EmptyFrame(64, 64));
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/shot.png"));
    render::NullRenderer null;
    EXPECT_FALSE(null.SaveScreenshot(TempPng("delve-null")));
    // One line for each of the three failures; an error logged during setup would also break this
    // count.
    EXPECT_EQ(errors.size(), 3u);
    engine::Log::SetSink(nullptr);
}

TEST(SdlOffscreenTest, TheFactoryPicksByNameAndExplainsWhatItCannotMake) {
    render::RendererOptions options;
    options.width = 800;
    options.height = 600;
    std::string error;
    // The null renderer takes its size from the options and has no window.
    auto null = render::CreateRenderer("null", options, &error);
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->windowed());
    EXPECT_EQ(null->screenWidth(), 800);
    EXPECT_EQ(null->screenHeight(), 600);

    // An unknown name gives a null result and an error that repeats the name.
    EXPECT_EQ(render::CreateRenderer("vulkan", options, &error), nullptr);
    EXPECT_NE(error.find("vulkan"), std::string::npos);

    options.offscreen = true;
    auto offscreen = render::CreateRenderer("sdl", options, &error);
    ASSERT_TRUE(offscreen) << error;
    EXPECT_FALSE(offscreen->windowed());
    EXPECT_EQ(offscreen->screenWidth(), 800);

    // A window where no display can be opened: nothing, and the reason. Left to
    // itself SDL would settle for an invisible window; that counts as none.
    options.offscreen = false;
    // Without this SDL could open a Wayland window on a desktop and the creation below would
    // succeed.
    unsetenv("WAYLAND_DISPLAY");
    // First the X11 driver is forced onto a display that does not exist, then SDL is left to
    // choose with no display named. The second round has to unset what the first one set.
    for (bool forceX11 : {true, false}) {
        if (forceX11) {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("DISPLAY", ":4242", 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("DISPLAY");
        }
        // Cleared so that the search for "display" cannot match the message of the round before.
        error.clear();
        EXPECT_EQ(render::CreateRenderer("sdl", options, &error), nullptr) << forceX11;
        EXPECT_NE(error.find("display"), std::string::npos) << error;
    }
}

TEST(SdlOffscreenTest, AMissingFontLeavesTextUndrawnButMeasuredAndSaysSo) {
    std::vector<std::string> errors;
    // Installed before the renderer is made, so that an error logged during its creation is caught
    // as well.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    render::RendererOptions options;
    options.fontPath = "/nonexistent/DejaVuSans.ttf";
    auto renderer = Offscreen(200, 100, options);
    ASSERT_TRUE(renderer);
    render::ApproximateFontMetrics approximate;
    // Exact equality: without a font the renderer measures with the approximate metrics, so layout
    // still gets usable widths.
    EXPECT_EQ(renderer->fonts().MeasureWidth("Hello", 24, false),
              approximate.MeasureWidth("Hello", 24, false));
    DrawList frame = EmptyFrame(200, 100);
    ScreenText text;
    text.text = "Hello";
    frame.screen.push_back(text);
    renderer->Present(frame);
    EXPECT_EQ(ReadBack(*renderer).CountNear({0, 0, 200, 100}, engine::Color::white(), 60), 0);
    // Stops here when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("/nonexistent/DejaVuSans.ttf"), std::string::npos);
    engine::Log::SetSink(nullptr);
}

}  // namespace
