// What a cloud commit of the local account costs. The game commits its record
// after most saves; the commit is answered once it is taken and written behind
// (flushed version, renamed, folder flushed). The first benchmark is what a
// request behind a commit waits for; the second the whole durable write of one
// commit, whose tail is the disk's; the third a burst of commits faster than
// the disk, where a commit superseded before its turn is never written.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/commit_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecordBytes = 32 * 1024;  ///< a player's wrapped record, about

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "delve-bench-cloud-XXXXXX").string();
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

/// Opens (lists) and commits one version over what the open saw.
bool OpenAndCommit(services::CommitWriter& writer, const services::Bytes& bytes, double played) {
    std::vector<services::SavedGameVersion> versions;
    std::string error;
    if (!writer.ListVersions("profile", versions, error)) return false;
    std::vector<fs::path> seen;
    for (const auto& v : versions) seen.push_back(v.path);
    return writer.Commit("profile", played, "Saved at: now", 1, bytes, seen, error).has_value();
}

void BM_CommitAnswered(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    services::CommitWriter writer(services::SavedGameFolder(folder.Path()),
                                  std::make_shared<services::AccountWriteNote>());
    const services::Bytes bytes(kRecordBytes, 'r');
    double played = 0;
    for (auto _ : state) {
        if (!OpenAndCommit(writer, bytes, ++played)) state.SkipWithError("commit failed");
    }
    writer.WaitWritten();
}
BENCHMARK(BM_CommitAnswered)->Unit(benchmark::kMicrosecond);

// One commit at a time, each waited for on disk; the counters give the tail.
void BM_CommitDurable(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    services::CommitWriter writer(services::SavedGameFolder(folder.Path()),
                                  std::make_shared<services::AccountWriteNote>());
    const services::Bytes bytes(kRecordBytes, 'r');
    std::vector<double> seconds;
    double played = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool ok = OpenAndCommit(writer, bytes, ++played);
        writer.WaitWritten();
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        seconds.push_back(spent);
        if (!ok) state.SkipWithError("commit failed");
    }
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double share) {
        return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * seconds.size()))];
    };
    state.counters["p50_ms"] = at(0.50) * 1e3;
    state.counters["p99_ms"] = at(0.99) * 1e3;
}
BENCHMARK(BM_CommitDurable)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Ten commits as fast as they come, then everything on disk: the writes they cost.
void BM_CommitBurst(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ScratchFolder folder;
    services::CommitWriter writer(services::SavedGameFolder(folder.Path()),
                                  std::make_shared<services::AccountWriteNote>());
    const services::Bytes bytes(kRecordBytes, 'r');
    constexpr int kBurst = 10;
    double played = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            if (!OpenAndCommit(writer, bytes, ++played)) state.SkipWithError("commit failed");
        }
        writer.WaitWritten();
    }
    state.counters["commits"] = kBurst;
}
BENCHMARK(BM_CommitBurst)->Unit(benchmark::kMillisecond);

}  // namespace
