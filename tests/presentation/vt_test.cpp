// The compact number format across its table.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "presentation/vt.h"

namespace {

struct FormatCase {
    double value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " -> " << c.expected;
}

class Compact : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Compact, ReadsAsThePlayerSeesIt) {
    EXPECT_EQ(VT::StringTransformation(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    VT, Compact,
    ::testing::Values(
        // Below a thousand: whole numbers, halves away from zero, so 999.5 is not yet 1K.
        FormatCase{0, "0"}, FormatCase{7.4, "7"}, FormatCase{2.5, "3"}, FormatCase{999.4, "999"},
        FormatCase{999.5, "1000"}, FormatCase{999.6, "1000"},
        // Negative amounts are never compacted, and -0.4 is plain 0.
        FormatCase{-0.4, "0"}, FormatCase{-12.6, "-13"}, FormatCase{-1500, "-1500"},
        FormatCase{-2000000, "-2000000"},
        // The named steps, with up to two decimals.
        FormatCase{1000, "1K"}, FormatCase{1500, "1.5K"}, FormatCase{1234, "1.23K"},
        FormatCase{1235.5, "1.24K"}, FormatCase{999990, "999.99K"}, FormatCase{999999, "1000K"},
        FormatCase{1000000, "1M"}, FormatCase{2000000, "2M"}, FormatCase{3.25e9, "3.25B"},
        FormatCase{7e12, "7T"},
        // The letter codes, Aa (10^15) to Az (10^90).
        FormatCase{1e15, "1Aa"}, FormatCase{2.5e18, "2.5Ab"}, FormatCase{1e27, "1Ae"},
        FormatCase{4.2e36, "4.2Ah"}, FormatCase{1e90, "1Az"}, FormatCase{123e90, "123Az"},
        // Beyond the table the amount stays in Az rather than losing its size.
        FormatCase{1e93, "1000Az"}, FormatCase{2.5e95, "250000Az"}));

TEST(VT, AmountsThatAreNotNumbersNeverHang) {
    EXPECT_EQ(VT::StringTransformation(std::nan("")), "NaN");
    EXPECT_EQ(VT::StringTransformation(INFINITY), "\u221E");
    EXPECT_EQ(VT::StringTransformation(-INFINITY), "-\u221E");
}

TEST(VT, SuffixesRunFromKToAz) {
    EXPECT_EQ(VT::Suffix(1), "K");
    EXPECT_EQ(VT::Suffix(4), "T");
    EXPECT_EQ(VT::Suffix(5), "Aa");
    EXPECT_EQ(VT::Suffix(30), "Az");
    EXPECT_EQ(VT::Suffix(0), "");
    EXPECT_EQ(VT::Suffix(31), "");
}

}  // namespace
