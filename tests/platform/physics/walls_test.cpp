// Bodies moved by code (or by their velocity) stop at the walls: at any frame
// rate, along wall joints, into corners, and where walls move or open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "physics_test_kit.h"
#include "platform/physics/body.h"

namespace physicstest {
namespace {

void Tile(Vector2 at) {
    StaticBox("Wall", at, {1, 1}, false);
}
void WallColumn(float x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) Tile({x, static_cast<float>(y)});
}
void WallRow(float y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) Tile({static_cast<float>(x), y});
}

/// A hero-like body: a body, one solid shape and a mover.
SceneObject& Walker(Vector2 at, bool circle, Vector2 velocity) {
    SceneObject& object = Place("Walker", at);
    object.AddComponent<engine::Body>();
    if (circle) {
        object.AddComponent<engine::CircleCollider>(0.5f);
    } else {
        object.AddComponent<engine::BoxCollider>(Vector2{1, 1});
    }
    object.AddComponent<Mover>(velocity);
    return object;
}

Vector2 Where(const SceneObject& object) {
    return object.transform().position().xy();
}

// Stops the mover and runs long enough for one more physics step.
void Settle(SceneObject& walker) {
    walker.GetComponent<Mover>()->velocity = {};
    engine::Engine::RunFrames(2);
}

struct WalkCase {
    std::string name;
    double frameSeconds;
    float speed;  // world units per second
    bool circle;
    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class WallWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WallWalkTest, WalkingIntoAWallStopsAtItsFace) {
    const WalkCase& c = GetParam();
    engine::Engine::Init(engine::EngineConfig{.scriptedFrameSeconds = c.frameSeconds});
    WallColumn(3, -3, 3);  // its face at x = 2.5
    // Level with a joint of two tiles, where a careless push goes sideways.
    SceneObject& walker = Walker({0, 0.5f}, c.circle, {c.speed, 0});
    const float stop = 2.0f;
    // Frames faster than the physics step show up to two frames' moves before the next step.
    const int framesPerStep = static_cast<int>(std::ceil(engine::Time::physicsStep / c.frameSeconds - 1e-6));
    const float betweenSteps =
        c.speed * static_cast<float>(c.frameSeconds) * static_cast<float>(framesPerStep);
    float furthest = 0;
    for (int frame = 0; frame < static_cast<int>(2.0 / c.frameSeconds); ++frame) {
        engine::Engine::Frame();
        furthest = std::max(furthest, Where(walker).x);
    }
    // Between steps the frames' own moves may show; never more, never through.
    EXPECT_LE(furthest, stop + betweenSteps + 1e-3f);
    Settle(walker);
    EXPECT_NEAR(Where(walker).x, stop, 1e-3f);
    EXPECT_NEAR(Where(walker).y, 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rates, WallWalkTest,
                         ::testing::Values(WalkCase{"Box60fps", 1.0 / 60, 5, false},
                                           WalkCase{"Box30fps", 1.0 / 30, 5, false},
                                           WalkCase{"Circle60fps", 1.0 / 60, 5, true},
                                           WalkCase{"Circle30fps", 1.0 / 30, 5, true},
                                           // Half a unit per physics step, and more per frame at 30 fps.
                                           WalkCase{"FastBox60fps", 1.0 / 60, 25, false},
                                           WalkCase{"FastBox30fps", 1.0 / 30, 25, false},
                                           WalkCase{"FastCircle30fps", 1.0 / 30, 25, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

class WallSlideTest : public ::testing::TestWithParam<bool> {};

TEST_P(WallSlideTest, SlidingAlongAWallOfTilesKeepsTheSidewaysMove) {
    engine::Engine::Init();
    WallRow(2, -2, 20);  // a ceiling of tiles, its face at y = 1.5
    SceneObject& walker = Walker({0, 0}, GetParam(), {3, 3});
    engine::Engine::RunFrames(120);  // two seconds
    Settle(walker);
    EXPECT_NEAR(Where(walker).y, 1.0f, 1e-3f);
    EXPECT_NEAR(Where(walker).x, 6.0f, 0.02f);  // not caught at any joint
}

INSTANTIATE_TEST_SUITE_P(Shapes, WallSlideTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Circle" : "Box");
                         });

TEST(WallTest, PushingIntoAnInnerCornerStopsAtBothWalls) {
    engine::Engine::Init();
    WallColumn(3, -3, 3);
    WallRow(2, -3, 2);
    SceneObject& walker = Walker({0, 0}, false, {4, 5});
    engine::Engine::RunFrames(90);
    Settle(walker);
    EXPECT_NEAR(Where(walker).x, 2.0f, 1e-3f);
    EXPECT_NEAR(Where(walker).y, 1.0f, 1e-3f);
}

TEST(WallTest, VelocityMovesABodyAndWallsStopItWithoutChangingTheVelocity) {
    engine::Engine::Init();
    WallColumn(3, -1, 1);
    SceneObject& body = Place("Arrowless", {0, 0});
    auto& rigidbody = body.AddComponent<engine::Body>();
    body.AddComponent<engine::CircleCollider>(0.25f);
    rigidbody.velocity = {10, 0};
    engine::Engine::RunFrames(6);  // 0.1 s: five steps
    EXPECT_NEAR(rigidbody.position().x, 1.0f, 1e-4f);
    engine::Engine::RunFrames(60);
    EXPECT_NEAR(rigidbody.position().x, 2.25f, 1e-3f);
    EXPECT_EQ(rigidbody.velocity, Vector2(10, 0));
}

TEST(WallTest, BodiesDoNotPushEachOtherAndTriggersDoNotStopBodies) {
    engine::Engine::Init();
    SceneObject& a = Walker({0, 0}, false, {});
    SceneObject& b = Walker({0.5f, 0}, true, {});
    StaticBox("Puddle", {0.2f, 0}, {3, 3}, true);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Where(a), Vector2(0, 0));
    EXPECT_EQ(Where(b), Vector2(0.5f, 0));
}

TEST(WallTest, AShapeOnAChildStopsTheWholeBody) {
    engine::Engine::Init();
    WallColumn(3, -2, 2);
    SceneObject& hero = Place("Hero", {0, 0});
    hero.AddComponent<engine::Body>();
    hero.AddComponent<Mover>(Vector2{5, 0});
    SceneObject& feet = SceneObject::Create("Feet", &hero.transform());
    feet.transform().localPosition = {0.3f, -0.4f, 0};
    feet.AddComponent<engine::CircleCollider>(0.2f);
    engine::Engine::RunFrames(60);
    hero.GetComponent<Mover>()->velocity = {};
    engine::Engine::RunFrames(2);
    EXPECT_NEAR(Where(hero).x, 2.5f - 0.2f - 0.3f, 1e-3f);
    EXPECT_NEAR(Where(feet).y, -0.4f, 1e-5f);
}

TEST(WallTest, WhatABodyCarriesFollowsTheHierarchy) {
    engine::Engine::Init();
    WallColumn(6, -3, 5);  // its face at x = 5.5
    SceneObject& walker = Walker({0, 0}, false, {5, 0});
    SceneObject& crate = StaticBox("Crate", {1.5f, 3}, {1, 1}, false);
    engine::Engine::RunFrames(2);
    // Picked up: the crate stops being a wall and becomes part of the body,
    // so the walker stops where the crate meets the wall.
    crate.transform().SetParent(&walker.transform());
    const float carriedAhead = crate.transform().localPosition.x;
    engine::Engine::RunFrames(90);
    Settle(walker);
    const float stopped = 5.5f - 0.5f - carriedAhead;
    EXPECT_NEAR(Where(walker).x, stopped, 1e-3f);
    // Without its body the walker's box is a wall like any other.
    engine::Destroy(walker.GetComponent<engine::Body>());
    engine::Engine::Frame();
    SceneObject& other = Walker({3.5f, -3}, true, {0, 5});
    engine::Engine::RunFrames(60);
    Settle(other);
    EXPECT_NEAR(Where(other).y, -1.0f, 1e-3f);
    EXPECT_NEAR(Where(walker).x, stopped, 1e-3f);
}

TEST(WallTest, TurnedAndScaledWallsStopAtTheirRealShape) {
    engine::Engine::Init();
    // A 4 x 0.5 bar stood upright by its object's turn, and a tile stretched twice as wide.
    SceneObject& bar = StaticBox("Bar", {3, 0}, {4, 0.5f}, false);
    bar.transform().localRotation = 90;
    SceneObject& wide = StaticBox("Wide", {-3, 0}, {1, 1}, false);
    wide.transform().localScale = {2, 1, 1};
    SceneObject& right = Walker({0, 0}, false, {5, 0});
    SceneObject& left = Walker({0, 3}, false, {-5, 0});
    left.transform().localPosition = {-0.5f, 0, 0};
    left.transform().localScale = {0.5f, 0.5f, 1};  // a half-size walker
    engine::Engine::RunFrames(60);
    Settle(right);
    Settle(left);
    EXPECT_NEAR(Where(right).x, 3.0f - 0.25f - 0.5f, 1e-3f);
    EXPECT_NEAR(Where(left).x, -3.0f + 1.0f + 0.25f, 1e-3f);
}

TEST(WallTest, AWallThatMovesOrOpensIsNoticed) {
    engine::Engine::Init();
    // The wall sits under a parent; moving the parent moves the wall.
    SceneObject& level = Place("Level", {20, 0});
    SceneObject& door = SceneObject::Create("Door", &level.transform());
    door.AddComponent<engine::BoxCollider>(Vector2{1, 1});
    SceneObject& walker = Walker({0, 0}, false, {5, 0});
    engine::Engine::RunFrames(6);
    level.transform().localPosition = {2.5f, 0, 0};  // the door's face now at x = 2
    engine::Engine::RunFrames(60);
    EXPECT_NEAR(Where(walker).x, 1.5f, 0.1f);
    Settle(walker);
    EXPECT_NEAR(Where(walker).x, 1.5f, 1e-3f);
    // The door opens: its collider is switched off and the walker goes on.
    door.GetComponent<engine::Collider>()->SetEnabled(false);
    walker.GetComponent<Mover>()->velocity = {5, 0};
    engine::Engine::RunFrames(60);
    EXPECT_GT(Where(walker).x, 5.0f);
}

TEST(WallTest, FastMovesAreStoppedAndTeleportsAreNot) {
    engine::Engine::Init(engine::EngineConfig{.scriptedFrameSeconds = 0.02});
    WallColumn(3, -2, 2);
    SceneObject& walker = Walker({1.4f, 0}, false, {});
    engine::Engine::Frame();
    // 1.8 units in one step, past the wall's middle: still stopped at its face.
    walker.transform().localPosition = {3.2f, 0, 0};
    engine::Engine::Frame();
    EXPECT_NEAR(Where(walker).x, 2.0f, 1e-4f);
    // A jump across the level (a respawn) is a teleport, not a walk through the wall.
    walker.transform().localPosition = {6, 0, 0};
    engine::Engine::Frame();
    EXPECT_EQ(Where(walker), Vector2(6, 0));
    // Put down inside a wall, a body leaves it the shortest way.
    walker.transform().localPosition = {3.3f, 0.1f, 0};
    engine::Engine::Frame();
    EXPECT_NEAR(Where(walker).x, 4.0f, 1e-4f);
    EXPECT_NEAR(Where(walker).y, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
