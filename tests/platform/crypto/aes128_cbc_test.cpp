/*
 * Checks AES-128-CBC encryption and decryption against a published vector, then with block
 * prefixes, empty input, wrong sizes and zero padding. The key, IV, plaintext and ciphertext
 * constants are shared by the vector tests and stay unchanged. The cipher calls return a result
 * whose IsOk has to be checked before Value is read, so the success paths assert first. Padding is
 * a separate step: the cipher takes whole blocks, and ZeroPadToBlocks makes them.
 */
#include "platform/crypto/aes128_cbc.h"

#include "hex.h"

#include <gtest/gtest.h>

#include <span>

namespace crypto {
namespace {

using hex::FromHex;

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt) and F.2.2 (CBC-AES128.Decrypt).
const Bytes kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "7649abac8119b246cee98e9b12e9197d"
    "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516"
    "3ff1caa1681fac09120eca307586e1a7");

TEST(Aes128Cbc, MatchesNistVectorsBothWays) {
    auto encrypted = Aes128CbcEncrypt(kKey, kIv, kPlain);
    ASSERT_TRUE(encrypted.IsOk()) << encrypted.Error();
    EXPECT_EQ(encrypted.Value(), kCipher);

    auto decrypted = Aes128CbcDecrypt(kKey, kIv, kCipher);
    ASSERT_TRUE(decrypted.IsOk()) << decrypted.Error();
    EXPECT_EQ(decrypted.Value(), kPlain);
}

TEST(Aes128Cbc, EveryBlockCountChainsLikeTheFullVector) {
    // A prefix of the plaintext encrypts to the same prefix of the ciphertext:
    // no padding block is added and no block is held back.
    for (std::size_t blocks = 1; blocks <= 4; ++blocks) {
        SCOPED_TRACE(blocks);
        const std::size_t n = blocks * kAesBlockBytes;
        // CBC mixes each ciphertext block into the next, so a block depends on nothing after it.
        // With blocks = 2, n is 32 and the first 32 bytes of kCipher must come out.
        auto encrypted = Aes128CbcEncrypt(kKey, kIv, std::span(kPlain).first(n));
        ASSERT_TRUE(encrypted.IsOk()) << encrypted.Error();
        EXPECT_EQ(encrypted.Value(),
                  Bytes(kCipher.begin(), kCipher.begin() + static_cast<std::ptrdiff_t>(n)));

        auto decrypted = Aes128CbcDecrypt(kKey, kIv, std::span(kCipher).first(n));
        ASSERT_TRUE(decrypted.IsOk()) << decrypted.Error();
        EXPECT_EQ(decrypted.Value(), Bytes(kPlain.begin(), kPlain.begin() + static_cast<std::ptrdiff_t>(n)));
    }
    // Decrypting from the middle with the previous cipher block as the IV.
    auto tail = Aes128CbcDecrypt(kKey, std::span(kCipher).first(16), std::span(kCipher).subspan(16));
    ASSERT_TRUE(tail.IsOk()) << tail.Error();
    // Bytes 0 to 15 of kCipher served as the IV and bytes 16 to 63 were decrypted, so 48 bytes of
    // plaintext come back.
    EXPECT_EQ(tail.Value(), Bytes(kPlain.begin() + 16, kPlain.end()));
}

TEST(Aes128Cbc, EmptyInputIsZeroBlocks) {
    auto encrypted = Aes128CbcEncrypt(kKey, kIv, {});
    ASSERT_TRUE(encrypted.IsOk()) << encrypted.Error();
    EXPECT_TRUE(encrypted.Value().empty());
    auto decrypted = Aes128CbcDecrypt(kKey, kIv, {});
    ASSERT_TRUE(decrypted.IsOk()) << decrypted.Error();
    EXPECT_TRUE(decrypted.Value().empty());
}

TEST(Aes128Cbc, RejectsBadSizesWithAReason) {
    struct Case {
        const char* name;
        std::size_t keyBytes, ivBytes, inputBytes;
    };
    // Each row departs from the valid sizes (16, 16, whole blocks) in one value, so a failed row
    // points to that size alone.
    const Case cases[] = {
        {"one byte", 16, 16, 1},
        {"one short of a block", 16, 16, 15},
        {"one past a block", 16, 16, 17},
        {"short key", 15, 16, 16},
        {"long key", 17, 16, 16},
        {"AES-256 key", 32, 16, 16},
        {"no IV", 16, 0, 16},
        {"long IV", 16, 17, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count-and-fill constructor is used, so the "no IV" row gets an empty buffer.
        const Bytes key(c.keyBytes, 0x11), iv(c.ivBytes, 0x22), input(c.inputBytes, 0x33);
        auto encrypted = Aes128CbcEncrypt(key, iv, input);
        EXPECT_FALSE(encrypted.IsOk());
        EXPECT_FALSE(encrypted.Error().empty());
        auto decrypted = Aes128CbcDecrypt(key, iv, input);
        EXPECT_FALSE(decrypted.IsOk());
        EXPECT_FALSE(decrypted.Error().empty());
    }
}

TEST(Aes128Cbc, ZeroPaddingFillsOnlyTheLastBlock) {
    struct Case {
        std::size_t in, out;
    };
    for (const Case c : {Case{0, 0}, Case{1, 16}, Case{15, 16}, Case{16, 16}, Case{17, 32}, Case{32, 32}}) {
        SCOPED_TRACE(c.in);
        Bytes data(c.in);
        // Values start at 1 and reach at most 32, so no data byte can be mistaken for a zero of
        // the padding.
        for (std::size_t i = 0; i < c.in; ++i) data[i] = static_cast<std::uint8_t>(i + 1);
        const Bytes padded = ZeroPadToBlocks(data);
        // Asserted, not just expected, because the checks below read padded up to c.out.
        ASSERT_EQ(padded.size(), c.out);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), padded.begin()));
        for (std::size_t i = c.in; i < c.out; ++i) EXPECT_EQ(padded[i], 0) << i;
    }
}

TEST(Aes128Cbc, ZeroPaddedTextRoundTrips) {
    const std::string text = R"({"realtimeSinceStartup":12.5,"items":[{"Key":"gold","Value":"350"}]})";
    // The text has 68 characters, so it grows to 80 bytes, five blocks, with 12 zeros at the end.
    auto encrypted = Aes128CbcEncrypt(kKey, kIv, ZeroPadToBlocks(AsBytes(text)));
    ASSERT_TRUE(encrypted.IsOk()) << encrypted.Error();
    auto decrypted = Aes128CbcDecrypt(kKey, kIv, encrypted.Value());
    ASSERT_TRUE(decrypted.IsOk()) << decrypted.Error();
    std::string back = AsText(decrypted.Value());
    // Removes the padding: the last non-NUL is at 67, so erasing starts at 68. This works only
    // because the text itself does not end in NUL.
    back.erase(back.find_last_not_of('\0') + 1);
    EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace crypto
