// The whole way in: the start-up scene loads the store, reports, works out
// the offline time and reaches the hub through the loading screen.
#include <string>

#include "flow_fixture.h"
#include "persistence/aes.h"
#include "persistence/save_record.h"
#include "platform/engine/scenes.h"
#include "platform/services/scripted_games_services.h"

namespace {

// Builds a minimal "Init" scene by hand and runs it through to the hub, once offline and once with
// a saved game in the cloud. Each test puts its records in place before loading "Init", because
// that scene reads them as it starts. The results are then read from static members of the
// managers, which can still be checked after the scene has changed.
class StartupFlowTest : public delvetest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        harness.RegisterScene("Init", [] {
            auto& keeper = engine::SceneObject::Create("TimeManager").AddComponent<TimeManager>();
            auto& loader = engine::SceneObject::Create("GameGPS").AddComponent<GameGPSLoader>();
            loader._TimeManager = &keeper;
            // The callback is stored in the loader's list and can run after this builder has
            // returned, so it captures the Ref by value. Capturing `self` by reference would leave
            // it dangling.
            engine::Ref<GameGPSLoader> self(loader);
            loader.complete.push_back([self] { self->OnComplete(); });
        });
    }

    static void StoreRecord(float realtime, int lvlMax) {
        DataState data;
        data.realtimeSinceStartup = realtime;
        data.items = {{"lvlMax", std::to_string(lvlMax)}, {"Ttime", "1767225000"}, {"curTime", "100"}};
        prefs::Store::SetString("profile", EncodeRecord(data, ValueForm::Plain, AES::Settings()));
    }
};

TEST_F(StartupFlowTest, OfflineStartReachesTheHubWithTheLocalRecord) {
    device->SetNetworkReachable(false);
    StoreRecord(50.0f, 7);
    harness.LoadScene("Init");
    // Offline, the hub is already the chosen target when LoadScene returns; the signed-in test is
    // still in "Init" at this point.
    EXPECT_EQ(LoadManager::NameScene, "Hub");
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    EXPECT_GE(harness.now(), 2.0) << "the loading screen stayed its two seconds";
    EXPECT_EQ(GameManager::lvlMax, 7) << "the hub reads the loaded store";
    // The expected value is 500: 600 seconds since the stored Ttime, less the stored curTime of
    // 100.
    EXPECT_EQ(TimeManager::timePassed, 1767225600 - 1767225000 - 100);
    EXPECT_NE(engine::SceneObject::Find("TimeManager"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("GameGPS"), nullptr);
}

TEST_F(StartupFlowTest, SignedInStartAdoptsTheNewerCloudRecordBeforeTheHub) {
    // The local record has run time 50 and level 3, the cloud's 400 and 11, so the level seen in
    // the hub tells which one was adopted.
    StoreRecord(50.0f, 3);
    DataState cloudRecord;
    cloudRecord.realtimeSinceStartup = 400.0f;
    cloudRecord.items = {{"lvlMax", "11"}};
    auto& cloud = *harness.gamesServices();
    cloud.savedGames["profile"].bytes =
        GameGPS::ToByteArray(EncodeRecord(cloudRecord, ValueForm::Plain, AES::Settings()));
    harness.LoadScene("Init");
    EXPECT_EQ(engine::Scenes::CurrentScene().name, "Init") << "start-up waits for the cloud's report";
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    EXPECT_EQ(GameManager::lvlMax, 11);
}

}  // namespace
