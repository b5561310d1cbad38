// The bag's record as JSON text and back.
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

namespace {

using Json = nlohmann::ordered_json;

constexpr int kLastFootprint = static_cast<int>(InventoryEnum::size2x3);

/// A float as the JSON number that reads back as exactly it.
Json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; a reader keeps its default
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    if (static_cast<float>(shortest) == value) return shortest;
    return static_cast<double>(value);
}

Json SaveDataJson(const InventorySaveData& data) {
    Json json = Json::object();
    json["Item"] = data.Item;
    json["Size"] = static_cast<int>(data.Size);
    json["Counter"] = data.Counter;
    Json position = Json::object();
    position["x"] = FloatJson(data.Position.x);
    position["y"] = FloatJson(data.Position.y);
    json["Position"] = std::move(position);
    json["Lvl"] = data.Lvl;
    json["Agility"] = FloatJson(data.Agility);
    json["Def"] = FloatJson(data.Def);
    json["Intellect"] = FloatJson(data.Intellect);
    json["Damage"] = FloatJson(data.Damage);
    json["isNew"] = data.isNew;
    return json;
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
    if (it != object.end() && it->is_number()) out = static_cast<float>(it->get<double>());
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
    Json items = Json::array();
    for (const InventorySaveData& data : state.items) items.push_back(SaveDataJson(data));
    Json field = Json::array();
    for (const std::string& text : state.Field) field.push_back(text);
    Json root = Json::object();
    root["items"] = std::move(items);
    root["Field"] = std::move(field);
    root["Money"] = state.Money;
    // A name from an old record may hold bytes that are not UTF-8: they are
    // written as U+FFFD rather than refusing to save the whole bag.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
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
