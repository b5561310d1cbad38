// The store file's bytes: checksum, round trip of awkward texts, and every
// way a file can be damaged or forged being recognised.

#include "platform/prefs/prefs_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/prefs/crc32.h"

namespace prefs {
namespace {

// Keeps the order of the list and any duplicate keys, which the duplicate key case needs to get
// such a file out of Encode.
PrefsEntries Entries(std::initializer_list<std::pair<std::string, std::string>> list) {
    PrefsEntries entries;
    for (const auto& [key, value] : list)
        entries.emplace_back(key, std::make_shared<const std::string>(value));
    return entries;
}

// Overwrites four bytes in place, lowest byte first: 1000 is 0x3E8 and becomes E8 03 00 00. The
// string must already reach offset + 4.
void PutU32At(std::string& bytes, std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}

// Recomputes the trailing checksum so a test can forge a file that passes it.
void Reseal(std::string& bytes) {
    // The checksum covers everything before the trailer. The string must be at least as long as
    // the trailer, or this unsigned subtraction wraps.
    const std::size_t checked = bytes.size() - PrefsFormat::kTrailerBytes;
    PutU32At(bytes, checked, Crc32(std::string_view(bytes).substr(0, checked)));
}

TEST(Crc32, MatchesTheStandardCheckValueAndStreams) {
    EXPECT_EQ(Crc32(std::string_view("123456789")), 0xCBF43926u);  // the published check value
    EXPECT_EQ(Crc32(std::string_view()), 0u);
    EXPECT_EQ(Crc32(std::string_view("The quick brown fox jumps over the lazy dog")), 0x414FA339u);

    std::string data(1000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 131 + 7);
    const std::uint32_t whole = Crc32(data);
    // The cuts leave heads that are and are not multiples of four bytes, and 999 leaves a single
    // byte as the tail.
    for (std::size_t cut : {1u, 3u, 4u, 5u, 500u, 999u}) {
        // The checksum of the head goes in as the second argument, so the call carries on from
        // there and must end at the value for the whole.
        EXPECT_EQ(Crc32(std::string_view(data).substr(cut), Crc32(std::string_view(data).substr(0, cut))),
                  whole)
            << "cut at " << cut;
    }
}

// The checksum works through many bytes a step: every length and start,
// against the one-bit-at-a-time definition.
TEST(Crc32, MatchesTheBitwiseDefinitionAtEveryLengthAndStart) {
    // Starts from all ones and inverts at the end, so no input gives ~0xFFFFFFFF = 0, as the fast
    // version must too.
    auto bitwise = [](std::string_view bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
        return ~c;
    };
    std::string data(80, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 97 + 13);
    for (std::size_t start = 0; start < 8; ++start) {
        // Length 0 is included. Start 0 tries lengths 0 to 80, start 7 only 0 to 73, so no piece
        // runs past the data.
        for (std::size_t length = 0; start + length <= data.size(); ++length) {
            const std::string_view piece = std::string_view(data).substr(start, length);
            ASSERT_EQ(Crc32(piece), bitwise(piece)) << "start " << start << ", length " << length;
        }
    }
}

TEST(PrefsFormat, RoundTripsAnyBytesInKeysAndValues) {
    // The explicit length keeps the zero byte; a string built from the bare literal would stop at
    // "a".
    const std::string nul("a\0b", 3);
    const std::string big(300 * 1024, 'Q');
    const PrefsEntries entries = Entries({
        {"", "value under the empty key"},
        {"empty value", ""},
        {"multi\nline", "first\nsecond\r\nthird\n"},
        {nul, std::string("\0\0\xff\xfe", 4)},
        {"profile", big},
        {"Привет", "Ошибка конвертации файла сохренения: "},
    });
    const std::string bytes = PrefsFormat::Encode(entries, 42);
    EXPECT_EQ(bytes.compare(0, 8, "DLVPREFS"), 0);

    const PrefsDecoded decoded = PrefsFormat::Decode(bytes);
    ASSERT_TRUE(decoded.Ok()) << DecodeErrorText(decoded.error);
    EXPECT_EQ(decoded.generation, 42u);
    ASSERT_EQ(decoded.entries.size(), entries.size());
    for (const auto& [key, value] : entries) {
        // Looked up by key, so the order of the decoded entries does not matter.
        const auto it = decoded.entries.find(key);
        ASSERT_NE(it, decoded.entries.end()) << key;
        EXPECT_EQ(*it->second, *value) << key;
    }

    // A store without entries is a valid file, not one that is too short.
    const PrefsDecoded none = PrefsFormat::Decode(PrefsFormat::Encode({}, 1));
    EXPECT_TRUE(none.Ok());
    EXPECT_TRUE(none.entries.empty());
}

TEST(PrefsFormat, RecognisesDamagedAndForgedFiles) {
    const std::string good = PrefsFormat::Encode(Entries({{"alpha", "one"}, {"beta", "two"}}), 7);
    const std::size_t body = PrefsFormat::kHeaderBytes;  // first byte of the first entry

    struct Case {
        const char* name;
        std::string bytes;
        PrefsDecodeError expected;
    };
    // The expected errors also fix the order of the checks: where a file is wrong in several ways,
    // the one named here has to be found first.
    std::vector<Case> cases;
    cases.push_back({"empty file", "", PrefsDecodeError::TooShort});
    cases.push_back({"our magic, cut in the header", good.substr(0, 20), PrefsDecodeError::TooShort});
    cases.push_back(
        {"text garbage", "profile=abc\nother=1\nand a lot more text here", PrefsDecodeError::BadMagic});
    {
        std::string b = good;
        b[0] = 'X';
        cases.push_back({"wrong magic", b, PrefsDecodeError::BadMagic});
    }
    {
        std::string b = good;
        // Not resealed on purpose: the version must be reported even though the checksum no longer
        // matches. A newer format could not be told from damage otherwise.
        PutU32At(b, 8, 2);
        cases.push_back({"a newer format version", b, PrefsDecodeError::UnsupportedVersion});
    }
    cases.push_back({"cut inside the body", good.substr(0, good.size() - 6), PrefsDecodeError::SizeMismatch});
    cases.push_back({"one byte missing", good.substr(0, good.size() - 1), PrefsDecodeError::SizeMismatch});
    cases.push_back({"bytes appended", good + "xx", PrefsDecodeError::SizeMismatch});
    // Offset 12 is the entry count and the last offset lies in the stored checksum, so damage on
    // either side of the comparison has to show.
    for (std::size_t at : {std::size_t{12}, std::size_t{16}, body + 5, good.size() - 1}) {
        std::string b = good;
        b[at] = static_cast<char>(b[at] ^ 0x10);
        cases.push_back({"one flipped bit", b, PrefsDecodeError::BadChecksum});
    }
    {
        std::string b = good;
        PutU32At(b, body, 1000);  // key length far past the body
        // Without a matching checksum, decoding would end at BadChecksum and never reach the
        // length check this case is for.
        Reseal(b);
        cases.push_back({"forged key length", b, PrefsDecodeError::BadEntry});
    }
    {
        std::string b = good;
        // A decoder that reserved room for the declared count before checking it would ask for
        // 4294967295 entries here.
        PutU32At(b, 12, 0xFFFFFFFFu);  // four billion entries in a few bytes
        Reseal(b);
        cases.push_back({"forged entry count", b, PrefsDecodeError::BadEntry});
    }
    {
        std::string b = good;
        PutU32At(b, 12, 1);  // one entry declared, two present
        Reseal(b);
        cases.push_back({"bytes left after the entries", b, PrefsDecodeError::BadEntry});
    }
    // Encode does not refuse duplicates, so this file has a genuine checksum and only Decode can
    // object.
    cases.push_back({"duplicate key", PrefsFormat::Encode(Entries({{"same", "1"}, {"same", "2"}}), 1),
                     PrefsDecodeError::DuplicateKey});

    for (const Case& c : cases) {
        const PrefsDecoded decoded = PrefsFormat::Decode(c.bytes);
        EXPECT_EQ(decoded.error, c.expected) << c.name << ": got " << DecodeErrorText(decoded.error);
        // A failed decode hands out no entries at all, not even those read before the error.
        EXPECT_TRUE(decoded.entries.empty()) << c.name;
    }
}

}  // namespace
}  // namespace prefs
