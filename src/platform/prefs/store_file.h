#pragma once
/// A local preference store: text values under text keys, kept in one file
/// in the data folder and saved crash-safely in the background.
///
/// Reads and writes work on memory and are immediate; `Save()` hands a
/// snapshot to the writer thread and returns at once (the cost is one small
/// node per key: values are shared, never copied). Nothing reaches the disk
/// without `Save()`, and closing waits for the save in flight.
///
/// At start the newest generation is read; when it cannot be read it is kept
/// aside under a dated name and the previous generation (the backup) is used,
/// or the store starts empty. Keys and values are arbitrary bytes, normally
/// UTF-8 text; newlines and NULs are kept as they are.
///
/// Every operation belongs to one thread, the game's main thread; only the
/// writer inside runs on its own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_format.h"
#include "platform/prefs/prefs_write_status.h"

namespace prefs {

class PrefsFiles;
class PrefsWriter;

/// Where the entries of an opened store came from.
enum class PrefsLoadSource {
    Nothing,  ///< no readable file: the store started empty
    Newest,   ///< the store file
    Backup,   ///< the previous generation, because the newest was missing or unreadable
};

/// One value as the generation before the loaded one holds it.
struct PrefsOlderValue {
    std::string value;             ///< the value under the key asked for
    std::uint64_t generation = 0;  ///< that generation's stamp
    std::filesystem::path file;    ///< the file it was read from
};

/// Settings of a file-backed store.
struct PrefsOptions {
    std::string fileName = "prefs.dat";  ///< the store file's name inside the data folder
    PrefsWriteHook beforeWrite;          ///< run on the writer thread before each write (tests)
};

class StoreFile {
public:
    /// A store in memory only: it reads and writes like any other, and `Save()` does nothing.
    StoreFile();
    /// Opens the store in `dataDir`, creating the folder when missing, and loads it.
    explicit StoreFile(std::filesystem::path dataDir, PrefsOptions options = {});
    /// Waits for the write in flight (see Close).
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// The value under `key`, or `defaultValue` when there is none.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores `value` under `key`, replacing what was there.
    void SetString(std::string_view key, std::string value);
    /// Whether a value is stored under `key`.
    bool HasKey(std::string_view key) const;
    /// Removes `key` and its value; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Every key, sorted bytewise.
    std::vector<std::string> Keys() const;
    /// How many keys are stored.
    std::size_t KeyCount() const { return m_entries.size(); }

    /// Hands the current state to the writer thread and returns at once.
    /// Nothing is written when nothing changed since the last handed-over
    /// state and the last write succeeded; a failed write is retried by the next Save.
    void Save();
    /// Runs `hook` on the writer thread after every generation that reached the
    /// disk (see PrefsWrittenHook); an empty hook stops it. Nothing for a store in memory.
    void SetAfterWrite(PrefsWrittenHook hook);
    /// Waits until every save so far is on disk or has failed. True when the
    /// newest write succeeded; always true for a store in memory.
    bool Flush();
    /// Finishes the pending write and stops the writer; the store then stays
    /// readable and writable in memory, and `Save()` does nothing more.
    void Close();

    /// Whether the store has a file (and has not been closed).
    bool IsFileBacked() const;
    /// Whether the data folder exists and is a folder (saves can succeed).
    bool FolderReady() const { return m_folderReady; }
    /// The store file; empty for a store in memory.
    const std::filesystem::path& StorePath() const { return m_storePath; }
    /// Where the loaded entries came from.
    PrefsLoadSource LoadedFrom() const { return m_loadedFrom; }
    /// The generation stamp of what was loaded (0 when nothing was).
    std::uint64_t LoadedGeneration() const { return m_loadedGeneration; }
    /// The files kept aside because they could not be read, in the order found.
    const std::vector<std::filesystem::path>& KeptAside() const { return m_keptAside; }
    /// The value under `key` in the generation before the loaded one (the
    /// backup file), read from disk now: for a caller whose own data in the
    /// newest generation turns out unusable although the file is sound. None
    /// when the backup was what loaded, when it is missing, unreadable or lacks
    /// the key, and once a save has been handed over (the backup on disk is
    /// then the loaded generation).
    std::optional<PrefsOlderValue> ReadPreviousGeneration(std::string_view key) const;

    /// Save() calls that handed a snapshot to the writer.
    std::uint64_t SaveRequestCount() const { return Status().requests; }
    /// Generations written to disk since the store was opened.
    std::uint64_t WriteCount() const { return Status().writes; }
    /// Writes that failed since the store was opened.
    std::uint64_t FailedWriteCount() const { return Status().failures; }
    /// Whether the most recent write failed (the previous file is still there).
    bool LastWriteFailed() const { return Status().lastFailed; }
    /// The whole writer status; `lastError` tells why the last failure happened.
    PrefsWriteStatus Status() const;

private:
    void Load(PrefsFiles& files, std::string& refusal);
    bool TryLoad(PrefsFiles& files, const std::filesystem::path& path, PrefsLoadSource source,
                 std::string& refusal);
    void Changed() { m_dirty = true; }

    PrefsMap m_entries;
    bool m_dirty = false;  // changed since the last snapshot handed over
    bool m_folderReady = false;
    bool m_warnedMemoryOnly = false;
    std::filesystem::path m_storePath;
    std::filesystem::path m_backupPath;
    PrefsLoadSource m_loadedFrom = PrefsLoadSource::Nothing;
    std::uint64_t m_loadedGeneration = 0;
    std::vector<std::filesystem::path> m_keptAside;
    PrefsWriteStatus m_closedStatus;  // the writer's last word, kept after Close
    std::unique_ptr<PrefsWriter> m_writer;
};

}  // namespace prefs
