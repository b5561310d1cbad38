/*
 * Checks random UUID generation, the text form, and how version and variant are read from the
 * bytes.
 */
#include "platform/crypto/uuid.h"

#include <gtest/gtest.h>

namespace crypto {
namespace {

TEST(Uuid, GeneratedOnesAreVersion4Rfc4122AndDiffer) {
    auto first = GenerateUuidV4();
    auto second = GenerateUuidV4();
    ASSERT_TRUE(first.IsOk()) << first.Error();
    ASSERT_TRUE(second.IsOk()) << second.Error();
    for (const Uuid& uuid : {first.Value(), second.Value()}) {
        EXPECT_EQ(uuid.Version(), 4);
        EXPECT_TRUE(uuid.IsRfc4122Variant());
        const std::string text = uuid.ToString();
        // Eight digits, a dash, four digits and a dash put the version digit at index 14; the
        // variant digit follows five places later.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
    }
    EXPECT_NE(first.Value(), second.Value());
}

TEST(Uuid, TextIsLowercaseHexInDashedGroups) {
    Uuid uuid;
    // Each byte is 15 * (i + 1), from 0x0f to 0xf0, so a swapped byte or nibble shows in the text.
    for (std::size_t i = 0; i < uuid.bytes.size(); ++i)
        uuid.bytes[i] = static_cast<std::uint8_t>(0x10 * i + 0x0F - i);
    EXPECT_EQ(uuid.ToString(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    EXPECT_EQ(Uuid{}.ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Uuid, VersionAndVariantReadTheirBits) {
    Uuid uuid;
    // The version is the high nibble of byte 6; the variant is the top bits of byte 8, where 0xBF
    // begins with 1 0.
    uuid.bytes[6] = 0x4F;
    uuid.bytes[8] = 0xBF;
    EXPECT_EQ(uuid.Version(), 4);
    EXPECT_TRUE(uuid.IsRfc4122Variant());
    uuid.bytes[6] = 0x1F;
    uuid.bytes[8] = 0xC0;  // Microsoft's variant, 1 1 0
    EXPECT_EQ(uuid.Version(), 1);
    EXPECT_FALSE(uuid.IsRfc4122Variant());
}

}  // namespace
}  // namespace crypto
