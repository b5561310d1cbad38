// A game killed at any moment of a save must find one whole generation at
// the next start. A child process saves in a loop with changing content (a
// changing number of keys and lengths of values, so torn files would show);
// the parent kills it with SIGKILL after a short random sleep, opens the
// store and checks that every value carries the same round number.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/store_file.h"
#include "prefs_test_support.h"

namespace prefs {
namespace {

using testing::NamesStartingWith;
using testing::TempDir;

constexpr int kRounds = 120;
constexpr int kMaxSleepMicroseconds = 4000;
constexpr std::uint64_t kChildSaveLimit = 1'000'000;  // a child the parent lost stops on its own

std::uint64_t ParseRound(const std::string& text) {
    return text.empty() ? 0 : std::stoull(text);
}

int KeyCountFor(std::uint64_t round) {
    return 1 + static_cast<int>(round % 9);
}

// Every value names its round, and its length changes with the round.
std::string ValueFor(std::uint64_t round, int key) {
    const std::string marker = "round " + std::to_string(round) + "/";
    return marker + std::string(static_cast<std::size_t>((round * 977 + key * 131) % 6000), 'a' + key % 26) +
           "\n" + marker;
}

void WriteRound(StoreFile& store, std::uint64_t round) {
    store.DeleteAll();
    for (int key = 0; key < KeyCountFor(round); ++key)
        store.SetString("k" + std::to_string(key), ValueFor(round, key));
    store.SetString("round", std::to_string(round));
}

// The child: continue from what is on disk, tell the parent once the first
// new round is safely written, then keep saving until killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetLevel(engine::LogLevel::Off);
    StoreFile store(folder);
    std::uint64_t round = ParseRound(store.GetString("round"));
    WriteRound(store, ++round);
    store.Save();
    const bool flushed = store.Flush();
    const std::uint64_t report = flushed ? round : 0;
    if (::write(reportFd, &report, sizeof report) != sizeof report) ::_exit(2);
    for (std::uint64_t i = 0; i < kChildSaveLimit; ++i) {
        WriteRound(store, ++round);
        store.Save();
    }
    ::_exit(0);
}

// Checks that the store holds exactly one round's state; returns that round.
std::uint64_t CheckOneWholeGeneration(const StoreFile& store) {
    const std::uint64_t round = ParseRound(store.GetString("round"));
    const int keys = KeyCountFor(round);
    EXPECT_EQ(store.KeyCount(), static_cast<std::size_t>(keys + 1)) << "round " << round;
    for (int key = 0; key < keys; ++key) {
        EXPECT_EQ(store.GetString("k" + std::to_string(key)), ValueFor(round, key)) << "round " << round;
    }
    return round;
}

TEST(PrefsCrash, KillingTheGameMidSaveAlwaysLeavesOneWholeGeneration) {
    TempDir dir;
    std::mt19937 random(20261223);  // fixed: the moments still vary with the machine's timing
    std::uniform_int_distribution<int> sleepMicroseconds(0, kMaxSleepMicroseconds);
    std::uint64_t seen = 0;

    for (int attempt = 0; attempt < kRounds; ++attempt) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveUntilKilled(dir.Path(), report[1]);
        }
        ::close(report[1]);
        std::uint64_t flushedRound = 0;
        const ssize_t got = ::read(report[0], &flushedRound, sizeof flushedRound);
        ::close(report[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(sleepMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof flushedRound)) << "the child died before its first save";
        ASSERT_GT(flushedRound, seen) << "the child could not save";

        StoreFile store(dir.Path());
        ASSERT_EQ(store.LoadedFrom(), PrefsLoadSource::Newest) << "attempt " << attempt;
        ASSERT_TRUE(store.KeptAside().empty()) << "attempt " << attempt << " left an unreadable file";
        const std::uint64_t round = CheckOneWholeGeneration(store);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "attempt " << attempt;
        EXPECT_GE(round, flushedRound) << "a save the child had finished was lost";
        seen = round;
    }
    EXPECT_TRUE(NamesStartingWith(dir.Path(), "prefs.dat.corrupt-").empty());
    EXPECT_GE(seen, static_cast<std::uint64_t>(kRounds));
}

}  // namespace
}  // namespace prefs
