/*
 * Converts bytes to Base64 text and back, with strict checks on decoding. Both directions rest on
 * kAlphabet: the encoder indexes it with 6-bit values, and the decoder uses kDecodeTable, its
 * inverse built at compile time. Each handles whole groups in a fast loop and treats an incomplete
 * last group separately. The decoder sizes its output from the padding first, then stops at the
 * first bad character or at non-zero spare bits.
 */
#include "platform/crypto/base64.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>

namespace crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
// Must be negative: valid values 0 to 63 leave the sign bit clear, which lets the decoder test
// four lookups with a single OR.
constexpr std::int8_t kNotInAlphabet = -1;
constexpr std::size_t kQuantumChars = 4;  // one group of text characters
constexpr std::size_t kQuantumBytes = 3;  // the bytes one group holds

// "=" is not in the alphabet, so it maps to kNotInAlphabet too; that is how misplaced padding gets
// caught.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and empty input
    // gives none.
    std::string text((data.size() + kQuantumBytes - 1) / kQuantumBytes * kQuantumChars, kPad);
    char* out = text.data();
    std::size_t i = 0;
    // Three bytes are joined into 24 bits and cut into four 6-bit indices: 4D 61 6E becomes 19,
    // 22, 5, 46, which is "TWFu".
    for (; i + kQuantumBytes <= data.size(); i += kQuantumBytes) {
        const std::uint32_t group =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        *out++ = kAlphabet[(group >> 18) & 0x3F];
        *out++ = kAlphabet[(group >> 12) & 0x3F];
        *out++ = kAlphabet[(group >> 6) & 0x3F];
        *out++ = kAlphabet[group & 0x3F];
    }
    // The tail's missing characters are already the "=" the text was filled with.
    const std::size_t rest = data.size() - i;
    // One leftover byte fills two characters and two fill three, with the missing low bits as
    // zero: 4D alone gives 19 and 16, so "TQ==".
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{data[i]} << 16;
        if (rest == 2) group |= std::uint32_t{data[i + 1]} << 8;
        *out++ = kAlphabet[(group >> 18) & 0x3F];
        *out++ = kAlphabet[(group >> 12) & 0x3F];
        if (rest == 2) *out = kAlphabet[(group >> 6) & 0x3F];
    }
    return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % kQuantumChars != 0) {
        return Result<Bytes>::Failure(fmt::format("Base64: the text is {} characters, not a multiple of {}",
                                                  text.size(), kQuantumChars));
    }
    // Past this point the text has at least four characters, so looking at the last two is within
    // bounds.
    if (text.empty()) return Result<Bytes>::Success({});

    // Counts at most two "=". In "A===" the one at position 1 stays among the data characters and
    // is rejected there.
    std::size_t padding = 0;
    if (text[text.size() - 1] == kPad) padding = text[text.size() - 2] == kPad ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;

    auto badCharacter = [&](std::size_t i) {
        return Result<Bytes>::Failure(
            text[i] == kPad ? fmt::format("Base64: padding at position {} is followed by more text", i)
                            : fmt::format("Base64: the character at position {} is not in the alphabet", i));
    };
    // Whole groups of four characters straight into a buffer of the final size;
    // the last group, which may be padded, goes bit by bit.
    Bytes bytes(text.size() / kQuantumChars * kQuantumBytes - padding);
    // A padded last group is left out: "TWFuTQ==" has one whole group, and its remaining "TQ" goes
    // to the loop further down.
    const std::size_t wholeGroups = (padding ? text.size() - kQuantumChars : text.size()) / kQuantumChars;
    std::uint8_t* out = bytes.data();
    for (std::size_t g = 0; g < wholeGroups; ++g) {
        const std::size_t at = g * kQuantumChars;
        const std::int8_t a = kDecodeTable[static_cast<unsigned char>(text[at])];
        const std::int8_t b = kDecodeTable[static_cast<unsigned char>(text[at + 1])];
        const std::int8_t c = kDecodeTable[static_cast<unsigned char>(text[at + 2])];
        const std::int8_t d = kDecodeTable[static_cast<unsigned char>(text[at + 3])];
        // The OR is negative when at least one lookup failed; the scan then finds the first such
        // position, so it always returns and the casts below see values from 0 to 63.
        if ((a | b | c | d) < 0) {
            for (std::size_t i = at; i < at + kQuantumChars; ++i) {
                if (kDecodeTable[static_cast<unsigned char>(text[i])] == kNotInAlphabet)
                    return badCharacter(i);
            }
        }
        const std::uint32_t group = (static_cast<std::uint32_t>(a) << 18) |
                                    (static_cast<std::uint32_t>(b) << 12) |
                                    (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        *out++ = static_cast<std::uint8_t>(group >> 16);
        *out++ = static_cast<std::uint8_t>(group >> 8);
        *out++ = static_cast<std::uint8_t>(group);
    }
    // Without padding the loop below has nothing to do and bits stays 0, so the final check
    // passes.
    std::uint32_t bits = 0;  // collected but not yet written, low `bitCount` bits
    int bitCount = 0;
    for (std::size_t i = wholeGroups * kQuantumChars; i < dataChars; ++i) {
        const std::int8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
        if (value == kNotInAlphabet) return badCharacter(i);
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        // For "TQ==" the values 19 and 16 make 1232 in 12 bits; shifting by 4 writes 77 (4D) and
        // leaves 0. "TR==" leaves 1 and is refused.
        if (bitCount >= 8) {
            bitCount -= 8;
            *out++ = static_cast<std::uint8_t>(bits >> bitCount);
            // Clears the bits just written, so that what remains at the end is exactly the unused
            // ones.
            bits &= (1u << bitCount) - 1;
        }
    }
    // One "=" leaves 2 spare bits, two leave 4; an encoder always writes them as 0.
    if (bits != 0) {
        return Result<Bytes>::Failure(
            "Base64: the bits before the padding are not zero (not a canonical text)");
    }
    return Result<Bytes>::Success(std::move(bytes));
}

}  // namespace crypto
