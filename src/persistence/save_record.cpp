#include "persistence/save_record.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/aes.h"
#include "persistence/b64x.h"
#include "persistence/value_text.h"
#include "platform/engine/log.h"

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

/// The escape of one byte, or nullptr when it stands as it is.
const char* ShortEscape(unsigned char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

/// Appends `text` as a JSON string: quotes, escapes, and U+FFFD for bytes that are not UTF-8.
/// Sized first and then filled, since a bag record has thousands of quotes to escape.
void AppendJsonString(std::string_view text, std::string& out) {
    if (!value_text::IsValidUtf8(text)) {
        AppendJsonString(value_text::ToValidUtf8(text), out);
        return;
    }
    std::size_t length = text.size() + 2;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) length += ShortEscape(c) ? 1 : 5;
    }
    std::size_t at = out.size();
    out.resize(at + length);
    char* write = out.data() + at;
    *write++ = '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!NeedsEscape(c)) {
            *write++ = ch;
        } else if (const char* escape = ShortEscape(c)) {
            *write++ = escape[0];
            *write++ = escape[1];
        } else {
            *write++ = '\\';
            *write++ = 'u';
            *write++ = '0';
            *write++ = '0';
            *write++ = kHex[c >> 4];
            *write++ = kHex[c & 0xF];
        }
    }
    *write = '"';
}

/// One masked entry as the last record wrote it: `{"Key":…,"Value":…}` with
/// the value unmasked. Between two saves only a few entries change, while
/// unmasking and escaping every value (the bag's is thousands of bytes) is
/// most of what a save costs the main thread; an entry whose key and masked
/// value are byte for byte the ones kept is written from here instead. The
/// text is a function of the two alone, so the copy is never stale.
struct WrittenEntry {
    std::string key;
    std::string maskedValue;
    std::string json;
};

/// The entries of the last masked record written, by position, under the
/// mask they were read with (main thread only).
struct WrittenRecord {
    std::array<std::uint8_t, 16> mask{};
    std::vector<WrittenEntry> entries;
};

WrittenRecord& LastWritten() {
    static WrittenRecord record;
    return record;
}

/// The kept entries, forgotten when the mask is no longer the one they were read with.
std::vector<WrittenEntry>& WrittenEntries() {
    WrittenRecord& record = LastWritten();
    if (record.mask != B64X::Key()) {
        record.entries.clear();
        record.mask = B64X::Key();
    }
    return record.entries;
}

void AppendMaskedEntry(const SaveData& item, std::string& plain, std::string& out) {
    out += "{\"Key\":";
    AppendJsonString(item.Key, out);
    out += ",\"Value\":";
    B64X::DecodeRaw(item.Value, plain);
    AppendJsonString(plain, out);
    out += '}';
}

}  // namespace

void ResetWrittenRecordEntries() {
    LastWritten() = WrittenRecord{};
}

void AppendRecordJson(const DataState& data, ValueForm form, std::string& out) {
    float counter = data.realtimeSinceStartup;
    if (!std::isfinite(counter)) {
        // JSON has no infinities; a counter this broken restarts rather than spoil the record.
        engine::Log::Warning("save store: the play-time counter is not a number; writing 0");
        counter = 0.0f;
    }
    out += "{\"realtimeSinceStartup\":";
    out += value_text::FormatFloat(counter);
    out += ",\"items\":[";
    bool first = true;
    std::string plain;  // one buffer reused for every unmasked value
    std::vector<WrittenEntry>* kept = form == ValueForm::Masked ? &WrittenEntries() : nullptr;
    if (kept && kept->size() > data.items.size()) kept->resize(data.items.size());
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const SaveData& item = data.items[i];
        if (!first) out += ',';
        first = false;
        if (kept) {
            if (i == kept->size()) kept->emplace_back();
            WrittenEntry& entry = (*kept)[i];
            if (entry.json.empty() || entry.key != item.Key || entry.maskedValue != item.Value) {
                entry.key = item.Key;
                entry.maskedValue = item.Value;
                entry.json.clear();
                AppendMaskedEntry(item, plain, entry.json);
            }
            out += entry.json;
            continue;
        }
        out += "{\"Key\":";
        AppendJsonString(item.Key, out);
        out += ",\"Value\":";
        AppendJsonString(item.Value, out);
        out += '}';
    }
    out += "]}";
}

std::string RecordJson(const DataState& data, ValueForm form) {
    std::string out;
    std::size_t estimate = 64;
    for (const SaveData& item : data.items) estimate += item.Key.size() + item.Value.size() + 24;
    out.reserve(estimate);
    AppendRecordJson(data, form, out);
    return out;
}

std::string EncodeRecord(const DataState& data, ValueForm form, const CipherSettings& settings) {
    return AES::Encrypt(RecordJson(data, form), settings);
}

crypto::Result<DataState> DecodeRecord(std::string_view stored, const CipherSettings& settings) {
    auto json = AES::Decrypt(stored, settings);
    if (!json) return crypto::Result<DataState>::Failure(json.Error());
    return ParseRecordJson(json.Value());
}

void MaskValues(DataState& data) {
    for (SaveData& item : data.items) item.Value = B64X::Encode(item.Value);
}
