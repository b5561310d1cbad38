// Start-up: every path reports exactly one message, the cloud record is
// adopted only when newer, a broken local record is kept aside, and the
// loader continues on the first report only.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flow/load_manager.h"
#include "persistence/game_gps_loader.h"
#include "persistence/scene_names.h"
#include "persistence/time_manager.h"
#include "persistence_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"

namespace {

namespace fs = std::filesystem;
using delvetest::PersistenceTest;
using services::SavedGameRequestStatus;

constexpr const char* kOffline = "Запуск без подключения к сети.";
constexpr const char* kSignInFailed = "Ошибка авторизации / запуск без него.";
constexpr const char* kReadFailed = "Ошибка чтения файла сохранения!";
constexpr const char* kStartedFine = "Успешный запуск!";
constexpr const char* kConversion = "Ошибка конвертации файла сохренения: ";

class StartupTest : public PersistenceTest {
protected:
    void StartUp(bool cloudSaves = true) {
        GameGPS::Initialize(
            cloudSaves, [this](const std::string& message) { reports.push_back(message); },
            [this](const std::vector<services::Achievement>& list) { achievementLists.push_back(list); });
        harness.StepFrames(4);  // sign-in, open, read: one frame each
    }

    /// A cloud saved game "profile" holding `data`, as a save of another device would leave it.
    void PutCloudRecord(const DataState& data) {
        const std::string stored = EncodeRecord(data, ValueForm::Plain, AES::Settings());
        cloud->savedGames["profile"].bytes = GameGPS::ToByteArray(stored);
        cloud->savedGames["profile"].playedTimeSeconds = data.realtimeSinceStartup;
    }

    static DataState Record(float realtime, std::vector<SaveData> items) {
        DataState data;
        data.realtimeSinceStartup = realtime;
        data.items = std::move(items);
        return data;
    }

    std::vector<std::string> reports;
    std::vector<std::vector<services::Achievement>> achievementLists;
};

TEST_F(StartupTest, WithoutNetworkItReportsAtOnceAndMakesNoCloudCall) {
    device->SetNetworkReachable(false);
    GameGPS::Initialize(
        true, [this](const std::string& m) { reports.push_back(m); }, nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{kOffline})) << "reported during Initialize";
    harness.StepFrames(4);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(cloud->activated);
    EXPECT_EQ(cloud->signInRequests, 0);
    EXPECT_TRUE(GameGPS::isInit);
}

TEST_F(StartupTest, EachFailingPathReportsItsOwnMessageOnce) {
    struct Case {
        const char* what;
        bool signIn;
        SavedGameRequestStatus open, read;
        const char* message;
    };
    for (const Case& c : {Case{"refused sign-in", false, SavedGameRequestStatus::Success,
                               SavedGameRequestStatus::Success, kSignInFailed},
                          Case{"open failed", true, SavedGameRequestStatus::TimeoutError,
                               SavedGameRequestStatus::Success, kReadFailed},
                          Case{"read failed", true, SavedGameRequestStatus::Success,
                               SavedGameRequestStatus::InternalError, kReadFailed}}) {
        ResetPersistenceClassState();
        reports.clear();
        cloud->signInSucceeds = c.signIn;
        cloud->openStatus = c.open;
        cloud->readStatus = c.read;
        StartUp();
        EXPECT_EQ(reports, (std::vector<std::string>{c.message})) << c.what;
    }
    EXPECT_FALSE(cloud->lastSignInSilent) << "the sign-in is interactive";
    EXPECT_TRUE(cloud->config.enableSavedGames);
    EXPECT_FALSE(cloud->config.debugLogging);
}

TEST_F(StartupTest, NeverWrittenCloudGameReportsTheConversionMessageAndTheNextSaveFillsIt) {
    StartUp();
    EXPECT_EQ(reports, (std::vector<std::string>{std::string(kConversion) +
                                                 "Attempting to deserialize an empty stream."}));
    ASSERT_EQ(cloud->opens.size(), 1u);
    EXPECT_EQ(cloud->opens[0].filename, "profile");
    EXPECT_EQ(cloud->opens[0].source, services::DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(cloud->opens[0].strategy, services::ConflictResolutionStrategy::UseLongestPlaytime);
    EXPECT_TRUE(cloud->commits.empty()) << "the load commits nothing";

    OpenSaveGate();
    GameGPS::SetInt("gold", 5);
    engine::Engine::scriptedClock()->Advance(30.0);
    device->SetLocalDateTimeText("12/23/2026 14:05:09");
    GameGPS::Save();
    harness.StepFrames(3);
    ASSERT_EQ(cloud->commits.size(), 1u);
    EXPECT_EQ(cloud->commits[0].bytes, GameGPS::ToByteArray(prefs::Store::GetString("profile")));
    EXPECT_DOUBLE_EQ(cloud->commits[0].update.playedTimeSeconds, GameGPS::data.realtimeSinceStartup);
    EXPECT_EQ(cloud->commits[0].update.description, "Saved at: 12/23/2026 14:05:09");
    EXPECT_EQ(reports.size(), 1u) << "a good save reports nothing";
}

TEST_F(StartupTest, NewerCloudRecordReplacesTheWholeStore) {
    StoreRecord(Record(100.0f, {{"lvlMax", "3"}, {"onlyLocal", "1"}}));
    PutCloudRecord(
        Record(250.0f, {{"lvlMax", "9"}, {"Inventory", R"({"items":[],"Field":[],"Money":"77"})"}}));
    StartUp();
    EXPECT_EQ(reports, (std::vector<std::string>{kStartedFine}));
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 250.0f);
    EXPECT_EQ(GameGPS::GetInt("lvlMax"), 9);
    EXPECT_FALSE(GameGPS::HasKey("onlyLocal"));
    EXPECT_EQ(GameGPS::GetString("Inventory"), R"({"items":[],"Field":[],"Money":"77"})");
    EXPECT_NE(GameGPS::data.items[0].Value, "9") << "adopted values are masked";
    EXPECT_EQ(cloud->achievementLoads, 1);
    EXPECT_EQ(achievementLists.size(), 1u);
}

TEST_F(StartupTest, OlderOrEqualCloudRecordKeepsTheLocalStore) {
    for (float cloudTime : {99.0f, 100.0f}) {
        ResetPersistenceClassState();
        reports.clear();
        StoreRecord(Record(100.0f, {{"lvlMax", "3"}}));
        PutCloudRecord(Record(cloudTime, {{"lvlMax", "9"}}));
        StartUp();
        EXPECT_EQ(reports, (std::vector<std::string>{kStartedFine})) << cloudTime;
        EXPECT_EQ(GameGPS::GetInt("lvlMax"), 3) << cloudTime;
        EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 100.0f);
    }
}

TEST_F(StartupTest, CloudRecordThatIsNoRecordIsReportedAndIgnored) {
    StoreRecord(Record(10.0f, {{"lvlMax", "3"}}));
    struct Case {
        const char* what;
        std::string inside;
    };
    for (const Case& c :
         {Case{"not Base64", "%%%"}, Case{"not JSON", AES::Encrypt("hello", AES::Settings().password)},
          Case{"not a record", AES::Encrypt("[1,2]", AES::Settings().password)}}) {
        ResetPersistenceClassState();
        reports.clear();
        cloud->savedGames["profile"].bytes = GameGPS::ToByteArray(c.inside);
        StartUp();
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_EQ(reports[0].rfind(kConversion, 0), 0u) << reports[0];
        EXPECT_GT(reports[0].size(), std::string(kConversion).size()) << "the error is named";
        EXPECT_EQ(GameGPS::GetInt("lvlMax"), 3) << c.what;
    }
}

TEST_F(StartupTest, WithCloudSavesOffASignInStillLetsStartUpContinue) {
    StartUp(false);
    EXPECT_EQ(reports, (std::vector<std::string>{kStartedFine}));
    EXPECT_FALSE(cloud->config.enableSavedGames);
    EXPECT_TRUE(cloud->opens.empty());
    OpenSaveGate();
    GameGPS::Save();
    harness.StepFrames(3);
    EXPECT_TRUE(cloud->opens.empty()) << "saves stay local";
}

TEST_F(StartupTest, ASecondInitializeDoesNothing) {
    StartUp();
    const auto opens = cloud->opens.size();
    StoreRecord(Record(999.0f, {{"lvlMax", "50"}}));
    std::vector<std::string> second;
    GameGPS::Initialize(
        false, [&](const std::string& m) { second.push_back(m); }, nullptr);
    harness.StepFrames(4);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(cloud->signInRequests, 1);
    EXPECT_EQ(cloud->opens.size(), opens);
    EXPECT_TRUE(GameGPS::enableSavedGames);
    EXPECT_FALSE(GameGPS::HasKey("lvlMax")) << "no second local load";
}

TEST_F(StartupTest, UnreadableLocalRecordIsKeptAsideAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::string record;
    };
    CipherSettings other = AES::Settings();
    other.password = "another build!!!";
    DataState saved = Record(5.0f, {{"lvlMax", "4"}});
    const Case cases[] = {
        {"not Base64", "this is not a record"},
        {"not whole blocks", "AAAAAAAAAAAAAAAAAAAA"},
        {"not JSON", AES::Encrypt("plain words", AES::Settings().password)},
        {"not an object", AES::Encrypt("[\"profile\"]", AES::Settings().password)},
        {"another build's key", EncodeRecord(saved, ValueForm::Plain, other)},
    };
    int run = 0;
    for (const Case& c : cases) {
        const fs::path dir = harness.dataDir() / ("case" + std::to_string(run++));
        prefs::Store::Close();
        ResetPersistenceClassState();
        ASSERT_TRUE(prefs::Store::Open(dir));
        prefs::Store::SetString("profile", c.record);
        device->SetNetworkReachable(false);
        reports.clear();
        StartUp();

        ASSERT_EQ(reports.size(), 2u) << c.what;
        EXPECT_EQ(reports[0].rfind(kConversion, 0), 0u) << c.what << ": " << reports[0];
        EXPECT_EQ(reports[1], kOffline);
        EXPECT_TRUE(GameGPS::data.items.empty()) << c.what;

        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("profile.unreadable-", 0) == 0)
                kept.push_back(entry.path());
        }
        ASSERT_EQ(kept.size(), 1u) << c.what;
        OpenSaveGate();
        GameGPS::SetInt("lvlMax", 1);
        GameGPS::Save();
        ASSERT_TRUE(prefs::Store::Flush());
        std::ifstream in(kept[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.record)
            << c.what << ": the copy stays as it was after the game saved";
    }
}

TEST_F(StartupTest, AchievementsAskTheServiceOnlyWhenSignedIn) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    GameGPS::UnlockAchievement("first_blood");
    GameGPS::AddScoreToLeaderboard("arena", 5);
    GameGPS::ShowAchievementsUI();
    GameGPS::ShowSelectSavedGameUI();
    harness.StepFrames(2);
    EXPECT_TRUE(cloud->progressReports.empty());
    EXPECT_TRUE(cloud->scores.empty());
    EXPECT_EQ(cloud->achievementScreens, 0);
    EXPECT_TRUE(lines.empty());

    cloud->achievementList = {{"first_blood", false, 0}, {"collector", true, 3}};
    StartUp(false);
    EXPECT_FALSE(GameGPS::IsAchievementsUnlocked("first_blood"));
    EXPECT_TRUE(GameGPS::IsAchievementsUnlocked("collector"));
    EXPECT_TRUE(GameGPS::IsAchievementsUnlocked("not in the list"));
    GameGPS::UnlockAchievement("first_blood");
    GameGPS::IncrementAchievement("collector", 2);
    GameGPS::AddScoreToLeaderboard("arena", 5);
    GameGPS::ShowLeaderboardsUI("arena");
    GameGPS::ShowSelectSavedGameUI();
    harness.StepFrames(2);
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(cloud->progressReports.size(), 1u);
    EXPECT_EQ(cloud->progressReports[0].second, 100.0);
    EXPECT_EQ(cloud->leaderboardScreens, (std::vector<std::string>{"arena"}));
    ASSERT_EQ(cloud->pickers.size(), 1u);
    EXPECT_EQ(cloud->pickers[0].title, "Select saved game");
    EXPECT_EQ(cloud->pickers[0].maxDisplayedSavedGames, 5);
    EXPECT_FALSE(cloud->pickers[0].showCreateSaveUI);
    EXPECT_TRUE(cloud->pickers[0].showDeleteSaveUI);
    for (const char* line :
         {"(GPS) --> Unlock Achievement: first_blood", "(GPS) --> Increment Achievement: collector",
          "(GPS) --> Leaderboard update success: arena"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

// ---- the loader in its scene ---------------------------------------------------

class LoaderTest : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        harness.RegisterScene("Init", [this] {
            auto& keeperObject = engine::SceneObject::Create("TimeManager");
            auto& keeper = keeperObject.AddComponent<TimeManager>();
            auto& loaderObject = engine::SceneObject::Create("GameGPS");
            auto& loader = loaderObject.AddComponent<GameGPSLoader>();
            loader._TimeManager = &keeper;
            engine::Ref<GameGPSLoader> self(loader);
            loader.complete.push_back([self] { self->OnComplete(); });
            loader.complete.push_back([this] { ++events; });
        });
        // The loader goes to the hub through the flow's loading screen; here
        // the screen only counts the trips it was asked for.
        harness.RegisterScene("Loading", [this] {
            if (LoadManager::NameScene == SceneNames::Hub) ++hubOpens;
        });
    }

    int events = 0;
    int hubOpens = 0;
};

TEST_F(LoaderTest, FirstReportOpensTheHubAndLaterReportsOnlyFireTheEvent) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    cloud->readStatus = SavedGameRequestStatus::Success;
    harness.LoadScene("Init");
    harness.StepFrames(4);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(hubOpens, 1);
    EXPECT_EQ(engine::Scenes::CurrentScene().name, "Loading");
    ASSERT_NE(engine::SceneObject::Find("GameGPS"), nullptr) << "the loader lives on";
    EXPECT_FALSE(GameGPS::GetString("Ttime").empty()) << "offline time was worked out before the hub";

    // A cloud failure during a later save reaches the loader again.
    cloud->openStatus = SavedGameRequestStatus::InternalError;
    OpenSaveGate();
    GameGPS::Save();
    harness.StepFrames(3);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(hubOpens, 1) << "start-up continues on the first report only";
    EXPECT_NE(std::find(lines.begin(), lines.end(), kReadFailed), lines.end()) << "the message is logged";
}

}  // namespace
