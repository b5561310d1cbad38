// What the preference store costs. The game keeps a Base64 record of up to a
// few hundred KiB under "profile" and saves after most actions and every six
// seconds: Save() on the main thread must stay cheap (a snapshot, no copy of
// the record), while encoding, the checksum and the flushed write run on the
// writer thread. Start-up reads and checks the file once.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/log.h"
#include "platform/prefs/crc32.h"
#include "platform/prefs/prefs_files.h"
#include "platform/prefs/prefs_format.h"
#include "platform/prefs/store_file.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecordBytes = 300 * 1024;  // a large player's "profile"

std::string Record() {
    std::string record(kRecordBytes, '\0');
    constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = kBase64[(i * 7919) % kBase64.size()];
    return record;
}

prefs::PrefsEntries GameEntries() {
    return {{"profile", std::make_shared<const std::string>(Record())}};
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "delve-bench-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// The main thread's cost of a save: set the record, hand the snapshot over.
// The writer merges what arrives while it writes, so this never waits for the disk.
void BM_SetAndSave(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    prefs::StoreFile store(folder.Path());
    const std::string record = Record();
    std::uint64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string value = record;
        value[0] = static_cast<char>('A' + (++round % 26));
        state.ResumeTiming();
        store.SetString("profile", std::move(value));
        store.Save();
    }
    store.Flush();
    state.counters["writes"] = static_cast<double>(store.WriteCount());
    state.counters["saves"] = static_cast<double>(store.SaveRequestCount());
}
BENCHMARK(BM_SetAndSave);

void BM_Crc32(benchmark::State& state) {
    const std::string record = Record();
    for (auto _ : state) benchmark::DoNotOptimize(prefs::Crc32(record));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_Crc32);

void BM_Encode(benchmark::State& state) {
    const prefs::PrefsEntries entries = GameEntries();
    for (auto _ : state) benchmark::DoNotOptimize(prefs::PrefsFormat::Encode(entries, 1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRecordBytes));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    const std::string bytes = prefs::PrefsFormat::Encode(GameEntries(), 1);
    for (auto _ : state) benchmark::DoNotOptimize(prefs::PrefsFormat::Decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Decode);

// One whole generation on disk: temporary, flush, backup link, rename, folder flush.
void BM_WriteGeneration(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    prefs::PrefsFiles files(folder.Path(), "prefs.dat");
    const std::string bytes = prefs::PrefsFormat::Encode(GameEntries(), 1);
    for (auto _ : state) {
        if (!files.WriteGeneration(bytes).ok) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteGeneration)->Unit(benchmark::kMillisecond);

// The writer thread's whole job for one save, as the player waits on it only
// when the game ends: encode the store, then write the generation durably.
// Disks stall now and then, so the tail matters more than the mean: each write
// is timed on its own and the counters give the median and the 99th percentile.
void BM_DurableWrite(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    prefs::PrefsFiles files(folder.Path(), "prefs.dat");
    const prefs::PrefsEntries entries = GameEntries();
    std::vector<double> seconds;
    std::uint64_t generation = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const std::string bytes = prefs::PrefsFormat::Encode(entries, ++generation);
        bool ok = files.WriteGeneration(bytes).ok;
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        seconds.push_back(spent);
        if (!ok) state.SkipWithError("write failed");
    }
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double share) {
        return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * seconds.size()))];
    };
    state.counters["p50_ms"] = at(0.50) * 1e3;
    state.counters["p99_ms"] = at(0.99) * 1e3;
    state.counters["max_ms"] = seconds.back() * 1e3;
}
// Enough writes that the 99th percentile is not the single slowest one.
BENCHMARK(BM_DurableWrite)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

// Start-up: read, check and load the store.
void BM_OpenStore(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    prefs::PrefsFiles files(folder.Path(), "prefs.dat");
    files.WriteGeneration(prefs::PrefsFormat::Encode(GameEntries(), 1));
    for (auto _ : state) {
        prefs::StoreFile store(folder.Path());
        benchmark::DoNotOptimize(store.KeyCount());
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
