#pragma once
/// The record cipher: the store's JSON text encrypted as one Base64 text.
///
/// Encrypt: key = PBKDF2-HMAC-SHA1(password, `SaltKey`, 1000 rounds, 16 bytes);
/// AES-128-CBC with `VIKey` as the IV over the UTF-8 text padded with zero
/// bytes to whole blocks (nothing added when it already is); standard Base64.
/// Decrypt reverses it and drops every trailing NUL, which is why the text
/// itself can never end in one.
///
/// Why the key is kept: it depends only on the password and the salt, and a
/// thousand rounds of HMAC cost far more than encrypting a whole record, so it
/// is derived once per process (per password and salt) and reused by every save.

#include <string>
#include <string_view>

#include "persistence/cipher_settings.h"
#include "platform/crypto/bytes.h"
#include "platform/crypto/result.h"

class AES {
public:
    static constexpr int KeyLength = 128;     ///< bits of the AES key
    static constexpr int kIterations = 1000;  ///< PBKDF2 rounds

    /// The settings every record uses (the shipped defaults until Configure).
    static const CipherSettings& Settings() { return m_settings; }
    /// Uses other settings from now on; false (and the settings unchanged) when
    /// they are not 16 printable ASCII characters each, with the reason in `problem`.
    static bool Configure(const CipherSettings& settings, std::string* problem = nullptr);

    /// The Base64 text of the encrypted `text` under the current settings.
    static std::string Encrypt(std::string_view text, std::string_view password);
    /// The text inside a Base64 record, trailing NULs removed; a failure when the
    /// text is not Base64 or not whole cipher blocks. A wrong key is not noticed
    /// here: it gives garbage, which the JSON reader then refuses.
    static crypto::Result<std::string> Decrypt(std::string_view text, std::string_view password);

    /// The same with explicit settings (tools reading another build's records).
    static std::string Encrypt(std::string_view text, const CipherSettings& settings);
    static crypto::Result<std::string> Decrypt(std::string_view text, const CipherSettings& settings);

    /// Back to the shipped settings, and forgets the derived key.
    static void ResetClassState();

private:
    static const crypto::Bytes& DerivedKey(std::string_view password, std::string_view salt);

    static inline CipherSettings m_settings;
    static inline std::string m_keyPassword;  ///< what the kept key was derived from
    static inline std::string m_keySalt;
    static inline crypto::Bytes m_key;
};
