#include "flow/boss_type_data.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace {

using nlohmann::json;

// How the built-in copy is named in errors: the file it was made from.
constexpr std::string_view kSource = "data/bosses.json";

/// Reads a whole number field of `object` into `out`; false with `fault` set
/// when it is missing, not a whole number or outside lo..hi.
bool ReadInt(const json& object, const char* field, int lo, int hi, int& out, std::string& fault) {
    auto it = object.find(field);
    if (it == object.end()) {
        fault = std::string("\"") + field + "\" is missing";
        return false;
    }
    if (!it->is_number_integer()) {
        fault = std::string("\"") + field + "\" must be a whole number";
        return false;
    }
    const auto value = it->get<long long>();
    if (value < lo || value > hi) {
        fault = std::string("\"") + field + "\" is " + std::to_string(value) + ", outside " +
                std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

/// Refuses fields the loader does not know: a typo would otherwise pass unseen.
bool OnlyFields(const json& object, std::initializer_list<const char*> known, std::string& fault) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
        if (!ok) {
            fault = "unknown field \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

BossTypeData::Result Refuse(std::string_view source, const std::string& where, const std::string& fault) {
    BossTypeData::Result result;
    result.error = std::string(source) + ": " + (where.empty() ? "" : where + ": ") + fault;
    return result;
}

}  // namespace

BossTypeItem BossTypeData::At(int lvl) const {
    const int last = LastLevel();
    if (lvl < 1 || last < 1) return {};
    if (lvl <= last) return item[static_cast<std::size_t>(lvl)];
    // Past the end the kinds come round again from level 1, and the value
    // keeps creeping up from the last entry's, so late bosses stay the hardest.
    const int past = lvl - last;
    BossTypeItem boss = item[static_cast<std::size_t>((lvl - 1) % last + 1)];
    const int lastValue = item[static_cast<std::size_t>(last)].value;
    boss.value = std::max(lastValue, std::min(cap, lastValue + past / growEvery));
    return boss;
}

BossTypeData::Result BossTypeData::Parse(std::string_view text, std::string_view source) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return Refuse(source, "", "not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const json::exception&) {
        // The reader's other refusal: a number beyond what a double holds (1e309).
        return Refuse(source, "", "not valid JSON (a number too large to read)");
    }
    std::string fault;
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        return Refuse(source, "", "must be an object whose \"levels\" is a list");
    if (!OnlyFields(doc, {"levels", "beyond"}, fault)) return Refuse(source, "", fault + " (levels, beyond)");

    auto data = std::make_unique<BossTypeData>();
    const json& beyond = doc.contains("beyond") ? doc["beyond"] : json();
    if (!beyond.is_object()) return Refuse(source, "beyond", "must be an object with growEvery and cap");
    if (!OnlyFields(beyond, {"growEvery", "cap"}, fault) ||
        !ReadInt(beyond, "growEvery", 1, std::numeric_limits<int>::max(), data->growEvery, fault) ||
        !ReadInt(beyond, "cap", 0, kMaxPercent, data->cap, fault))
        return Refuse(source, "beyond", fault);

    const json& levels = doc["levels"];
    if (levels.empty()) return Refuse(source, "levels", "the list is empty; it needs at least level 1");
    data->item.reserve(levels.size() + 1);
    data->item.push_back({});  // no level 0
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const json& entry = levels[i];
        const int expected = static_cast<int>(i) + 1;
        const std::string where = "entry " + std::to_string(i) + " (level " + std::to_string(expected) + ")";
        if (!entry.is_object()) return Refuse(source, where, "must be an object with level, id and value");
        BossTypeItem boss;
        int level = 0;
        if (!OnlyFields(entry, {"level", "id", "value"}, fault) ||
            !ReadInt(entry, "level", 1, std::numeric_limits<int>::max(), level, fault) ||
            !ReadInt(entry, "id", 0, kKinds - 1, boss.id, fault) ||
            !ReadInt(entry, "value", 0, kMaxPercent, boss.value, fault))
            return Refuse(source, where, fault);
        // The level is written out so that a deleted or doubled line cannot
        // quietly shift every boss after it by one level.
        if (level != expected)
            return Refuse(source, where,
                          "\"level\" is " + std::to_string(level) + "; the list must run 1, 2, 3, …");
        data->item.push_back(boss);
    }
    if (data->cap < data->item.back().value)
        return Refuse(source, "beyond", "\"cap\" is below the last level's value");
    Result result;
    result.data = std::move(data);
    return result;
}

const BossTypeData& BossTypeData::Shared() {
    if (!s_shared) {
        Result loaded = Parse(BuiltInJson(), kSource);
        if (loaded.ok()) {
            s_shared = std::move(loaded.data);
        } else {
            engine::Log::Error("bosses: {}; every boss plays without a resistance", loaded.error);
            s_shared = std::make_unique<BossTypeData>();
        }
    }
    return *s_shared;
}
