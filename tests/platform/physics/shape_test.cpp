// Contacts between world shapes, and world poses against the engine's transforms.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/world_shape.h"

namespace {

using engine::Contact;
using engine::Vector2;
using engine::WorldShape;

// One row of the contact table. Rows that expect a miss leave the normal and depth empty, since
// the loop skips both checks for them.
struct ContactCase {
    std::string name;
    WorldShape mover;
    WorldShape other;
    bool overlaps;
    Vector2 normal;  // expected when overlapping
    // Distance the mover must travel along the normal to come clear. In "box into a wall from the
    // left" the mover's right face is at 0.8 + 0.5 = 1.3 and the wall's left face at 1.6 - 0.5 =
    // 1.1, so the depth is 0.2.
    float depth;
};

TEST(WorldShapeTest, ContactPushesTheMoverOutAlongTheShortestWay) {
    // The corner rows need exact shapes, not bounds. The box's corner is at (1, 1): a circle
    // centred at (1.2, 1.2) is 0.283 away, less than its radius 0.5, and hits. At (1.4, 1.4) it is
    // 0.566 away and misses, though the bounds still overlap.
    const ContactCase cases[] = {
        {"boxes apart", WorldShape::Box({0, 0}, {1, 1}, 0), WorldShape::Box({2, 0}, {1, 1}, 0), false, {}, 0},
        {"boxes touching edges do not count",
         WorldShape::Box({0, 0}, {1, 1}, 0),
         WorldShape::Box({1, 0}, {1, 1}, 0),
         false,
         {},
         0},
        {"box into a wall from the left",
         WorldShape::Box({0.8f, 0.1f}, {1, 1}, 0),
         WorldShape::Box({1.6f, 0}, {1, 1}, 0),
         true,
         {-1, 0},
         0.2f},
        {"box into a wall from above",
         WorldShape::Box({0.1f, 0.7f}, {1, 1}, 0),
         WorldShape::Box({0, 0}, {1, 1}, 0),
         true,
         {0, 1},
         0.3f},
        {"turned wall: a 4 x 0.5 bar stood upright",
         WorldShape::Box({2.5f, 0}, {1, 1}, 0),
         WorldShape::Box({3, 0}, {4, 0.5f}, 90),
         true,
         {-1, 0},
         0.25f},
        {"box against a diamond meets its corner",
         WorldShape::Box({0, 0}, {1, 1}, 0),
         WorldShape::Box({1.2f, 0}, {1, 1}, 45),
         true,
         {-1, 0},
         0.5f + 0.70710678f - 1.2f},
        {"circle beside a box",
         WorldShape::Circle({1.3f, 0}, 0.5f),
         WorldShape::Box({0, 0}, {2, 2}, 0),
         true,
         {1, 0},
         0.2f},
        {"circle at a box corner is pushed diagonally",
         WorldShape::Circle({1.2f, 1.2f}, 0.5f),
         WorldShape::Box({0, 0}, {2, 2}, 0),
         true,
         {0.70710678f, 0.70710678f},
         0.5f - 0.28284271f},
        {"circle past a box corner misses it",
         WorldShape::Circle({1.4f, 1.4f}, 0.5f),
         WorldShape::Box({0, 0}, {2, 2}, 0),
         false,
         {},
         0},
        {"circle centre inside a box leaves by the nearest face",
         WorldShape::Circle({0.1f, 0.8f}, 0.25f),
         WorldShape::Box({0, 0}, {2, 2}, 0),
         true,
         {0, 1},
         0.2f + 0.25f},
        {"box leaving a circle goes opposite the circle's way",
         WorldShape::Box({0, 0}, {2, 2}, 0),
         WorldShape::Circle({1.3f, 0}, 0.5f),
         true,
         {-1, 0},
         0.2f},
        {"circles",
         WorldShape::Circle({0, 0.5f}, 0.5f),
         WorldShape::Circle({0, 0}, 0.25f),
         true,
         {0, 1},
         0.25f},
        {"circles apart", WorldShape::Circle({0, 1}, 0.5f), WorldShape::Circle({0, 0}, 0.5f), false, {}, 0},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Contact contact;
        // A wrong answer here ends the whole test, because the contact would mean nothing to the
        // checks below; later rows then do not run.
        ASSERT_EQ(engine::FindContact(c.mover, c.other, contact), c.overlaps);
        EXPECT_EQ(engine::Overlaps(c.mover, c.other), c.overlaps);
        if (!c.overlaps) continue;
        EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
        // The push really separates them.
        WorldShape moved = c.mover;
        // The extra 1e-4 equals the error allowed for the depth above, so rounding cannot leave a
        // sliver of overlap after the push.
        moved.Translate(contact.normal * (contact.depth + 1e-4f));
        EXPECT_FALSE(engine::Overlaps(moved, c.other));
    }
}

TEST(WorldShapeTest, BoundsAndPointsOfTurnedShapes) {
    WorldShape diamond = WorldShape::Box({1, 1}, {2, 2}, 45);
    // Extents are half sizes: a square of side 2 turned by 45 degrees reaches half its diagonal,
    // the square root of 2, along each axis.
    EXPECT_NEAR(diamond.bounds.extents.x, 1.41421356f, 1e-5f);
    EXPECT_NEAR(diamond.bounds.extents.y, 1.41421356f, 1e-5f);
    // The top corner is at y = 1 + 1.414 = 2.414, so this point lies just inside it.
    EXPECT_TRUE(diamond.Contains({1, 2.4f}));
    // The offsets from the centre add up to 0.9 + 0.9 = 1.8, more than the diamond's reach of
    // 1.414.
    EXPECT_FALSE(diamond.Contains({1.9f, 1.9f}));        // inside its bounds, outside the diamond
    WorldShape circle = WorldShape::Circle({0, 0}, -2);  // a negative radius counts as its size
    // A point exactly on the rim counts as contained, unlike boxes with touching edges, which do
    // not overlap.
    EXPECT_TRUE(circle.Contains({0, 2}));
    EXPECT_FALSE(circle.Contains({1.5f, 1.5f}));
    EXPECT_EQ(circle.bounds.size(), Vector2(4, 4));
}

TEST(WorldShapeTest, PoseMatchesTheEngineTransformThroughTurnedScaledParents) {
    engine::Engine::Init();
    auto& root = engine::SceneObject::Create("Root");
    root.transform().localPosition = {3, -2, 5};
    root.transform().localRotation = 30;
    // Unequal axes above a turned child make the order of scaling and turning matter; with equal
    // ones a swapped order could pass unnoticed.
    root.transform().localScale = {2, 0.5f, 1};
    auto& middle = engine::SceneObject::Create("Middle", &root.transform());
    middle.transform().localPosition = {1, 4, 0};
    middle.transform().localRotation = -75;
    // The negative x mirrors everything below, which also reverses the sense of the leaf's turn.
    middle.transform().localScale = {-1, 3, 1};
    auto& leaf = engine::SceneObject::Create("Leaf", &middle.transform());
    leaf.transform().localPosition = {0.5f, -0.25f, 0};
    leaf.transform().localRotation = 10;

    engine::WorldPose pose = engine::WorldPose::Of(leaf.transform());
    EXPECT_EQ(pose.position, leaf.transform().position().xy());
    EXPECT_EQ(pose.rotation, leaf.transform().rotation());
    EXPECT_EQ(pose.scale, leaf.transform().worldScale().xy());
    // Both coordinates are nonzero and different, so a swapped axis or a lost mirror would shift
    // the result.
    Vector2 local{0.3f, 0.7f};
    Vector2 world = leaf.transform().TransformPoint(local).xy();
    EXPECT_NEAR(pose.TransformPoint(local).x, world.x, 1e-5f);
    EXPECT_NEAR(pose.TransformPoint(local).y, world.y, 1e-5f);
}

}  // namespace
