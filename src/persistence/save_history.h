#pragma once
/// `SaveHistory`: the last ten good saves, kept beside the record so a player
/// can go back to an earlier one (the settings' Saves page, `delve save list`
/// and `delve save restore N`).
///
/// Why it works off the main thread: the game saves after almost every action
/// and every six seconds, and a save's share of the main thread is a budget
/// of a tenth of a millisecond. So the history is fed by the preference
/// store's writer once a generation is durable on disk (only a record that
/// really reached the disk can be a "good" one), and that hand-over costs the
/// writer one pointer copy: a keeper thread of its own decrypts the record
/// (checking it reads), sums it up and writes the copy. The main thread only
/// notes the time of each save.
///
/// Which saves are kept: one whose summary (highest level, gold, items in the
/// bag, battles fought) differs from the newest kept. Within one stretch of
/// play (the same level reached and battles started, less than five minutes
/// from the stretch's first save) a later save replaces the newest copy, so
/// the ten cover ten moments a player can tell apart (each battle, each level
/// won, each long stay in the hub) rather than the last minute of a shopping
/// trip. Each copy is a file `history/save-NNNNNN.rec` in the data folder
/// (a header of "name value" lines, then the record exactly as stored,
/// encrypted), written crash-safely like the store; the eleventh oldest goes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "persistence/cipher_settings.h"
#include "persistence/save_data.h"
#include "platform/crypto/result.h"

/// The folder of the kept saves inside the data folder.
inline constexpr const char* kSaveHistoryFolder = "history";

/// One kept save.
struct SaveHistoryEntry {
    std::uint64_t sequence = 0;    ///< its number in the history, larger is newer
    std::uint64_t generation = 0;  ///< the store's generation it was written as
    std::int64_t savedAt = 0;      ///< Unix seconds of the save
    std::int64_t since = 0;        ///< Unix seconds of the first save of its stretch of play
    int level = 0;                 ///< the highest level unlocked
    double gold = 0.0;             ///< gold in the wallet
    int items = 0;                 ///< items in the bag (stacks counted by their size)
    int battles = 0;               ///< battles started
    std::string record;            ///< the record as stored (encrypted Base64)
    std::filesystem::path file;    ///< where it is kept (empty before it is written)

    /// "level 7, 1234 gold, 12 items, 30 battles".
    std::string Summary() const;
    /// The save's local date and time, "2026-12-23 14:05".
    std::string TimeText() const;
    /// Whether two saves sum up the same (then only the first is kept).
    bool SameSummary(const SaveHistoryEntry& other) const;
};

class SaveHistory {
public:
    static constexpr std::size_t kKept = 10;              ///< saves kept
    static constexpr std::int64_t kStretchSeconds = 300;  ///< the longest stretch one copy stands for

    /// Starts keeping the saves of the open preference store (its writer hands
    /// each durable generation over). Main thread; a store in memory keeps none.
    static void Attach(const CipherSettings& cipher);
    /// Notes the time of the save being handed to the store now (the device's
    /// clock). Main thread; nothing when no keeper is attached.
    static void NoteSave();
    /// Waits until every save written so far has been kept or passed over.
    static void Flush();

    /// The saves kept in `dataDir`, newest first. Files that cannot be read are
    /// skipped with a log line.
    static std::vector<SaveHistoryEntry> List(const std::filesystem::path& dataDir);
    /// The summary of a record (values plain); `record` and the times stay empty.
    static SaveHistoryEntry Summarise(const DataState& data);
    /// The record (values plain) a kept save holds, decrypted and parsed.
    static crypto::Result<DataState> Open(const SaveHistoryEntry& entry, const CipherSettings& cipher);

    /// Stops the keeper (after its last copy) and lets go of the store.
    static void ResetClassState();

private:
    class Keeper;
    /// The store's write hook holds the keeper: closing the store (or a
    /// reset) ends its thread, so none is left running when the process exits.
    static inline std::weak_ptr<Keeper> m_keeper;
    static inline std::filesystem::path m_attachedTo;  ///< the store file the keeper listens to
};
