/*
 * Derives key bytes with OpenSSL's PBKDF2 over HMAC-SHA1. The single function validates the count
 * and lengths, replaces possibly null pointers of empty inputs, and lets OpenSSL fill a buffer of
 * the requested size.
 */
#include "platform/crypto/pbkdf2.h"

#include "platform/crypto/openssl_error.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>

namespace crypto {

Result<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t outputBytes) {
    constexpr auto kMaxLength = static_cast<std::size_t>(INT_MAX);  // OpenSSL counts lengths in int
    if (iterations < 1) {
        return Result<Bytes>::Failure(fmt::format("PBKDF2: {} iterations, at least 1 is needed", iterations));
    }
    if (outputBytes == 0 || outputBytes > kMaxLength) {
        return Result<Bytes>::Failure(fmt::format("PBKDF2: cannot derive {} bytes", outputBytes));
    }
    // Has to precede the casts to int below, which could not represent a larger size.
    if (password.size() > kMaxLength || salt.size() > kMaxLength) {
        return Result<Bytes>::Failure("PBKDF2: the password or the salt is too long");
    }

    // An empty span may carry a null pointer; hand OpenSSL a real one.
    static constexpr std::uint8_t kNothing = 0;
    const auto* passwordData = password.empty() ? &kNothing : password.data();
    const auto* saltData = salt.empty() ? &kNothing : salt.data();

    Bytes key(outputBytes);
    // The key size decides how much is derived. SHA-1 yields 20 bytes per block and each block
    // runs all iterations, so 32 bytes cost twice as much as 16.
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(passwordData), static_cast<int>(password.size()),
                          saltData, static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        return Result<Bytes>::Failure(detail::OpenSslFailure("PBKDF2-HMAC-SHA1"));
    }
    return Result<Bytes>::Success(std::move(key));
}

}  // namespace crypto
