// The cloud account's saved game folder: a version file on disk, which a sync
// tool, another machine's build, a damaged disk or a hand edit may have left.
//
// The input is one version file in a saved game's folder. A version that reads
// must write back as a new version that reads to the same fields; the new one
// is numbered past it and wins the most-recent pick over it. Whatever the
// file holds, a commit beside it succeeds and the listing holds the new
// version, and the fuzzed one only when it reads.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_temp_folder.h"
#include "platform/services/saved_game_folder.h"

namespace {

constexpr const char* kGame = "save";

bool SameFields(const services::SavedGameVersion& a, const services::SavedGameVersion& b) {
    // Played time compares by value: -0.0 and 0.0 are the same time played.
    return a.playedTimeSeconds == b.playedTimeSeconds && a.description == b.description &&
           a.modifiedUnixSeconds == b.modifiedUnixSeconds && a.bytes == b.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RemoveTempFolderAtExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path account = fuzz::FreshTempFolder() / "account";
    const services::SavedGameFolder folder(account);
    std::string error;
    fuzz::Check(folder.EnsureAccountFolder(error), "a fresh account folder cannot be used");
    std::filesystem::create_directories(folder.GameFolder(kGame));
    const std::filesystem::path fuzzed = folder.GameFolder(kGame) / "000000000001-0000000000000000.save";
    {
        std::ofstream out(fuzzed, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }

    const auto read = services::SavedGameFolder::ReadVersion(fuzzed, error);
    services::SavedGameVersion source;
    if (read) source = *read;
    const auto written = folder.WriteVersion(kGame, source.playedTimeSeconds, source.description,
                                             source.modifiedUnixSeconds, source.bytes, error);
    fuzz::Check(written.has_value(), "a commit beside a fuzzed version fails");
    fuzz::Check(!read || written->sequence > read->sequence,
                "a commit is not numbered past the version on disk");

    std::string again;
    const auto reread = services::SavedGameFolder::ReadVersion(written->path, again);
    fuzz::Check(reread.has_value() && SameFields(*reread, *written) && reread->sequence == written->sequence,
                "a written version does not read back the same");

    std::vector<services::SavedGameVersion> versions;
    fuzz::Check(folder.ListVersions(kGame, versions, error), "the saved game's folder cannot be listed");
    fuzz::Check(versions.size() == (read ? 2u : 1u),
                "the listing holds other versions than the readable ones");
    const std::size_t winner = services::SavedGameFolder::PickWinner(
        versions, services::ConflictResolutionStrategy::UseMostRecentlySaved);
    fuzz::Check(versions[winner].path == written->path, "the last commit does not win the most-recent pick");
    return 0;
}
