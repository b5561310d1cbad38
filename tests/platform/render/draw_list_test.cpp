// What the render system puts in a frame: which world sprites, in what order,
// seen through which view, and the screen items after them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_lookup.h"
#include "render_test_support.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using render::RenderSystem;

// Builds small scenes, steps the engine by a frame and compares the draw list that the render
// system kept for it. Place and Frame come from the fixture: the first makes an object with a
// sprite view, the second steps the harness and returns the last list, so a change to the scene
// shows only after another Frame call. The sprites have static storage because the views point at
// them without owning them. Renderer and submitters are class-wide state, which the fixture resets
// before and after a test.
const art::Sprite kRed = rendertest::SolidSprite("test/red", {255, 0, 0, 255});
const art::Sprite kBottomLeft = rendertest::SolidSprite("test/bottom_left", {0, 255, 0, 255}, 32, 0.0f, 0.0f);
// 128 x 8 pixels make 4 units by a quarter unit; the pivot is the middle of the left end, so a
// turn swings the whole length around that end.
const art::Sprite kBar = art::WorldSprite("test/bar", art::Pixmap(128, 8, {0, 0, 255, 255}), 0.0f, 0.5f);

/// The x positions of the frame's world sprites, in draw order: tests place
/// each sprite at a distinct x to name it.
std::vector<float> DrawOrder(const render::DrawList& frame) {
    // The lists are compared with exact float equality, which holds because the tests use small
    // whole numbers for x.
    std::vector<float> xs;
    for (const auto& item : frame.world) xs.push_back(item.position.x);
    return xs;
}

class DrawListTest : public rendertest::RenderFixture {};

// Six sprites at two depths, so that each sort key has to break a tie left by the one before it.
TEST_F(DrawListTest, SortsFarToNearThenBySortingOrderThenByEnableOrder) {
    Place(&kRed, {1, 0, 0});                 // near, enabled first
    Place(&kRed, {2, 0, 5});                 // far
    Place(&kRed, {3, 0, 0}).drawOrder = -1;  // near, drawn before its depth peers
    Place(&kRed, {4, 0, 0});                 // near, enabled after 1
    Place(&kRed, {5, 0, 0}).drawOrder = 2;   // near, on top
    auto& late = Place(&kRed, {6, 0, 5});    // far, enabled after 2
    // Depth 5 goes first: 2, then 6 by enable order. At depth 0 the drawOrder values rank 3 (-1),
    // then 1 and 4 (both 0, by enable order), then 5 (2). The -1 of sprite 3 does not lift it
    // above the far pair.
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<float>{2, 6, 3, 1, 4, 5}));

    // Enabled again, a sprite counts as enabled last among its peers.
    late.SetEnabled(false);
    // Sprite 6 was already the last of its depth, so the order 2, 6 stays as it was.
    late.SetEnabled(true);
    auto& first = *SceneObject::Find("Sprite")->GetComponent<render::SpriteView>();
    // The placed objects share the name "Sprite"; this makes sure the lookup returned the one at x
    // 1 before the test relies on it.
    ASSERT_EQ(first.transform().position().x, 1.0f);
    // Switching the object off and on counts like switching the component: 1 falls behind 4, but
    // stays before 5, whose drawOrder is higher.
    first.object().SetActive(false);
    first.object().SetActive(true);
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<float>{2, 6, 3, 4, 1, 5}));
}

TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveObjectsWithASpriteAreDrawn) {
    auto& shown = Place(&kRed, {0, 0, 0});
    auto& disabled = Place(&kRed, {1, 0, 0});
    disabled.SetEnabled(false);
    auto& inactive = Place(&kRed, {2, 0, 0});
    inactive.object().SetActive(false);
    // The child's own active flag stays on; it is hidden through its parent alone.
    SceneObject& parent = SceneObject::Create("Parent");
    auto& underInactiveParent = Place(&kRed, {3, 0, 0}, &parent.transform());
    parent.SetActive(false);
    Place(nullptr, {4, 0, 0});
    auto& destroyed = Place(&kRed, {5, 0, 0});
    engine::Destroy(&destroyed.object());
    harness.StepFrames(1);  // the destruction happens at the end of that frame

    EXPECT_EQ(DrawOrder(Frame()), (std::vector<float>{0}));
    EXPECT_EQ(Frame().world.front().sprite, shown.sprite);

    // Switched on in the order 1, 2, 3, which is the order expected after 0. Sprite 4 still has no
    // picture and 5 is gone, so neither returns.
    disabled.SetEnabled(true);
    inactive.object().SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<float>{0, 1, 2, 3}));
    (void)underInactiveParent;
}

TEST_F(DrawListTest, CullsSpritesWhoseBodyLiesOutsideTheView) {
    // The camera sees x in [10 - 8.89, 10 + 8.89] and y in [0, 10] on a 16:9 screen.
    camera->transform().SetPosition({10, 5, -10});
    // Half the width is 5 * 1280 / 720 = 8.89 units, which puts the right edge at x 18.89 and the
    // left one at 1.11.
    const float right = 10.0f + 5.0f * 1280.0f / 720.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        const art::Sprite* sprite;
        Vector3 position;
        bool flipX = false;
        float rotation = 0.0f;
        float scale = 1.0f;
        bool visible;
    };
    // The red square reaches half a unit from its centre: at right + 0.4 its left side is at
    // 18.79, inside, and at right + 0.6 it is at 18.99, outside. The bottom-left sprite at x 0.5
    // spans 0.5 to 1.5 and crosses the left edge at 1.11; mirrored it spans -0.5 to 0.5. Scaled by
    // 8, the square reaches back 4 units, to 17.89. The bar at y -1.5 stands up to 2.5 when
    // turned, but lying flat its top is at -1.375.
    const Case cases[] = {
        {"inside", &kRed, {10, 5, 0}, false, 0, 1, true},
        {"centre just past the right edge, half the body inside",
         &kRed,
         {right + 0.4f, 5, 0},
         false,
         0,
         1,
         true},
        {"wholly past the right edge", &kRed, {right + 0.6f, 5, 0}, false, 0, 1, false},
        {"below the bottom edge", &kRed, {10, -0.6f, 0}, false, 0, 1, false},
        {"pivot left of the view, body reaching in", &kBottomLeft, {1.0f - 0.5f, 5, 0}, false, 0, 1, true},
        {"the same mirrored: its body now reaches away",
         &kBottomLeft,
         {1.0f - 0.5f, 5, 0},
         true,
         0,
         1,
         false},
        {"far away but scaled up into view", &kRed, {right + 3.0f, 5, 0}, false, 0, 8, true},
        {"a long bar turned so it reaches in", &kBar, {10, -1.5f, 0}, false, 90, 1, true},
        {"the same bar lying flat stays out", &kBar, {10, -1.5f, 0}, false, 0, 1, false},
        {"not a number", &kRed, {nan, 5, 0}, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        auto& sprite = Place(c.sprite, c.position);
        sprite.flipX = c.flipX;
        sprite.transform().localRotation = c.rotation;
        sprite.transform().localScale = {c.scale, c.scale, 1};
        EXPECT_EQ(Frame().world.size(), c.visible ? 1u : 0u) << c.what;
        // Destruction waits for the end of a frame, so the extra step clears the scene; otherwise
        // the next case would count this sprite too.
        engine::Destroy(&sprite.object());
        harness.StepFrames(1);
    }
}

TEST_F(DrawListTest, PartsOfACharacterTakeTheirWorldPoseFromTheirParents) {
    SceneObject& body = SceneObject::Create("Body");
    body.transform().SetPosition({2, 1, 3});
    body.transform().localRotation = 30.0f;
    body.transform().localScale = {-1, 2, 1};  // facing left, stretched
    SceneObject& arm = SceneObject::Create("Arm", &body.transform());
    arm.transform().localPosition = {0.5f, 0.25f, -0.1f};
    arm.transform().localRotation = 15.0f;
    auto& part = Place(&kRed, {}, &arm.transform());
    // Set after Place, which has just written a world position and with it the local one.
    part.transform().localPosition = {0.2f, 0, 0};

    const render::DrawList& frame = Frame();
    ASSERT_EQ(frame.world.size(), 1u);
    const render::WorldSprite& drawn = frame.world.front();
    // The transform's own getters are the reference here, so the test holds the draw list to the
    // engine's parent chain, mirroring and uneven scale included, without repeating the maths.
    const engine::Transform& t = part.transform();
    EXPECT_NEAR(drawn.position.x, t.position().x, 1e-5f);
    EXPECT_NEAR(drawn.position.y, t.position().y, 1e-5f);
    EXPECT_NEAR(drawn.position.z, t.position().z, 1e-5f);
    EXPECT_NEAR(drawn.rotation, t.rotation(), 1e-4f);
    EXPECT_EQ(drawn.scale.x, t.worldScale().x);
    EXPECT_EQ(drawn.scale.y, t.worldScale().y);
}

TEST_F(DrawListTest, ScreenSubmittersRunAfterTheWorldInOrderAndCanBeRemoved) {
    std::vector<std::string> calls;
    // With a visible sprite in the scene, an empty world list can only mean that a submitter ran
    // too early.
    Place(&kRed, {0, 0, 0});
    auto note = [&calls](std::string name) {
        // The name is captured by value, since the parameter is gone by the time the submitter
        // runs; calls is shared by reference.
        return [&calls, name](render::DrawList& frame) {
            calls.push_back(name + (frame.world.empty() ? " before the world" : ""));
            render::ScreenText label;
            label.text = name;
            frame.screen.push_back(label);
        };
    };
    // Lower numbers run first, and the two submitters at 5 keep the order in which they were
    // added.
    RenderSystem::AddSubmitter(5, note("hud"));
    RenderSystem::AddSubmitter(-1, note("background"));
    std::uint64_t popup = RenderSystem::AddSubmitter(5, note("popup"));
    bool added = false;
    RenderSystem::AddSubmitter(9, [&](render::DrawList&) {
        // Added while the frame is drawn: shows from the next frame on.
        if (!added) RenderSystem::AddSubmitter(0, note("added"));
        added = true;
    });

    const render::DrawList& frame = Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "hud", "popup"}));
    // The submitter at 9 pushes nothing, so three labels are the full count.
    ASSERT_EQ(frame.screen.size(), 3u);
    EXPECT_EQ(std::get<render::ScreenText>(frame.screen[0]).text, "background");

    calls.clear();
    RenderSystem::RemoveSubmitter(popup);
    Frame();
    // The submitter added at 0 sorts between -1 and 5. Removal goes by id, so hud stays although
    // it shared its order with popup.
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "added", "hud"}));
}

TEST_F(DrawListTest, ViewComesFromTheMainCameraOrADefaultAndNothingIsBuiltWithoutARenderer) {
    camera->transform().SetPosition({4, -3, -10});
    camera->orthographicSize = 7.5f;
    render::View view = Frame().view;
    EXPECT_EQ(view.center, engine::Vector2(4, -3));
    EXPECT_EQ(view.orthographicSize, 7.5f);
    EXPECT_EQ(view.screenWidth, 1280);
    EXPECT_EQ(view.screenHeight, 720);

    // A second camera waits until the first is switched off.
    auto& second = SceneObject::Create("Second").AddComponent<render::Camera>();
    second.orthographicSize = 3.0f;
    EXPECT_EQ(render::Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Frame().view.orthographicSize, 3.0f);

    // With no camera enabled, centre and size fall back to the defaults of View, while the screen
    // size still comes from the renderer.
    second.SetEnabled(false);
    renderer.Resize(800, 600);
    view = Frame().view;
    EXPECT_EQ(view.center, engine::Vector2(0, 0));
    EXPECT_EQ(view.orthographicSize, render::View{}.orthographicSize);
    EXPECT_EQ(view.screenWidth, 800);

    std::int64_t presented = renderer.presentedFrames();
    // The default view would show this sprite, so the empty list below is due to the absent
    // renderer.
    Place(&kRed, {0, 0, 0});
    RenderSystem::SetRenderer(nullptr);
    EXPECT_TRUE(Frame().world.empty());
    EXPECT_EQ(renderer.presentedFrames(), presented);
    EXPECT_EQ(RenderSystem::screenWidth(), 1920);
    EXPECT_EQ(RenderSystem::screenHeight(), 1080);
}

TEST_F(DrawListTest, SetSpriteFindsArtByKeyAndShowsThePlaceholderForAnUnknownKey) {
    std::vector<std::string> warnings;
    // The message is a view, so its text is copied into a string to outlast the call.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    auto& floor = Place(nullptr, {0, 0, 0});
    floor.SetSprite("tile/0/floor");
    // Compares addresses: the view shows the library's own sprite, not a copy.
    EXPECT_EQ(floor.sprite, art::ArtLibrary::Get().Find("tile/0/floor"));
    ASSERT_NE(floor.sprite, nullptr);

    auto& typo = Place(nullptr, {1, 0, 0});
    typo.SetSprite("tile/0/flor");
    typo.SetSprite("tile/0/flor");
    EXPECT_EQ(typo.sprite, &render::SpriteLookup::Placeholder());
    EXPECT_EQ(Frame().world.size(), 2u);  // the mistake shows on screen
    ASSERT_EQ(warnings.size(), 1u);       // and is told once
    EXPECT_NE(warnings.front().find("tile/0/flor"), std::string::npos);
    // The sink refers to the local warnings, so it has to go before that vector does.
    engine::Log::SetSink(nullptr);
}

}  // namespace
