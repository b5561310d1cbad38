/*
 * Checks Base64 in both directions: known pairs, round trips over all byte values, and a table of
 * texts the decoder must refuse with a reason. The decoder is strict, so padding, unused bits and
 * alphabet all have to be exact.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string_view>

namespace crypto {
namespace {

using namespace std::string_view_literals;

// RFC 4648, section 10.
TEST(Base64, MatchesRfc4648Vectors) {
    struct Vector {
        std::string_view plain, encoded;
    };
    const Vector vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(Base64Encode(AsBytes(v.plain)), v.encoded);
        auto decoded = Base64Decode(v.encoded);
        ASSERT_TRUE(decoded.IsOk()) << decoded.Error();
        EXPECT_EQ(AsText(decoded.Value()), v.plain);
    }
}

TEST(Base64, EveryByteValueAndTailLengthRoundTrips) {
    // 256 + 2 bytes covers the whole alphabet ("+" and "/" included) and, with
    // the shorter prefixes, all three tail lengths.
    Bytes all;
    // Counts down from 255 to 0, then wraps to 255 and 254 for the last two bytes.
    for (int i = 0; i < 258; ++i) all.push_back(static_cast<std::uint8_t>(255 - i % 256));
    // The lengths leave 1, 2 and 0 bytes after the last full group of three, which gives two pads,
    // one pad and none.
    for (std::size_t n : {256u, 257u, 258u}) {
        SCOPED_TRACE(n);
        const Bytes data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        const std::string text = Base64Encode(data);
        EXPECT_EQ(text.size() % 4, 0u);
        auto decoded = Base64Decode(text);
        ASSERT_TRUE(decoded.IsOk()) << decoded.Error();
        EXPECT_EQ(decoded.Value(), data);
    }
    // The 24 bits split into 62, 63, 62, 63, the two last places of the standard alphabet.
    EXPECT_EQ(Base64Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64, RejectsMalformedText) {
    struct Case {
        const char* fault;
        std::string_view text;
    };
    // Many rows have a length divisible by 4, so a length check alone would not refuse them. In
    // "Zh==" the h stands for 33, binary 100001, whose low four bits belong to no byte and must be
    // zero. The NUL row needs the sv suffix: built from a plain literal, the view would end after
    // "Zm".
    const Case cases[] = {
        {"one character", "Z"},
        {"length not a multiple of 4", "Zm9vY"},
        {"missing padding", "Zg"},
        {"short padding", "Zg="},
        {"three padding characters", "Z==="},
        {"only padding", "===="},
        {"padding in the middle of a group", "Zg=a"},
        {"data after padding", "Zg==Zm9v"},
        {"padding then padding group", "Zg======"},
        {"spare bits set before two pads", "Zh=="},
        {"spare bits set before one pad", "Zm9="},
        {"URL-safe minus", "Zm9-"},
        {"URL-safe underscore", "Zm9_"},
        {"space", "Zm 9"},
        {"trailing line break", "Zm9v\n\n\n\n"},
        {"embedded NUL", "Zm\0v"sv},
        {"byte above ASCII", "Zm\xC3\xA9"},
        {"period", "Zm9."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        auto decoded = Base64Decode(c.text);
        EXPECT_FALSE(decoded.IsOk());
        EXPECT_FALSE(decoded.Error().empty());
    }
}

}  // namespace
}  // namespace crypto
