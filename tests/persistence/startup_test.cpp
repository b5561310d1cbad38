// Start-up: every path reports exactly one message, the cloud record is
// adopted only when newer, a broken local record is kept aside, and the
// loader continues on the first report only.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/load_manager.h"
#include "persistence/currency.h"
#include "persistence/game_gps_loader.h"
#include "persistence/game_options.h"
#include "persistence/save_tool.h"
#include "persistence/scene_names.h"
#include "persistence/time_manager.h"
#include "persistence_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/prefs/store_file.h"
#include "platform/ui/canvas.h"
#include "scenes/scene_registry.h"

namespace {

namespace fs = std::filesystem;
using delvetest::PersistenceTest;
using services::SavedGameRequestStatus;

// The tests compare these messages as whole strings, and GameRun::Reports picks start-up reports
// out of the log by the same text, so a reworded message in the game has to be changed here too.
constexpr const char* kOffline = "Запуск без подключения к сети.";
constexpr const char* kSignInFailed = "Ошибка авторизации / запуск без него.";
constexpr const char* kReadFailed = "Ошибка чтения файла сохранения!";
constexpr const char* kStartedFine = "Успешный запуск!";
// This one is a prefix: the reason for the failure is appended to it, so tests either add the
// exact reason or check that the report starts with it and is longer.
constexpr const char* kConversion = "Ошибка конвертации файла сохренения: ";

// Drives GameGPS::Initialize directly, with no loader scene, and gathers what its two callbacks
// deliver. GameGPS keeps its state in statics, so a test that starts up several times must call
// ResetPersistenceClassState between runs.
class StartupTest : public PersistenceTest {
protected:
    // Returns only after the scripted service has had time to answer, so callers can check the
    // reports straight away. The three cloud steps need three frames, which leaves one frame to
    // spare.
    void StartUp(bool cloudSaves = true) {
        GameGPS::Initialize(
            cloudSaves, [this](const std::string& message) { reports.push_back(message); },
            [this](const std::vector<services::Achievement>& list) { achievementLists.push_back(list); });
        harness.StepFrames(4);  // sign-in, open, read: one frame each
    }

    /// A cloud saved game "profile" holding `data`, as a save of another device would leave it.
    void PutCloudRecord(const DataState& data) {
        // The values in `data` are unmasked, and ValueForm::Plain tells the encoder so. The cloud
        // holds the same encrypted text as the local store, only turned into bytes.
        const std::string stored = EncodeRecord(data, ValueForm::Plain, AES::Settings());
        cloud->savedGames["profile"].bytes = GameGPS::ToByteArray(stored);
        // The play time is stored twice, inside the record and in the saved game's metadata. Both
        // are set from one value so that the two cannot disagree in a test.
        cloud->savedGames["profile"].playedTimeSeconds = data.realtimeSinceStartup;
    }

    static DataState Record(float realtime, std::vector<SaveData> items) {
        DataState data;
        data.realtimeSinceStartup = realtime;
        data.items = std::move(items);
        return data;
    }

    /// The plain value under `key` in a record, "<absent>" when it has none.
    static std::string GetValue(const DataState& data, std::string_view key) {
        // The first entry with the key wins. The "<absent>" marker keeps a missing key distinct
        // from a key stored with an empty value.
        for (const SaveData& item : data.items) {
            if (item.Key == key) return item.Value;
        }
        return "<absent>";
    }

    std::vector<std::string> reports;
    std::vector<std::vector<services::Achievement>> achievementLists;
};

TEST_F(StartupTest, WithoutNetworkItReportsAtOnceAndMakesNoCloudCall) {
    device->SetNetworkReachable(false);
    // No frame is stepped between this call and the first check, so the offline report has to come
    // from inside Initialize itself. The four frames after it would reveal a second, late report.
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
    // The three cloud stages in the order they run. Each case below fails one stage and lets those
    // before it succeed, so the message can be traced to that stage; open and read share the same
    // text.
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
        // Initialize acts once and ignores later calls, so without this reset the second and third
        // cases would report nothing.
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
    // Nothing was put into the cloud, so the open succeeds and the read brings back no bytes. That
    // takes the conversion path, not the read failure path.
    StartUp();
    EXPECT_EQ(reports, (std::vector<std::string>{std::string(kConversion) +
                                                 "Attempting to deserialize an empty stream."}));
    ASSERT_EQ(cloud->opens.size(), 1u);
    EXPECT_EQ(cloud->opens[0].filename, "profile");
    EXPECT_EQ(cloud->opens[0].source, services::DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(cloud->opens[0].strategy, services::ConflictResolutionStrategy::UseLongestPlaytime);
    EXPECT_TRUE(cloud->commits.empty()) << "the load commits nothing";

    // With the gate open, one Save writes the local store and then the cloud. The upload needs
    // further frames because the saved game is opened again before the commit.
    OpenSaveGate();
    GameGPS::SetInt("gold", 5);
    engine::Engine::scriptedClock()->Advance(30.0);
    device->SetLocalDateTimeText("12/23/2026 14:05:09");
    GameGPS::Save();
    harness.StepFrames(3);
    ASSERT_EQ(cloud->commits.size(), 1u);
    // The upload is byte for byte the text in the local store, so another device can decode it
    // exactly as this one decodes its own record.
    EXPECT_EQ(cloud->commits[0].bytes, GameGPS::ToByteArray(prefs::Store::GetString("profile")));
    EXPECT_DOUBLE_EQ(cloud->commits[0].update.playedTimeSeconds, GameGPS::data.realtimeSinceStartup);
    EXPECT_EQ(cloud->commits[0].update.description, "Saved at: 12/23/2026 14:05:09");
    EXPECT_EQ(reports.size(), 1u) << "a good save reports nothing";
}

TEST_F(StartupTest, NewerCloudRecordReplacesTheWholeStore) {
    // The local record has a key the cloud record lacks. If the two were merged, onlyLocal would
    // survive; since 250 is greater than 100 the cloud record is taken whole and the key must be
    // gone.
    StoreRecord(Record(100.0f, {{"lvlMax", "3"}, {"onlyLocal", "1"}}));
    PutCloudRecord(
        Record(250.0f, {{"lvlMax", "9"}, {"Inventory", R"({"items":[],"Field":[],"Money":"77"})"}}));
    StartUp();
    EXPECT_EQ(reports, (std::vector<std::string>{kStartedFine}));
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 250.0f);
    EXPECT_EQ(GameGPS::GetInt("lvlMax"), 9);
    EXPECT_FALSE(GameGPS::HasKey("onlyLocal"));
    EXPECT_EQ(GameGPS::GetString("Inventory"), R"({"items":[],"Field":[],"Money":"77"})");
    // GetInt unmasks, so it returns 9, while the raw text held in memory for the same entry must
    // differ from "9". Entry 0 is lvlMax because the record's order is kept.
    EXPECT_NE(GameGPS::data.items[0].Value, "9") << "adopted values are masked";
    EXPECT_EQ(cloud->achievementLoads, 1);
    EXPECT_EQ(achievementLists.size(), 1u);
}

// Whatever read the options before the record was loaded (the window's first
// frames), the player's options are the record's once it is in, the newer
// cloud record's when that is adopted.
TEST_F(StartupTest, ThePlayersOptionsAreTheLoadedRecords) {
    // This read matters to the test: it makes the options exist at their default before any record
    // is loaded, so values remembered from here would still show 1.0 after the start-up.
    ASSERT_FLOAT_EQ(GameOptions::Current().uiScale, 1.0f);  // read before the start-up
    StoreRecord(Record(100.0f, {{"uiScale", "1.5"}}));
    StartUp();
    EXPECT_FLOAT_EQ(GameOptions::Current().uiScale, 1.5f);
    EXPECT_FLOAT_EQ(ui::Canvas::interfaceScale, 1.5f);
}

TEST_F(StartupTest, ThePlayersOptionsAreTheAdoptedCloudRecords) {
    ASSERT_FLOAT_EQ(GameOptions::Current().uiScale, 1.0f);
    // Three different scales tell the possible sources apart: 1.0 is the default, 1.25 the local
    // record and 1.75 the cloud record. Ending at 1.25 would mean the options were not refreshed
    // after the adoption.
    StoreRecord(Record(100.0f, {{"uiScale", "1.25"}}));
    PutCloudRecord(Record(250.0f, {{"uiScale", "1.75"}}));
    StartUp();
    EXPECT_FLOAT_EQ(GameOptions::Current().uiScale, 1.75f);
    EXPECT_FLOAT_EQ(ui::Canvas::interfaceScale, 1.75f);
}

TEST_F(StartupTest, OlderOrEqualCloudRecordKeepsTheLocalStore) {
    // The boundary of the comparison: against a local counter of 100, both 99 and exactly 100 keep
    // the local record. Only a strictly greater play time replaces it, so a tie never discards
    // local data.
    for (float cloudTime : {99.0f, 100.0f}) {
        ResetPersistenceClassState();
        reports.clear();
        StoreRecord(Record(100.0f, {{"lvlMax", "3"}}));
        PutCloudRecord(Record(cloudTime, {{"lvlMax", "9"}}));
        StartUp();
        // Keeping the local record is still a good start, so the report is the same as when the
        // cloud record is adopted; the level is what shows which record won.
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
    // Each case gets one decoding step further than the one before: the first is not Base64, the
    // second decrypts but is not JSON, the third is valid JSON of the wrong shape. The last two
    // use the game's own password so that decryption succeeds.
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
        // The local record was loaded before the cloud answered, and a cloud record that cannot be
        // converted must leave it in place.
        EXPECT_EQ(GameGPS::GetInt("lvlMax"), 3) << c.what;
    }
}

TEST_F(StartupTest, WithCloudSavesOffASignInStillLetsStartUpContinue) {
    // Turning cloud saves off does not skip the sign-in, which achievements and leaderboards still
    // need. With nothing to open or read, the success report follows the sign-in.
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
    // Stored after the first start-up, which found no record, so lvlMax can only appear if the
    // second call loads from the store again. That call also passes false for cloud saves, and
    // enableSavedGames staying true shows the argument was ignored.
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
    // Only the password differs, so this record is well formed but encrypted for a different
    // build. It must be kept aside like plain garbage, since another build could still read it.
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
        // A folder per case (case0, case1 and so on) keeps the copies apart; in a shared folder
        // the later cases would count the copies left by earlier ones.
        const fs::path dir = harness.dataDir() / ("case" + std::to_string(run++));
        // The store is closed and the class state cleared before the new folder is opened.
        // Otherwise the start-up would still be working with the previous case's store and flags.
        prefs::Store::Close();
        ResetPersistenceClassState();
        ASSERT_TRUE(prefs::Store::Open(dir));
        prefs::Store::SetString("profile", c.record);
        // Offline, the only expected report is the network one. The unreadable local record must
        // not add a second report, because the loader treats each report as a signal.
        device->SetNetworkReachable(false);
        reports.clear();
        StartUp();

        EXPECT_EQ(reports, std::vector<std::string>{kOffline}) << c.what << ": start-up reports once";
        EXPECT_TRUE(GameGPS::data.items.empty()) << c.what;

        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("profile.unreadable-", 0) == 0)
                kept.push_back(entry.path());
        }
        ASSERT_EQ(kept.size(), 1u) << c.what;
        // The save that follows replaces the unreadable text in the store with a fresh record.
        // From then on the copy set aside is what still preserves the original, so it is compared
        // only after this save is flushed.
        OpenSaveGate();
        GameGPS::SetInt("lvlMax", 1);
        GameGPS::Save();
        ASSERT_TRUE(prefs::Store::Flush());
        std::ifstream in(kept[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.record)
            << c.what << ": the copy stays as it was after the game saved";
    }
}

TEST_F(StartupTest, UnusableNewestRecordFallsBackToThePreviousGeneration) {
    // Two generations on disk: the previous one holds a good record, the
    // newest a record that cannot be used. prefs.dat itself reads fine.
    struct Case {
        const char* what;
        // The optional separates two states that look alike when read: a key stored with empty
        // text, and no key at all. Both must fall back to the older generation.
        std::optional<std::string> newest;  // the newest generation's record; none: no record at all
        // True only where there is text worth keeping. An empty or absent record leaves nothing to
        // copy, so those cases expect no file.
        bool keptAside;                     // the newest record is kept as a dated copy
    };
    const Case cases[] = {
        {"not a record", std::string("this is not a record"), true},
        {"another build's key", std::string(AES::Encrypt("[1]", "another build!!!")), true},
        {"an empty record", std::string(), false},
        {"no record", std::nullopt, false},
    };
    int run = 0;
    for (const Case& c : cases) {
        const fs::path dir = harness.dataDir() / ("generations" + std::to_string(run++));
        {
            // Works on the files directly, in a block of its own, so this object is gone before
            // prefs::Store opens the same folder. The first save and flush write the good record;
            // the second pair pushes it back to become the previous generation.
            prefs::StoreFile files(dir);
            files.SetString("profile", EncodeRecord(Record(80.0f, {{"gold", "77"}, {"lvlMax", "5"}}),
                                                    ValueForm::Plain, AES::Settings()));
            files.Save();
            ASSERT_TRUE(files.Flush());
            if (c.newest) {
                files.SetString("profile", *c.newest);
            } else {
                files.DeleteKey("profile");
                files.SetString("unrelated", "1");  // a generation is written only when something changed
            }
            files.Save();
            ASSERT_TRUE(files.Flush());
        }
        prefs::Store::Close();
        ResetPersistenceClassState();
        ASSERT_TRUE(prefs::Store::Open(dir));
        device->SetNetworkReachable(false);
        reports.clear();
        std::vector<std::string> warnings;
        // The sink holds a reference to a local vector, so it is removed right after the start-up
        // and before the first ASSERT, which could leave the function early. Only warnings and
        // worse are gathered, as ordinary log lines are expected.
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        StartUp();
        engine::Log::SetSink(nullptr);

        EXPECT_EQ(reports, std::vector<std::string>{kOffline}) << c.what;
        EXPECT_EQ(GameGPS::GetInt("gold"), 77) << c.what << ": the previous generation's record";
        EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 80.0f) << c.what;
        ASSERT_EQ(warnings.size(), 1u) << c.what << ": one line says so";
        EXPECT_NE(warnings[0].find("previous"), std::string::npos) << warnings[0];
        std::size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // The comparison yields 0 or 1, so the sum is the number of files whose names start
            // with the prefix.
            kept += entry.path().filename().string().rfind("profile.unreadable-", 0) == 0;
        }
        EXPECT_EQ(kept, c.keptAside ? 1u : 0u) << c.what;

        // The first save writes the readable record back as the newest.
        OpenSaveGate();
        // The fallback reads the older record but the newest generation on disk is still the
        // unusable one. This save makes the recovered data the newest again, which the check on
        // gold confirms.
        GameGPS::Save();
        ASSERT_TRUE(prefs::Store::Flush());
        EXPECT_EQ(GetValue(StoredRecord(), "gold"), "77") << c.what;
    }
}

TEST_F(StartupTest, AchievementsAskTheServiceOnlyWhenSignedIn) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    // Nobody has signed in yet, so these calls must neither reach the service nor log. They must
    // not be queued either: after the sign-in further down, exactly one progress report and one
    // picker are expected.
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
    // An id the service did not list counts as unlocked; only a listed achievement that is still
    // locked gives false.
    EXPECT_TRUE(GameGPS::IsAchievementsUnlocked("not in the list"));
    GameGPS::UnlockAchievement("first_blood");
    GameGPS::IncrementAchievement("collector", 2);
    GameGPS::AddScoreToLeaderboard("arena", 5);
    GameGPS::ShowLeaderboardsUI("arena");
    GameGPS::ShowSelectSavedGameUI();
    harness.StepFrames(2);
    engine::Log::SetSink(nullptr);
    // The one report is the unlock made after the sign-in, sent as 100 percent. The increment does
    // not arrive as a progress report, so it is checked through its log line.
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
        // The base set-up runs first because it fills `device` and `cloud` and checks that the
        // store is open.
        PersistenceTest::SetUp();
        harness.RegisterScene("Init", [this] {
            auto& keeperObject = engine::SceneObject::Create("TimeManager");
            auto& keeper = keeperObject.AddComponent<TimeManager>();
            auto& loaderObject = engine::SceneObject::Create("GameGPS");
            auto& loader = loaderObject.AddComponent<GameGPSLoader>();
            loader._TimeManager = &keeper;
            engine::Ref<GameGPSLoader> self(loader);
            // The scene wires the loader by hand: its own OnComplete is one handler of the event
            // and a counter is another. That lets a test tell how often the event fired apart from
            // how often the hub was opened.
            loader.complete.push_back([self] { self->OnComplete(); });
            loader.complete.push_back([this] { ++events; });
        });
        // The loader goes to the hub through the flow's loading screen; here
        // the screen only counts the trips it was asked for.
        harness.RegisterScene("Loading", [this] {
            // Counts only trips whose destination is the hub, so another use of the loading screen
            // would not raise the number.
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
    // A save opens the cloud game again, and the failing open status now sends a report long after
    // start-up. The event fires a second time, but the player must not be thrown back to the hub.
    OpenSaveGate();
    GameGPS::Save();
    harness.StepFrames(3);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(hubOpens, 1) << "start-up continues on the first report only";
    EXPECT_NE(std::find(lines.begin(), lines.end(), kReadFailed), lines.end()) << "the message is logged";
}

// ---- start-up through the game's own scenes ---------------------------------------

/// One run of the game from its first scene on a fresh harness, with what it logged.
class GameRun {
public:
    explicit GameRun(delvetest::DeveloperSwitches switches = {}) {
        harness.RegisterGameScenes(switches);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }
    // The sink captures `this`. The destructor body runs before the members are destroyed, so the
    // sink is gone while `lines` still exists.
    ~GameRun() { engine::Log::SetSink(nullptr); }

    /// The start-up reports, as the loader logs each one.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const auto& [level, line] : lines) {
            const bool report = line == kOffline || line == kSignInFailed || line == kReadFailed ||
                                line == kStartedFine || line.rfind(kConversion, 0) == 0;
            // The level matters as well as the text: the conversion prefix also appears in the
            // warning about an unreadable local record, and that warning is not a start-up report.
            if (level == engine::LogLevel::Info && report) reports.push_back(line);
        }
        return reports;
    }
    /// Whether a warning or an error was logged that holds `part`.
    bool Warned(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& entry) {
            return entry.first >= engine::LogLevel::Warning && entry.second.find(part) != std::string::npos;
        });
    }
    /// The files of the data folder whose names begin with `prefix`.
    std::vector<fs::path> FilesNamed(std::string_view prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(harness.dataDir())) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        }
        return found;
    }
    /// Loads the first scene and runs until the hub is up; false when it never came.
    bool ReachTheHub(double seconds = 20.0) {
        // The limit is counted in frames at 60 to the second, so the default of 20 seconds allows
        // 1200 frames before the result is false.
        engine::Scenes::LoadScene(kFirstScene);
        return harness.StepUntil([] { return engine::Scenes::CurrentScene().name == SceneNames::Hub; },
                                 static_cast<int>(seconds * 60));
    }

    delvetest::GameHarness harness;
    // Bound through `harness`, so it must stay declared after it: members are initialized in the
    // order of declaration.
    services::ScriptedGamesServices& cloud = *harness.gamesServices();
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

/// The plain value under `key` in a record, "<absent>" when it has none.
std::string ValueIn(const DataState& data, std::string_view key) {
    for (const SaveData& item : data.items) {
        if (item.Key == key) return item.Value;
    }
    return "<absent>";
}

/// The record of the cloud saved game "profile".
DataState CloudRecordOf(const services::ScriptedGamesServices& cloud) {
    // Uses find because the map is const here and a lookup must not create an entry. A missing
    // game, bad bytes and an unreadable record all give an empty DataState, which ValueIn then
    // shows as "<absent>".
    auto it = cloud.savedGames.find("profile");
    if (it == cloud.savedGames.end()) return {};
    auto text = GameGPS::ToSource(it->second.bytes);
    if (!text) return {};
    auto record = DecodeRecord(text.Value(), AES::Settings());
    return record ? record.Value() : DataState{};
}

/// A record another device left in the cloud: the tour over, 1234 gold.
void PutCloudProgress(services::ScriptedGamesServices& cloud) {
    // A counter of 300 seconds makes this record newer than the local ones used with it, so by the
    // usual comparison it would be adopted.
    DataState data;
    data.realtimeSinceStartup = 300.0f;
    data.items = {{"isOverTut", "1"}, {"isOverTutBattle", "1"}, {"gold", "1234"}, {"lvlMax", "6"}};
    cloud.savedGames["profile"].bytes =
        GameGPS::ToByteArray(EncodeRecord(data, ValueForm::Plain, AES::Settings()));
    cloud.savedGames["profile"].playedTimeSeconds = data.realtimeSinceStartup;
}

TEST(GameStartUpTest, UnreadableLocalRecordStillTakesTheCloudPathAndReportsOnce) {
    constexpr int kSlowCloud = 90;  // frames each answer takes: the hub would be up long before
    struct Case {
        const char* what;
        bool network, signIn, cloudRecord;
        services::SavedGameRequestStatus open;
        std::string report;
        float gold;  // in the hub
    };
    const auto ok = services::SavedGameRequestStatus::Success;
    const Case cases[] = {
        {"a cloud record answers late", true, true, true, ok, kStartedFine, 1234.0f},
        {"offline", false, true, true, ok, kOffline, 0.0f},
        {"sign-in refused", true, false, true, ok, kSignInFailed, 0.0f},
        {"the cloud cannot be opened", true, true, true, services::SavedGameRequestStatus::TimeoutError,
         kReadFailed, 0.0f},
        {"no cloud record yet", true, true, false, ok,
         std::string(kConversion) + "Attempting to deserialize an empty stream.", 0.0f},
    };
    for (const Case& c : cases) {
        // A new GameRun brings a new harness and data folder, so unlike the fixture tests this
        // loop resets nothing between cases.
        GameRun run;
        prefs::Store::SetString("profile", "this is not a record");
        run.harness.device()->SetNetworkReachable(c.network);
        run.cloud.signInSucceeds = c.signIn;
        run.cloud.openStatus = c.open;
        // Sign-in, open and read each take 90 frames, about 270 in all or 4.5 seconds. That fits
        // within the 1200 frames ReachTheHub allows, yet is slow enough to show a hub that opens
        // before the cloud has answered.
        run.cloud.answerDelayFrames = kSlowCloud;
        if (c.cloudRecord) PutCloudProgress(run.cloud);

        ASSERT_TRUE(run.ReachTheHub()) << c.what;
        EXPECT_FLOAT_EQ(Currency::gold, c.gold) << c.what << ": the hub's wallet";
        EXPECT_TRUE(run.Warned(kConversion)) << c.what << ": the local record's fault is in the log";
        EXPECT_EQ(run.FilesNamed("profile.unreadable-").size(), 1u) << c.what;

        // Every answer is in and the hub has saved (when its tour is over).
        run.harness.StepSeconds(4.0);
        // Another 360 frames let late answers and the hub's own save finish, so a second report
        // would have appeared by the time they are counted.
        run.harness.StepFrames(4 * kSlowCloud);
        EXPECT_EQ(run.Reports(), std::vector<std::string>{c.report}) << c.what;
        // Without the cloud record the tour is not over and saves do not write, so there is no new
        // record to look at.
        if (c.gold == 0.0f) continue;
        ASSERT_TRUE(prefs::Store::Flush());
        auto stored = DecodeRecord(prefs::Store::GetString("profile"), AES::Settings());
        EXPECT_EQ(stored ? ValueIn(stored.Value(), "gold") : "<no record>", "1234") << c.what;
        // Store and cloud must both end with the adopted 1234 gold, which shows that the
        // unreadable local text never replaced the good cloud copy.
        EXPECT_EQ(ValueIn(CloudRecordOf(run.cloud), "gold"), "1234") << c.what;
    }
}

TEST(GameStartUpTest, ResetSaveStartsEmptyAndKeepsTheRecordItWouldReplace) {
    DataState real;
    real.realtimeSinceStartup = 100.0f;
    real.items = {{"isOverTut", "1"}, {"gold", "500"}, {"lvlMax", "9"}};
    const std::string realRecord = EncodeRecord(real, ValueForm::Plain, AES::Settings());
    for (const bool online : {true, false}) {
        const char* what = online ? "online" : "offline";
        GameRun run({.resetSaveGame = true});
        // Flushed so that the real record is on disk as the newest generation before the reset run
        // starts, as it would be for a player.
        prefs::Store::SetString("profile", realRecord);
        ASSERT_TRUE(prefs::Store::Flush());
        run.harness.device()->SetNetworkReachable(online);
        PutCloudProgress(run.cloud);  // 1234 gold and more play time than the local record
        // A copy of the bytes rather than a reference, so that an upload during the run would show
        // up as a difference later.
        const auto cloudBefore = run.cloud.savedGames["profile"].bytes;

        ASSERT_TRUE(run.ReachTheHub()) << what;
        EXPECT_EQ(run.Reports(), std::vector<std::string>{online ? kStartedFine : kOffline}) << what;
        // Three amounts tell the outcomes apart: 500 is the local record, 1234 the cloud's and 0
        // the reset. The cloud has more play time (300 against 100), so zero shows that the usual
        // adoption was skipped.
        EXPECT_FLOAT_EQ(Currency::gold, 0.0f) << what << ": an empty store, not the cloud's copy";
        EXPECT_FALSE(Tutorial::isOverTut) << what << ": the tour starts again";

        // The tour is over: the run saves twice, so the real record leaves the newest generation and
        // then the one before it.
        Tutorial::isOverTut = true;
        for (int save = 0; save < 2; ++save) {
            GameGPS::Save();
            ASSERT_TRUE(prefs::Store::Flush());
            // Gives an upload started by the save time to reach the scripted service; without
            // these frames the unchanged cloud bytes would prove little.
            run.harness.StepFrames(4);
        }
        EXPECT_EQ(run.cloud.savedGames["profile"].bytes, cloudBefore) << what << ": the cloud copy stays";
        const auto backups = run.FilesNamed("profile.before-reset-");
        ASSERT_EQ(backups.size(), 1u) << what << ": the replaced record is kept";

        // The save tool puts it back.
        prefs::Store::Close();
        // The store is closed first because the save tool opens the data folder itself, and the
        // check after it reads the files afresh instead of the game's memory.
        std::ostringstream out, err;
        ASSERT_EQ(ImportSave({run.harness.dataDir(), AES::Settings()}, backups[0], out, err), 0)
            << what << ": " << err.str();
        prefs::StoreFile files(run.harness.dataDir());
        auto restored = DecodeRecord(files.GetString("profile"), AES::Settings());
        ASSERT_TRUE(restored.IsOk()) << what;
        // The values come from the original local record, so the copy made before the reset was
        // complete and the import took it as it was.
        EXPECT_EQ(ValueIn(restored.Value(), "gold"), "500") << what;
        EXPECT_EQ(ValueIn(restored.Value(), "lvlMax"), "9") << what;
    }
}

}  // namespace
