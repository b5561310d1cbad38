// The battle camera: the lead that switches only when the hero's rounded x
// changes, the eased follow, and the map view's zoom, drag limits and snap back.
#include <gtest/gtest.h>

#include <cmath>

#include "hud_fixture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "presentation/camera_follow_2d.h"
#include "scenes/flow_scenes.h"

namespace {

using namespace hudtest;
using engine::Vector2;
using engine::Vector3;

constexpr float kStartSize = 6.0f;
constexpr Vector2 kLead{2.0f, 1.0f};

class CameraFollowTest : public HudTest {
protected:
    CameraFollowTest() {
        harness.RegisterScene("Follow", [this] {
            hero = &engine::SceneObject::Create("Hero");
            hero->tag = "Player";
            hero->transform().localPosition = {10.0f, 5.0f, 0.0f};
            render::Camera& camera = MakeCamera({0.0f, 0.0f, -10.0f}, kStartSize);
            follow = &camera.object().AddComponent<CameraFollow2D>();
            follow->offset = {-kLead.x, kLead.y};  // the scene may give the lead either way
        });
        harness.LoadScene("Follow");
        harness.StepFrames(1);
    }
    Vector3 CameraAt() const { return follow->transform().position(); }
    void MoveHeroTo(float x, float y) {
        hero->transform().localPosition = {x, y, 0.0f};
        harness.StepFrames(1);
    }
    /// Lets the camera settle on its target.
    void Settle() { harness.StepSeconds(5.0); }

    engine::SceneObject* hero = nullptr;
    CameraFollow2D* follow = nullptr;
};

TEST_F(CameraFollowTest, StartsOnTheHeroWithTheLeadAhead) {
    EXPECT_EQ(CameraFollow2D::_internal.Get(), follow);
    EXPECT_FLOAT_EQ(follow->offset.x, kLead.x);
    EXPECT_FALSE(follow->faceLeft);
    EXPECT_EQ(follow->lastX, 10);
    EXPECT_NEAR(CameraAt().x, 12.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraAt().z, -10.0f);
    EXPECT_FLOAT_EQ(follow->startSize, kStartSize);
}

struct FacingStep {
    float x, y;     // where the hero goes
    bool faceLeft;  // the lead afterwards
    int lastX;      // the rounded x remembered
};

TEST_F(CameraFollowTest, TheLeadSwitchesOnlyWhenTheRoundedXChanges) {
    // Halves round to the even neighbour.
    const FacingStep walkLeft[] = {
        {10.4f, 5.0f, false, 10},  // less than half a unit: no switch
        {9.6f, 5.0f, false, 10},   // still rounds to 10
        {9.4f, 5.0f, true, 9},     // moved left
        {9.4f, 12.0f, true, 9},    // straight up keeps the lead
        {8.5f, 12.0f, true, 8},    // 8.5 rounds to 8
    };
    const FacingStep walkRight[] = {
        {9.5f, 12.0f, false, 10},   // 9.5 rounds to 10: moved right
        {10.5f, 12.0f, false, 10},  // 10.5 rounds to 10 too: no change
        {10.5f, 2.0f, false, 10},   // straight down keeps the lead
    };
    auto walk = [this](const auto& steps) {
        for (const FacingStep& step : steps) {
            SCOPED_TRACE(testing::Message() << step.x << ", " << step.y);
            MoveHeroTo(step.x, step.y);
            EXPECT_EQ(follow->faceLeft, step.faceLeft);
            EXPECT_EQ(follow->lastX, step.lastX);
        }
    };
    walk(walkLeft);
    Settle();
    EXPECT_NEAR(CameraAt().x, 8.5f - kLead.x, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 12.0f + kLead.y, 1e-3f);
    walk(walkRight);
    Settle();
    EXPECT_NEAR(CameraAt().x, 10.5f + kLead.x, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 2.0f + kLead.y, 1e-3f);
}

TEST_F(CameraFollowTest, TheFollowEasesAtTheDampingRate) {
    const float before = CameraAt().y;
    MoveHeroTo(10.0f, 17.0f);  // the target is 12 above
    const float expected = before + 12.0f * follow->damping / 60.0f;
    EXPECT_NEAR(CameraAt().y, expected, 1e-3f);
}

TEST_F(CameraFollowTest, TheMapViewZoomsOutAndStopsFollowing) {
    follow->SetSize();
    EXPECT_TRUE(CameraFollow2D::isLargeSize);
    EXPECT_FLOAT_EQ(render::Camera::main()->orthographicSize, CameraFollow2D::kMapSize);
    EXPECT_FLOAT_EQ(follow->targetPosX, CameraAt().x);
    EXPECT_FLOAT_EQ(follow->targetPosY, CameraAt().y);
    const Vector3 at = CameraAt();
    MoveHeroTo(3.0f, 5.0f);  // the hero walks off; the map stays
    harness.StepFrames(30);
    EXPECT_NEAR(CameraAt().x, at.x, 1e-4f);
    EXPECT_TRUE(follow->faceLeft);  // the facing is still tracked

    // Off again: back on the hero with the lead on its side, at the starting zoom.
    follow->SetSize();
    EXPECT_FALSE(CameraFollow2D::isLargeSize);
    EXPECT_FLOAT_EQ(render::Camera::main()->orthographicSize, kStartSize);
    EXPECT_NEAR(CameraAt().x, 3.0f - kLead.x, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 5.0f + kLead.y, 1e-4f);
}

TEST_F(CameraFollowTest, DraggingTheMapMovesTheCameraWithTheFinger) {
    follow->SetSize();
    const Vector3 at = CameraAt();
    // 1080 pixels show 42 units: 90 pixels are 3.5 units.
    input::Input::PressPointer({960.0f, 540.0f});
    harness.StepFrames(1);
    input::Input::MovePointer({870.0f, 630.0f});  // left and down on screen
    harness.StepSeconds(2.0);
    EXPECT_NEAR(follow->targetPosX, at.x + 3.5f, 0.05f);  // the map comes along: the camera goes right
    EXPECT_NEAR(follow->targetPosY, at.y + 3.5f, 0.05f);
    EXPECT_NEAR(CameraAt().x, follow->targetPosX, 0.05f);
    input::Input::ReleasePointer({870.0f, 630.0f});
    harness.StepFrames(1);
    const float settled = follow->targetPosX;
    input::Input::MovePointer({100.0f, 100.0f});  // moving without a press drags nothing
    harness.StepFrames(10);
    EXPECT_FLOAT_EQ(follow->targetPosX, settled);
}

TEST_F(CameraFollowTest, TheMapNeverMovesBeyondItsLimits) {
    MoveHeroTo(990.0f, -990.0f);
    follow->SetSize();  // on the hero: x 992, y -989
    input::Input::PressPointer({960.0f, 540.0f});
    harness.StepFrames(1);
    input::Input::MovePointer({200.0f, 200.0f});  // far left and up: the camera would go right and down
    harness.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(follow->targetPosX, CameraFollow2D::kDragLimit);
    EXPECT_FLOAT_EQ(follow->targetPosY, -CameraFollow2D::kDragLimit);
    EXPECT_LE(CameraAt().x, CameraFollow2D::kDragLimit + 1e-3f);
    EXPECT_GE(CameraAt().y, -CameraFollow2D::kDragLimit - 1e-3f);
    input::Input::ReleasePointer({200.0f, 200.0f});
    harness.StepFrames(1);
}

TEST_F(CameraFollowTest, WithoutAHeroTheCameraStaysPut) {
    engine::Destroy(hero);
    harness.StepFrames(1);
    const Vector3 at = CameraAt();
    harness.StepFrames(30);
    EXPECT_EQ(CameraAt(), at);
    follow->SetSize();  // the map still opens
    EXPECT_TRUE(CameraFollow2D::isLargeSize);
    EXPECT_EQ(CameraAt(), at);
}

}  // namespace
