// The entries, their text forms, the save and the local load.
#include "persistence/game_gps.h"

#include <fmt/format.h>

#include "flow/tutorial.h"
#include "items/inventory.h"
#include "persistence/aes.h"
#include "persistence/b64x.h"
#include "persistence/cloud_envelope.h"
#include "persistence/record_copy.h"
#include "persistence/save_history.h"
#include "persistence/save_record.h"
#include "persistence/value_text.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/prefs/store.h"
#include "presentation/sound_manager.h"

namespace {

/// What a record that cannot be read is logged with (the cloud path's words).
constexpr std::string_view kConversionFailed = "Ошибка конвертации файла сохренения: ";
/// The kind word in the name of an unreadable record's copy.
constexpr std::string_view kUnreadableTag = "unreadable";
/// The kind word in the name of the copy of the record a reset run replaced.
constexpr std::string_view kBeforeResetTag = "before-reset";

}  // namespace

void GameGPS::SetUp() {
    if (m_setUp) return;
    m_setUp = true;
    if (auto sound = SoundManager::_internal) resetSaveGame = sound->resetSaveGame;
}

std::ptrdiff_t GameGPS::Find(std::string_view name) {
    const auto& items = data.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Key == name) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// ---- setters and getters ----------------------------------------------------

void GameGPS::SetBool(std::string_view name, bool value) {
    if (name.empty()) return;
    ReplaceItem(name, value_text::FormatBool(value));
}

void GameGPS::SetInt(std::string_view name, int value) {
    if (name.empty()) return;
    ReplaceItem(name, value_text::FormatInt(value));
}

void GameGPS::SetFloat(std::string_view name, float value) {
    if (name.empty()) return;
    ReplaceItem(name, value_text::FormatFloat(value));
}

void GameGPS::SetString(std::string_view name, std::string_view value) {
    if (name.empty()) return;
    ReplaceItem(name, value);
}

bool GameGPS::GetBool(std::string_view name, bool defaultValue) {
    if (name.empty()) return defaultValue;
    return iBool(name, defaultValue);
}

int GameGPS::GetInt(std::string_view name, int defaultValue) {
    if (name.empty()) return defaultValue;
    return iInt(name, defaultValue);
}

float GameGPS::GetFloat(std::string_view name, float defaultValue) {
    if (name.empty()) return defaultValue;
    return iFloat(name, defaultValue);
}

std::string GameGPS::GetString(std::string_view name, std::string_view defaultValue) {
    if (name.empty()) return std::string(defaultValue);
    return iString(name, defaultValue);
}

bool GameGPS::iBool(std::string_view name, bool defaultValue) {
    SetUp();
    auto at = Find(name);
    if (at < 0) return defaultValue;
    return value_text::ParseBool(B64X::Decode(data.items[static_cast<std::size_t>(at)].Value));
}

int GameGPS::iInt(std::string_view name, int defaultValue) {
    SetUp();
    auto at = Find(name);
    if (at < 0) return defaultValue;
    return value_text::ParseInt(B64X::Decode(data.items[static_cast<std::size_t>(at)].Value));
}

float GameGPS::iFloat(std::string_view name, float defaultValue) {
    SetUp();
    auto at = Find(name);
    if (at < 0) return defaultValue;
    return value_text::ParseFloat(B64X::Decode(data.items[static_cast<std::size_t>(at)].Value));
}

std::string GameGPS::iString(std::string_view name, std::string_view defaultValue) {
    SetUp();
    auto at = Find(name);
    if (at < 0) return std::string(defaultValue);
    return B64X::Decode(data.items[static_cast<std::size_t>(at)].Value);
}

void GameGPS::ReplaceItem(std::string_view name, std::string_view item) {
    SetUp();
    auto at = Find(name);
    if (at >= 0) {
        data.items[static_cast<std::size_t>(at)].Value = B64X::Encode(item);
        return;
    }
    data.items.push_back({std::string(name), B64X::Encode(item)});
}

bool GameGPS::HasKey(std::string_view name) {
    if (name.empty()) return false;
    SetUp();
    return Find(name) >= 0;
}

void GameGPS::DeleteKey(std::string_view name) {
    if (name.empty()) return;
    SetUp();
    auto at = Find(name);
    if (at >= 0) data.items.erase(data.items.begin() + at);
}

int GameGPS::intParse(std::string_view text) {
    return value_text::ParseInt(text);
}

float GameGPS::floatParse(std::string_view text) {
    return value_text::ParseFloat(text);
}

// ---- the save ------------------------------------------------------------------

void GameGPS::Save() {
    SetUp();
    if (!Tutorial::isOverTut) return;

    // The bag's entry is refreshed before the write as well as after it: a
    // change saved only once (a new stack from a chest, then the game closes)
    // must be in the record this save writes, not only in the next one.
    Inventory::SaveInternal();

    data.realtimeSinceStartup += engine::Time::realtimeSinceStartup();

    // The record holds plain values. Unmasking every entry, writing, and
    // masking them again gives back the very same masked texts (the mask is
    // a fixed XOR), so the writer unmasks each value straight into the JSON
    // and the live entries are never touched.
    if (m_keepRecordBeforeWrite && !m_recordWritesBlocked) {
        m_keepRecordBeforeWrite = false;
        if (!KeepReplacedRecord()) m_recordWritesBlocked = true;
    }
    if (m_recordWritesBlocked) {
        engine::Log::Warning("save store: not saving over the record that could not be kept aside");
    } else {
        prefs::Store::SetString(currentProfile, EncodeRecord(data, ValueForm::Masked, AES::Settings()));
        SaveHistory::NoteSave();  // the copy itself is made off this thread, once the write is durable
        prefs::Store::Save();

        // A reset run's record is not the player's: it never replaces the cloud copy.
        if (enableSavedGames && !resetSaveGame) {
            const std::string stored = prefs::Store::GetString(currentProfile);
            ReadWriteUpdated(profile1, ToByteArray(stored), false);
        }
    }

    Inventory::SaveInternal();
}

std::string GameGPS::RecordJsonText() {
    return RecordJson(data, ValueForm::Masked);
}

// ---- the local load --------------------------------------------------------------

std::string GameGPS::KeepUnreadableRecord(const std::string& text) {
    const auto& store = prefs::Store::File();
    if (!store.IsFileBacked()) return "only in memory: nothing to keep";
    std::string error;
    auto kept = KeepRecordCopy(store.StorePath().parent_path(), currentProfile, kUnreadableTag, text,
                               device::Device::Current().UnixSeconds(), error);
    if (kept.empty()) {
        m_recordWritesBlocked = true;
        return fmt::format("which cannot be kept aside: {}; saving is off for this run", error);
    }
    return fmt::format("kept as {}", kept.string());
}

bool GameGPS::KeepReplacedRecord() {
    const std::string stored = prefs::Store::GetString(currentProfile);
    const auto& store = prefs::Store::File();
    if (stored.empty() || !store.IsFileBacked()) return true;
    // Kept in the export's form, which is what `delve save import` takes; a
    // record that cannot be read is kept as it is, like any unreadable one.
    auto record = DecodeRecord(stored, AES::Settings());
    const std::string text = record ? RecordJson(record.Value(), ValueForm::Plain) : stored;
    std::string error;
    auto kept = KeepRecordCopy(store.StorePath().parent_path(), currentProfile,
                               record ? kBeforeResetTag : kUnreadableTag, text,
                               device::Device::Current().UnixSeconds(), error);
    if (kept.empty()) {
        engine::Log::Error(
            "save store: cannot keep the record a reset run would replace ({}); saving is off for this run",
            error);
        return false;
    }
    engine::Log::Warning("save store: this reset run's first save replaces the record; it is kept as {}{}",
                         kept.string(), record ? " (`delve save import` puts it back)" : "");
    return true;
}

void GameGPS::UseLocalRecord(DataState record) {
    MaskValues(record);
    data = std::move(record);
}

bool GameGPS::LoadLocal() {
    SetUp();
    SaveHistory::Attach(AES::Settings());
    const prefs::StoreFile& store = prefs::Store::File();
    const std::string& key = resetSaveGame ? unusedProfile : currentProfile;
    const std::string newest = store.GetString(key);
    // The developer switch starts empty but never destroys the player's
    // record: the first save keeps it as a dated backup before replacing it.
    if (resetSaveGame) m_keepRecordBeforeWrite = true;

    // Why the newest record cannot be used. The words for an unreadable one
    // are those the cloud path reports with, so a log says the same of both.
    std::string fault;
    if (!newest.empty()) {
        auto loaded = DecodeRecord(newest, AES::Settings());
        if (loaded) {
            UseLocalRecord(std::move(loaded).Value());
            return true;
        }
        // Never overwritten: the bad record is copied aside before the first
        // save could replace it.
        fault = fmt::format("{}{} (the local record, {})", kConversionFailed, loaded.Error(),
                            KeepUnreadableRecord(newest));
    } else if (store.LoadedFrom() != prefs::PrefsLoadSource::Nothing && !resetSaveGame) {
        fault = store.HasKey(key) ? "save store: the newest save's record is empty"
                                  : "save store: the newest save holds no record";
    } else {
        return true;  // a first start: nothing was ever saved here
    }
    data = DataState{};

    // The file is sound, only the record in it is not: the generation before
    // it may hold a good one, which the first save then writes as the newest.
    auto older = resetSaveGame ? std::nullopt : store.ReadPreviousGeneration(key);
    if (older && !older->value.empty()) {
        auto loaded = DecodeRecord(older->value, AES::Settings());
        if (loaded) {
            UseLocalRecord(std::move(loaded).Value());
            engine::Log::Warning("{}; went back to the previous save (generation {} in {})", fault,
                                 older->generation, older->file.filename().string());
            return true;
        }
        engine::Log::Warning("{}{} (the previous save's record, {})", kConversionFailed, loaded.Error(),
                             KeepUnreadableRecord(older->value));
    }

    // Start-up goes on down the sign-in and cloud path, which reports once as
    // always; only when no cloud record comes does the game run on the empty
    // store. Reporting here would open the hub on that empty store before the
    // cloud could answer.
    engine::Log::Write(m_recordWritesBlocked ? engine::LogLevel::Error : engine::LogLevel::Warning,
                       fault + "; starting on an empty store unless the cloud holds a record");
    return false;
}

// ---- the cloud envelope ------------------------------------------------------------

std::vector<std::uint8_t> GameGPS::ToByteArray(std::string_view text) {
    return cloud_envelope::Wrap(text);
}

crypto::Result<std::string> GameGPS::ToSource(std::span<const std::uint8_t> bytes) {
    return cloud_envelope::Unwrap(bytes);
}

void GameGPS::Report(const std::string& message) {
    if (complete) {
        complete(message);
    } else {
        engine::Log::Info("{}", message);
    }
}

void GameGPS::ResetClassState() {
    resetSaveGame = false;
    enableSavedGames = false;
    data = DataState{};
    complete = nullptr;
    iAchievement = nullptr;
    achievements.clear();
    isInit = false;
    m_setUp = false;
    m_recordWritesBlocked = false;
    m_keepRecordBeforeWrite = false;
}
