/*
 * Manages the lifetime of the one StoreFile the static calls share, destroying an open one before
 * its successor reads the disk.
 */
#include "platform/prefs/store.h"

#include "platform/engine/log.h"

namespace prefs {

bool Store::Open(const std::filesystem::path& dataDir, PrefsOptions options) {
    if (m_store && m_store->IsFileBacked()) {
        engine::Log::Warning("prefs: {} is still open; closing it to open {}", m_store->StorePath().string(),
                             dataDir.string());
    }
    m_store.reset();  // a file-backed store finishes its pending save first
    m_store = std::make_unique<StoreFile>(dataDir, std::move(options));
    return m_store->FolderReady();
}

void Store::Close() {
    // The closed object stays in place, so File() keeps returning its values instead of creating
    // an empty store.
    if (m_store) m_store->Close();
}

StoreFile& Store::File() {
    if (!m_store) m_store = std::make_unique<StoreFile>();
    return *m_store;
}

void Store::ResetClassState() {
    m_store.reset();
}

}  // namespace prefs
