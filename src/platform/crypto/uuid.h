#pragma once
/// Random (version 4) UUIDs from the operating system's cryptographic RNG.
///
/// The game uses the 16 bytes as a per-process masking key, so they must be
/// unpredictable: they come from OpenSSL's RAND_bytes and nothing else. The
/// bytes are kept in RFC 4122 order, the order of the text form, so byte 6
/// carries the version and byte 8 the variant.

#include "platform/crypto/result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace crypto {

inline constexpr std::size_t kUuidBytes = 16;  ///< bytes in a UUID

struct Uuid {
    std::array<std::uint8_t, kUuidBytes> bytes{};  ///< RFC 4122 order; all zero is the nil UUID

    /// The canonical text: 32 lowercase hex digits in groups 8-4-4-4-12, e.g.
    /// "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;
    /// The version number from the high nibble of byte 6 (4 for a random UUID).
    int Version() const { return bytes[6] >> 4; }
    /// True for the RFC 4122 variant (the top two bits of byte 8 are 1 0).
    bool IsRfc4122Variant() const { return (bytes[8] & 0xC0) == 0x80; }

    friend bool operator==(const Uuid&, const Uuid&) = default;
};

/// A fresh random version-4 UUID: 122 random bits with the version and variant
/// bits set. Fails only when the operating system's RNG cannot be read; there
/// is deliberately no weaker fallback.
Result<Uuid> GenerateUuidV4();

}  // namespace crypto
