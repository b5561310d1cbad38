/*
 * Holds the current preference store: Open replaces it, and Store makes a default one when there
 * is none. Close keeps the closed object, so Store goes on returning it until Open or
 * ResetClassState drops it.
 */
#include "platform/prefs/player_prefs.h"

#include "platform/engine/log.h"

namespace prefs {

bool PlayerPrefs::Open(const std::filesystem::path& dataDir, PrefsOptions options) {
    if (m_store && m_store->IsFileBacked()) {
        engine::Log::Warning("prefs: {} is still open; closing it to open {}", m_store->StorePath().string(),
                             dataDir.string());
    }
    m_store.reset();  // a file-backed store finishes its pending save first
    m_store = std::make_unique<PrefsStore>(dataDir, std::move(options));
    return m_store->FolderReady();
}

void PlayerPrefs::Close() {
    if (m_store) m_store->Close();
}

PrefsStore& PlayerPrefs::Store() {
    if (!m_store) m_store = std::make_unique<PrefsStore>();
    return *m_store;
}

void PlayerPrefs::ResetClassState() {
    m_store.reset();
}

}  // namespace prefs
