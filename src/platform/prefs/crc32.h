#pragma once
/// CRC-32 (the IEEE 802.3 polynomial, reflected, as zlib and PNG use it).
///
/// The store file carries one so that a torn or damaged file is recognised at
/// load. It detects every burst of up to 32 flipped bits and misses random
/// damage with odds of one in four billion, which is what a local file needs;
/// nobody is trying to forge the preference file, so a keyed hash would buy
/// nothing. Keeping the common polynomial means `crc32` tools can check it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace prefs {

/// Continues a running CRC-32 over `size` more bytes; start with `crc` = 0.
/// Feeding a buffer in pieces gives the same value as feeding it whole.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

/// CRC-32 of the bytes of a text.
inline std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
    return Crc32(bytes.data(), bytes.size(), crc);
}

}  // namespace prefs
