#pragma once
/// The text forms of the values the save store holds, and the way back.
///
/// Every value in the store is text. A bool is "1" or "0" and reads true only
/// from exactly "1"; an int is plain decimal; a float is the shortest decimal
/// that reads back as the same float. Reading is forgiving the way players'
/// old records need: white space around the number, a leading sign, group
/// separators in the whole part ("1,234.5"), a missing whole or fraction part
/// (".5", "5.") and an exponent are accepted. Anything else reads as 0 (not
/// as the caller's default: the key was there, its text just made no sense).
///
/// The game always runs in the "C" number format, so "," is the group
/// separator and "." the decimal point on every machine.

#include <limits>
#include <string>
#include <string_view>

namespace value_text {

/// "1" for true, "0" for false.
std::string FormatBool(bool value);
/// True exactly when `text` is "1".
bool ParseBool(std::string_view text);

/// Decimal digits, "-" first when negative.
std::string FormatInt(int value);
/// The int in `text`, or 0 when it is not one (or does not fit 32 bits).
int ParseInt(std::string_view text);

/// The shortest decimal text that reads back as exactly `value`; "Infinity",
/// "-Infinity" and "NaN" for the values that have no digits.
std::string FormatFloat(float value);
/// The float in `text`, or 0 when it is not a number. Too large a number reads
/// as an infinity, too small a one as 0.
float ParseFloat(std::string_view text);

/// Halfway from the largest float to the next power of two: a double from here
/// on rounds to infinity as a float, anything closer to 0 rounds to a finite
/// float. The largest float's shortest text ("3.4028235e+38") reads as a double
/// just above the largest float, so a bound at the largest float itself would
/// refuse a number every float writer writes.
inline constexpr double kPastLargestFloat = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
/// Whether the double `value` narrows to a finite float (never NaN).
inline bool FitsFloat(double value) {
    return value > -kPastLargestFloat && value < kPastLargestFloat;
}

/// `text` with every byte sequence that is not UTF-8 replaced by U+FFFD, as a
/// text read from bytes would be; unchanged (and cheap) when it is valid.
std::string ToValidUtf8(std::string_view text);
/// Whether `text` is valid UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace value_text
