// The cloud saved game's envelope, byte for byte, and what unwrapping refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/game_gps.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The 22 bytes in front of the length field. The tests below rely on this size and on the offsets
// 0, 9, 17 and 18, which they damage one at a time.
Bytes Header() {
    return {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};
}

TEST(CloudEnvelope, WrapsTheTextByteForByte) {
    Bytes expected = Header();
    // A short text has a one-byte length, then its characters, then the end mark 0x0B.
    expected.insert(expected.end(), {0x03, 'a', 'b', 'c', 0x0B});
    EXPECT_EQ(GameGPS::ToByteArray("abc"), expected);

    // 200 bytes need two length bytes: 200 = 0b1'1001000 → C8 01.
    const std::string text(200, 'Q');
    Bytes wrapped = GameGPS::ToByteArray(text);
    ASSERT_EQ(wrapped.size(), 22u + 2 + 200 + 1);
    EXPECT_EQ(wrapped[22], 0xC8);
    EXPECT_EQ(wrapped[23], 0x01);
    EXPECT_EQ(wrapped.back(), 0x0B);

    // The lengths straddle the points where the length field grows: 127 still fits one byte, 128
    // needs two and 70000 needs three.
    for (const std::string& sample : {std::string(), std::string("x"), std::string(127, 'y'),
                                      std::string(128, 'z'), std::string(70000, 'w')}) {
        auto back = GameGPS::ToSource(GameGPS::ToByteArray(sample));
        ASSERT_TRUE(back.IsOk()) << back.Error();
        EXPECT_EQ(back.Value(), sample);
    }
}

TEST(CloudEnvelope, RefusesWhatIsNotAWrappedText) {
    const Bytes good = GameGPS::ToByteArray("abc");
    // Returns a damaged copy, so each case differs from the good bytes in exactly one place.
    auto with = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // Drops the end mark and the last character, so the stated length of 3 runs past the end.
    Bytes truncated(good.begin(), good.end() - 2);
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes longLength = Header();
    // The first five bytes all say that another follows, so the length is longer than any 32-bit
    // number needs.
    longLength.insert(longLength.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    struct Case {
        const char* what;
        Bytes bytes;
    };
    for (const Case& c : {Case{"never written", {}}, Case{"other stream", with(0, 0x01)},
                          Case{"other version", with(9, 0x02)}, Case{"not a text", with(17, 0x05)},
                          Case{"other object", with(18, 0x02)}, Case{"cut short", truncated},
                          Case{"no end mark", with(good.size() - 1, 0x0C)}, Case{"bytes after", trailing},
                          Case{"absurd length", longLength}}) {
        auto result = GameGPS::ToSource(c.bytes);
        EXPECT_FALSE(result.IsOk()) << c.what;
        EXPECT_FALSE(result.Error().empty()) << c.what;
    }
    EXPECT_EQ(GameGPS::ToSource({}).Error(), "Attempting to deserialize an empty stream.");
}

}  // namespace
