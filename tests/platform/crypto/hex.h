#pragma once
// Hex text to bytes for writing published test vectors as they are printed.

#include "platform/crypto/bytes.h"

#include <cctype>
#include <string_view>

namespace crypto::hex {

/// Bytes of a hex text; spaces between digits are ignored.
inline Bytes FromHex(std::string_view hex) {
    auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        return static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    };
    Bytes bytes;
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        if (high < 0) {
            high = nibble(c);
        } else {
            bytes.push_back(static_cast<std::uint8_t>((high << 4) | nibble(c)));
            high = -1;
        }
    }
    return bytes;
}

}  // namespace crypto::hex
