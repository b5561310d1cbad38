#pragma once
/// `GameGPS`: the one save store of the process. Everything the game
/// remembers between runs is a text value under a text key here; the whole
/// store is written as one encrypted record into the preference store under
/// "profile" and mirrored to the cloud saved game "profile".
///
/// Why values sit masked: see b64x.h. Every read unmasks again, every write
/// masks; the plain text exists only for the moment it is used or saved.
///
/// Why `Save()` writes nothing before the hub tour is finished: a player who
/// quits during the first minute starts the tour again next time, with no
/// half-made record left behind.
///
/// The store is class-wide and main-thread only; the games-services client
/// answers on the main thread too, so entries never change under a running
/// operation. Start-up (`Initialize`) and the cloud exchange live in
/// game_gps_startup.cpp and game_gps_cloud.cpp. Every key the game stores is
/// in the table of save_keys.h; game code reads and writes through it
/// (`Get(keys::lvlGeneral)`, `Set(keys::gold, 12.5f)`), never by a text.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/prefs_keys.h"
#include "persistence/save_data.h"
#include "persistence/save_key.h"
#include "platform/crypto/result.h"
#include "platform/services/games_services.h"

class GameGPS {
public:
    using CompleteCallback = std::function<void(const std::string& message)>;
    using AchievementsCallback = std::function<void(const std::vector<services::Achievement>& list)>;

    // ---- shared state ----
    /// When set, the local load reads "unused profile" (never written), so the
    /// game starts from an empty store; the cloud record is not adopted and
    /// saves do not go to the cloud, and the first save keeps the record it
    /// replaces as a dated backup. Copied at first use from the sound
    /// manager's developer switch `resetSaveGame`, so the sound manager must
    /// exist by then (the start-up scene makes it first).
    static inline bool resetSaveGame = false;
    /// Name of the profile key; also the cloud saved game's name.
    static inline const std::string profile1{keys::profile.name};
    /// Key of the record in the preference store (`profile1`); never changed.
    static inline const std::string currentProfile = profile1;
    /// Key the local load reads instead when `resetSaveGame` is set; nothing writes it.
    static inline const std::string unusedProfile{keys::unusedProfile.name};
    static inline bool enableSavedGames = false;      ///< mirror saves to the cloud; set by `Initialize`
    static inline DataState data;                     ///< the live store, values masked
    static inline CompleteCallback complete;          ///< start-up report (and later cloud failures)
    static inline AchievementsCallback iAchievement;  ///< achievement list report
    static inline std::vector<services::Achievement> achievements;  ///< last list received
    static inline bool isInit = false;                              ///< `Initialize` has run

    // ---- through the key table (save_keys.h): the kind and the default come from the key ----

    /// The stored value of `key`, or the table's default when the store lacks it.
    template <StoreKey K>
    static typename K::Value Get(const K& key);
    /// Stores `value` under `key`; it must be exactly the key's kind.
    template <StoreKey K, class V>
    requires ValueOfKind<V, K::kind>
    static void Set(const K& key, const V& value);
    /// Reads `key` into a running value: the stored value when there is one;
    /// when the store lacks the key, `value` stays as it is (a balance or a
    /// flag the store has not caught up with yet is not lost).
    template <StoreKey K>
    static void Restore(const K& key, typename K::Value& value);
    /// Whether the store holds `key`.
    template <StoreKey K>
    static bool HasKey(const K& key) {
        return HasKey(std::string_view(key.name));
    }
    // ---- typed setters: nothing happens for an empty name ----
    static void SetBool(std::string_view name, bool value);    ///< "1" or "0"
    static void SetInt(std::string_view name, int value);      ///< decimal
    static void SetFloat(std::string_view name, float value);  ///< shortest round-trip decimal
    static void SetString(std::string_view name, std::string_view value);

    // ---- typed getters: the default for an empty or absent name ----
    static bool GetBool(std::string_view name) { return GetBool(name, false); }
    static bool GetBool(std::string_view name, bool defaultValue);
    static int GetInt(std::string_view name) { return GetInt(name, 0); }
    static int GetInt(std::string_view name, int defaultValue);
    static float GetFloat(std::string_view name) { return GetFloat(name, 0.0f); }
    static float GetFloat(std::string_view name, float defaultValue);
    static std::string GetString(std::string_view name) { return GetString(name, {}); }
    static std::string GetString(std::string_view name, std::string_view defaultValue);

    // ---- lookup forms: the first entry with the key, unmasked and converted ----
    // A matching entry whose text does not parse gives 0, not the default.
    static bool iBool(std::string_view name, bool defaultValue);
    static int iInt(std::string_view name, int defaultValue);
    static float iFloat(std::string_view name, float defaultValue);
    static std::string iString(std::string_view name, std::string_view defaultValue);

    /// Sets the first entry with the key to mask(item), or appends a new entry at the end.
    static void ReplaceItem(std::string_view name, std::string_view item);
    /// Whether an entry has the key (false for an empty name).
    static bool HasKey(std::string_view name);
    /// Removes the first entry with the key; nothing happens when there is none.
    static void DeleteKey(std::string_view name);
    /// The int in a text, 0 when it is not one.
    static int intParse(std::string_view text);
    /// The float in a text, 0 when it is not one.
    static float floatParse(std::string_view text);

    /// Writes the whole store once the hub tour is finished (`Tutorial::isOverTut`):
    /// has the bag refresh its "Inventory" entry (`Inventory::SaveInternal`),
    /// adds the real seconds since start-up to `realtimeSinceStartup`, stores
    /// the encrypted record under "profile", hands it to the cloud mirror when
    /// saved games are on, then refreshes the bag's entry once more.
    static void Save();

    /// The local load: the record under "profile" (or "unused profile" with
    /// `resetSaveGame`) becomes the live store, masked. One that cannot be
    /// decrypted or parsed is kept aside as a file beside the preference
    /// store, never overwritten. When the newest generation's record cannot be
    /// used (unreadable, empty or missing from a sound file), the previous
    /// generation's is, and one log line says so; with neither, the line says
    /// the store stays empty for a cloud record to fill, and the result is
    /// false. Nothing saved yet keeps the empty store and is true.
    static bool LoadLocal();

    /// The cloud envelope around a record text, and the text inside one.
    static std::vector<std::uint8_t> ToByteArray(std::string_view text);
    static crypto::Result<std::string> ToSource(std::span<const std::uint8_t> bytes);

    // ---- start-up ----
    /// Once per process: keeps the callbacks, sets `enableSavedGames`, runs
    /// `Authenticated` and reports "Запуск без подключения к сети." when the
    /// network is unreachable. Later calls do nothing.
    static void Initialize(bool cloudSaves, CompleteCallback completeCallback,
                           AchievementsCallback achievementsCallback);
    /// The local load, then (network reachable) the client set-up and an interactive sign-in.
    static void Authenticated();

    // ---- cloud saved game ----
    /// The sign-in result: on failure reports "Ошибка авторизации / запуск без него.";
    /// on success pulls the cloud saved game (saved games on) and the achievements.
    static void SignInCallback(bool success);
    /// One cloud exchange on saved game `filename`: open, read (adopting a newer
    /// record when `isLoad`), then commit `binary` when there are bytes.
    static void ReadWriteUpdated(const std::string& filename, std::optional<std::vector<std::uint8_t>> binary,
                                 bool isLoad);
    /// Opens a saved game: the cache, else the network; conflicts go to the longest played time.
    static void ReadSavedGame(const std::string& filename, services::GamesServices::OpenCallback callback);
    /// Commits bytes with the played time and "Saved at: " plus the local date and time.
    static void WriteSavedGame(const services::SavedGameMetadata& game, std::vector<std::uint8_t> bytes,
                               services::GamesServices::CommitCallback callback);

    // ---- achievements and leaderboards ----
    /// Keeps the list and passes it on to `iAchievement`.
    static void LoadAchievements(const std::vector<services::Achievement>& list);
    /// The completed flag of the first achievement with the id; true when none has it.
    static bool IsAchievementsUnlocked(const std::string& id);
    static void UnlockAchievement(const std::string& id);                          ///< signed in only
    static void IncrementAchievement(const std::string& id, int stepCount);        ///< signed in only
    static void AddScoreToLeaderboard(const std::string& id, std::int64_t score);  ///< signed in only
    static void ShowAchievementsUI();                                              ///< signed in only
    static void ShowLeaderboardsUI(const std::string& id);                         ///< signed in only
    static void ShowSelectSavedGameUI();                                           ///< signed in only
    /// The picker's result; ignored.
    static void OnSavedGameSelected(services::SelectUIStatus status, const services::SavedGameMetadata& game);

    /// Reports a start-up or cloud message through `complete` (the log when unset).
    static void Report(const std::string& message);

    /// The JSON text a save would write now (values plain), for tools and tests.
    static std::string RecordJsonText();

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();

private:
    /// Position of the first entry with the key, or -1.
    static std::ptrdiff_t Find(std::string_view name);
    /// First-use set-up: copies the sound manager's developer switch.
    static void SetUp();
    /// Keeps an unreadable record aside as a dated copy; says what became of
    /// it, for the log line. Saving stays off for the run when that failed.
    static std::string KeepUnreadableRecord(const std::string& text);
    /// Keeps the record under "profile" as a dated backup before a reset run's
    /// first save replaces it; false when that failed.
    static bool KeepReplacedRecord();
    /// A record read from the preference store (values plain) becomes the live store.
    static void UseLocalRecord(DataState record);

    static inline bool m_setUp = false;
    /// A record that could not be read was not kept aside: saving it over would
    /// lose it, so record writes stay off for the run.
    static inline bool m_recordWritesBlocked = false;
    /// A reset run: the record on disk is not the live store, and the first
    /// save keeps it as a backup before writing over it.
    static inline bool m_keepRecordBeforeWrite = false;
};

template <StoreKey K>
typename K::Value GameGPS::Get(const K& key) {
    const std::string_view name(key.name);
    if constexpr (K::kind == SaveKind::Bool)
        return GetBool(name, key.whenAbsent);
    else if constexpr (K::kind == SaveKind::Int)
        return GetInt(name, key.whenAbsent);
    else if constexpr (K::kind == SaveKind::Float)
        return GetFloat(name, key.whenAbsent);
    else
        return GetString(name, key.whenAbsent);
}

template <StoreKey K, class V>
requires ValueOfKind<V, K::kind>
void GameGPS::Set(const K& key, const V& value) {
    const std::string_view name(key.name);
    if constexpr (K::kind == SaveKind::Bool)
        SetBool(name, value);
    else if constexpr (K::kind == SaveKind::Int)
        SetInt(name, value);
    else if constexpr (K::kind == SaveKind::Float)
        SetFloat(name, value);
    else
        SetString(name, std::string_view(value));
}

template <StoreKey K>
void GameGPS::Restore(const K& key, typename K::Value& value) {
    const std::string_view name(key.name);
    if constexpr (K::kind == SaveKind::Bool)
        value = GetBool(name, value);
    else if constexpr (K::kind == SaveKind::Int)
        value = GetInt(name, value);
    else if constexpr (K::kind == SaveKind::Float)
        value = GetFloat(name, value);
    else
        value = GetString(name, value);
}
