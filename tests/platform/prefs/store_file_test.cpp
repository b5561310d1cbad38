// The store through its files: round trips, merged saves, quitting with a
// save in flight, unreadable files kept aside, the backup generation, failed
// writes, and the process-wide facade.

#include "platform/prefs/store_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/prefs/prefs_files.h"
#include "platform/prefs/prefs_format.h"
#include "platform/prefs/store.h"
#include "prefs_test_support.h"

namespace prefs {
namespace {

using testing::LogCapture;
using testing::NamesStartingWith;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// What the store file holds, read without a store.
PrefsDecoded OnDisk(const std::filesystem::path& file) {
    // A missing file reads as no bytes, so it comes back as a decode error and not as an
    // exception.
    return PrefsFormat::Decode(ReadBytes(file));
}

// Gives "<absent>" both for a file that does not decode and for a key it lacks, so a failed
// comparison prints that text and no end iterator is dereferenced.
std::string ValueOnDisk(const std::filesystem::path& file, const std::string& key) {
    const PrefsDecoded decoded = OnDisk(file);
    const auto it = decoded.entries.find(key);
    return decoded.Ok() && it != decoded.entries.end() ? *it->second : "<absent>";
}

TEST(StoreFile, KeepsItsValuesAcrossReopening) {
    TempDir dir;
    const std::string nul("zero\0byte", 9);
    const std::string record(256 * 1024, 'B');
    {
        // The inner scope destroys this store before the second one opens, so what the second one
        // knows can only come from the file.
        StoreFile store(dir.Path());
        EXPECT_TRUE(store.FolderReady());
        EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Nothing);
        EXPECT_EQ(store.GetString("profile", "fallback"), "fallback");
        store.SetString("profile", record);
        store.SetString("unused", "gone soon");
        store.SetString(nul, "line one\nline two");
        store.SetString("Ключ", "значение");
        store.DeleteKey("unused");
        // Deleting a key that was never set must be harmless.
        store.DeleteKey("never there");
        store.Save();
        EXPECT_TRUE(store.Flush());
        // The edits above cause no writes of their own; the single Save carries them all.
        EXPECT_EQ(store.WriteCount(), 1u);
        EXPECT_FALSE(store.LastWriteFailed());
    }
    StoreFile store(dir.Path());
    EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Newest);
    // The first write into a fresh folder is generation 1.
    EXPECT_EQ(store.LoadedGeneration(), 1u);
    EXPECT_EQ(store.GetString("profile"), record);
    EXPECT_EQ(store.GetString(nul), "line one\nline two");
    EXPECT_EQ(store.GetString("Ключ"), "значение");
    EXPECT_FALSE(store.HasKey("unused"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"profile", nul, "Ключ"}));
    // Private to the player.
    EXPECT_EQ(std::filesystem::status(store.StorePath()).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST(StoreFile, SaveWithNothingChangedWritesNothing) {
    TempDir dir;
    StoreFile store(dir.Path());
    store.Save();  // a new, empty store: nothing to write
    store.SetString("muteMusic", "1");
    store.Save();
    store.SetString("muteMusic", "1");  // the same value again
    store.Save();
    store.Save();
    EXPECT_TRUE(store.Flush());
    // Of the four Save calls only the second follows a real change, and calls without one are not
    // even counted as requests.
    EXPECT_EQ(store.SaveRequestCount(), 1u);
    EXPECT_EQ(store.WriteCount(), 1u);
}

TEST(StoreFile, SavesDuringAWriteMergeIntoOneWriteOfTheNewestState) {
    TempDir dir;
    // The latch tells the test that the first write has begun, and the promise lets it end.
    // Together they fix the overlap without any sleeping.
    std::latch writing(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    PrefsOptions options;
    options.beforeWrite = [&](std::uint64_t generation) {
        if (generation != 1) return;
        writing.count_down();
        released.wait();  // hold the first write on the disk while the game keeps saving
    };
    // The hook refers to the latch and the future by reference. Both are declared before the
    // store, so they outlive it and its last write.
    StoreFile store(dir.Path(), options);
    store.SetString("n", "0");
    store.Save();
    // Without this wait the loop could run before the first write starts, its saves would merge
    // with the first one, and the write count would be 1.
    writing.wait();

    for (int i = 1; i <= 1000; ++i) {
        store.SetString("n", std::to_string(i));
        // The keys cycle through k0 to k9. The last round, 1000, lands in k0 and the one before
        // it, 999, in k9, which is what the file must show.
        store.SetString("k" + std::to_string(i % 10), std::to_string(i));
        store.Save();
    }
    release.set_value();
    EXPECT_TRUE(store.Flush());

    // One save before the hold and 1000 during it are all counted as requests, though they lead to
    // just two writes.
    EXPECT_EQ(store.SaveRequestCount(), 1001u);
    EXPECT_EQ(store.WriteCount(), 2u);  // the held one, then one with the newest state
    const PrefsDecoded disk = OnDisk(store.StorePath());
    ASSERT_TRUE(disk.Ok());
    // Generations number the writes, not the requests, so this is 2 and not 1001.
    EXPECT_EQ(disk.generation, 2u);
    EXPECT_EQ(*disk.entries.at("n"), "1000");
    EXPECT_EQ(*disk.entries.at("k0"), "1000");
    EXPECT_EQ(*disk.entries.at("k9"), "999");
    // The held first write kept the backup of what came before it.
    EXPECT_EQ(ValueOnDisk(dir / "prefs.dat.bak", "n"), "0");
}

TEST(StoreFile, QuittingWaitsForTheSaveInFlightAndTheOneWaiting) {
    TempDir dir;
    PrefsOptions options;
    // A slow disk: quitting must still wait. The sleep only widens the window;
    // the outcome does not depend on it.
    options.beforeWrite = [](std::uint64_t) { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    {
        // There is no Flush in this scope, so the destructor alone has to bring the second value
        // to disk.
        StoreFile store(dir.Path(), options);
        store.SetString("gold", "100");
        store.Save();
        store.SetString("gold", "250");
        store.Save();
    }  // the destructor quits at once
    EXPECT_EQ(ValueOnDisk(dir / "prefs.dat", "gold"), "250");

    // The same promise through the process-wide facade, where Close does the waiting. It opens the
    // folder that already holds "250".
    Store::Open(dir.Path(), options);
    Store::SetString("gold", "900");
    Store::Save();
    Store::Close();
    EXPECT_EQ(ValueOnDisk(dir / "prefs.dat", "gold"), "900");
}

TEST(StoreFile, UnreadableFileIsKeptAsideReportedOnceAndNeverOverwritten) {
    const std::string good = PrefsFormat::Encode({{"gems", std::make_shared<const std::string>("5")}}, 3);
    std::string flipped = good;
    // The changed byte lies past the header, so magic and version still read well and only the
    // checksum gives the damage away.
    flipped[PrefsFormat::kHeaderBytes + 5] ^= 0x01;
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "{\"not\": \"a store\"}\n\x01\x02"}, {"empty", ""},
        {"wrong magic", "XX" + good.substr(2)},          {"bad checksum", flipped},
        {"truncated", good.substr(0, good.size() / 2)},  {"a directory", ""},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        const bool isFolder = std::string(name) == "a directory";
        if (isFolder) {
            std::filesystem::create_directory(dir / "prefs.dat");
        } else {
            WriteBytes(dir / "prefs.dat", bytes);
        }
        LogCapture log;
        {
            StoreFile store(dir.Path());
            EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Nothing);
            EXPECT_EQ(store.KeyCount(), 0u);
            ASSERT_EQ(store.KeptAside().size(), 1u);
            // Saving a new value has to create a fresh prefs.dat and leave the file set aside as
            // it was.
            store.SetString("gems", "7");
            store.Save();
            EXPECT_TRUE(store.Flush());
        }
        const auto aside = NamesStartingWith(dir.Path(), "prefs.dat.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        if (!isFolder) {
            // The bytes must survive exactly, so nothing the player had is lost. A directory has
            // no bytes to compare.
            EXPECT_EQ(ReadBytes(dir / aside[0]), bytes);
        }
        // One error for the whole run, the save included, and it names the file so that it can be
        // found.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(aside[0]), std::string::npos) << log.Errors()[0];

        // The next start reads the new file and says nothing more.
        StoreFile again(dir.Path());
        // The log capture spans both starts, so an unchanged count of 1 shows that the second
        // start added no error.
        EXPECT_EQ(again.GetString("gems"), "7");
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(NamesStartingWith(dir.Path(), "prefs.dat.corrupt-"), aside);
    }
}

TEST(StoreFile, AFileKeptAsideNeverReplacesAnEarlierOne) {
    TempDir dir;
    for (const char* garbage : {"first bad file", "second bad file", "third bad file"}) {
        // The previous round moved its bad file away and saved nothing, so this creates prefs.dat
        // anew each time.
        WriteBytes(dir / "prefs.dat", garbage);
        StoreFile store(dir.Path());
        // The list covers only what this store set aside at its own start, so it stays at one
        // while the folder collects three.
        EXPECT_EQ(store.KeptAside().size(), 1u);
    }
    // Within one second the names take "-2", "-3"; across seconds they differ by date.
    std::vector<std::string> contents;
    for (const auto& name : NamesStartingWith(dir.Path(), "prefs.dat.corrupt-")) {
        contents.push_back(ReadBytes(dir / name));
    }
    // Sorted by content because the names depend on the clock, and their order need not be the
    // order in which they were made.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file", "third bad file"}));
}

TEST(StoreFile, AsideNamesCarryTheLocalDateAndTime) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The name uses local time, hence the fixed zone above. The value is 50709 seconds into its
    // UTC day: 14 * 3600 + 5 * 60 + 9 gives 140509.
    EXPECT_EQ(PrefsFiles::AsideName("prefs.dat", 1798034709), "prefs.dat.corrupt-20261223-140509");
}

TEST(StoreFile, DamagedNewestGenerationFallsBackToTheBackup) {
    TempDir dir;
    {
        StoreFile store(dir.Path());
        for (const char* round : {"1", "2"}) {
            store.SetString("round", round);
            store.SetString("also", round);
            store.Save();
            // Flushing in each round keeps the two saves from merging into one write. Round 1 thus
            // ends up in the backup and round 2 in the newest file.
            ASSERT_TRUE(store.Flush());
        }
    }
    std::string newest = ReadBytes(dir / "prefs.dat");
    // The third byte from the end belongs to the stored checksum. The entries are intact, yet the
    // file as a whole must be refused.
    newest[newest.size() - 3] ^= 0x40;  // a torn or decayed sector
    WriteBytes(dir / "prefs.dat", newest);

    LogCapture log;
    {
        StoreFile store(dir.Path());
        EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Backup);
        EXPECT_EQ(store.LoadedGeneration(), 1u);
        EXPECT_EQ(store.GetString("round"), "1");
        // Both keys must come from generation 1; a mix of the two files would be a state the game
        // never saved.
        EXPECT_EQ(store.GetString("also"), "1");
        EXPECT_EQ(store.KeptAside().size(), 1u);
        EXPECT_EQ(log.Errors().size(), 1u);
        store.Save();  // nothing changed, yet the restored state becomes the newest file again
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.WriteCount(), 1u);
    }
    StoreFile store(dir.Path());
    EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Newest);
    EXPECT_EQ(store.GetString("round"), "1");
    // The damaged file is kept byte for byte. If none was set aside, at(0) throws and the test
    // fails cleanly.
    EXPECT_EQ(ReadBytes(dir / NamesStartingWith(dir.Path(), "prefs.dat.corrupt-").at(0)), newest);
}

TEST(StoreFile, MissingNewestUsesTheBackupAndBothBadStartsEmpty) {
    TempDir dir;
    {
        StoreFile store(dir.Path());
        for (const char* round : {"1", "2"}) {
            store.SetString("round", round);
            store.Save();
            ASSERT_TRUE(store.Flush());
        }
    }
    // A missing file is not a damaged one: the backup takes over, nothing is set aside and no
    // error is logged.
    std::filesystem::remove(dir / "prefs.dat");
    {
        LogCapture log;
        StoreFile store(dir.Path());
        EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Backup);
        EXPECT_EQ(store.GetString("round"), "1");
        EXPECT_TRUE(store.KeptAside().empty());
        EXPECT_TRUE(log.Errors().empty());
    }
    WriteBytes(dir / "prefs.dat", "bad newest");
    WriteBytes(dir / "prefs.dat.bak", "bad backup");
    StoreFile store(dir.Path());
    EXPECT_EQ(store.LoadedFrom(), PrefsLoadSource::Nothing);
    EXPECT_EQ(store.KeyCount(), 0u);
    // Newest and backup are both unreadable, and both are set aside, each under its own name.
    EXPECT_EQ(store.KeptAside().size(), 2u);
    // This prefix does not match the backup's file, whose name goes on with "bak" where this one
    // has "corrupt", so the two counts stay apart.
    EXPECT_EQ(NamesStartingWith(dir.Path(), "prefs.dat.corrupt-").size(), 1u);
    EXPECT_EQ(NamesStartingWith(dir.Path(), "prefs.dat.bak.corrupt-").size(), 1u);
}

TEST(StoreFile, OffersThePreviousGenerationOnlyWhileItIsTheOneOnDisk) {
    TempDir dir;
    {
        StoreFile store(dir.Path());
        for (const char* round : {"1", "2"}) {
            store.SetString("round", round);
            store.Save();
            ASSERT_TRUE(store.Flush());
        }
    }
    {
        StoreFile store(dir.Path());
        // The newest file, generation 2, was loaded, so the backup really is an older state that
        // can be offered.
        const auto older = store.ReadPreviousGeneration("round");
        ASSERT_TRUE(older.has_value());
        EXPECT_EQ(older->value, "1");
        EXPECT_EQ(older->generation, 1u);
        EXPECT_EQ(older->file, dir / "prefs.dat.bak");
        EXPECT_FALSE(store.ReadPreviousGeneration("never stored").has_value());
        store.SetString("round", "3");
        store.Save();  // the backup on disk becomes generation 2, the one loaded
        // Asked without a Flush in between, so the answer must be empty whether or not the write
        // has finished.
        EXPECT_FALSE(store.ReadPreviousGeneration("round").has_value());
    }
    // Closing the store finished the save, so the newest file holds round 3 and the backup round
    // 2. Damaging the newest makes the backup load.
    std::string newest = ReadBytes(dir / "prefs.dat");
    newest[newest.size() - 3] ^= 0x40;
    WriteBytes(dir / "prefs.dat", newest);
    StoreFile store(dir.Path());
    ASSERT_EQ(store.LoadedFrom(), PrefsLoadSource::Backup);
    // Offering the backup here would present the state already in use as an older one.
    EXPECT_FALSE(store.ReadPreviousGeneration("round").has_value()) << "the backup is what loaded";
}

TEST(StoreFile, StaleTemporaryFromAnUnfinishedWriteIsIgnoredAndRemoved) {
    TempDir dir;
    {
        StoreFile store(dir.Path());
        store.SetString("round", "1");
        // No Flush is needed: leaving the scope completes the write before the leftover is
        // planted.
        store.Save();
    }
    WriteBytes(dir / "prefs.dat.tmp", "half a write");
    StoreFile store(dir.Path());
    EXPECT_EQ(store.GetString("round"), "1");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.dat.tmp"));
}

TEST(StoreFile, FailedWritesKeepTheLastGoodFileAndAreReported) {
    TempDir dir;
    LogCapture log;
    StoreFile store(dir.Path());
    store.SetString("gold", "10");
    store.Save();
    ASSERT_TRUE(store.Flush());
    const std::string lastGood = ReadBytes(dir / "prefs.dat");

    // A disk too full for a whole generation, even for root.
    auto full = std::make_unique<testing::FileSizeLimit>(16);
    store.SetString("gold", "20");
    store.Save();
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.LastWriteFailed());
    // Failures and successes are counted apart: the one write is still the "10" from before the
    // limit.
    EXPECT_EQ(store.FailedWriteCount(), 1u);
    EXPECT_EQ(store.WriteCount(), 1u);
    // The error names the temporary, so the failure struck there and prefs.dat was never opened
    // for the new bytes.
    EXPECT_NE(store.Status().lastError.find("prefs.dat.tmp"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "prefs.dat"), lastGood);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("last good file is kept"), std::string::npos);

    store.Save();  // nothing changed, but the failed state is retried; the same failure is not logged again
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FailedWriteCount(), 2u);
    EXPECT_EQ(log.Errors().size(), 1u);

    // Lifts the limit in the middle of the test, which is why a pointer holds it.
    full.reset();
    store.Save();
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.LastWriteFailed());
    // "20" was set only once, before the first failure. The store kept it as unsaved through both
    // failed tries.
    EXPECT_EQ(ValueOnDisk(dir / "prefs.dat", "gold"), "20");
    EXPECT_EQ(log.Lines(engine::LogLevel::Info).size(), 1u);  // "works again"

    // The folder vanishes while the game runs: reported, never counted as saved.
    std::filesystem::remove_all(dir.Path());
    store.SetString("gold", "30");
    store.Save();
    EXPECT_FALSE(store.Flush());
    // Two failures under the size limit and this one make three, while "10" and "20" remain the
    // only successful writes.
    EXPECT_EQ(store.FailedWriteCount(), 3u);
    EXPECT_EQ(store.WriteCount(), 2u);
    // The earlier failure was logged once. This one comes after a success, so it is news and is
    // logged again.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(StoreFile, UnusableDataFolderIsReportedAndEverySaveFails) {
    TempDir dir;
    // A regular file in the middle of the path makes creating the folder fail, even for root, whom
    // permissions would not stop.
    WriteBytes(dir / "file", "a regular file");
    LogCapture log;
    EXPECT_FALSE(Store::Open(dir / "file" / "delve"));
    EXPECT_EQ(log.Errors().size(), 1u);
    Store::SetString("profile", "record");
    Store::Save();
    EXPECT_FALSE(Store::Flush());
    EXPECT_TRUE(Store::File().LastWriteFailed());
    EXPECT_EQ(Store::File().WriteCount(), 0u);
    // One error from opening and one from the failed save.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(Store::GetString("profile"), "record");  // the run goes on in memory
}

TEST(Store, WorksInMemoryBeforeOpenAndOnTheFileAfter) {
    TempDir dir;
    EXPECT_FALSE(Store::IsOpen());
    Store::SetString("profile", "early");
    EXPECT_TRUE(Store::HasKey("profile"));
    Store::Save();  // no file yet: nothing to write, nothing failed
    EXPECT_TRUE(Store::Flush());

    EXPECT_TRUE(Store::Open(dir / "nested" / "delve"));  // created on the way
    EXPECT_TRUE(Store::IsOpen());
    // Opening replaces the early in-memory values and does not merge them into the file's.
    EXPECT_FALSE(Store::HasKey("profile"));  // the file's content, not memory's
    EXPECT_EQ(Store::GetString("unused profile", "none"), "none");
    Store::SetString("profile", "saved");
    Store::SetString("scratch", "x");
    Store::DeleteKey("scratch");
    Store::Save();
    Store::Close();
    EXPECT_FALSE(Store::IsOpen());
    EXPECT_EQ(Store::GetString("profile"), "saved");  // still readable while quitting

    // Drops the values still held in memory, so "saved" can only come from the file after the next
    // Open.
    Store::ResetClassState();
    EXPECT_FALSE(Store::HasKey("profile"));
    Store::Open(dir / "nested" / "delve");
    EXPECT_EQ(Store::GetString("profile"), "saved");
    EXPECT_FALSE(Store::HasKey("scratch"));
    // Emptying a store that held a key is a change, so this Save writes a generation without
    // entries, unlike a Save on a new, empty store.
    Store::DeleteAll();
    Store::Save();
    Store::Close();
    EXPECT_TRUE(OnDisk(dir / "nested" / "delve" / "prefs.dat").entries.empty());
}

TEST(StoreFile, TheAfterWriteHookHearsOfDurableGenerationsOnly) {
    TempDir dir;
    LogCapture log;
    StoreFile store(dir.Path());
    // Guards the list because the hook may run on the store's writer thread while the test thread
    // goes on.
    std::mutex heardMutex;
    std::vector<std::pair<std::uint64_t, std::string>> heard;  // generation, the value of "gold" written
    store.SetAfterWrite([&](std::uint64_t generation, const PrefsEntries& written) {
        std::lock_guard lock(heardMutex);
        for (const auto& [key, value] : written)
            if (key == "gold") heard.emplace_back(generation, *value);
    });
    store.SetString("gold", "10");
    store.Save();
    ASSERT_TRUE(store.Flush());
    {
        auto full = std::make_unique<testing::FileSizeLimit>(16);  // this one never reaches the disk
        store.SetString("gold", "20");
        store.Save();
        EXPECT_FALSE(store.Flush());
    }
    store.SetString("gold", "30");
    store.Save();
    ASSERT_TRUE(store.Flush());
    // An empty hook ends the reports, so "40" is written unheard. It also keeps the store's
    // destructor from reaching the list and mutex, which are declared after the store and
    // destroyed before it.
    store.SetAfterWrite({});
    store.SetString("gold", "40");
    store.Save();
    ASSERT_TRUE(store.Flush());

    std::lock_guard lock(heardMutex);
    // The failed "20" is missing and used up no number: "30" is generation 2, not 3.
    const std::vector<std::pair<std::uint64_t, std::string>> expected{{1, "10"}, {2, "30"}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace prefs
