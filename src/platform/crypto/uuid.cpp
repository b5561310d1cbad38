#include "platform/crypto/uuid.h"

#include "platform/crypto/openssl_error.h"

#include <openssl/rand.h>

#include <string_view>

namespace crypto {
namespace {

constexpr std::uint8_t kVersionMask = 0x0F;  // byte 6 keeps its low nibble
constexpr std::uint8_t kVersion4 = 0x40;     // and gets version 4 on top
constexpr std::uint8_t kVariantMask = 0x3F;  // byte 8 keeps its low six bits
constexpr std::uint8_t kVariantRfc = 0x80;   // and gets the bits 1 0 on top

}  // namespace

std::string Uuid::ToString() const {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

Result<Uuid> GenerateUuidV4() {
    Uuid uuid;
    if (RAND_bytes(uuid.bytes.data(), static_cast<int>(uuid.bytes.size())) != 1) {
        return Result<Uuid>::Failure(detail::OpenSslFailure("reading the random number generator"));
    }
    uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & kVersionMask) | kVersion4);
    uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & kVariantMask) | kVariantRfc);
    return Result<Uuid>::Success(uuid);
}

}  // namespace crypto
