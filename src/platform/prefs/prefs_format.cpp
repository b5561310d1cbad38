/*
 * Turns preference entries into the bytes of a store file and back. Encode writes a header, each
 * key and value behind its length, and a CRC-32 of everything before it. Decode checks size,
 * magic, version, body length and checksum before it parses entries, and each check relies on the
 * earlier ones. A failed decode returns its error with no entries.
 */
#include "platform/prefs/prefs_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/engine/log.h"
#include "platform/prefs/crc32.h"

namespace prefs {
namespace {

// The largest length or entry count that fits a four-byte field.
constexpr std::uint64_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

void PutU32(std::string& out, std::uint32_t v) {
    // Low byte first on any host: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

std::uint32_t GetU32(const char* p) {
    std::uint32_t v = 0;
    // Plain char may be signed; without the unsigned char step a byte of 0xFF would widen to all
    // ones and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

std::uint64_t GetU64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

void PutText(std::string& out, std::string_view text) {
    DELVE_ASSERT(text.size() <= kMaxLength);
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

// Reads one length-prefixed text from the body; false when it runs past the end.
bool TakeText(std::string_view& body, std::string_view& text) {
    if (body.size() < 4) return false;
    const std::uint32_t length = GetU32(body.data());
    body.remove_prefix(4);
    // The length is compared with what remains after the prefix. The prefix is already consumed
    // when this fails, so the caller must give up on the body.
    if (length > body.size()) return false;
    text = body.substr(0, length);
    body.remove_prefix(length);
    return true;
}

}  // namespace

const char* DecodeErrorText(PrefsDecodeError error) {
    switch (error) {
        case PrefsDecodeError::None:
            return "no error";
        case PrefsDecodeError::TooShort:
            return "too short to be a store file";
        case PrefsDecodeError::BadMagic:
            return "not a store file";
        case PrefsDecodeError::UnsupportedVersion:
            return "unknown format version";
        case PrefsDecodeError::SizeMismatch:
            return "length does not match its header (cut short?)";
        case PrefsDecodeError::BadChecksum:
            return "bad checksum";
        case PrefsDecodeError::BadEntry:
            return "malformed entry";
        case PrefsDecodeError::DuplicateKey:
            return "duplicate key";
    }
    // Reached only by a value outside the enumerators.
    return "unknown error";
}

std::string PrefsFormat::Encode(const PrefsEntries& entries, std::uint64_t generation) {
    std::size_t body = 0;
    // This sum goes into the header and Decode compares it with the file's real size, so it must
    // equal what PutText appends below: two four-byte lengths plus the texts. A two-byte key with
    // a three-byte value takes 13 bytes.
    for (const auto& [key, value] : entries)
        body += kEntryOverhead + key.size() + (value ? value->size() : 0);
    DELVE_ASSERT(entries.size() <= kMaxLength);

    std::string out;
    out.reserve(kHeaderBytes + body + kTrailerBytes);
    out.append(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    PutU64(out, generation);
    PutU64(out, body);
    for (const auto& [key, value] : entries) {
        PutText(out, key);
        // A null value is written as length 0, so it comes back from Decode as an empty string,
        // not as null.
        PutText(out, value ? std::string_view(*value) : std::string_view());
    }
    // The checksum is computed before its own bytes are appended, so it covers exactly the header
    // and body.
    PutU32(out, Crc32(out));
    return out;
}

PrefsDecoded PrefsFormat::Decode(std::string_view bytes) {
    PrefsDecoded result;
    auto fail = [&result](PrefsDecodeError error) {
        result.error = error;
        result.entries.clear();
        // This moves `result` away, so each use of `fail` must return at once.
        return std::move(result);
    };

    if (bytes.size() < kHeaderBytes + kTrailerBytes) {
        // An empty file, or a short one that starts like ours, was cut; anything else is foreign.
        const std::size_t prefix = std::min(bytes.size(), sizeof kMagic);
        const bool ours = prefix == 0 || std::memcmp(bytes.data(), kMagic, prefix) == 0;
        return fail(ours ? PrefsDecodeError::TooShort : PrefsDecodeError::BadMagic);
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return fail(PrefsDecodeError::BadMagic);
    if (GetU32(bytes.data() + 8) != kVersion) return fail(PrefsDecodeError::UnsupportedVersion);

    // These offsets mirror the order in which Encode writes the fields: version at 8, count at 12,
    // generation at 16, body size at 24. A change on one side needs the same change on the other.
    const std::uint32_t count = GetU32(bytes.data() + 12);
    const std::uint64_t generation = GetU64(bytes.data() + 16);
    const std::uint64_t bodyBytes = GetU64(bytes.data() + 24);
    // The minimum size was checked above, so this subtraction cannot wrap around.
    if (bodyBytes != bytes.size() - kHeaderBytes - kTrailerBytes) return fail(PrefsDecodeError::SizeMismatch);

    const std::size_t checked = bytes.size() - kTrailerBytes;
    if (Crc32(bytes.substr(0, checked)) != GetU32(bytes.data() + checked)) {
        return fail(PrefsDecodeError::BadChecksum);
    }

    // The checksum matched, so only a crafted file gets past here with wrong lengths.
    std::string_view body = bytes.substr(kHeaderBytes, bodyBytes);
    // Each entry takes at least kEntryOverhead bytes, so an impossible count is refused before the
    // loop. Dividing avoids the overflow that multiplying the count could bring.
    if (count > body.size() / kEntryOverhead) return fail(PrefsDecodeError::BadEntry);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view key, value;
        if (!TakeText(body, key) || !TakeText(body, value)) return fail(PrefsDecodeError::BadEntry);
        auto [it, inserted] =
            result.entries.try_emplace(std::string(key), std::make_shared<const std::string>(value));
        if (!inserted) return fail(PrefsDecodeError::DuplicateKey);
    }
    // Bytes left over mean the count was lower than the entries present.
    if (!body.empty()) return fail(PrefsDecodeError::BadEntry);

    result.generation = generation;
    return result;
}

}  // namespace prefs
