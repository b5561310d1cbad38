// Animation states, attack strikes and the death events, played through the
// engine's frame loop with the scripted clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/character.h"
#include "testing/harness.h"

namespace {

using rig::AnimationManager;
using rig::Clip;

// The three hooks append to one shared log, so tests can check both how often and in what order
// events came. The component pointers do not own anything and must not be used once the object is
// destroyed.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        engine::SceneObject& o = engine::SceneObject::Create("Goblin");
        character = &o.AddComponent<rig::Character>();
        anim = &o.AddComponent<AnimationManager>();
        character->Equip(rig::EquipmentPart::MeleeWeapon1H, "Delve.Sword.Short.Common");
        anim->onStrike = [this] { events.push_back("strike"); };
        anim->onDeathBegin = [this] { events.push_back("begin"); };
        anim->onDeathEnd = [this] { events.push_back("end"); };
    }

    // Ignores order; tests that care about order compare the whole log instead.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }
    // Truncates to whole frames at 60 a second: 0.25 s gives 15, and 0.33 s gives 19.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f); }

    delvetest::Harness harness;
    rig::Character* character = nullptr;
    AnimationManager* anim = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimationTest, EveryAttackStrikesOnceAtItsStrikeFrameAndAgainWhenPlayedAgain) {
    for (Clip clip :
         {Clip::Slash1H, Clip::Slash2H, Clip::HeavySlash, Clip::FastStab, Clip::ShotBow, Clip::Cast}) {
        SCOPED_TRACE(std::string(rig::InfoOf(clip).name));
        events.clear();
        const rig::ClipInfo& info = rig::InfoOf(clip);
        ASSERT_TRUE(anim->Play(clip));
        // Stops one frame short of the strike, then steps two to pass it. A strike at 0.25 s is
        // frame 15, so the checks fall after frames 14 and 16, leaving a frame of slack for
        // rounding.
        harness.StepFrames(Frames(info.strike) - 1);
        EXPECT_EQ(Count("strike"), 0) << "struck before its strike frame";
        harness.StepFrames(2);
        EXPECT_EQ(Count("strike"), 1);
        harness.StepSeconds(1.0);
        EXPECT_EQ(Count("strike"), 1) << "one play, one strike";
        EXPECT_EQ(anim->playing(), Clip::None);

        // The log is not cleared here, so the second play must raise the total from 1 to 2.
        anim->Play(clip);
        harness.StepSeconds(1.0);
        EXPECT_EQ(Count("strike"), 2);
    }
}

TEST_F(AnimationTest, AnAttackCutShortStillDeliversItsStrikeOnce) {
    anim->Slash1H();
    harness.StepFrames(2);  // winding up, no blow yet
    // Starting the stab replaces the slash before its strike. The blow owed is delivered on the
    // next frame, and the stab's own strike later makes two.
    anim->FastStab();
    harness.StepFrames(1);
    EXPECT_EQ(Count("strike"), 1) << "the interrupted slash lands at the next frame";
    harness.StepSeconds(1.0);
    EXPECT_EQ(Count("strike"), 2);
}

TEST_F(AnimationTest, DeathCallsBeginThenEndOnceWhileTheGameKeepsSettingIt) {
    // Leaves a slash with its strike still due, so the final log also shows that death drops it,
    // unlike an attack cut short by another attack.
    anim->Slash1H();
    harness.StepFrames(2);
    // The game sets the death state every frame while health is 0.
    for (int i = 0; i < Frames(2.0f); ++i) {
        // Setting Death again must not restart it; otherwise the end would be put off every frame
        // and never come.
        anim->SetState(AnimationManager::Death);
        harness.StepFrames(1);
        if (i == 0) {
            EXPECT_EQ(events, std::vector<std::string>{"begin"});
        }
        // After pass i, i + 1 frames have run. The check stops just before the expected end: for a
        // length of 60 frames the last one made is at i = 57, after 58 frames.
        if (i + 2 < Frames(rig::kDeathLength)) {
            EXPECT_EQ(Count("end"), 0) << "ended early, frame " << i;
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"})) << "the dead strike no one";
    EXPECT_FALSE(anim->Play(Clip::Slash1H));
    EXPECT_EQ(character->expression(), rig::Expression::Dead);
}

TEST_F(AnimationTest, LeavingDeathRunsItsExitHookAndAnotherDeathPlaysAgain) {
    int left = 0;
    // A known state name is accepted, an unknown one such as "Dance" is refused. The hook runs
    // inside SetState, since its effects are checked below without stepping a frame.
    ASSERT_TRUE(anim->AddStateExitHook("Death", [&] {
        ++left;
        character->SetExpression("Default");
    }));
    EXPECT_FALSE(anim->AddStateExitHook("Dance", [] {}));
    anim->SetState(AnimationManager::Death);
    harness.StepSeconds(0.3);
    anim->SetState(AnimationManager::Idle);  // a respawn
    EXPECT_EQ(left, 1);
    EXPECT_EQ(character->expression(), rig::Expression::Default);
    anim->SetState(AnimationManager::Run);
    EXPECT_EQ(left, 1) << "only leaving Death counts";

    // Drops what the first, interrupted death logged, so the comparison covers the second death
    // alone.
    events.clear();
    anim->SetState(AnimationManager::Death);
    harness.StepSeconds(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(AnimationTest, StatesSwitchByValueAndUnknownValuesChangeNothing) {
    EXPECT_EQ(anim->state(), AnimationManager::Idle);
    EXPECT_TRUE(anim->SetState(AnimationManager::Run));
    EXPECT_EQ(anim->state(), 3);
    harness.StepFrames(10);
    // Taken after ten frames so that a restart would show as a smaller time. Setting the current
    // state still returns true, while the unknown value 5 returns false.
    const float t = anim->stateTime();
    EXPECT_TRUE(anim->SetState(3));
    EXPECT_FLOAT_EQ(anim->stateTime(), t) << "setting the same state does not restart it";
    EXPECT_FALSE(anim->SetState(5));
    EXPECT_EQ(anim->state(), AnimationManager::Run);
    EXPECT_EQ(AnimationManager::StateName(9), "Death");

    // Running moves the legs: the side view's near leg leaves its rest place.
    character->SetDirection(engine::Vector2::left());
    bool moved = false;
    // Looks at up to 30 frames and stops at the first offset, because a swinging leg may be at its
    // rest place in a single sampled frame.
    for (int i = 0; i < 30 && !moved; ++i) {
        harness.StepFrames(1);
        moved = character->pose()[rig::View::Side].legNear.x != 0.0f;
    }
    EXPECT_TRUE(moved);
}

TEST_F(AnimationTest, APausedGameFreezesAttacksAndTheirStrikes) {
    anim->HeavySlash();
    engine::Time::scale = 0.0f;
    // Two seconds of steps at scale 0 must not advance the clip at all, hence the exact comparison
    // with zero. Once the scale is back, the same play goes on to its one strike.
    harness.StepSeconds(2.0);
    EXPECT_EQ(Count("strike"), 0);
    EXPECT_EQ(anim->clipTime(), 0.0f);
    engine::Time::scale = 1.0f;
    harness.StepSeconds(1.0);
    EXPECT_EQ(Count("strike"), 1);
}

// Hooks may deactivate or destroy the very object whose component is calling them. The strike hook
// does the first, the death hook the second.
TEST_F(AnimationTest, EventsMayEndTheCharacter) {
    anim->onDeathEnd = [this] {
        events.push_back("end");
        engine::Destroy(&anim->object());
    };
    anim->onStrike = [this] { anim->object().SetActive(false); };
    anim->Slash1H();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(anim->object().isActive());
    // The object must be active again before the death can play, as the strike hook switched it
    // off.
    anim->object().SetActive(true);
    anim->SetState(AnimationManager::Death);
    harness.StepSeconds(1.5);
    // The object is gone by now, so the checks use the fixture's log and a lookup by name rather
    // than anim or character.
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(engine::SceneObject::Find("Goblin"), nullptr);
}

}  // namespace
