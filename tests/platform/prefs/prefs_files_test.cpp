// The store's files when they are not what they seem: a FIFO or a link where
// the store should be, a link planted where the temporary used to go, and
// temporaries a killed write left behind.

#include "platform/prefs/prefs_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/prefs_format.h"
#include "platform/prefs/store_file.h"
#include "prefs_test_support.h"
#include "testing/fifo_guard.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::NamesStartingWith;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Both kinds stand where the store file belongs and must end the same way: an empty store, the odd
// file moved aside, and a regular file after the next save.
TEST(PrefsFiles, WhatIsNotARegularFileIsNeitherWaitedOnNorFollowed) {
    const std::string other = PrefsFormat::Encode({{"gems", std::make_shared<const std::string>("5")}}, 3);
    for (const bool isFifo : {true, false}) {
        SCOPED_TRACE(isFifo ? "a FIFO" : "a link to a store elsewhere");
        TempDir dir;
        TempDir elsewhere;
        const fs::path store = dir / "prefs.dat";
        if (isFifo) {
            ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
        } else {
            // The target is a valid store with one key, so a loader that followed the link would
            // fail the zero key count below.
            WriteBytes(elsewhere / "prefs.dat", other);
            fs::create_symlink(elsewhere / "prefs.dat", store);
        }
        LogCapture log;
        std::unique_ptr<StoreFile> file;
        // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so
        // the constructor has to get past it by itself.
        ASSERT_TRUE(delvetest::FinishesWithoutAFifoWriter(
            {store}, [&] { file = std::make_unique<StoreFile>(dir.Path()); }));
        EXPECT_EQ(file->KeyCount(), 0u);
        EXPECT_EQ(file->KeptAside().size(), 1u) << "kept aside as any unreadable file is";
        file->SetString("gems", "7");
        file->Save();
        EXPECT_TRUE(file->Flush());
        file.reset();
        // symlink_status looks at the name itself. Following a link would report its target and
        // let a surviving link pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store)));
        EXPECT_EQ(NamesStartingWith(dir.Path(), "prefs.dat.corrupt-").size(), 1u);
        if (!isFifo) {
            EXPECT_EQ(ReadBytes(elsewhere / "prefs.dat"), other) << "the link's target is left alone";
        }
    }
}

TEST(PrefsFiles, ANewGenerationNeverGoesThroughALinkSomeonePlanted) {
    TempDir dir;
    TempDir elsewhere;
    WriteBytes(elsewhere / "victim", "precious");
    // A write that opened this fixed name and followed it would truncate the victim file.
    fs::create_symlink(elsewhere / "victim", dir / "prefs.dat.tmp");
    StoreFile store(dir.Path());
    store.SetString("gold", "10");
    store.Save();
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadBytes(elsewhere / "victim"), "precious");
    // Renaming the planted link into place would leave the victim whole too, so the type of the
    // final file is checked as well.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "prefs.dat")));
    store.Close();
    EXPECT_EQ(StoreFile(dir.Path()).GetString("gold"), "10");
}

TEST(PrefsFiles, TemporariesOfKilledWritesAreRemovedAtStart) {
    TempDir dir;
    // The bare suffix and the suffix with eight hex digits count as stale. The kept pair each miss
    // one condition: "notes" is not hex, and other.dat is another file's name.
    const std::vector<fs::path> stale = {dir / "prefs.dat.tmp", dir / "prefs.dat.tmp-1a2b3c4d"};
    const std::vector<fs::path> kept = {dir / "prefs.dat.tmp-notes", dir / "other.dat.tmp-1a2b3c4d"};
    for (const auto& path : stale) WriteBytes(path, "half a write");
    for (const auto& path : kept) WriteBytes(path, "not ours to take");
    StoreFile store(dir.Path());
    // Nothing was saved, so the constructor alone must have cleaned up.
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

}  // namespace
}  // namespace prefs
