// Files in the data folder that are not what they seem: a FIFO where the
// store should be, a link planted where a copy's temporary used to go, and
// the temporaries of copies a killed run left behind.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/record_copy.h"
#include "persistence/save_tool.h"
#include "persistence_fixture.h"
#include "testing/fifo_guard.h"

namespace {

namespace fs = std::filesystem;
using delvetest::PersistenceTest;

constexpr std::int64_t kWhen = 1798034709;  ///< Unix seconds of the copies made here

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(PersistenceTest, DumpOfAStoreThatIsAFifoEndsWithOneLine) {
    prefs::Store::Close();
    const fs::path store = harness.dataDir() / "prefs.dat";
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    SaveToolOptions options;
    options.dataDir = harness.dataDir();
    std::ostringstream out, err;
    int code = 0;
    EXPECT_TRUE(delvetest::FinishesWithoutAFifoWriter({store}, [&] { code = DumpSave(options, out, err); }));
    EXPECT_EQ(code, 1);
    const std::string line = err.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_TRUE(out.str().empty());
}

TEST_F(PersistenceTest, ACopyOfTheRecordIsANewFileNeverALinkSomeonePlanted) {
    const fs::path folder = harness.dataDir();
    const fs::path victim = folder / "elsewhere" / "victim";
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, folder / (RecordCopyName("profile", "backup", kWhen) + ".tmp"));

    std::string error;
    const fs::path copy = KeepRecordCopy(folder, "profile", "backup", "the record", kWhen, error);
    ASSERT_FALSE(copy.empty()) << error;
    EXPECT_EQ(ReadText(victim), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
    EXPECT_EQ(ReadText(copy), "the record");
}

TEST_F(PersistenceTest, TemporariesOfCopiesAKilledRunLeftGoWithTheNextCopy) {
    const fs::path folder = harness.dataDir();
    const std::vector<fs::path> stale = {
        folder / "profile.backup-20261223-140509.tmp",  // an older build's name
        folder / "profile.unreadable-20261223-140509-2.tmp-1a2b3c4d",
    };
    const std::vector<fs::path> kept = {
        folder / "profile.backup-20261223-140509",  // a finished copy
        folder / "notes.tmp",
        folder / "profile.tmp-1a2b3c4d",  // not a copy's
    };
    for (const auto& path : stale) std::ofstream(path) << "half a copy";
    for (const auto& path : kept) std::ofstream(path) << "not ours to take";

    std::string error;
    ASSERT_FALSE(KeepRecordCopy(folder, "profile", "backup", "the record", kWhen, error).empty()) << error;
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

}  // namespace
