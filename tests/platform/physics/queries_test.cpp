// Overlap queries: what they find, what they skip, in what order, and that they
// see objects where they stand at the moment of the call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_test_kit.h"
#include "platform/physics/physics_query.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::PhysicsQuery;

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->object().name);
    return names;
}

// The single-result queries give null when they find nothing, which reads as "none" here.
std::string Name(const Collider* collider) {
    return collider ? collider->object().name : "none";
}

// Starts the engine and builds the same five objects for each test. Unturned, the wall covers x -1
// to 1, the coin 1 to 2 and the hero 2.5 to 3.5. The diamond's tips lie 1.414 from (0, 4), and the
// orb's radius is 0.5 * 3 = 1.5. The expected results rest on these numbers, so moving a piece
// means working them out again.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        // Made in this order, so this is also the order of the results.
        StaticBox("Wall", {0, 0}, {2, 2}, false);
        StaticBox("Coin", {1.5f, 0}, {1, 1}, true);
        BodyBox("Hero", {3, 0}, {1, 1}, false);
        SceneObject& turned = StaticBox("Diamond", {0, 4}, {2, 2}, false);
        turned.transform().localRotation = 45;
        SceneObject& orb = Place("Orb", {6, 0});
        orb.transform().localScale = {0.5f, 3, 1};  // a circle grows with the larger scale
        orb.AddComponent<engine::CircleCollider>(0.5f);
    }
    void TearDown() override { engine::Engine::Shutdown(); }
};

TEST_F(QueryTest, PointCircleAndBoxFindShapesNotJustTheirBounds) {
    struct Case {
        std::string name;
        std::vector<std::string> expected;
        std::vector<Collider*> found;
    };
    // All queries run while this table is filled, before the loop. The collider pointers stay good
    // because nothing in the scene changes in between. A point on an edge counts as a hit, but a
    // box that only shares an edge does not: the one at (0, -1.5) ends at y -1, just where the
    // wall starts. The thin box turned by 90 spans x 2.5 to 6.5 and so reaches the hero; unturned
    // it would meet only the orb.
    const Case cases[] = {
        {"point on a wall's edge", {"Wall", "Coin"}, PhysicsQuery::OverlapPointAll({1, 0})},
        {"point in a diamond's bounds but outside it", {}, PhysicsQuery::OverlapPointAll({0.9f, 4.9f})},
        {"point in the diamond's tip", {"Diamond"}, PhysicsQuery::OverlapPointAll({0, 5.3f})},
        {"point in the scaled circle", {"Orb"}, PhysicsQuery::OverlapPointAll({6, 1.4f})},
        {"circle reaching wall, coin and hero",
         {"Wall", "Coin", "Hero"},
         PhysicsQuery::OverlapCircleAll({1.75f, 0}, 0.85f)},
        {"circle missing the diamond between bounds and shape",
         {},
         PhysicsQuery::OverlapCircleAll({1.1f, 5.1f}, 0.2f)},
        {"box touching edges only finds nothing", {}, PhysicsQuery::OverlapBoxAll({0, -1.5f}, {2, 1})},
        {"thin turned box across hero and orb",
         {"Hero", "Orb"},
         PhysicsQuery::OverlapBoxAll({4.5f, 0}, {0.2f, 4}, 90)},
        {"box over everything",
         {"Wall", "Coin", "Hero", "Diamond", "Orb"},
         PhysicsQuery::OverlapBoxAll({3, 2}, {20, 20})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(c.found), c.expected);
    }
    EXPECT_EQ(Name(PhysicsQuery::OverlapPoint({1, 0})), "Wall");  // the oldest of the hits
    EXPECT_EQ(Name(PhysicsQuery::OverlapCircle({1.75f, 0}, 0.85f)), "Wall");
    EXPECT_EQ(Name(PhysicsQuery::OverlapBox({4.5f, 0}, {0.2f, 4}, 90)), "Hero");
    EXPECT_EQ(Name(PhysicsQuery::OverlapPoint({-5, -5})), "none");
}

TEST_F(QueryTest, OnlyEnabledCollidersOnActiveObjectsWhereTheyStandNow) {
    SceneObject* coin = SceneObject::Find("Coin");
    SceneObject* hero = SceneObject::Find("Hero");
    coin->GetComponent<Collider>()->SetEnabled(false);
    hero->SetActive(false);
    // This circle found wall, coin and hero in the test above, so the two missing names come from
    // the switches alone.
    EXPECT_EQ(Names(PhysicsQuery::OverlapCircleAll({1.75f, 0}, 0.85f)), std::vector<std::string>{"Wall"});
    coin->GetComponent<Collider>()->SetEnabled(true);
    hero->SetActive(true);
    // Moved by code this very frame, before any physics step: found at the new place.
    SceneObject::Find("Wall")->transform().localPosition = {10, 10, 0};
    hero->transform().localPosition = {10, 12, 0};
    // The box covers y 9 to 13, the wall now 9 to 11 and the hero 11.5 to 12.5. The order is still
    // that of creation.
    EXPECT_EQ(Names(PhysicsQuery::OverlapBoxAll({10, 11}, {1, 4})),
              (std::vector<std::string>{"Wall", "Hero"}));
    EXPECT_EQ(Name(PhysicsQuery::OverlapPoint({0, 0})), "none");
    // So is a collider whose shape was changed, as an arrow's box is when it turns.
    auto* coinBox = coin->GetComponent<engine::BoxCollider>();
    coinBox->size = {1, 4};
    // The coin stands at (1.5, 0), so its box now covers y 0 to 4 and holds the point at 3.9.
    // Before the change it ended at 0.5.
    coinBox->offset = {0, 2};
    EXPECT_EQ(Name(PhysicsQuery::OverlapPoint({1.5f, 3.9f})), "Coin");
    // A body switched off is not simulated but is still there to be found.
    hero->GetComponent<engine::Body>()->SetEnabled(false);
    EXPECT_EQ(Name(PhysicsQuery::OverlapPoint({10, 12})), "Hero");
}

TEST_F(QueryTest, ColliderBoundsAndPointFollowTheObject) {
    auto* diamond = SceneObject::Find("Diamond")->GetComponent<Collider>();
    // Half the diagonal of a 2 by 2 box turned by 45 degrees is sqrt(2).
    EXPECT_NEAR(diamond->bounds().extents.x, 1.41421356f, 1e-5f);
    EXPECT_EQ(diamond->bounds().center, Vector2(0, 4));
    auto* orb = SceneObject::Find("Orb")->GetComponent<Collider>();
    EXPECT_NEAR(orb->bounds().size().x, 3.0f, 1e-5f);
    SceneObject& child = SceneObject::Create("Shield", &SceneObject::Find("Hero")->transform());
    child.transform().localPosition = {0.5f, 0, 0};
    // The hero's 3, the child's 0.5 and the collider's offset of 0.25 add up to a center at x
    // 3.75. The child has no body of its own, so the collider belongs to its parent's.
    auto& shield = child.AddComponent<engine::BoxCollider>(Vector2{0.5f, 1}, Vector2{0.25f, 0});
    EXPECT_EQ(shield.bounds().center, Vector2(3.75f, 0));
    EXPECT_EQ(shield.body(), SceneObject::Find("Hero")->GetComponent<engine::Body>());
    // Turning the parent swings the shield's 0.75 from the x axis to the y axis, so the center
    // moves to (3, 0.75). The box turns too and covers x 2.5 to 3.5 and y 0.5 to 1, which leaves
    // the old center outside.
    SceneObject::Find("Hero")->transform().localRotation = 90;
    EXPECT_NEAR(shield.bounds().center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(shield.bounds().center.y, 0.75f, 1e-5f);
    EXPECT_TRUE(shield.OverlapPoint({3.2f, 0.9f}));
    EXPECT_FALSE(shield.OverlapPoint({3.75f, 0}));
    EXPECT_EQ(SceneObject::Find("Wall")->GetComponent<Collider>()->body(), nullptr);
}

}  // namespace
}  // namespace physicstest
