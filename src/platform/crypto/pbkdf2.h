#pragma once
/// PBKDF2 with HMAC-SHA1 (RFC 8018): stretches a password and a salt into key
/// bytes. The save record's AES key comes from here.

#include "platform/crypto/bytes.h"
#include "platform/crypto/result.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace crypto {

/// `outputBytes` bytes derived from `password` and `salt` with `iterations`
/// rounds. Either input may be empty or hold NUL bytes. Fails when
/// `iterations` is below 1, when `outputBytes` is 0, or when a length is
/// beyond what OpenSSL accepts (2^31 - 1 bytes).
Result<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t outputBytes);

}  // namespace crypto
