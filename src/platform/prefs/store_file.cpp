/*
 * Keeps the entries in a map and leaves the saving to a PrefsWriter on its own thread. Opening
 * tries the store file, then the backup, and hands the generation it found to the writer. Edits
 * change the map and set a dirty flag; Save turns the map into a list of shared values and submits
 * it. Having a writer is what makes a store file-backed, so Close only has to drop it to leave a
 * plain store in memory.
 */
#include "platform/prefs/store_file.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/prefs/prefs_files.h"
#include "platform/prefs/prefs_format.h"
#include "platform/prefs/prefs_writer.h"

namespace prefs {

StoreFile::StoreFile() = default;

StoreFile::StoreFile(std::filesystem::path dataDir, PrefsOptions options) {
    PrefsFiles files(std::move(dataDir), options.fileName);
    m_storePath = files.Store();
    m_backupPath = files.Backup();

    const IoStatus folder = files.CreateFolder();
    m_folderReady = folder.ok;
    std::string refusal;
    if (m_folderReady) {
        files.RemoveStaleTemporary();
        Load(files, refusal);
    } else {
        engine::Log::Error("prefs: {}; nothing can be saved until it exists", folder.error);
    }

    // The files object moves into the writer here, so loading must be finished by now. Writes
    // number on from the loaded stamp: after loading generation 7 the first write is 8, and with
    // nothing loaded it is 1.
    m_writer =
        std::make_unique<PrefsWriter>(std::move(files), m_loadedGeneration, std::move(options.beforeWrite));
    // No snapshot has been submitted yet, so the refusal is in place before the first write looks
    // for it.
    if (!refusal.empty()) m_writer->Refuse(std::move(refusal));
}

StoreFile::~StoreFile() {
    Close();
}

// Also true when the folder could not be created, because the constructor makes the writer either
// way.
bool StoreFile::IsFileBacked() const {
    return m_writer != nullptr;
}

std::string StoreFile::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = m_entries.find(key);
    return std::string(it == m_entries.end() ? defaultValue : std::string_view(*it->second));
}

void StoreFile::SetString(std::string_view key, std::string value) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        m_entries.emplace(std::string(key), std::make_shared<const std::string>(std::move(value)));
    } else {
        if (*it->second == value) return;  // saves a disk write for the timer's unchanged saves
        // A new shared value: a snapshot on its way to the disk keeps the old one.
        it->second = std::make_shared<const std::string>(std::move(value));
    }
    Changed();
}

bool StoreFile::HasKey(std::string_view key) const {
    return m_entries.find(key) != m_entries.end();
}

void StoreFile::DeleteKey(std::string_view key) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    m_entries.erase(it);
    Changed();
}

void StoreFile::DeleteAll() {
    if (m_entries.empty()) return;
    m_entries.clear();
    Changed();
}

std::vector<std::string> StoreFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

void StoreFile::Save() {
    if (!m_writer) {
        if (!m_warnedMemoryOnly)
            engine::Log::Warning("prefs: Save() on a store with no file; nothing is written");
        m_warnedMemoryOnly = true;
        return;
    }
    // A failed write leaves m_dirty false, as it was cleared at hand-over, so the writer's status
    // is what lets an unchanged store try again.
    if (!m_dirty && !m_writer->Status().lastFailed) return;

    PrefsEntries snapshot;
    snapshot.reserve(m_entries.size());
    // The map iterates in key order with each key once, which is the order the file format asks
    // for.
    for (const auto& [key, value] : m_entries) snapshot.emplace_back(key, value);
    m_writer->Submit(std::move(snapshot));
    m_dirty = false;
}

void StoreFile::SetAfterWrite(PrefsWrittenHook hook) {
    if (m_writer) m_writer->SetAfterWrite(std::move(hook));
}

bool StoreFile::Flush() {
    return m_writer ? m_writer->Flush() : true;
}

void StoreFile::Close() {
    if (!m_writer) return;
    // Flushing first makes the status copied next the final one; destroying the writer would also
    // finish the write, but its outcome would be lost.
    m_writer->Flush();
    m_closedStatus = m_writer->Status();
    m_writer.reset();
}

PrefsWriteStatus StoreFile::Status() const {
    return m_writer ? m_writer->Status() : m_closedStatus;
}

// With generation 7 loaded, the backup read here is the one before it, but once 8 is written the
// backup holds 7. Requests are counted at Submit, before the writer takes the snapshot, so the
// answer turns to none before the files change.
std::optional<PrefsOlderValue> StoreFile::ReadPreviousGeneration(std::string_view key) const {
    // Every write links the generation it replaces as the backup, so after the
    // first write the backup on disk is no longer the one before the loaded.
    if (m_loadedFrom != PrefsLoadSource::Newest || m_backupPath.empty() || SaveRequestCount() > 0) {
        return std::nullopt;
    }
    const FileRead read = PrefsFiles::ReadWhole(m_backupPath);
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    PrefsDecoded decoded = PrefsFormat::Decode(read.bytes);
    if (!decoded.Ok()) {
        // Left where it is: while the newest file is sound the backup is only a
        // spare, which the next write replaces as it always has.
        engine::Log::Warning("prefs: the previous generation {} cannot be read either ({})",
                             m_backupPath.string(), DecodeErrorText(decoded.error));
        return std::nullopt;
    }
    const auto it = decoded.entries.find(key);
    if (it == decoded.entries.end()) return std::nullopt;
    return PrefsOlderValue{*it->second, decoded.generation, m_backupPath};
}

void StoreFile::Load(PrefsFiles& files, std::string& refusal) {
    // False means missing or unreadable, and the backup is tried in both cases. If the store file
    // could not be kept aside either, the backup's values still load, but the refusal stays set
    // and blocks every write.
    if (TryLoad(files, files.Store(), PrefsLoadSource::Newest, refusal)) return;
    if (TryLoad(files, files.Backup(), PrefsLoadSource::Backup, refusal)) {
        // Write the restored state as the newest generation at the first save,
        // so the next start does not have to fall back again.
        m_dirty = true;
    }
}

bool StoreFile::TryLoad(PrefsFiles& files, const std::filesystem::path& path, PrefsLoadSource source,
                        std::string& refusal) {
    const FileRead read = PrefsFiles::ReadWhole(path);
    // A missing file is no error: nothing is logged or kept aside.
    if (read.outcome == FileRead::Outcome::Missing) return false;

    std::string why = read.error;
    if (read.outcome == FileRead::Outcome::Read) {
        PrefsDecoded decoded = PrefsFormat::Decode(read.bytes);
        if (decoded.Ok()) {
            // Members change only after a full decode, so a bad file leaves the store as it was
            // for the next attempt.
            m_entries = std::move(decoded.entries);
            m_loadedFrom = source;
            m_loadedGeneration = decoded.generation;
            if (source == PrefsLoadSource::Backup) {
                engine::Log::Warning("prefs: loaded the previous generation ({}) from {}", m_loadedGeneration,
                                     path.string());
            } else {
                engine::Log::Debug("prefs: loaded {} keys, generation {}, from {}", m_entries.size(),
                                   m_loadedGeneration, path.string());
            }
            return true;
        }
        why = DecodeErrorText(decoded.error);
    }

    IoStatus aside;
    const std::filesystem::path kept = files.KeepAside(path, aside);
    if (aside.ok) {
        m_keptAside.push_back(kept);
        engine::Log::Error("prefs: {} cannot be read ({}); it is kept as {}", path.string(), why,
                           kept.filename().string());
    } else {
        // Saving would replace the only copy of whatever the player had.
        engine::Log::Error(
            "prefs: {} cannot be read ({}) nor kept aside ({}); saving is off so it is not overwritten",
            path.string(), why, aside.error);
        refusal = "saving is off: " + path.string() + " cannot be read nor kept aside";
    }
    return false;
}

}  // namespace prefs
