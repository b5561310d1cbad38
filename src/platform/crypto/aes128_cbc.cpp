/*
 * Runs AES-128-CBC through OpenSSL's EVP interface. Both public cipher functions pick a Direction
 * and forward to RunCbc, which checks the sizes, sets up a context, processes the input in one
 * update and verifies the output length. ZeroPadToBlocks is a separate step for callers to run
 * before encrypting data of arbitrary length, because RunCbc rejects partial blocks. Nothing is
 * kept between calls.
 */
#include "platform/crypto/aes128_cbc.h"

#include "platform/crypto/openssl_error.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace crypto {
namespace {

// Lets the unique_ptr free the context on every return path of RunCbc, failures included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// The numbers go straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts, so they must keep
// these values.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Result<Bytes> RunCbc(Direction direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                     std::span<const std::uint8_t> input) {
    const char* what = direction == Direction::Encrypt ? "AES-128-CBC encrypt" : "AES-128-CBC decrypt";
    // OpenSSL receives the key and IV as bare pointers and reads 16 bytes from each, so a shorter
    // span has to be refused here.
    if (key.size() != kAes128KeyBytes) {
        return Result<Bytes>::Failure(
            fmt::format("{}: the key is {} bytes, it must be {}", what, key.size(), kAes128KeyBytes));
    }
    if (iv.size() != kAesCbcIvBytes) {
        return Result<Bytes>::Failure(
            fmt::format("{}: the IV is {} bytes, it must be {}", what, iv.size(), kAesCbcIvBytes));
    }
    if (input.size() % kAesBlockBytes != 0) {
        return Result<Bytes>::Failure(
            fmt::format("{}: the input is {} bytes, not a whole number of {}-byte blocks", what, input.size(),
                        kAesBlockBytes));
    }
    // OpenSSL counts lengths in int.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockBytes) {
        return Result<Bytes>::Failure(
            fmt::format("{}: the input of {} bytes is too large", what, input.size()));
    }
    // Comes after the key and IV checks, so a key of the wrong size fails even when there is
    // nothing to process.
    if (input.empty()) return Result<Bytes>::Success({});

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Result<Bytes>::Failure(detail::OpenSslFailure(what));
    // Padding is on by default and is switched off once the cipher is set. Left on, encrypting 32
    // bytes would give 48, and decrypting would check for a padding block that zero-padded data
    // does not have.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          static_cast<int>(direction)) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return Result<Bytes>::Failure(detail::OpenSslFailure(what));
    }

    // OpenSSL asks for a block of head room even when, with padding off and
    // whole blocks in, it never uses it.
    Bytes output(input.size() + kAesBlockBytes);
    int updateBytes = 0;
    int finalBytes = 0;
    // The final call writes behind what the update produced, hence the updateBytes offset.
    if (EVP_CipherUpdate(ctx.get(), output.data(), &updateBytes, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), output.data() + updateBytes, &finalBytes) != 1) {
        return Result<Bytes>::Failure(detail::OpenSslFailure(what));
    }
    const std::size_t produced = static_cast<std::size_t>(updateBytes) + static_cast<std::size_t>(finalBytes);
    if (produced != input.size()) {
        return Result<Bytes>::Failure(
            fmt::format("{}: produced {} bytes from {}, expected as many", what, produced, input.size()));
    }
    // Drops the spare block: 32 bytes of input use a 48-byte buffer that is cut back to 32.
    output.resize(produced);
    return Result<Bytes>::Success(std::move(output));
}

}  // namespace

Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain) {
    return RunCbc(Direction::Encrypt, key, iv, plain);
}

Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher) {
    return RunCbc(Direction::Decrypt, key, iv, cipher);
}

Bytes ZeroPadToBlocks(std::span<const std::uint8_t> data) {
    // For 20 bytes the remainder is 4 and the padding 12, giving 32. The outer zero case matters:
    // without it, 16 bytes would gain a whole extra block.
    const std::size_t remainder = data.size() % kAesBlockBytes;
    const std::size_t padding = remainder == 0 ? 0 : kAesBlockBytes - remainder;
    Bytes padded;
    padded.reserve(data.size() + padding);
    padded.assign(data.begin(), data.end());
    padded.resize(data.size() + padding, 0);
    return padded;
}

}  // namespace crypto
