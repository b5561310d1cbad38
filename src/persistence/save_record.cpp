#include "persistence/save_record.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "persistence/aes.h"
#include "persistence/b64x.h"
#include "persistence/value_text.h"
#include "platform/engine/log.h"

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

/// Appends `text` as a JSON string: quotes, escapes, and U+FFFD for bytes that are not UTF-8.
void AppendJsonString(std::string_view text, std::string& out) {
    if (!value_text::IsValidUtf8(text)) {
        AppendJsonString(value_text::ToValidUtf8(text), out);
        return;
    }
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, runStart, i - runStart);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        runStart = i + 1;
    }
    out.append(text, runStart, text.size() - runStart);
    out += '"';
}

using Result = crypto::Result<DataState>;

}  // namespace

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
    for (const SaveData& item : data.items) {
        if (!first) out += ',';
        first = false;
        out += "{\"Key\":";
        AppendJsonString(item.Key, out);
        out += ",\"Value\":";
        if (form == ValueForm::Masked) {
            AppendJsonString(B64X::Decode(item.Value), out);
        } else {
            AppendJsonString(item.Value, out);
        }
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

crypto::Result<DataState> ParseRecordJson(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        return Result::Failure(fmt::format("the record is not valid JSON (at byte {})", e.byte));
    }
    if (!root.is_object()) return Result::Failure("the record is not a JSON object");
    DataState data;
    if (auto it = root.find("realtimeSinceStartup"); it != root.end()) {
        if (!it->is_number()) return Result::Failure("the record's realtimeSinceStartup is not a number");
        const double counter = it->get<double>();
        if (!(std::fabs(counter) <= std::numeric_limits<float>::max())) {
            return Result::Failure("the record's realtimeSinceStartup is out of range");
        }
        data.realtimeSinceStartup = static_cast<float>(counter);
    }
    if (auto it = root.find("items"); it != root.end()) {
        if (!it->is_array()) return Result::Failure("the record's items are not an array");
        data.items.reserve(it->size());
        std::size_t index = 0;
        for (auto& entry : *it) {
            auto key = entry.is_object() ? entry.find("Key") : entry.end();
            auto value = entry.is_object() ? entry.find("Value") : entry.end();
            if (!entry.is_object() || key == entry.end() || !key->is_string() || value == entry.end() ||
                !value->is_string()) {
                return Result::Failure(fmt::format("the record's entry {} has no text Key and Value", index));
            }
            data.items.push_back(
                {std::move(key->get_ref<std::string&>()), std::move(value->get_ref<std::string&>())});
            ++index;
        }
    }
    return Result::Success(std::move(data));
}

std::string EncodeRecord(const DataState& data, ValueForm form, const CipherSettings& settings) {
    return AES::Encrypt(RecordJson(data, form), settings);
}

crypto::Result<DataState> DecodeRecord(std::string_view stored, const CipherSettings& settings) {
    auto json = AES::Decrypt(stored, settings);
    if (!json) return Result::Failure(json.Error());
    return ParseRecordJson(json.Value());
}

void MaskValues(DataState& data) {
    for (SaveData& item : data.items) item.Value = B64X::Encode(item.Value);
}
