#pragma once
/// The bytes of a preference store file.
///
/// Layout, every integer little-endian:
///
///     offset  size  field
///          0     8  magic "DLVPREFS"
///          8     4  format version (1)
///         12     4  entry count
///         16     8  generation: 1 for the first write, one more for each write after
///         24     8  body length in bytes
///         32     …  body: per entry, u32 key length, key bytes, u32 value length, value bytes
///        end     4  CRC-32 of every byte before it (header and body)
///
/// Entries are written sorted by key, each key once. Lengths make every byte
/// safe in keys and values (newlines, NULs, any UTF-8). The whole length is
/// known from the header, so a file cut short is told apart from a damaged
/// one, and the checksum catches the rest. Decoding checks every length
/// against what is left before it reads, so a hostile file cannot make it
/// read past the end or reserve huge buffers.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prefs {

/// A stored value. Values are immutable once stored and shared between the
/// live store and the snapshots waiting for the disk, so a snapshot of a
/// store holding a large record costs no copy of the record.
using SharedText = std::shared_ptr<const std::string>;

/// The live entries of a store, by key (heterogeneous lookup by string_view).
using PrefsMap = std::map<std::string, SharedText, std::less<>>;

/// The entries of a store at one moment, sorted by key: what the writer encodes.
using PrefsEntries = std::vector<std::pair<std::string, SharedText>>;

/// Why a file could not be read.
enum class PrefsDecodeError {
    None,                ///< the file is good
    TooShort,            ///< smaller than an empty store's file
    BadMagic,            ///< not a store file at all
    UnsupportedVersion,  ///< written by a build that knows another format
    SizeMismatch,        ///< the header's body length disagrees with the file (cut short or extended)
    BadChecksum,         ///< the bytes changed after they were written, or a write was torn
    BadEntry,            ///< an entry length runs past the body, or bytes are left over
    DuplicateKey,        ///< a key appears twice; our writer never does that
};

/// A short English description of a decode error for the log ("bad checksum").
const char* DecodeErrorText(PrefsDecodeError error);

/// The result of decoding a file.
struct PrefsDecoded {
    PrefsDecodeError error = PrefsDecodeError::None;  ///< None when the file was read
    std::uint64_t generation = 0;                     ///< the writer's generation stamp
    PrefsMap entries;                                 ///< empty unless error is None

    bool Ok() const { return error == PrefsDecodeError::None; }
};

class PrefsFormat {
public:
    static constexpr char kMagic[8] = {'D', 'L', 'V', 'P', 'R', 'E', 'F', 'S'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderBytes = 32;   ///< magic, version, count, generation, body length
    static constexpr std::size_t kTrailerBytes = 4;   ///< the CRC-32
    static constexpr std::size_t kEntryOverhead = 8;  ///< the two u32 lengths of an entry

    /// The whole file for these entries, stamped with `generation`.
    /// Keys and values longer than 4 GiB are a programmer error (asserted).
    static std::string Encode(const PrefsEntries& entries, std::uint64_t generation);

    /// Reads a whole file. Never throws on bad bytes; the error says what was wrong.
    static PrefsDecoded Decode(std::string_view bytes);
};

}  // namespace prefs
