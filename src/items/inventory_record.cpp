// The bag's record as JSON text and back.
//
// Why the text is written by hand: every store save refreshes the bag's
// entry twice, and a bag far into the game has hundreds of stacks. Writing
// straight into one string costs a fraction of building a JSON tree first.
// Reading, once per scene start, goes through the JSON library.
//
// Floats: a stat is written as the shortest decimal that reads back as the
// same single-precision value ("5.15978", not "5.159780025482178"). Read as a
// double and then narrowed, such a decimal lands on the float it came from;
// the writer checks that for every value and writes the float's exact double
// instead in the rare case it would not, so a record never changes a stat.
#include "items/inventory_record.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "persistence/value_text.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kLastFootprint = static_cast<int>(InventoryEnum::size2x3);
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::size_t kBytesPerStack = 200;  ///< about what one stack takes, to size the text once

/// Appends `text` as a JSON string; bytes that are not UTF-8 become U+FFFD,
/// so one odd name from an old record never makes the whole bag unreadable.
void AppendString(std::string_view text, std::string& out) {
    if (!value_text::IsValidUtf8(text)) {
        AppendString(value_text::ToValidUtf8(text), out);
        return;
    }
    out += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

void AppendInt(long long value, std::string& out) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

/// Appends a float as the JSON number that reads back as exactly it; null
/// for the values JSON has no number for (a reader keeps its default).
void AppendFloat(float value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[48];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    if (static_cast<float>(shortest) != value)
        written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
    const std::string_view number(buffer, static_cast<std::size_t>(written.ptr - buffer));
    out += number;
    // A whole number keeps its point, so a reader sees the float it is ("2.0").
    if (number.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void AppendSaveData(const InventorySaveData& data, std::string& out) {
    out += "{\"Item\":";
    AppendString(data.Item, out);
    out += ",\"Size\":";
    AppendInt(static_cast<int>(data.Size), out);
    out += ",\"Counter\":";
    AppendInt(data.Counter, out);
    out += ",\"Position\":{\"x\":";
    AppendFloat(data.Position.x, out);
    out += ",\"y\":";
    AppendFloat(data.Position.y, out);
    out += "},\"Lvl\":";
    AppendInt(data.Lvl, out);
    out += ",\"Agility\":";
    AppendFloat(data.Agility, out);
    out += ",\"Def\":";
    AppendFloat(data.Def, out);
    out += ",\"Intellect\":";
    AppendFloat(data.Intellect, out);
    out += ",\"Damage\":";
    AppendFloat(data.Damage, out);
    out += ",\"isNew\":";
    out += data.isNew ? "true" : "false";
    out += '}';
}

// ---- reading: a member of the wrong kind keeps its default ---------------------

void ReadText(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

void ReadInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return;
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return;
        out = static_cast<int>(value);
        return;
    }
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            out = static_cast<int>(value);
        return;
    }
    const auto value = it->get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        out = static_cast<int>(value);
}

void ReadFloat(const Json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return;
    // A number past the largest float has no float to narrow to (1e300 in a
    // hand-edited record): it keeps the default, as a count beyond an int does.
    const double value = it->get<double>();
    if (value_text::FitsFloat(value)) out = static_cast<float>(value);
}

void ReadBool(const Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) out = it->get<bool>();
}

InventorySaveData SaveDataFrom(const Json& json) {
    InventorySaveData data;
    ReadText(json, "Item", data.Item);
    int size = 0;
    ReadInt(json, "Size", size);
    if (size >= 0 && size <= kLastFootprint) data.Size = static_cast<InventoryEnum>(size);
    ReadInt(json, "Counter", data.Counter);
    if (auto it = json.find("Position"); it != json.end() && it->is_object()) {
        ReadFloat(*it, "x", data.Position.x);
        ReadFloat(*it, "y", data.Position.y);
    }
    ReadInt(json, "Lvl", data.Lvl);
    ReadFloat(json, "Agility", data.Agility);
    ReadFloat(json, "Def", data.Def);
    ReadFloat(json, "Intellect", data.Intellect);
    ReadFloat(json, "Damage", data.Damage);
    ReadBool(json, "isNew", data.isNew);
    return data;
}

}  // namespace

std::string InventoryToJson(const InventoryDataState& state) {
    std::string out;
    out.reserve(64 + state.items.size() * kBytesPerStack);
    out += "{\"items\":[";
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        if (i) out += ',';
        AppendSaveData(state.items[i], out);
    }
    out += "],\"Field\":[";
    for (std::size_t i = 0; i < state.Field.size(); ++i) {
        if (i) out += ',';
        AppendString(state.Field[i], out);
    }
    out += "],\"Money\":";
    AppendString(state.Money, out);
    out += '}';
    return out;
}

std::optional<InventoryDataState> InventoryFromJson(std::string_view json, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<InventoryDataState> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) return fail("it is not JSON");
    if (!root.is_object()) return fail("it is not a JSON object");

    InventoryDataState state;
    if (auto items = root.find("items"); items != root.end()) {
        if (!items->is_array()) return fail("its \"items\" is not an array");
        state.items.reserve(items->size());
        std::size_t index = 0;
        for (const Json& element : *items) {
            if (!element.is_object()) return fail(fmt::format("item {} is not an object", index));
            state.items.push_back(SaveDataFrom(element));
            ++index;
        }
    }
    if (auto field = root.find("Field"); field != root.end() && field->is_array()) {
        for (const Json& text : *field)
            if (text.is_string()) state.Field.push_back(text.get<std::string>());
    }
    if (auto money = root.find("Money"); money != root.end()) {
        if (money->is_string()) {
            state.Money = money->get<std::string>();
        } else if (money->is_number_integer()) {
            state.Money = money->dump();  // a hand-edited record may hold the number itself
        }
    }
    return state;
}
