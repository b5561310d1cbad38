/*
 * Reads and replaces the one record that the data folder's store holds under
 * GameGPS::currentProfile. On the way out, ReadStore decodes it into a DataState, RecordToJson
 * builds the JSON tree and Dump turns that into text for a stream or a file. On the way in,
 * ReadSaveExport parses and checks the text into a DataState, and ReplaceStoredRecord encodes and
 * stores it. Import finishes its checks before the store is opened, and the old record is copied
 * before the new one is set, so a refused file or a failed copy leaves the store untouched.
 */
#include "persistence/save_tool.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "persistence/export_target.h"
#include "persistence/game_gps.h"
#include "persistence/record_copy.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/value_text.h"
#include "platform/device/device.h"
#include "platform/prefs/store_file.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kMaxImportBytes = 64u << 20;      ///< larger files are not save exports (64 MiB)
constexpr std::string_view kBackupTag = "backup";          ///< the replaced record, in the export's form
constexpr std::string_view kUnreadableTag = "unreadable";  ///< the replaced record as stored, unreadable here

/// The record's counter as a JSON number with the digits the game writes.
Json CounterJson(float counter) {
    // JSON has no infinity or NaN: the library would write null, which CheckExport then refuses as
    // not numeric. Zero keeps the export importable.
    if (!std::isfinite(counter)) return 0.0;
    // A float widened straight to double shows its rounding error, 0.1f as 0.10000000149011612.
    // Parsing the formatted text back keeps the digits FormatFloat chose.
    return std::stod(value_text::FormatFloat(counter));
}

std::string Dump(const Json& json) {
    // With the library's default strict handling, a value holding invalid UTF-8 would make dump
    // throw. Here such bytes come out as the replacement character U+FFFD.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// The plain store in the data folder, or false with the line already written to `err`.
bool ReadStore(const SaveToolOptions& options, DataState& data, std::ostream& err) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is reported like a
    // missing folder.
    if (!fs::is_directory(options.dataDir, ec)) {
        err << fmt::format("no data folder at {}\n", options.dataDir.string());
        return false;
    }
    prefs::StoreFile store(options.dataDir);
    const std::string stored = store.GetString(GameGPS::currentProfile);
    store.Close();
    if (stored.empty()) {
        err << fmt::format("no saved game in {}: the store holds no \"{}\" record\n",
                           options.dataDir.string(), GameGPS::currentProfile);
        return false;
    }
    // Decoding works on the copied string, so the store can already be closed. `data` is assigned
    // only after decoding succeeds; on a false return it is as the caller passed it.
    auto decoded = DecodeRecord(stored, options.cipher);
    if (!decoded) {
        err << fmt::format(
            "the saved game in {} cannot be read ({}); is it from a build with other cipher settings?\n",
            options.dataDir.string(), decoded.Error());
        return false;
    }
    data = std::move(decoded).Value();
    return true;
}

// DumpSave passes true and ExportSave false. An expanded inventory is a JSON value rather than
// text, and CheckExport takes only text values, so the unexpanded form is the one for files meant
// to be imported again.
Json RecordToJson(const DataState& data, bool expandInventory) {
    Json items = Json::array();
    for (const SaveData& item : data.items) {
        Json entry = Json::object();
        entry["Key"] = item.Key;
        // Only a value the record's reader takes is expanded: one nested
        // deeper (an import let it through once) is shown as the text it is,
        // as is one that is not JSON, rather than walked down to the end.
        if (expandInventory && item.Key == keys::Inventory.name && JsonValueProblem(item.Value).empty()) {
            // With exceptions off, a failed parse yields a discarded value, and the next line
            // falls back to the plain text.
            Json inventory = Json::parse(item.Value, nullptr, false);
            entry["Value"] = inventory.is_discarded() ? Json(item.Value) : std::move(inventory);
        } else {
            entry["Value"] = item.Value;
        }
        items.push_back(std::move(entry));
    }
    // The ordered JSON type keeps insertion order, so the counter is written ahead of the items,
    // and Key ahead of Value.
    Json root = Json::object();
    root["realtimeSinceStartup"] = CounterJson(data.realtimeSinceStartup);
    root["items"] = std::move(items);
    return root;
}

/// What is wrong with an export, or empty when `json` is one; fills `data`.
std::string CheckExport(const Json& json, DataState& data) {
    if (!json.is_object()) return "it is not a JSON object";
    // Unknown members are refused rather than dropped, since DataState has no place for them and
    // they would vanish silently on import.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "realtimeSinceStartup" && it.key() != "items") {
            return fmt::format("it has a member \"{}\" that a save record does not have", it.key());
        }
    }
    auto counter = json.find("realtimeSinceStartup");
    if (counter == json.end() || !counter->is_number()) return "it has no numeric \"realtimeSinceStartup\"";
    const double seconds = counter->get<double>();
    // The range check has to precede the cast below: converting a double such as 1e300 to float is
    // undefined.
    if (!value_text::FitsFloat(seconds)) {
        return "its \"realtimeSinceStartup\" is out of range";
    }
    auto items = json.find("items");
    if (items == json.end() || !items->is_array()) return "it has no \"items\" array";

    // Earlier contents are discarded here, once the outer shape is known to be right. A bad item
    // further on returns with `data` partly filled, so callers may use it only when the returned
    // text is empty.
    data = DataState{};
    data.realtimeSinceStartup = static_cast<float>(seconds);
    std::set<std::string> seen;
    std::size_t index = 0;
    for (const auto& entry : *items) {
        // Exactly two members, both named, rules out extras. The order of the tests matters:
        // indexing a const object by an absent key is undefined, so `contains` must come before
        // the type checks.
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("Key") || !entry.contains("Value") ||
            !entry["Key"].is_string() || !entry["Value"].is_string()) {
            return fmt::format("item {} is not {{\"Key\": text, \"Value\": text}}", index);
        }
        std::string key = entry["Key"].get<std::string>();
        std::string value = entry["Value"].get<std::string>();
        if (key.empty()) return fmt::format("item {} has an empty key", index);
        // `insert` copies the key, which leaves it intact for the message and the inventory test
        // until it is moved into the list below.
        if (!seen.insert(key).second) return fmt::format("the key \"{}\" occurs twice", key);
        if (key == keys::Inventory.name) {
            if (!Json::accept(value)) return "the \"Inventory\" value is not JSON";
            if (std::string problem = JsonValueProblem(value); !problem.empty()) {
                return fmt::format("the \"Inventory\" value is not JSON the game reads: {}", problem);
            }
        }
        data.items.push_back({std::move(key), std::move(value)});
        ++index;
    }
    return {};
}

}  // namespace

std::string ReadSaveExport(std::string_view text, DataState& data) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return fmt::format("it is not JSON (at byte {})", e.byte);
    } catch (const Json::exception&) {
        // The reader's other refusal: a number beyond what a double holds (1e309).
        return "it holds a number too large to read";
    }
    return CheckExport(json, data);
}

int DumpSave(const SaveToolOptions& options, std::ostream& out, std::ostream& err) {
    DataState data;
    if (!ReadStore(options, data, err)) return 1;
    out << Dump(RecordToJson(data, true));
    return 0;
}

int ExportSave(const SaveToolOptions& options, const fs::path& file, std::ostream& out, std::ostream& err) {
    DataState data;
    if (!ReadStore(options, data, err)) return 1;
    // The whole text is built before the target is touched, so a record that cannot be read never
    // reaches the writing step.
    const ExportWrite written = WriteExportTarget(file, Dump(RecordToJson(data, false)));
    if (!written.ok) {
        err << written.error << "\n";
        return 1;
    }
    // Into a stream the export is all there is to say: `export /dev/stdout | jq` sees only the JSON.
    if (!written.intoStream)
        out << fmt::format("exported {} entries to {}\n", data.items.size(), file.string());
    return 0;
}

// Works in a fixed order: folder check, copy of the old record, then the new record. `ok` turns
// true only at the very end, so test it before the other fields: a failed write can still return a
// backup path and `importable` set.
ReplacedRecord ReplaceStoredRecord(const SaveToolOptions& options, const DataState& data,
                                   std::string_view what, std::ostream& err) {
    ReplacedRecord result;
    prefs::StoreFile store(options.dataDir);
    if (!store.FolderReady()) {
        err << fmt::format("the data folder {} cannot be used\n", options.dataDir.string());
        return result;
    }
    const std::string previous = store.GetString(GameGPS::currentProfile);
    // With no previous record this block is skipped, leaving `backup` empty and `importable`
    // false; ImportSave then prints no line about a backup.
    if (!previous.empty()) {
        // Kept in the export's form, so that importing the wrong file is undone
        // by importing the backup. A record this tool cannot read is kept as it
        // was stored, under the name the game gives unreadable records.
        auto replaced = DecodeRecord(previous, options.cipher);
        result.importable = replaced.IsOk();
        const std::string kept = result.importable ? Dump(RecordToJson(replaced.Value(), false)) : previous;
        std::string error;
        result.backup = KeepRecordCopy(options.dataDir, GameGPS::currentProfile,
                                       result.importable ? kBackupTag : kUnreadableTag, kept,
                                       device::Device::Current().UnixSeconds(), error);
        // An empty path means the copy failed. Returning before SetString is what keeps the old
        // record from being replaced without a backup.
        if (result.backup.empty()) {
            err << fmt::format("nothing {}: cannot keep the current record as a backup ({})\n", what, error);
            return result;
        }
    }
    store.SetString(GameGPS::currentProfile, EncodeRecord(data, ValueForm::Plain, options.cipher));
    store.Save();
    // SetString and Save alone do not count as success; only a successful Flush lets `ok` become
    // true.
    if (!store.Flush()) {
        err << fmt::format("the record could not be written to {}: {}\n", options.dataDir.string(),
                           store.Status().lastError);
        return result;
    }
    store.Close();
    result.ok = true;
    return result;
}

int ImportSave(const SaveToolOptions& options, const fs::path& file, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err << fmt::format("{} is not a file\n", file.string());
        return 1;
    }
    // A file of exactly 64 MiB still passes. When the size cannot be read, file_size returns the
    // largest uintmax_t value and sets `ec`, so that file is refused as well.
    if (fs::file_size(file, ec) > kMaxImportBytes || ec) {
        err << fmt::format("{} is not a Delve save export: it is far too large\n", file.string());
        return 1;
    }
    // Binary mode leaves line endings alone, so the byte position in a parse error matches the
    // file.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        err << fmt::format("cannot read {}\n", file.string());
        return 1;
    }
    DataState data;
    if (std::string problem = ReadSaveExport(text, data); !problem.empty()) {
        err << fmt::format("{} is not a Delve save export: {}\n", file.string(), problem);
        return 1;
    }

    // "imported" completes the "nothing imported: ..." message. ReplaceStoredRecord has already
    // written its own error line when `ok` is false, so the next line just returns.
    const ReplacedRecord replaced = ReplaceStoredRecord(options, data, "imported", err);
    if (!replaced.ok) return 1;
    const fs::path& backup = replaced.backup;
    const bool backupImportable = replaced.importable;
    out << fmt::format("imported {} entries from {}\n", data.items.size(), file.string());
    if (backupImportable) {
        out << fmt::format("the previous record is kept as {} (`delve save import` it to put it back)\n",
                           backup.string());
    } else if (!backup.empty()) {
        out << fmt::format(
            "the previous record, which cannot be read with these cipher settings, is kept as {}\n",
            backup.string());
    }
    return 0;
}
