#pragma once
/// The game's preference store: one process-wide `StoreFile` behind static
/// calls, opened on the data folder at start-up and closed at quit.
///
/// Before `Open` (and after `Close`) the calls work on a store in memory, so
/// code and tests that never open a folder read defaults and keep what they
/// set for the run; only `Save()` has nothing to write to then. The app must
/// call `Close()` before `main` returns so the last save is on disk while the
/// engine's log still exists.
///
/// Main thread only, like the rest of the game.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/store_file.h"

namespace prefs {

class Store {
public:
    /// Opens the store file in `dataDir` (created when missing), closing a store
    /// opened before. What was set in memory before is replaced by the file's
    /// content. False when the folder cannot be used; the store then works in
    /// memory and every save is reported as failed.
    static bool Open(const std::filesystem::path& dataDir, PrefsOptions options = {});
    /// Waits for the pending save and lets go of the file; the values stay readable
    /// in memory, and later saves write nothing.
    static void Close();
    /// Whether a store file is open.
    static bool IsOpen() { return m_store && m_store->IsFileBacked(); }

    /// The value under `key`, or `defaultValue` when there is none.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return File().GetString(key, defaultValue);
    }
    /// Stores `value` under `key`; it reaches the disk with the next `Save()`.
    static void SetString(std::string_view key, std::string value) {
        File().SetString(key, std::move(value));
    }
    /// Whether a value is stored under `key`.
    static bool HasKey(std::string_view key) { return File().HasKey(key); }
    /// Removes `key`; nothing happens when it is absent.
    static void DeleteKey(std::string_view key) { File().DeleteKey(key); }
    /// Removes every key.
    static void DeleteAll() { File().DeleteAll(); }
    /// Starts writing the current state in the background; returns at once.
    static void Save() { File().Save(); }
    /// Waits until every save so far is on disk or failed; true when the newest succeeded.
    static bool Flush() { return File().Flush(); }

    /// The store behind the calls, for status queries (write counts, failures).
    static StoreFile& File();

    /// Closes the store and forgets every value: a fresh process's state.
    static void ResetClassState();

private:
    static inline std::unique_ptr<StoreFile> m_store;  ///< created on first use
};

}  // namespace prefs
