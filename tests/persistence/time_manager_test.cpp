// The time keeper: offline seconds between runs (past 2038 as well), the
// hand-over of play time to the store, and the battle clock.
#include <cstdint>
#include <string>

#include "persistence/time_manager.h"
#include "persistence_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace {

// Drives a TimeManager through simulated runs by setting the device's wall clock and the values in
// the GameGPS store, then reads the outcome from the keeper, its static fields and the store. The
// statics and the store are shared between keepers, so a new run is imitated by resetting the
// class state, writing "Ttime" and "curTime" again, setting the clock and only then calling
// StartSetTime. Play time moves on as the harness steps.
class TimeManagerTest : public delvetest::PersistenceTest {
protected:
    TimeManager& MakeKeeper() {
        auto& object = engine::SceneObject::Create("TimeManager");
        return object.AddComponent<TimeManager>();
    }
};

TEST_F(TimeManagerTest, OfflineSecondsBetweenRuns) {
    struct Case {
        const char* what;
        const char* ttime;  // nullptr: never started before
        float curTime;
        std::int64_t now;
        int offline;
    };
    // Offline time is now minus Ttime minus the whole seconds of curTime, never below 0: 1'004'000
    // - 1'000'000 - 600 = 3400, while 599.9 counts as 599 and gives 3401. A wrapped negative stamp
    // is first raised by 2^32: -2147483000 becomes 2147484296, which is 1000 before now.
    const Case cases[] = {
        {"plain", "1000000", 600.0f, 1'004'000, 3400},
        {"running time cut to whole seconds", "1000000", 599.9f, 1'004'000, 3401},
        {"first start", nullptr, 0.0f, 1'004'000, 0},
        {"clock set back", "1004000", 0.0f, 1'000'000, 0},
        {"ran longer than the wall clock says", "1000000", 5000.0f, 1'004'000, 0},
        {"not a number", "yesterday", 0.0f, 1'004'000, 0},
        {"not an integer", "1000000.5", 0.0f, 1'004'000, 0},
        {"across January 2038", "2147483000", 100.0f, 2'147'484'000, 900},
        {"an old build's wrapped 32-bit time", "-2147483000", 0.0f, 2'147'485'296, 1000},
        {"far past 2038", "4102444800", 0.0f, 4'102'444'850, 50},
    };
    for (const Case& c : cases) {
        // The rows share static fields, so without this a row could be judged on its predecessor's
        // values.
        ResetPersistenceClassState();
        if (c.ttime) GameGPS::SetString("Ttime", c.ttime);
        GameGPS::SetFloat("curTime", c.curTime);
        device->SetUnixSeconds(c.now);
        TimeManager& keeper = MakeKeeper();
        keeper.StartSetTime();  // runs to its end at once
        EXPECT_EQ(TimeManager::timePassed, c.offline) << c.what;
        EXPECT_EQ(TimeManager::newTime, c.offline) << c.what;
        // The stamp moves to the present even when the old one was missing, unreadable or in the
        // future.
        EXPECT_EQ(TimeManager::intTime, c.now) << c.what;
        EXPECT_EQ(GameGPS::GetString("Ttime"), std::to_string(c.now)) << c.what;
        EXPECT_EQ(GameGPS::GetString("curTime"), "0") << c.what;
        EXPECT_EQ(keeper.curTime, 0.0f) << c.what;
        engine::Destroy(&keeper.object());
        harness.StepFrames(1);
    }
}

TEST_F(TimeManagerTest, PlayTimeIsHandedOverEveryTwoSecondsAndPausedTimeCountsAsOffline) {
    device->SetUnixSeconds(1'000'000);
    TimeManager& keeper = MakeKeeper();
    keeper.StartSetTime();
    harness.StepSeconds(0.9);
    EXPECT_EQ(GameGPS::GetFloat("curTime"), 0.0f) << "the first hand-over is after 1 s";
    // Now at 1.1 s, just past the first hand-over; two more seconds reach 3.1 s and pass the one
    // at 3 s.
    harness.StepSeconds(0.2);
    EXPECT_NEAR(GameGPS::GetFloat("curTime"), 1.0f, 0.02f);
    harness.StepSeconds(2.0);
    EXPECT_NEAR(GameGPS::GetFloat("curTime"), 3.0f, 0.02f);
    EXPECT_NEAR(GameGPS::GetFloat("currentTime"), 3.0f, 0.05f);

    engine::Time::scale = 0.0f;  // paused for 20 s of wall clock
    const float pausedAt = keeper.curTime;
    const float clockAt = TimeManager::currentTime;
    harness.StepSeconds(20.0);
    EXPECT_EQ(keeper.curTime, pausedAt);
    EXPECT_EQ(TimeManager::currentTime, clockAt);
    engine::Time::scale = 1.0f;
    harness.StepSeconds(2.0);
    const float handedOver = GameGPS::GetFloat("curTime");
    EXPECT_NEAR(handedOver, 5.0f, 0.05f) << "5 s of game time: 3 before the pause and 2 after";
    EXPECT_LT(pausedAt, 3.2f);

    // The next run starts when the wall clock says 26 s have passed.
    const std::string ttime = GameGPS::GetString("Ttime");
    // Both stored values were copied out beforehand, since the reset comes between the two runs.
    ResetPersistenceClassState();
    GameGPS::SetString("Ttime", ttime);
    GameGPS::SetFloat("curTime", handedOver);
    device->SetUnixSeconds(1'000'026);
    MakeKeeper().StartSetTime();
    // With 5 s handed over this is 26 - 5 = 21: the 20 paused seconds and one more.
    EXPECT_EQ(TimeManager::timePassed, 26 - static_cast<int>(handedOver))
        << "the paused 20 s count as offline";
}

TEST_F(TimeManagerTest, BattleTimeGrowsOnlyInTheBattleScene) {
    harness.RegisterScene("Hub", [] {});
    harness.RegisterScene("SampleScene", [] {});
    harness.LoadScene("Hub");
    MakeKeeper();
    harness.StepSeconds(1.0);
    EXPECT_EQ(TimeManager::timeInBattle, 0.0f);
    harness.LoadScene("SampleScene");
    EXPECT_NE(engine::SceneObject::Find("TimeManager"), nullptr) << "the keeper survives scene changes";
    // At half speed one real second is 0.5 s of game time, so a battle clock on scaled time would
    // miss the expected 1.0.
    engine::Time::scale = 0.5f;
    harness.StepSeconds(1.0);
    EXPECT_NEAR(TimeManager::timeInBattle, 1.0f, 0.05f) << "real time, whatever the time scale";
    EXPECT_NEAR(TimeManager::currentTimeMinute, TimeManager::currentTime / 60.0f, 1e-6f);
}

}  // namespace
