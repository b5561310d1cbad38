// `delve save dump|export|import`: readable output, a round trip through
// plain JSON with the old record kept, and one clear line for a bad file.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/save_record.h"
#include "persistence/save_tool.h"
#include "persistence_fixture.h"
#include "platform/engine/engine.h"
#include "platform/prefs/store_file.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

/// `depth` arrays, one inside the other.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class SaveToolTest : public delvetest::PersistenceTest {
protected:
    /// A game that played a while and quit.
    void PlayAndQuit() {
        OpenSaveGate();
        GameGPS::SetInt("lvlMax", 6);
        GameGPS::SetFloat("gold", 120.5f);
        GameGPS::SetString("Inventory",
                           R"({"items":[{"Item":"Bow3[7]","Counter":2}],"Field":[],"Money":"10000"})");
        engine::Engine::scriptedClock()->Advance(75.5);
        GameGPS::Save();
        prefs::Store::Close();
        options.dataDir = harness.dataDir();
    }

    std::string StoredAfterTool() {
        prefs::StoreFile store(harness.dataDir());
        return store.GetString("profile");
    }

    SaveToolOptions options;
    std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpShowsTheStoreWithTheInventoryExpanded) {
    PlayAndQuit();
    ASSERT_EQ(DumpSave(options, out, err), 0) << err.str();
    auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["realtimeSinceStartup"], 75.5);
    ASSERT_EQ(dump["items"].size(), 3u);
    EXPECT_EQ(dump["items"][0]["Key"], "lvlMax");
    EXPECT_EQ(dump["items"][0]["Value"], "6");
    EXPECT_EQ(dump["items"][2]["Value"]["items"][0]["Item"], "Bow3[7]") << "parsed, not a string";
    EXPECT_TRUE(err.str().empty());
}

TEST_F(SaveToolTest, ExportAndImportRoundTripAndKeepTheReplacedRecord) {
    PlayAndQuit();
    const std::string before = StoredAfterTool();
    const fs::path file = harness.dataDir() / "export.json";
    ASSERT_EQ(ExportSave(options, file, out, err), 0) << err.str();
    auto exported = nlohmann::ordered_json::parse(ReadFile(file));
    EXPECT_TRUE(exported["items"][2]["Value"].is_string()) << "export keeps the record's own layout";

    exported["items"][1]["Value"] = "9999";
    exported["items"].push_back({{"Key", "isOverTut"}, {"Value", "1"}});
    std::ofstream(file) << exported.dump(2);
    ASSERT_EQ(ImportSave(options, file, out, err), 0) << err.str();

    fs::path backup;
    for (const auto& entry : fs::directory_iterator(harness.dataDir())) {
        if (entry.path().filename().string().rfind("profile.backup-", 0) == 0) backup = entry.path();
    }
    ASSERT_FALSE(backup.empty());
    EXPECT_NE(out.str().find(backup.string()), std::string::npos) << "the output names the backup";

    // The game's next start reads the imported record.
    ASSERT_TRUE(prefs::Store::Open(harness.dataDir()));
    ASSERT_TRUE(GameGPS::LoadLocal());
    EXPECT_EQ(GameGPS::GetFloat("gold"), 9999.0f);
    EXPECT_TRUE(GameGPS::GetBool("isOverTut"));
    EXPECT_EQ(GameGPS::GetInt("lvlMax"), 6);
    EXPECT_FLOAT_EQ(GameGPS::data.realtimeSinceStartup, 75.5f);
    prefs::Store::Close();

    // Imported the wrong file? The backup puts the old record back, exactly.
    std::ostringstream undoErr;
    ASSERT_EQ(ImportSave(options, backup, out, undoErr), 0) << undoErr.str();
    EXPECT_EQ(StoredAfterTool(), before);
}

TEST_F(SaveToolTest, AnImportedCounterNearTheLargestFloatIsARecordTheGameReads) {
    // 3.4028234e38 narrows to the largest float, whose text in the record is
    // "3.4028235e+38": an import that is accepted must write a record that reads.
    const fs::path file = harness.dataDir() / "extreme.json";
    std::ofstream(file)
        << R"({"realtimeSinceStartup": 3.4028234e38, "items": [{"Key": "lvlMax", "Value": "3"}]})";
    options.dataDir = harness.dataDir();
    prefs::Store::Close();
    ASSERT_EQ(ImportSave(options, file, out, err), 0) << err.str();
    ASSERT_TRUE(prefs::Store::Open(harness.dataDir()));
    ASSERT_TRUE(GameGPS::LoadLocal());
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, std::numeric_limits<float>::max());
    EXPECT_EQ(GameGPS::GetInt("lvlMax"), 3);
    prefs::Store::Close();
}

TEST_F(SaveToolTest, ExportWritesIntoStreamsAndThroughLinksWithoutReplacingThem) {
    PlayAndQuit();
    const fs::path folder = harness.dataDir() / "exports";
    fs::create_directories(folder);

    // A pipe with its reader waiting: the export goes into it and it stays a pipe.
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(ExportSave(options, pipe, out, err), 0) << err.str();
    std::string piped(1 << 16, '\0');
    const ssize_t got = ::read(reader, piped.data(), piped.size());
    ::close(reader);
    piped.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    EXPECT_TRUE(nlohmann::json::accept(piped)) << piped;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    // A link to a file: the file it names is replaced, and the link stays.
    const fs::path target = folder / "target.json", link = folder / "link.json";
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    EXPECT_EQ(ExportSave(options, link, out, err), 0) << err.str();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(nlohmann::json::accept(ReadFile(target)));

    // A link to nothing is refused: a link is followed only to what exists.
    const fs::path dangling = folder / "dangling.json";
    fs::create_symlink(folder / "missing.json", dangling);
    std::ostringstream danglingErr;
    EXPECT_EQ(ExportSave(options, dangling, out, danglingErr), 1);
    EXPECT_EQ(Lines(danglingErr.str()), 1u) << danglingErr.str();
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(folder / "missing.json"));

    // A device that cannot take the bytes: the system's reason, and the device
    // stays. A device of our own where we may make one, so that a tool that
    // replaced its target could only ever harm this folder; else the system's,
    // which only root could replace.
    fs::path full = folder / "full";
    if (::mknod(full.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) != 0 || ::access(full.c_str(), W_OK) != 0) {
        std::error_code ignored;
        fs::remove(full, ignored);
        full = ::geteuid() != 0 && fs::is_character_file("/dev/full") ? fs::path("/dev/full") : fs::path();
    }
    if (!full.empty()) {
        std::ostringstream fullErr;
        EXPECT_EQ(ExportSave(options, full, out, fullErr), 1);
        EXPECT_EQ(Lines(fullErr.str()), 1u) << fullErr.str();
        EXPECT_NE(fullErr.str().find(std::strerror(ENOSPC)), std::string::npos) << fullErr.str();
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
    }

    // Nothing was left behind beside the files written.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != full) names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"dangling.json", "link.json", "pipe", "target.json"}));
}

TEST_F(SaveToolTest, BadOrForeignFilesGetOneLineAndChangeNothing) {
    PlayAndQuit();
    const std::string before = StoredAfterTool();
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"not JSON", "realtimeSinceStartup = 3"},
        {"the encrypted record itself", before},
        {"an array", "[1, 2]"},
        {"no items", R"({"realtimeSinceStartup": 1})"},
        {"a text counter", R"({"realtimeSinceStartup": "1", "items": []})"},
        {"an entry that is not Key and Value", R"({"realtimeSinceStartup": 1, "items": [{"Key": "a"}]})"},
        {"a number value", R"({"realtimeSinceStartup": 1, "items": [{"Key": "a", "Value": 5}]})"},
        {"a key twice",
         R"({"realtimeSinceStartup": 1, "items": [{"Key": "a", "Value": "1"}, {"Key": "a", "Value": "2"}]})"},
        {"an empty key", R"({"realtimeSinceStartup": 1, "items": [{"Key": "", "Value": "1"}]})"},
        {"a broken inventory",
         R"({"realtimeSinceStartup": 1, "items": [{"Key": "Inventory", "Value": "{\"items\":["}]})"},
        {"another tool's file", R"({"realtimeSinceStartup": 1, "items": [], "version": 2})"},
        {"a counter beyond a float", R"({"realtimeSinceStartup": 1e300, "items": []})"},
        {"a counter beyond a double", R"({"realtimeSinceStartup": 1e309, "items": []})"},
        {"an inventory nested far deeper than the record reader reads",
         R"({"realtimeSinceStartup": 1, "items": [{"Key": "Inventory", "Value": ")" + Nested(100000) +
             R"("}]})"},
    };
    const fs::path file = harness.dataDir() / "bad.json";
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.content;
        std::ostringstream caseOut, caseErr;
        EXPECT_EQ(ImportSave(options, file, caseOut, caseErr), 1) << c.what;
        EXPECT_EQ(Lines(caseErr.str()), 1u) << c.what << ": " << caseErr.str();
        EXPECT_NE(caseErr.str().find("is not a Delve save export"), std::string::npos) << caseErr.str();
        EXPECT_TRUE(caseOut.str().empty()) << c.what;
    }
    EXPECT_EQ(StoredAfterTool(), before);
    std::ostringstream missingErr;
    EXPECT_EQ(ImportSave(options, harness.dataDir() / "missing.json", out, missingErr), 1);
    EXPECT_EQ(Lines(missingErr.str()), 1u);
}

TEST_F(SaveToolTest, DumpShowsAnInventoryTooDeepToReadAsText) {
    // What an import let through before it checked the depth: the dump must
    // still show the record rather than recurse down the whole value.
    const std::string deep = Nested(100000), nested = Nested(200);
    for (const std::string* inventory : {&deep, &nested}) {
        prefs::Store::Close();
        {
            DataState data;
            data.items.push_back({"Inventory", *inventory});
            prefs::StoreFile store(harness.dataDir());
            store.SetString("profile", EncodeRecord(data, ValueForm::Plain, options.cipher));
            store.Save();
        }
        options.dataDir = harness.dataDir();
        std::ostringstream dumpOut, dumpErr;
        ASSERT_EQ(DumpSave(options, dumpOut, dumpErr), 0) << dumpErr.str();
        auto dump = nlohmann::json::parse(dumpOut.str());
        EXPECT_EQ(dump["items"][0]["Value"].is_string(), inventory == &deep) << inventory->size();
    }
}

TEST_F(SaveToolTest, UnreadableOrMissingRecordsGetOneLine) {
    prefs::Store::Close();
    options.dataDir = harness.dataDir() / "nowhere";
    EXPECT_EQ(DumpSave(options, out, err), 1);
    EXPECT_FALSE(fs::exists(options.dataDir)) << "reading never creates the folder";

    options.dataDir = harness.dataDir();
    std::ostringstream emptyErr;
    EXPECT_EQ(DumpSave(options, out, emptyErr), 1);
    EXPECT_NE(emptyErr.str().find("no saved game"), std::string::npos) << emptyErr.str();

    {
        prefs::StoreFile store(harness.dataDir());
        store.SetString("profile", "garbage that is not a record");
        store.Save();
    }
    std::ostringstream badErr;
    EXPECT_EQ(ExportSave(options, harness.dataDir() / "x.json", out, badErr), 1);
    EXPECT_EQ(Lines(badErr.str()), 1u) << badErr.str();
    EXPECT_FALSE(fs::exists(harness.dataDir() / "x.json"));
    EXPECT_TRUE(out.str().empty());

    // An import over it keeps it as it was stored, under the game's name for such a record.
    const fs::path file = harness.dataDir() / "good.json";
    std::ofstream(file) << R"({"realtimeSinceStartup": 1, "items": []})";
    ASSERT_EQ(ImportSave(options, file, out, err), 0) << err.str();
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(harness.dataDir())) {
        if (entry.path().filename().string().rfind("profile.unreadable-", 0) != 0) continue;
        kept = ReadFile(entry.path()) == "garbage that is not a record";
    }
    EXPECT_TRUE(kept);
}

}  // namespace
