// The preference store file: the bytes the store reads at start-up, whatever
// a crash, a disk or a hand left in it.
//
// Each input is read twice: as it stands, and sealed (its header's body length
// and its checksum made right), so the fuzzer reaches the entries behind the
// checksum that a crafted file can also reach. A file that decodes must
// encode, with its generation, to a file that decodes to the same entries.
// (The reader takes keys in any order; the writer sorts them.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/prefs/crc32.h"
#include "platform/prefs/prefs_format.h"

namespace {

void DecodeOne(std::string_view file) {
    prefs::PrefsDecoded decoded = prefs::PrefsFormat::Decode(file);
    (void)prefs::DecodeErrorText(decoded.error);
    if (!decoded.Ok()) {
        fuzz::Check(decoded.entries.empty(), "a refused file hands over entries");
        return;
    }
    prefs::PrefsEntries entries(decoded.entries.begin(), decoded.entries.end());
    for (const auto& entry : entries) fuzz::Check(entry.second != nullptr, "a decoded entry has no value");
    const std::string written = prefs::PrefsFormat::Encode(entries, decoded.generation);
    prefs::PrefsDecoded again = prefs::PrefsFormat::Decode(written);
    fuzz::Check(again.Ok() && again.generation == decoded.generation &&
                    again.entries.size() == decoded.entries.size(),
                "a file that reads writes a file that does not read the same");
    auto it = again.entries.begin();
    for (const auto& [key, value] : decoded.entries) {
        fuzz::Check(it->first == key && *it->second == *value, "an entry reads back different");
        ++it;
    }
}

/// `bytes` with the body length of its header and a checksum that match it.
std::string Sealed(std::string_view bytes) {
    std::string file(bytes);
    if (file.size() < prefs::PrefsFormat::kHeaderBytes) file.resize(prefs::PrefsFormat::kHeaderBytes, '\0');
    std::uint64_t body = file.size() - prefs::PrefsFormat::kHeaderBytes;
    for (int i = 0; i < 8; ++i) file[24 + i] = static_cast<char>((body >> (8 * i)) & 0xFF);
    const std::uint32_t crc = prefs::Crc32(file);
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    DecodeOne(file);
    // The sealed form of a whole file is the file itself less its old checksum.
    DecodeOne(Sealed(file.size() >= prefs::PrefsFormat::kHeaderBytes + prefs::PrefsFormat::kTrailerBytes
                         ? file.substr(0, file.size() - prefs::PrefsFormat::kTrailerBytes)
                         : file));
    return 0;
}
