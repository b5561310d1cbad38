// The local games services: a folder plays the account, answers come on a
// later frame, and versions saved apart are resolved by played time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/log.h"
#include "platform/services/local_games_services.h"
#include "testing/fifo_guard.h"
#include "testing/harness.h"
#include "testing/log_capture.h"

namespace {

namespace fs = std::filesystem;
using services::Bytes;
using services::ConflictResolutionStrategy;
using services::DataSource;
using services::LocalGamesServices;
using services::LocalGamesServicesSettings;
using services::SavedGameMetadata;
using services::SavedGameRequestStatus;

// Drives LocalGamesServices clients against a cloud folder inside the harness's data folder, and
// checks both the answers they give and the files they leave. Requests mostly go through fixture
// helpers that make one call, settle it and return what the callback stored. The order is: build
// and activate a client, sign in, open a saved game, then read or commit with the metadata that
// open returned. Clients of one test share the cloud folder, so a second one plays a restart or
// another machine. A scripted device stands in as the clock, so time moves only when a test moves
// it.
Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Binary mode keeps the bytes as they are on disk. A path that cannot be opened gives an empty
// string, so a missing file shows up as a failed comparison.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using LogCapture = delvetest::LogCapture;

// GoogleTest builds a new fixture for each test, so a changed flag or clock pointer does not reach
// the next one. Clients are locals of the tests and are destroyed before the harness they run on.
class LocalGamesServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<device::ScriptedDevice>();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
        // Ownership goes to the installed device; the fixture only borrows it.
        clock = scripted.get();
        device::Device::Install(std::move(scripted));
        // Only the path is set here. Tests that plant files before a client has written must
        // create the folders themselves.
        cloudDir = harness.dataDir() / "cloud";
    }

    // An empty folder in the settings is replaced by the fixture's, so this helper cannot build a
    // client without a folder; the sign-in test builds its own for that case.
    std::unique_ptr<LocalGamesServices> Client(LocalGamesServicesSettings settings = {}) {
        if (settings.cloudDir.empty()) settings.cloudDir = cloudDir;
        auto client = std::make_unique<LocalGamesServices>(settings);
        // The first flag switches saved games on: the refusal test passes false and gets
        // InternalError from an open although it is signed in.
        client->Activate({true, false});
        return client;
    }

    /// Lets the client's disk work finish and its answers arrive.
    /// Lets the client's disk work finish and its answers arrive; with
    /// `answersOnly`, as a headless run does, commits may still be on their way to disk.
    void Settle(LocalGamesServices& client) {
        if (answersOnly) {
            client.WaitAnswers();
        } else {
            client.WaitIdle();
        }
        // Waiting only gets the answers ready; the callbacks run on a frame. Without this step the
        // helpers would return the initial values of their locals.
        harness.StepFrames(1);
    }
    // Set by the test that races writes against later requests, and cleared there before its
    // second client, which needs the full wait again.
    bool answersOnly = false;

    // The optional tells "no answer yet" from "refused". An answer that never comes is recorded as
    // a failure and then returned as false, so the caller's own check still runs.
    bool SignIn(LocalGamesServices& client) {
        std::optional<bool> answer;
        client.Authenticate(false, [&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value()) << "answered during the call";
        Settle(client);
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(false);
    }

    struct Opened {
        // Starts as a failure, so an open that is never answered cannot pass for a success.
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        SavedGameMetadata game;
    };
    Opened Open(LocalGamesServices& client, const std::string& name) {
        Opened result;
        // Every open here asks for the longest played time, so among several versions the one with
        // the most seconds should be returned, whatever order they were saved in.
        client.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                   ConflictResolutionStrategy::UseLongestPlaytime,
                                                   [&](SavedGameRequestStatus s, const SavedGameMetadata& g) {
                                                       result.status = s;
                                                       result.game = g;
                                                   });
        // The callback writes into a local by reference, so the request has to be settled before
        // this function returns. Read and Commit follow the same rule.
        Settle(client);
        return result;
    }

    // Needs metadata from a successful open. The status is checked here, so callers compare only
    // the bytes; a failed read is recorded and the bytes stay as the callback left them.
    Bytes Read(LocalGamesServices& client, const SavedGameMetadata& game) {
        Bytes bytes;
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        client.ReadBinaryData(game, [&](SavedGameRequestStatus s, const Bytes& b) {
            status = s;
            bytes = b;
        });
        Settle(client);
        EXPECT_EQ(status, SavedGameRequestStatus::Success);
        return bytes;
    }

    SavedGameRequestStatus Commit(LocalGamesServices& client, const SavedGameMetadata& game, double played,
                                  const std::string& text) {
        return Commit(client, game, played, BytesOf(text));
    }
    // Takes raw bytes so that a test can hand over a payload as large as it likes without first
    // building a string.
    SavedGameRequestStatus Commit(LocalGamesServices& client, const SavedGameMetadata& game, double played,
                                  Bytes bytes) {
        services::SavedGameMetadataUpdate update;
        // Both values go in together with their flag, and a later run gets both back: 206.5
        // seconds and the description text in the next-run test.
        update.hasPlayedTime = true;
        update.playedTimeSeconds = played;
        update.hasDescription = true;
        // The text is built at the moment of the call, so a test that expects a certain date must
        // set the clock before it commits.
        update.description = "Saved at: " + device::Device::Current().LocalDateTimeText();
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        // The metadata in the answer is ignored. Callers that commit again must open again, or
        // knowingly reuse what an earlier open gave them.
        client.CommitUpdate(game, update, std::move(bytes),
                            [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
        Settle(client);
        return status;
    }

    // Each saved game has its own folder under "saved-games", and each version is one ".save" file
    // in it.
    fs::path GameFolder(const std::string& name) const { return cloudDir / "saved-games" / name; }

    // Temporaries do not count, since their extension is ".tmp" or ".tmp-" with a suffix. The
    // folder must exist, because the iterator throws on a missing one; call this after a commit or
    // after creating the folder.
    std::size_t VersionCount(const std::string& name) {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(cloudDir / "saved-games" / name)) {
            if (entry.path().extension() == ".save") ++count;
        }
        return count;
    }

    delvetest::Harness harness;
    // Borrowed from the installed device; null until SetUp has run.
    device::ScriptedDevice* clock = nullptr;
    fs::path cloudDir;
};

TEST_F(LocalGamesServicesTest, SignInFollowsTheSettings) {
    // Each row after the first changes a single setting from the plain one, so a wrong answer
    // points to one cause.
    struct Case {
        const char* what;
        bool offline, refuse, noFolder, expected;
    };
    for (const Case& c :
         {Case{"plain", false, false, false, true}, Case{"offline", true, false, false, false},
          Case{"refused", false, true, false, false}, Case{"no folder", false, false, true, false}}) {
        LocalGamesServicesSettings settings;
        settings.cloudDir = c.noFolder ? fs::path() : cloudDir;
        settings.offline = c.offline;
        settings.refuseSignIn = c.refuse;
        // Built directly, because Client() would fill in the empty folder and the "no folder" case
        // would then sign in.
        auto client = std::make_unique<LocalGamesServices>(settings);
        client->Activate({true, false});
        EXPECT_EQ(SignIn(*client), c.expected) << c.what;
        // The client's own state must agree with the answer it gave, after a refusal as well.
        EXPECT_EQ(client->IsAuthenticated(), c.expected) << c.what;
    }
}

TEST_F(LocalGamesServicesTest, NeverWrittenNameOpensEmptyAndACommitTravelsToTheNextRun) {
    {
        // The block ends this client before the next is built, so what the second one finds can
        // only have come through the folder.
        auto client = Client();
        ASSERT_TRUE(SignIn(*client));
        Opened opened = Open(*client, "profile");
        ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
        EXPECT_TRUE(opened.game.isOpen);
        // A name without versions is a success with zero played time and no bytes, not an error; a
        // new player's first open takes this path.
        EXPECT_EQ(opened.game.totalTimePlayedSeconds, 0.0);
        EXPECT_TRUE(Read(*client, opened.game).empty());
        clock->SetLocalDateTimeText("12/23/2026 14:05:09");
        EXPECT_EQ(Commit(*client, opened.game, 206.5, "record one"), SavedGameRequestStatus::Success);
    }
    auto nextRun = Client();
    ASSERT_TRUE(SignIn(*nextRun));
    Opened opened = Open(*nextRun, "profile");
    ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
    EXPECT_EQ(opened.game.totalTimePlayedSeconds, 206.5);
    EXPECT_EQ(opened.game.description, "Saved at: 12/23/2026 14:05:09");
    EXPECT_EQ(Read(*nextRun, opened.game), BytesOf("record one"));
    EXPECT_EQ(Commit(*nextRun, opened.game, 300.0, "record two"), SavedGameRequestStatus::Success);
    // The first run left one version and the second run opened and replaced it, so the count is
    // one and not two.
    EXPECT_EQ(VersionCount("profile"), 1u) << "a commit supersedes the version it opened";
}

TEST_F(LocalGamesServicesTest, VersionsSavedApartResolveToTheLongestPlayedTime) {
    // Two machines on one synced folder, both opened before either committed.
    auto first = Client();
    auto second = Client();
    ASSERT_TRUE(SignIn(*first));
    ASSERT_TRUE(SignIn(*second));
    // Both opens must come before either commit. Each then sees an empty game, so neither commit
    // knows of the other's version and neither replaces it.
    Opened a = Open(*first, "profile");
    Opened b = Open(*second, "profile");
    EXPECT_EQ(Commit(*first, a.game, 500.0, "long session"), SavedGameRequestStatus::Success);
    clock->AdvanceSeconds(60);  // the short session is saved later, yet loses
    EXPECT_EQ(Commit(*second, b.game, 120.0, "short session"), SavedGameRequestStatus::Success);
    EXPECT_EQ(VersionCount("profile"), 2u);

    auto third = Client();
    ASSERT_TRUE(SignIn(*third));
    Opened resolved = Open(*third, "profile");
    // The third client finds 500 and 120 seconds and must pick 500, although the 120 version was
    // saved a minute later.
    EXPECT_EQ(resolved.game.totalTimePlayedSeconds, 500.0);
    EXPECT_EQ(Read(*third, resolved.game), BytesOf("long session"));
    // This commit follows an open that saw both versions, so it replaces the loser along with the
    // winner: the count falls from two to one.
    EXPECT_EQ(Commit(*third, resolved.game, 510.0, "merged"), SavedGameRequestStatus::Success);
    EXPECT_EQ(VersionCount("profile"), 1u);
}

TEST_F(LocalGamesServicesTest, RefusesWhatItCannotServe) {
    auto client = Client();
    // Not signed in yet.
    EXPECT_EQ(Open(*client, "profile").status, SavedGameRequestStatus::AuthenticationError);
    ASSERT_TRUE(SignIn(*client));
    // The names cover an empty one, climbing out of the folder, a separator, bare dots, 101
    // characters and a space. Each must be turned down as bad input, not as a missing game.
    for (const std::string& name :
         std::vector<std::string>{"", "../profile", "a/b", "..", std::string(101, 'x'), "with space"}) {
        EXPECT_EQ(Open(*client, name).status, SavedGameRequestStatus::BadInputError) << name;
    }
    // Joined to the cloud folder, "../profile" would be this path in the data folder, so nothing
    // may have appeared here.
    EXPECT_FALSE(fs::exists(harness.dataDir() / "profile"));
    // The name is valid and the client is signed in; the only thing wrong is that this metadata
    // never came from an open.
    SavedGameMetadata notOpen;
    notOpen.filename = "profile";
    EXPECT_EQ(Commit(*client, notOpen, 1.0, "x"), SavedGameRequestStatus::BadInputError);

    auto noSavedGames = std::make_unique<LocalGamesServices>(LocalGamesServicesSettings{cloudDir});
    noSavedGames->Activate({false, false});
    // Signing in does not depend on saved games being switched on; only the open that follows is
    // refused.
    ASSERT_TRUE(SignIn(*noSavedGames));
    EXPECT_EQ(Open(*noSavedGames, "profile").status, SavedGameRequestStatus::InternalError);
}

TEST_F(LocalGamesServicesTest, DamagedVersionIsSkippedAndKept) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    Opened opened = Open(*client, "profile");
    ASSERT_EQ(Commit(*client, opened.game, 50.0, "good"), SavedGameRequestStatus::Success);
    // The header promises 100 bytes but only the 5 of "short" follow. Its 9000 seconds would beat
    // the good version's 50 if the header were believed without checking the length.
    const fs::path torn = cloudDir / "saved-games" / "profile" / "999999999999-torn.save";
    std::ofstream(torn) << "DELVE-SAVED-GAME 1\n{\"playedTimeSeconds\":9000,\"description\":\"\","
                           "\"modifiedUnixSeconds\":1,\"length\":100}\nshort";

    Opened again = Open(*client, "profile");
    EXPECT_EQ(again.game.totalTimePlayedSeconds, 50.0);
    EXPECT_EQ(Read(*client, again.game), BytesOf("good"));
    ASSERT_EQ(Commit(*client, again.game, 60.0, "better"), SavedGameRequestStatus::Success);
    // The commit replaces the version it could read, the one with 50 seconds. The torn file was
    // not part of what the open returned, so it must survive.
    EXPECT_TRUE(fs::exists(torn)) << "the game never removes what it cannot read";
}

TEST_F(LocalGamesServicesTest, AchievementsAndScoresStayWithTheAccount) {
    {
        auto client = Client();
        ASSERT_TRUE(SignIn(*client));
        std::vector<bool> answers;
        client->ReportProgress("first_blood", 100.0, [&](bool ok) { answers.push_back(ok); });
        client->IncrementAchievement("collector", 3, [&](bool ok) { answers.push_back(ok); });
        // Increments add up: 3 and then 2 must give the 5 steps checked below, not the last value
        // alone.
        client->IncrementAchievement("collector", 2, [&](bool ok) { answers.push_back(ok); });
        client->ReportScore(70, "arena", [&](bool ok) { answers.push_back(ok); });
        // A lower score is accepted with true but does not replace the better one, so the file
        // must still say 70.
        client->ReportScore(40, "arena", [&](bool ok) { answers.push_back(ok); });
        Settle(*client);
        EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true}));
    }
    // A new client has no memory of the reports above, so the list it loads comes from the folder.
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    std::vector<services::Achievement> list;
    client->LoadAchievements([&](const std::vector<services::Achievement>& l) { list = l; });
    Settle(*client);
    ASSERT_EQ(list.size(), 2u);
    // The checks by index rely on the list keeping the order in which the achievements were first
    // reported.
    EXPECT_EQ(list[0].id, "first_blood");
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[1].currentSteps, 5);
    std::ifstream scores(cloudDir / "leaderboards.json");
    std::string text((std::istreambuf_iterator<char>(scores)), std::istreambuf_iterator<char>());
    // The search text includes the space after the colon, so it depends on how the file is laid
    // out as well as on the score.
    EXPECT_NE(text.find("\"arena\": 70"), std::string::npos) << text;
}

TEST_F(LocalGamesServicesTest, SavesOfOneFrameAreCommittedInOrderSoTheLastChangeWins) {
    // A version an older build wrote, without a commit number, still opens.
    fs::create_directories(GameFolder("profile"));
    std::ofstream(GameFolder("profile") / "001700000000-00000000000000ff.save")
        << "DELVE-SAVED-GAME 1\n{\"playedTimeSeconds\":40.0,\"description\":\"old\","
           "\"modifiedUnixSeconds\":1700000000,\"length\":3}\nold";
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    Opened old = Open(*client, "profile");
    EXPECT_EQ(old.game.totalTimePlayedSeconds, 40.0);
    EXPECT_EQ(Read(*client, old.game), BytesOf("old"));

    // A run's pay-out saves the gold, the spare parts and the rune stones in
    // one frame: every save opens before any commits, and the commits carry
    // the same played time within the same second. The clock stands still.
    constexpr int kRounds = 6;
    constexpr int kSavesPerFrame = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Opened> opens;
        // Every open happens before the round's first commit, so all four hold the same earlier
        // version and none knows of its neighbours.
        for (int save = 0; save < kSavesPerFrame; ++save) opens.push_back(Open(*client, "profile"));
        std::string last;
        for (int save = 0; save < kSavesPerFrame; ++save) {
            last = "round " + std::to_string(round) + " save " + std::to_string(save);
            // Equal played time and a clock that stands still leave only the order of the commits
            // to decide. In round 0 "save 3" must win over saves 0 to 2.
            ASSERT_EQ(Commit(*client, opens[save].game, 100.0, last), SavedGameRequestStatus::Success);
        }
        Opened next = Open(*client, "profile");
        // A tie settled by chance could pass one round; the check is repeated in each of the six.
        EXPECT_EQ(Read(*client, next.game), BytesOf(last)) << "round " << round;
    }
}

TEST_F(LocalGamesServicesTest, CommitsAnsweredBeforeTheyAreOnDiskReadBackAtOnceAndLandAsTheLast) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    // Set only after sign-in has settled fully. From here Settle waits for answers alone, so the
    // next request may start while the last write is still under way.
    answersOnly = true;  // the writes race the requests behind them
    constexpr int kRounds = 20;
    constexpr int kSavesPerFrame = 3;
    std::string last;
    for (int round = 0; round < kRounds; ++round) {
        // Saves one after another, each over the one before...
        Opened opened = Open(*client, "profile");
        // Round 0 has nothing to read back yet. Later rounds must see the previous round's last
        // save, whether or not it has reached the disk.
        if (round > 0) {
            EXPECT_EQ(Read(*client, opened.game), BytesOf(last)) << "round " << round;
        }
        last = "round " + std::to_string(round);
        // The round number serves as played time, so it grows between rounds and is equal for the
        // four commits within one.
        ASSERT_EQ(Commit(*client, opened.game, round, last), SavedGameRequestStatus::Success);
        // ...and saves of one frame, none seeing the others.
        std::vector<Opened> opens;
        for (int save = 0; save < kSavesPerFrame; ++save) opens.push_back(Open(*client, "profile"));
        for (int save = 0; save < kSavesPerFrame; ++save) {
            last = "round " + std::to_string(round) + " save " + std::to_string(save);
            ASSERT_EQ(Commit(*client, opens[save].game, round, last), SavedGameRequestStatus::Success);
        }
    }
    Opened final = Open(*client, "profile");
    EXPECT_EQ(Read(*client, final.game), BytesOf(last));
    // 20 seconds is more than the 19 of the last round, so this version wins on played time as
    // well as on order.
    ASSERT_EQ(Commit(*client, final.game, kRounds, "the end"), SavedGameRequestStatus::Success);
    // The client has to be gone before the folder is counted; until then some commits may exist
    // only in memory.
    client.reset();  // a closing client writes what it still holds

    // 20 rounds of four commits and the final one make 81, and a single file may remain.
    EXPECT_EQ(VersionCount("profile"), 1u) << "every other version superseded";
    // The next client goes back to waiting for its disk work as well.
    answersOnly = false;
    auto next = Client();
    ASSERT_TRUE(SignIn(*next));
    Opened again = Open(*next, "profile");
    EXPECT_EQ(again.game.totalTimePlayedSeconds, kRounds);
    EXPECT_EQ(Read(*next, again.game), BytesOf("the end"));
}

TEST_F(LocalGamesServicesTest, AFailingWriteIsLoggedOnceAndItsRecoveryOnce) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    ASSERT_EQ(Commit(*client, Open(*client, "profile").game, 10.0, "first"), SavedGameRequestStatus::Success);

    // A file where the saved games' folder should be stops every write, even for root.
    LogCapture log;
    fs::remove_all(cloudDir / "saved-games");
    std::ofstream(cloudDir / "saved-games") << "in the way";
    constexpr int kFailedSaves = 5;
    for (int save = 0; save < kFailedSaves; ++save) {
        // Each lost save must still tell its caller that it failed. Only the log is held to one
        // line, so a full or broken disk cannot flood it.
        EXPECT_EQ(Commit(*client, Open(*client, "profile").game, 20.0 + save, "lost"),
                  SavedGameRequestStatus::InternalError);
    }
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u) << "one line for a failure that persists";

    fs::remove(cloudDir / "saved-games");
    // The second save shows that the recovery line is not repeated once writing works.
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(Commit(*client, Open(*client, "profile").game, 30.0 + save, "back"),
                  SavedGameRequestStatus::Success);
    }
    // The capture keeps adding up, so this is still the one line from the failures; the recovery
    // brought no new error.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Lines(engine::LogLevel::Info).size(), 1u) << "one line when writing works again";
}

TEST_F(LocalGamesServicesTest, ASavedGameTooLargeToReadBackIsNotWrittenAndTheOlderVersionStays) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    ASSERT_EQ(Commit(*client, Open(*client, "profile").game, 50.0, "good"), SavedGameRequestStatus::Success);

    LogCapture log;
    // The payload alone fills the limit exactly, so the header is what carries the file past it.
    Bytes huge(services::SavedGameFolder::kMaxVersionBytes, 'x');  // plus the header: over what opens read
    EXPECT_EQ(Commit(*client, Open(*client, "profile").game, 60.0, std::move(huge)),
              SavedGameRequestStatus::InternalError);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);

    Opened again = Open(*client, "profile");
    // The refused commit claimed 60 seconds. Finding 50 again shows that the older version was not
    // removed ahead of a write that never happened.
    EXPECT_EQ(again.game.totalTimePlayedSeconds, 50.0);
    EXPECT_EQ(Read(*client, again.game), BytesOf("good"));
    EXPECT_EQ(VersionCount("profile"), 1u);
}

TEST_F(LocalGamesServicesTest, FilesThatAreNotWhatTheySeemAreNeitherWaitedOnNorFollowed) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    ASSERT_EQ(Commit(*client, Open(*client, "profile").game, 50.0, "good"), SavedGameRequestStatus::Success);

    const fs::path elsewhere = harness.dataDir() / "elsewhere";
    fs::create_directories(elsewhere);
    // A version outside the folder with far more played time, linked in.
    std::ofstream(elsewhere / "foreign.save")
        << "DELVE-SAVED-GAME 1\n{\"playedTimeSeconds\":9000.0,"
           "\"description\":\"\",\"modifiedUnixSeconds\":1,\"length\":7}\n"
           "foreign";
    // The linked file is complete, with a length of 7 that matches "foreign", so only refusing the
    // link keeps its 9000 seconds from winning over 50.
    fs::create_symlink(elsewhere / "foreign.save", GameFolder("profile") / "999999999999-link.save");
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and nobody
    // does here, so a plain open would hang the client.
    ASSERT_EQ(::mkfifo((GameFolder("profile") / "999999999998-fifo.save").c_str(), 0600), 0);
    // A link planted where the achievements' temporary used to go, and a FIFO as the leaderboards.
    std::ofstream(elsewhere / "victim") << "precious";
    // A write that followed this link would replace the text in "victim", which is checked at the
    // end.
    fs::create_symlink(elsewhere / "victim", cloudDir / ".achievements.json.tmp");
    const fs::path leaderboards = cloudDir / "leaderboards.json";
    ASSERT_EQ(::mkfifo(leaderboards.c_str(), 0600), 0);

    Opened opened;
    std::vector<bool> answers;
    // The whole exchange runs inside the guard, so a client that waits on the leaderboards FIFO
    // fails the test.
    EXPECT_TRUE(delvetest::FinishesWithoutAFifoWriter({leaderboards}, [&] {
        opened = Open(*client, "profile");
        client->ReportProgress("first_blood", 100.0, [&](bool ok) { answers.push_back(ok); });
        client->ReportScore(70, "arena", [&](bool ok) { answers.push_back(ok); });
        Settle(*client);
    }));
    EXPECT_EQ(opened.game.totalTimePlayedSeconds, 50.0) << "the linked version is not followed";
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ReadText(elsewhere / "victim"), "precious");
    // symlink_status looks at the path itself and not at a link's target, so a link to a regular
    // file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cloudDir / "achievements.json")));
    EXPECT_NE(ReadText(cloudDir / "achievements.json").find("first_blood"), std::string::npos);
    // An ordinary file must have taken the FIFO's place by now; reading through a FIFO with no
    // writer would block here.
    EXPECT_NE(ReadText(leaderboards).find("\"arena\": 70"), std::string::npos);
}

TEST_F(LocalGamesServicesTest, TemporariesOfKilledWritesAreRemovedAtSignIn) {
    const fs::path game = GameFolder("profile");
    fs::create_directories(game);
    // Both folders are covered, with and without a suffix after ".tmp", so the sweep has to
    // recognise either form in either place.
    const std::vector<fs::path> stale = {
        game / ".000000000001-00000000000000aa.save.tmp",  // an older build's name
        game / ".000000000002-00000000000000bb.save.tmp-1a2b3c4d",
        cloudDir / ".achievements.json.tmp",
        cloudDir / ".leaderboards.json.tmp-0f0f0f0f",
    };
    // The first three each miss part of the pattern: a leading dot without ".tmp", or ".tmp"
    // without the leading dot. The last matches it fully and is spared only by its lock, and it
    // must stay last because the lock below is taken on kept.back().
    const std::vector<fs::path> kept = {
        game / ".notes", game / "mine.tmp", cloudDir / ".hidden-by-the-player",
        game / ".000000000003-00000000000000cc.save.tmp-deadbeef",  // a write in flight, locked
    };
    for (const auto& path : stale) std::ofstream(path) << "half a write";
    for (const auto& path : kept) std::ofstream(path) << "not ours to take";
    const int inFlight = ::open(kept.back().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(inFlight, 0);
    // The lock belongs to this open file, so the client's separate open of the same path meets it
    // even within one process. LOCK_NB makes a failure show at once instead of hanging.
    ASSERT_EQ(::flock(inFlight, LOCK_EX | LOCK_NB), 0);

    auto client = Client();
    // The sweep is part of signing in, so the lock must be held until the answer has come and may
    // be dropped only afterwards.
    ASSERT_TRUE(SignIn(*client));
    ::close(inFlight);
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

}  // namespace
