// The local games services: a folder plays the account, answers come on a
// later frame, and versions saved apart are resolved by played time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/scripted_device.h"
#include "platform/services/local_games_services.h"
#include "testing/harness.h"

namespace {

namespace fs = std::filesystem;
using services::Bytes;
using services::ConflictResolutionStrategy;
using services::DataSource;
using services::LocalGamesServices;
using services::LocalGamesServicesSettings;
using services::SavedGameMetadata;
using services::SavedGameRequestStatus;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class LocalGamesServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<device::ScriptedDevice>();
        clock = scripted.get();
        device::Device::Install(std::move(scripted));
        cloudDir = harness.dataDir() / "cloud";
    }

    std::unique_ptr<LocalGamesServices> Client(LocalGamesServicesSettings settings = {}) {
        if (settings.cloudDir.empty()) settings.cloudDir = cloudDir;
        auto client = std::make_unique<LocalGamesServices>(settings);
        client->Activate({true, false});
        return client;
    }

    /// Lets the client's disk work finish and its answers arrive.
    void Settle(LocalGamesServices& client) {
        client.WaitIdle();
        harness.StepFrames(1);
    }

    bool SignIn(LocalGamesServices& client) {
        std::optional<bool> answer;
        client.Authenticate(false, [&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value()) << "answered during the call";
        Settle(client);
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(false);
    }

    struct Opened {
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        SavedGameMetadata game;
    };
    Opened Open(LocalGamesServices& client, const std::string& name) {
        Opened result;
        client.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                   ConflictResolutionStrategy::UseLongestPlaytime,
                                                   [&](SavedGameRequestStatus s, const SavedGameMetadata& g) {
                                                       result.status = s;
                                                       result.game = g;
                                                   });
        Settle(client);
        return result;
    }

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
        services::SavedGameMetadataUpdate update;
        update.hasPlayedTime = true;
        update.playedTimeSeconds = played;
        update.hasDescription = true;
        update.description = "Saved at: " + device::Device::Current().LocalDateTimeText();
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        client.CommitUpdate(game, update, BytesOf(text),
                            [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
        Settle(client);
        return status;
    }

    std::size_t VersionCount(const std::string& name) {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(cloudDir / "saved-games" / name)) {
            if (entry.path().extension() == ".save") ++count;
        }
        return count;
    }

    delvetest::Harness harness;
    device::ScriptedDevice* clock = nullptr;
    fs::path cloudDir;
};

TEST_F(LocalGamesServicesTest, SignInFollowsTheSettings) {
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
        auto client = std::make_unique<LocalGamesServices>(settings);
        client->Activate({true, false});
        EXPECT_EQ(SignIn(*client), c.expected) << c.what;
        EXPECT_EQ(client->IsAuthenticated(), c.expected) << c.what;
    }
}

TEST_F(LocalGamesServicesTest, NeverWrittenNameOpensEmptyAndACommitTravelsToTheNextRun) {
    {
        auto client = Client();
        ASSERT_TRUE(SignIn(*client));
        Opened opened = Open(*client, "profile");
        ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
        EXPECT_TRUE(opened.game.isOpen);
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
    EXPECT_EQ(VersionCount("profile"), 1u) << "a commit supersedes the version it opened";
}

TEST_F(LocalGamesServicesTest, VersionsSavedApartResolveToTheLongestPlayedTime) {
    // Two machines on one synced folder, both opened before either committed.
    auto first = Client();
    auto second = Client();
    ASSERT_TRUE(SignIn(*first));
    ASSERT_TRUE(SignIn(*second));
    Opened a = Open(*first, "profile");
    Opened b = Open(*second, "profile");
    EXPECT_EQ(Commit(*first, a.game, 500.0, "long session"), SavedGameRequestStatus::Success);
    clock->AdvanceSeconds(60);  // the short session is saved later, yet loses
    EXPECT_EQ(Commit(*second, b.game, 120.0, "short session"), SavedGameRequestStatus::Success);
    EXPECT_EQ(VersionCount("profile"), 2u);

    auto third = Client();
    ASSERT_TRUE(SignIn(*third));
    Opened resolved = Open(*third, "profile");
    EXPECT_EQ(resolved.game.totalTimePlayedSeconds, 500.0);
    EXPECT_EQ(Read(*third, resolved.game), BytesOf("long session"));
    EXPECT_EQ(Commit(*third, resolved.game, 510.0, "merged"), SavedGameRequestStatus::Success);
    EXPECT_EQ(VersionCount("profile"), 1u);
}

TEST_F(LocalGamesServicesTest, RefusesWhatItCannotServe) {
    auto client = Client();
    // Not signed in yet.
    EXPECT_EQ(Open(*client, "profile").status, SavedGameRequestStatus::AuthenticationError);
    ASSERT_TRUE(SignIn(*client));
    for (const std::string& name :
         std::vector<std::string>{"", "../profile", "a/b", "..", std::string(101, 'x'), "with space"}) {
        EXPECT_EQ(Open(*client, name).status, SavedGameRequestStatus::BadInputError) << name;
    }
    EXPECT_FALSE(fs::exists(harness.dataDir() / "profile"));
    SavedGameMetadata notOpen;
    notOpen.filename = "profile";
    EXPECT_EQ(Commit(*client, notOpen, 1.0, "x"), SavedGameRequestStatus::BadInputError);

    auto noSavedGames = std::make_unique<LocalGamesServices>(LocalGamesServicesSettings{cloudDir});
    noSavedGames->Activate({false, false});
    ASSERT_TRUE(SignIn(*noSavedGames));
    EXPECT_EQ(Open(*noSavedGames, "profile").status, SavedGameRequestStatus::InternalError);
}

TEST_F(LocalGamesServicesTest, DamagedVersionIsSkippedAndKept) {
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    Opened opened = Open(*client, "profile");
    ASSERT_EQ(Commit(*client, opened.game, 50.0, "good"), SavedGameRequestStatus::Success);
    const fs::path torn = cloudDir / "saved-games" / "profile" / "999999999999-torn.save";
    std::ofstream(torn) << "DELVE-SAVED-GAME 1\n{\"playedTimeSeconds\":9000,\"description\":\"\","
                           "\"modifiedUnixSeconds\":1,\"length\":100}\nshort";

    Opened again = Open(*client, "profile");
    EXPECT_EQ(again.game.totalTimePlayedSeconds, 50.0);
    EXPECT_EQ(Read(*client, again.game), BytesOf("good"));
    ASSERT_EQ(Commit(*client, again.game, 60.0, "better"), SavedGameRequestStatus::Success);
    EXPECT_TRUE(fs::exists(torn)) << "the game never removes what it cannot read";
}

TEST_F(LocalGamesServicesTest, AchievementsAndScoresStayWithTheAccount) {
    {
        auto client = Client();
        ASSERT_TRUE(SignIn(*client));
        std::vector<bool> answers;
        client->ReportProgress("first_blood", 100.0, [&](bool ok) { answers.push_back(ok); });
        client->IncrementAchievement("collector", 3, [&](bool ok) { answers.push_back(ok); });
        client->IncrementAchievement("collector", 2, [&](bool ok) { answers.push_back(ok); });
        client->ReportScore(70, "arena", [&](bool ok) { answers.push_back(ok); });
        client->ReportScore(40, "arena", [&](bool ok) { answers.push_back(ok); });
        Settle(*client);
        EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true}));
    }
    auto client = Client();
    ASSERT_TRUE(SignIn(*client));
    std::vector<services::Achievement> list;
    client->LoadAchievements([&](const std::vector<services::Achievement>& l) { list = l; });
    Settle(*client);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "first_blood");
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[1].currentSteps, 5);
    std::ifstream scores(cloudDir / "leaderboards.json");
    std::string text((std::istreambuf_iterator<char>(scores)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"arena\": 70"), std::string::npos) << text;
}

}  // namespace
