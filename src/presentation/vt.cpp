#include "presentation/vt.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kNamedSuffixes{"K", "M", "B", "T"};
constexpr int kFirstLetterStep = 5;  // "Aa"

/// Rounded to a whole number, halves away from zero; never "-0".
std::string Whole(double value) {
    double rounded = std::round(value);
    if (rounded == 0.0) rounded = 0.0;  // drops the sign of -0.4
    return fmt::format("{:.0f}", rounded);
}

/// Rounded to two decimals, trailing zeros (and a bare point) dropped: 1.50 -> "1.5", 2.00 -> "2".
std::string UpToTwoDecimals(double value) {
    std::string text = fmt::format("{:.2f}", std::round(value * 100.0) / 100.0);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string VT::Suffix(int steps) {
    if (steps >= 1 && steps < kFirstLetterStep)
        return std::string(kNamedSuffixes[static_cast<std::size_t>(steps - 1)]);
    if (steps >= kFirstLetterStep && steps <= kSuffixCount) {
        return std::string{'A', static_cast<char>('a' + (steps - kFirstLetterStep))};
    }
    return {};
}

std::string VT::StringTransformation(double var) {
    if (std::isnan(var)) return "NaN";
    // Dividing infinity never gets below a thousand.
    if (std::isinf(var)) return var > 0.0 ? "\u221E" : "-\u221E";
    if (var < kStep) return Whole(var);
    int steps = 0;
    while (var >= kStep && steps < kSuffixCount) {
        var /= kStep;
        ++steps;
    }
    // Past the table the amount stays in Az: 10^93 reads "1000Az", not "1".
    if (var >= kStep) return Whole(var) + Suffix(kSuffixCount);
    return UpToTwoDecimals(var) + Suffix(steps);
}
