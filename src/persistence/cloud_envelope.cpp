/*
 * Builds and parses a byte stream that carries one text behind a fixed header, a length prefix and
 * an end mark. Wrap writes the fields in order; Unwrap reads them in the same order with one
 * moving offset and stops with a failure at the first field that differs. Each read comes after a
 * check that the bytes are there, so a cut-off stream is reported, not read past.
 */
#include "persistence/cloud_envelope.h"

#include <array>
#include <limits>

namespace cloud_envelope {
namespace {

constexpr std::uint8_t kStreamHeader = 0;
constexpr std::uint8_t kStringObject = 6;
constexpr std::uint8_t kEndOfStream = 11;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::size_t kMaxLengthBytes = 5;  ///< a 31-bit length takes at most five 7-bit groups

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Shifting out the low byte first gives little-endian order on any machine; -1 becomes FF FF
    // FF FF.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

bool ReadInt32(std::span<const std::uint8_t> bytes, std::size_t& at, std::int32_t& value) {
    // Unwrap keeps the offset no greater than the size, so the subtraction cannot wrap. On failure
    // neither the offset nor the value changes.
    if (bytes.size() - at < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    at += 4;
    return true;
}

using Result = crypto::Result<std::string>;

}  // namespace

std::vector<std::uint8_t> Wrap(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() + 32);
    out.push_back(kStreamHeader);
    PutInt32(out, kRootId);
    PutInt32(out, kHeaderId);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
    out.push_back(kStringObject);
    PutInt32(out, kRootId);
    auto length = static_cast<std::uint32_t>(text.size());
    // Length 300 is written as AC 02: its low seven bits, 0x2C, with the high bit set, then 300 >>
    // 7 = 2. A length below 128 takes one byte.
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kEndOfStream);
    return out;
}

Result Unwrap(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Result::Failure("Attempting to deserialize an empty stream.");
    std::size_t at = 0;
    std::int32_t root = 0, header = 0, major = 0, minor = 0, id = 0;
    if (bytes[at++] != kStreamHeader || !ReadInt32(bytes, at, root) || !ReadInt32(bytes, at, header) ||
        !ReadInt32(bytes, at, major) || !ReadInt32(bytes, at, minor) || root != kRootId ||
        header != kHeaderId || major != kMajorVersion || minor != kMinorVersion) {
        return Result::Failure("the saved game does not start with a serialization header");
    }
    if (at >= bytes.size() || bytes[at] != kStringObject) {
        return Result::Failure("the saved game does not hold a text");
    }
    ++at;
    if (!ReadInt32(bytes, at, id) || id != kRootId) {
        return Result::Failure("the saved game's text is not its root object");
    }
    std::uint64_t length = 0;
    for (std::size_t group = 0;; ++group) {
        if (group == kMaxLengthBytes || at >= bytes.size()) {
            return Result::Failure("the saved game's text length is damaged");
        }
        const std::uint8_t b = bytes[at++];
        // AC 02 gives 44 + (2 << 7) = 300. Five groups can carry 35 bits, so the sum is 64 bits
        // wide and is checked against the int32 limit after the loop.
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Result::Failure("the saved game's text length is damaged");
    }
    // The extra one is the end mark, which keeps the read of the byte after the text within range.
    if (bytes.size() - at < length + 1) return Result::Failure("the saved game ends inside its text");
    std::string text(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
    if (bytes[at++] != kEndOfStream) return Result::Failure("the saved game has no end-of-stream mark");
    if (at != bytes.size()) return Result::Failure("the saved game has bytes after its end-of-stream mark");
    return Result::Success(std::move(text));
}

}  // namespace cloud_envelope
