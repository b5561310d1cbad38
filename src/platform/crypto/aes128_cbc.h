#pragma once
/// AES-128 in CBC mode on whole 16-byte blocks, with no padding of its own.
///
/// The save record adds zero padding on top (ZeroPadToBlocks) and strips the
/// trailing NULs after decrypting, so the cipher itself must neither add nor
/// check a padding block: a record whose length is already a multiple of 16
/// encrypts to exactly that many bytes.

#include "platform/crypto/bytes.h"
#include "platform/crypto/result.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace crypto {

inline constexpr std::size_t kAesBlockBytes = 16;   ///< bytes in one AES block
inline constexpr std::size_t kAes128KeyBytes = 16;  ///< bytes in an AES-128 key
inline constexpr std::size_t kAesCbcIvBytes = 16;   ///< bytes in a CBC initialisation vector

/// Encrypts `plain` (a whole number of blocks, possibly none) under `key` and
/// `iv`. Fails, without touching anything, when the key or IV is not 16 bytes
/// or the input is not whole blocks. The output is as long as the input.
Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain);

/// Decrypts `cipher` (a whole number of blocks, possibly none) under `key` and
/// `iv`. Fails when the key or IV is not 16 bytes or the input is not whole
/// blocks. No padding is checked or removed: a wrong key gives garbage bytes,
/// not an error. The output is as long as the input.
Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher);

/// `data` followed by zero bytes up to the next multiple of 16; unchanged when
/// it already is one (the empty input stays empty).
Bytes ZeroPadToBlocks(std::span<const std::uint8_t> data);

}  // namespace crypto
