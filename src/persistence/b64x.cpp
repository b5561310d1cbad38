/*
 * Hides a value by XORing its bytes with a 16-byte key and writing the result as Base64, and
 * reverses that on reading. Encoding and decoding share one XOR routine, which fetches the key and
 * so creates it on first use. The key is shared by the whole class, so a masked text stays
 * readable only until the key is reset.
 */
#include "persistence/b64x.h"

#include <random>

#include "persistence/value_text.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/uuid.h"
#include "platform/engine/log.h"

const std::array<std::uint8_t, 16>& B64X::Key() {
    if (!m_hasKey) {
        auto uuid = crypto::GenerateUuidV4();
        if (uuid) {
            m_key = uuid.Value().bytes;
        } else {
            // The mask only hides values from memory scanners; the game must
            // still run, so it falls back to the library's random device.
            engine::Log::Error("save store: {}; masking with a weaker random key", uuid.Error());
            std::random_device device;
            for (auto& b : m_key) b = static_cast<std::uint8_t>(device());
        }
        m_hasKey = true;
    }
    return m_key;
}

// XOR undoes itself, so this one pass both masks and unmasks, as long as the key has not changed
// in between.
void B64X::Xor(std::uint8_t* bytes, std::size_t count) {
    const auto& key = Key();
    constexpr std::size_t kKeyBytes = 16;
    std::size_t i = 0;
    // Whole key lengths first: a fixed-size inner loop the compiler can widen.
    for (; i + kKeyBytes <= count; i += kKeyBytes) {
        for (std::size_t k = 0; k < kKeyBytes; ++k) bytes[i + k] ^= key[k];
    }
    // The tail restarts at key byte 0 because i is a multiple of 16 here: with count 20, bytes 16
    // to 19 meet key bytes 0 to 3.
    for (std::size_t k = 0; i < count; ++i, ++k) bytes[i] ^= key[k];
}

std::string B64X::Encode(std::string_view text) {
    // Small values (most of the store) stay on the stack.
    constexpr std::size_t kInline = 256;
    if (text.size() <= kInline) {
        std::uint8_t buffer[kInline];
        for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<std::uint8_t>(text[i]);
        Xor(buffer, text.size());
        // Only the first text.size() bytes of the buffer were filled, so the length has to go
        // along with it.
        return crypto::Base64Encode({buffer, text.size()});
    }
    crypto::Bytes bytes(text.begin(), text.end());
    Xor(bytes.data(), bytes.size());
    return crypto::Base64Encode(bytes);
}

std::string B64X::Decode(std::string_view masked) {
    auto decoded = crypto::Base64Decode(masked);
    // A masked empty text also decodes to empty; the return value of DecodeRaw tells the two
    // apart.
    if (!decoded) return {};
    crypto::Bytes& bytes = decoded.Value();
    Xor(bytes.data(), bytes.size());
    std::string text = crypto::AsText(bytes);
    if (!value_text::IsValidUtf8(text)) text = value_text::ToValidUtf8(text);
    return text;
}

bool B64X::DecodeRaw(std::string_view masked, std::string& out) {
    auto decoded = crypto::Base64Decode(masked);
    if (!decoded) {
        out.clear();
        return false;
    }
    crypto::Bytes& bytes = decoded.Value();
    Xor(bytes.data(), bytes.size());
    out.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

void B64X::ResetClassState() {
    m_key = {};
    m_hasKey = false;
}
