/*
 * Encrypts texts to Base64 records and decrypts them again with AES-128 in CBC mode. The key is
 * derived from password and salt by PBKDF2 and kept until either changes. The overloads taking
 * only a password borrow the salt and IV from the settings stored by `Configure`, so a record must
 * be read under the same settings it was written with.
 */
#include "persistence/aes.h"

#include "platform/crypto/aes128_cbc.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/engine/log.h"

bool AES::Configure(const CipherSettings& settings, std::string* problem) {
    // Checked before the copy, so refused settings leave the previous ones in force.
    std::string why = settings.Problem();
    if (!why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    m_settings = settings;
    return true;
}

const crypto::Bytes& AES::DerivedKey(std::string_view password, std::string_view salt) {
    // Derivation repeats the hash `kIterations` times, so one result is cached; alternating
    // between two passwords derives anew each time. The IV is not part of the key and needs no
    // test here. The returned reference shows the new key after a later call with other inputs.
    if (m_key.empty() || m_keyPassword != password || m_keySalt != salt) {
        auto key = crypto::Pbkdf2HmacSha1(crypto::AsBytes(password), crypto::AsBytes(salt), kIterations,
                                          KeyLength / 8);
        // Only absurd lengths make PBKDF2 fail, and the settings are checked.
        DELVE_ASSERT(key.IsOk());
        m_key = key ? std::move(key).Value() : crypto::Bytes(KeyLength / 8, 0);
        m_keyPassword = std::string(password);
        m_keySalt = std::string(salt);
    }
    return m_key;
}

std::string AES::Encrypt(std::string_view text, std::string_view password) {
    CipherSettings settings = m_settings;
    settings.password = std::string(password);
    return Encrypt(text, settings);
}

crypto::Result<std::string> AES::Decrypt(std::string_view text, std::string_view password) {
    CipherSettings settings = m_settings;
    settings.password = std::string(password);
    return Decrypt(text, settings);
}

std::string AES::Encrypt(std::string_view text, const CipherSettings& settings) {
    const crypto::Bytes& key = DerivedKey(settings.password, settings.saltKey);
    crypto::Bytes plain = crypto::ZeroPadToBlocks(crypto::AsBytes(text));
    auto cipher = crypto::Aes128CbcEncrypt(key, crypto::AsBytes(settings.viKey), plain);
    // The key and IV are 16 bytes and the input whole blocks, so this cannot fail.
    DELVE_ASSERT(cipher.IsOk());
    if (!cipher) return {};
    return crypto::Base64Encode(cipher.Value());
}

crypto::Result<std::string> AES::Decrypt(std::string_view text, const CipherSettings& settings) {
    auto cipher = crypto::Base64Decode(text);
    if (!cipher) return crypto::Result<std::string>::Failure("the record is not Base64: " + cipher.Error());
    if (cipher.Value().size() % crypto::kAesBlockBytes != 0) {
        return crypto::Result<std::string>::Failure("the record is not a whole number of cipher blocks");
    }
    const crypto::Bytes& key = DerivedKey(settings.password, settings.saltKey);
    auto plain = crypto::Aes128CbcDecrypt(key, crypto::AsBytes(settings.viKey), cipher.Value());
    if (!plain) return crypto::Result<std::string>::Failure(plain.Error());
    // The padding's length is not stored, so trailing zero bytes are stripped: "hello" is padded
    // with 11 zeros to 16 bytes and comes back as 5. A text must therefore not end in NUL
    // characters of its own.
    std::string result = crypto::AsText(plain.Value());
    while (!result.empty() && result.back() == '\0') result.pop_back();
    return crypto::Result<std::string>::Success(std::move(result));
}

void AES::ResetClassState() {
    m_settings = CipherSettings{};
    m_keyPassword.clear();
    m_keySalt.clear();
    // An empty key makes the next `DerivedKey` call derive again, whatever the password.
    m_key.clear();
}
