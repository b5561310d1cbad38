// The save history through the running game: saves kept newest first with
// their summary (and only when the summary changes, ten at most), the Saves
// page that asks before it puts an earlier save back and reloads the hub on
// it, the commands that list and restore the kept saves, and the report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_history.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/save_tool.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/scenes.h"
#include "platform/prefs/store.h"
#include "presentation/vt.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

namespace fs = std::filesystem;

class SaveHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        Tutorial::isOverTut = true;  // saving starts once the hub tour is over
        Tutorial::isOverTutBattle = true;
        engine::Scenes::LoadScene(kFirstScene);
        ASSERT_TRUE(ReachHub());
        harness.StepSeconds(1.0);  // the hub settles: its first frames open and close their panels
    }

    bool ReachHub() {
        return harness.StepUntil([] { return engine::Scenes::CurrentScene().name == "Hub"; }, 12 * 60);
    }

    /// One save: `gold` more in the wallet, `seconds` later (past the stretch one copy stands for).
    void SaveWithGold(float gold, std::int64_t seconds = 2 * SaveHistory::kStretchSeconds) {
        harness.device()->AdvanceSeconds(seconds);
        Currency::PlusGold(gold);  // stored and saved at once
        SaveHistory::Flush();
    }

    void OpenSavesPage() {
        ASSERT_TRUE(delvetest::Click("SettingsButton"));
        harness.StepFrames(2);
        ASSERT_TRUE(delvetest::Click("SavesTab"));
        harness.StepFrames(2);
    }

    std::vector<SaveHistoryEntry> Kept() const { return SaveHistory::List(harness.dataDir()); }

    /// The gold of the record on disk (the game closed first, as the tools want it).
    float GoldOnDisk() const {
        prefs::StoreFile store(harness.dataDir());
        auto record = DecodeRecord(store.GetString(GameGPS::currentProfile), AES::Settings());
        EXPECT_TRUE(record.IsOk());
        return record ? SaveHistory::Summarise(record.Value()).gold : -1.0f;
    }

    delvetest::GameHarness harness;
};

TEST_F(SaveHistoryTest, KeepsTheLastTenDistinctSavesNewestFirst) {
    // A copy a killed run never finished goes; so does nothing else.
    fs::create_directories(harness.dataDir() / kSaveHistoryFolder);
    std::ofstream(harness.dataDir() / kSaveHistoryFolder / "save-000007.rec.tmp-0a1b2c3d") << "half";
    std::ofstream(harness.dataDir() / kSaveHistoryFolder / "notes.txt") << "the player's";
    // As at a fresh start: the hub's first second may already have kept a save,
    // and the keeper looks for leftovers only before its first copy.
    SaveHistory::ResetClassState();
    SaveHistory::Attach(AES::Settings());
    const float start = Currency::gold;
    for (int n = 1; n <= 3; ++n) SaveWithGold(100.0f);
    GameGPS::Save();  // the same summary again: nothing new to keep
    SaveHistory::Flush();
    const std::size_t before = Kept().size();
    // Within a stretch of play a later save takes the newest copy's place.
    SaveWithGold(7.0f, 60);
    SaveWithGold(-7.0f, 60);
    EXPECT_EQ(Kept().size(), before);
    EXPECT_FLOAT_EQ(Kept().front().gold, start + 300.0f);
    // A battle started begins a stretch of its own, however soon.
    GameManager::level_count += 1;
    GameGPS::Set(keys::level_count, GameManager::level_count);
    SaveWithGold(0.5f, 60);
    EXPECT_EQ(Kept().size(), before + 1);
    EXPECT_FLOAT_EQ(Kept()[1].gold, start + 300.0f);

    auto kept = Kept();
    kept.erase(kept.begin());  // the battle's
    ASSERT_GE(kept.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(kept[i].gold, start + 100.0f * (3 - i)) << i;
        EXPECT_EQ(kept[i].level, GameManager::lvlMax);
        EXPECT_FALSE(kept[i].record.empty());
        if (i > 0) {
            EXPECT_LT(kept[i].savedAt, kept[i - 1].savedAt);
        }
    }
    EXPECT_EQ(kept[0].Summary(), fmt::format("level 1, {} gold, {} items, {} battles", int(start + 300.0f),
                                             kept[0].items, kept[0].battles));

    for (int n = 0; n < 12; ++n) SaveWithGold(1.0f);
    kept = Kept();
    ASSERT_EQ(kept.size(), SaveHistory::kKept);
    EXPECT_FLOAT_EQ(kept.front().gold, start + 312.5f);
    EXPECT_FLOAT_EQ(kept.back().gold, start + 303.5f);
    int files = 0;
    for (const auto& file : fs::directory_iterator(harness.dataDir() / kSaveHistoryFolder))
        files += file.path().extension() == ".rec";
    EXPECT_EQ(files, 10);  // the older copies are gone
    EXPECT_FALSE(fs::exists(harness.dataDir() / kSaveHistoryFolder / "save-000007.rec.tmp-0a1b2c3d"));
    EXPECT_TRUE(fs::exists(harness.dataDir() / kSaveHistoryFolder / "notes.txt"));
}

TEST_F(SaveHistoryTest, TheSavesPageAsksThenPutsAnEarlierSaveBackAndTheHubReadsIt) {
    const float start = Currency::gold;
    SaveWithGold(100.0f);
    // Later: more gold and a higher level, which the restore must take back.
    GameManager::lvlMax = 5;
    GameGPS::Set(keys::lvlMax, 5);
    SaveWithGold(900.0f);

    OpenSavesPage();
    harness.StepFrames(2);
    EXPECT_NE(
        delvetest::TextOf("SaveText1").find("level 5\n" + VT::StringTransformation(start + 1000.0) + " gold"),
        std::string::npos)
        << delvetest::TextOf("SaveText1");
    EXPECT_NE(
        delvetest::TextOf("SaveText2").find("level 1\n" + VT::StringTransformation(start + 100.0) + " gold"),
        std::string::npos)
        << delvetest::TextOf("SaveText2");

    // Cancel changes nothing.
    ASSERT_TRUE(delvetest::Click("Restore2"));
    EXPECT_TRUE(delvetest::Shown("RestoreConfirm"));
    EXPECT_NE(delvetest::TextOf("RestoreQuestion").find("level 1"), std::string::npos);
    ASSERT_TRUE(delvetest::Click("RestoreNo"));
    EXPECT_FALSE(delvetest::Shown("RestoreConfirm"));
    EXPECT_FLOAT_EQ(Currency::gold, start + 1000.0f);

    ASSERT_TRUE(delvetest::Click("Restore2"));
    ASSERT_TRUE(delvetest::Click("RestoreYes"));
    ASSERT_TRUE(harness.StepUntil([] { return engine::Scenes::CurrentScene().name == "Loading"; }, 60));
    ASSERT_TRUE(ReachHub());
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(Currency::gold, start + 100.0f);
    EXPECT_EQ(GameManager::lvlMax, 1);
    // The game it replaced was kept first, in the form `delve save import` takes.
    int backups = 0;
    for (const auto& file : fs::directory_iterator(harness.dataDir())) {
        if (!file.path().filename().string().starts_with("profile.backup-")) continue;
        std::ifstream in(file.path());
        DataState kept;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(ReadSaveExport(text, kept), "");
        EXPECT_FLOAT_EQ(SaveHistory::Summarise(kept).gold, start + 1000.0f);
        ++backups;
    }
    EXPECT_EQ(backups, 1);

    // The hub's own saves keep the restored game, not the later one.
    harness.StepSeconds(7.0);
    GameGPS::Save();
    SaveHistory::Flush();
    prefs::Store::Close();
    EXPECT_FLOAT_EQ(GoldOnDisk(), start + 100.0f);
}

TEST_F(SaveHistoryTest, ListAndRestoreCommandsPutAKeptSaveBack) {
    const float start = Currency::gold;
    SaveWithGold(100.0f);
    SaveWithGold(200.0f);
    const float playTime = GameGPS::data.realtimeSinceStartup;
    SaveHistory::Flush();
    prefs::Store::Close();  // the tools run with the game closed

    SaveToolOptions options{harness.dataDir(), AES::Settings()};
    std::ostringstream out, err;
    ASSERT_EQ(ListSaves(options, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first.substr(0, 4), " 1  ");
    EXPECT_NE(first.find(fmt::format("{} gold", int(start + 300.0f))), std::string::npos) << first;
    EXPECT_NE(second.find(fmt::format("{} gold", int(start + 100.0f))), std::string::npos) << second;

    struct Case {
        int number;
        int code;
        const char* said;
    };
    for (const Case& c : {Case{0, 1, "there is no kept save 0"}, Case{99, 1, "there is no kept save 99"},
                          Case{2, 0, "restored the save of"}}) {
        std::ostringstream o, e;
        EXPECT_EQ(RestoreSave(options, c.number, o, e), c.code) << c.number;
        EXPECT_NE((o.str() + e.str()).find(c.said), std::string::npos) << o.str() << e.str();
    }
    EXPECT_FLOAT_EQ(GoldOnDisk(), start + 100.0f);
    // The replaced record is kept aside, and the play time never went back.
    bool backup = false;
    for (const auto& file : fs::directory_iterator(harness.dataDir()))
        backup |= file.path().filename().string().starts_with("profile.backup-");
    EXPECT_TRUE(backup);
    prefs::StoreFile store(harness.dataDir());
    auto record = DecodeRecord(store.GetString(GameGPS::currentProfile), AES::Settings());
    ASSERT_TRUE(record.IsOk());
    EXPECT_GE(record.Value().realtimeSinceStartup, playTime);
}

TEST_F(SaveHistoryTest, CopyReportWritesSeedsSaveAndLogIntoTheDataFolder) {
    GameGPS::Set(keys::levelSeeds, "3:4242\n");
    OpenSavesPage();
    ASSERT_TRUE(delvetest::Click("CopyReport"));
    const std::string said = delvetest::TextOf("SavesStatus");
    const std::string prefix = "Report written to ";
    ASSERT_EQ(said.rfind(prefix, 0), 0u) << said;
    const fs::path file = said.substr(prefix.size());
    EXPECT_EQ(file.parent_path(), harness.dataDir());
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("3:4242"), std::string::npos);
    EXPECT_NE(text.find("\"Key\":\"levelSeeds\""), std::string::npos);  // the save, in the export's form
    EXPECT_NE(text.find("] "), std::string::npos);                      // log lines
    const CipherSettings cipher;
    for (const std::string& secret : {cipher.password, cipher.saltKey, cipher.viKey})
        EXPECT_EQ(text.find(secret), std::string::npos);
}

TEST(SaveHistorySummary, SumsUpLevelGoldItemsAndBattles) {
    struct Case {
        std::vector<SaveData> items;
        int level, items_, battles;
        double gold;
    };
    const std::string bag =
        R"({"items":[{"Item":"Sword[2]","Counter":3,"Lvl":2},{"Item":"HealthPotion","Counter":1,"Lvl":0}],"Field":[],"Money":"0"})";
    const Case cases[] = {
        {{}, 1, 0, 0, 0.0},  // a fresh record: the table's defaults
        {{{"lvlMax", "7"}, {"gold", "1234.5"}, {"level_count", "30"}, {"Inventory", bag}}, 7, 4, 30, 1234.5},
        {{{"Inventory", "not json"}}, 1, 0, 0, 0.0},  // an unreadable bag counts nothing
    };
    for (const Case& c : cases) {
        DataState data;
        data.items = c.items;
        const SaveHistoryEntry e = SaveHistory::Summarise(data);
        EXPECT_EQ(e.level, c.level);
        EXPECT_EQ(e.items, c.items_);
        EXPECT_EQ(e.battles, c.battles);
        EXPECT_DOUBLE_EQ(e.gold, c.gold);
    }
}

}  // namespace
