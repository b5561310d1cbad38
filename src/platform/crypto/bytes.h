#pragma once
/// Byte buffers and the two views between text and bytes that the ciphers,
/// Base64 and the save record pass around.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

/// An owned run of bytes.
using Bytes = std::vector<std::uint8_t>;

/// The bytes of a text as they stand (UTF-8 in this game), without copying.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A text holding exactly the given bytes (no decoding, embedded NULs kept).
inline std::string AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace crypto
