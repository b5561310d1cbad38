#include "platform/crypto/pbkdf2.h"

#include "hex.h"

#include <gtest/gtest.h>

#include <string_view>

namespace crypto {
namespace {

using namespace std::string_literals;
using hex::FromHex;

struct Vector {
    std::string password;
    std::string salt;
    int iterations;
    std::string_view derivedHex;
};

void ExpectVector(const Vector& v) {
    const Bytes expected = FromHex(v.derivedHex);
    auto key = Pbkdf2HmacSha1(AsBytes(v.password), AsBytes(v.salt), v.iterations, expected.size());
    ASSERT_TRUE(key.IsOk()) << key.Error();
    EXPECT_EQ(key.Value(), expected);
}

// RFC 6070, every vector but the 16777216-round one (below).
TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
    const Vector vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        // 25 bytes: more than one SHA-1 block of output.
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        // NUL bytes inside the password and the salt count.
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(::testing::PrintToString(v.password) + " rounds " + std::to_string(v.iterations));
        ExpectVector(v);
    }
}

// About seven seconds of hashing even in an optimised build, too slow for every run;
// run it with --gtest_also_run_disabled_tests.
TEST(Pbkdf2HmacSha1, DISABLED_MatchesRfc6070SixteenMillionRounds) {
    ExpectVector({"password", "salt", 16777216, "eefe3d61cd4da4e4e9945b3d6ba2158c2634e984"});
}

TEST(Pbkdf2HmacSha1, EmptyPasswordAndSaltAreAllowed) {
    auto key = Pbkdf2HmacSha1({}, {}, 1, 16);
    ASSERT_TRUE(key.IsOk()) << key.Error();
    EXPECT_EQ(key.Value().size(), 16u);
}

TEST(Pbkdf2HmacSha1, RejectsNoRoundsAndNoOutput) {
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 0, 16).IsOk());
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), -1, 16).IsOk());
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 1, 0).IsOk());
}

}  // namespace
}  // namespace crypto
