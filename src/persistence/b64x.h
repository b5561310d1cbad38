#pragma once
/// The value mask of the save store.
///
/// Why: every value sits in memory masked, so a memory scanner looking for
/// "gold = 1500" finds nothing to change. The mask is a XOR with 16 random
/// bytes made once per process (the bytes of a fresh version-4 UUID), then
/// Base64. It never leaves memory, which is also why the stored record holds
/// plain values (inside its own encryption): a value masked in one process
/// cannot be unmasked in the next.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class B64X {
public:
    /// The mask: XOR with byte (i mod 16) of the key, then standard Base64 with "=" padding.
    static std::string Encode(std::string_view text);
    /// Base64-decodes and XORs back; the bytes are read as UTF-8 (bad sequences
    /// become U+FFFD). A text that is not a mask reads as empty.
    static std::string Decode(std::string_view masked);

    /// Decode without the UTF-8 check, into `out` (reusing its storage): for
    /// writers that check the text themselves. False when `masked` is not a mask.
    static bool DecodeRaw(std::string_view masked, std::string& out);

    /// The key, made on first use. Exposed so tests can tell two processes apart.
    static const std::array<std::uint8_t, 16>& Key();

    /// Forgets the key; the next use makes a new one (a fresh process's state).
    static void ResetClassState();

private:
    static void Xor(std::uint8_t* bytes, std::size_t count);

    static inline std::array<std::uint8_t, 16> m_key{};  ///< the per-process mask bytes
    static inline bool m_hasKey = false;
};
