/*
 * Turns bools, ints and floats into text and back, and checks or repairs UTF-8. The writers rely
 * on std::to_chars; the number readers trim white space, take off the sign and check the shape by
 * hand, giving 0 for text that does not fit. Both UTF-8 functions ask SequenceLength which bytes
 * form a character, so they agree on what is valid. Nothing here keeps state between calls.
 */
#include "persistence/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace value_text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

/// Length of the valid UTF-8 sequence at the start of `text`, 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty; both callers test their index
    // against the size first.
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t min = 0;
    std::uint32_t code = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = b0 & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // Refuses characters written in more bytes than needed, surrogates and values past the Unicode
    // range. C0 80 decodes to 0, below the two-byte minimum of 0x80; ED A0 80 decodes to 0xD800, a
    // surrogate.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string FormatBool(bool value) {
    return value ? "1" : "0";
}

// No trimming here, unlike the number readers: " 1" and "true" are both false.
bool ParseBool(std::string_view text) {
    return text == "1";
}

std::string FormatInt(int value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return 0;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing on long input. The
        // limit is one past the largest int so that 2147483648 survives until the sign is applied:
        // with a minus it is the smallest int, without one the test below turns it into 0.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(value);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float ParseFloat(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is taken off here because from_chars refuses a leading plus. It comes back as a
    // factor, which also keeps the sign of "-0".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (EqualsIgnoringCase(text, "infinity") || text == "\xE2\x88\x9E") {  // "∞"
        return sign * std::numeric_limits<float>::infinity();
    }
    if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<float>::quiet_NaN();

    // Check the shape and drop the group separators; from_chars then reads the rest.
    std::string clean;
    clean.reserve(text.size());
    std::size_t i = 0;
    std::size_t wholeDigits = 0, fractionDigits = 0;
    // Commas are skipped once a digit has been seen, and group sizes are not checked: "12,34"
    // reads as 1234, while ",5" stops here and ends as 0.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && wholeDigits > 0))) {
        if (text[i] != ',') {
            clean += text[i];
            ++wholeDigits;
        }
        ++i;
    }
    if (i > 0 && text[i - 1] == ',') return 0.0f;  // a separator must sit between digits
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++fractionDigits;
        }
    }
    // Stops empty text, a lone "." and "e5", which have no digit before the exponent.
    if (wholeDigits + fractionDigits == 0) return 0.0f;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            clean += text[i++];
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return 0.0f;
    }
    // Anything left over, as in "1.5x" or "1 2", voids the whole text rather than giving the part
    // already read.
    if (i != text.size()) return 0.0f;

    float value = 0.0f;
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; tell overflow from underflow.
        double wide = 0.0;
        auto wider = std::from_chars(clean.data(), clean.data() + clean.size(), wide);
        // 1e39 fits a double and is above 1, so it becomes an infinity; 1e-50 becomes 0. When even
        // a double cannot hold the number, the exponent's sign decides: 1e400 counts as huge,
        // 1e-400 as tiny.
        bool huge = wider.ec == std::errc() ? std::fabs(wide) > 1.0 : !negativeExponent;
        return huge ? sign * std::numeric_limits<float>::infinity() : sign * 0.0f;
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return 0.0f;
    return sign * value;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    while (i < text.size()) {
        // Most of what the store holds is ASCII: skip it eight bytes at a time.
        if (text.size() - i >= sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            // A clear top bit in all eight bytes means eight whole ASCII characters, whatever the
            // machine's byte order.
            if ((word & kHighBits) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            out += kReplacement;
            // Moves on by one byte, so a broken sequence gives one U+FFFD per bad byte: E2 82 41
            // becomes two of them and then "A".
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace value_text
