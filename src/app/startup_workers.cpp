/*
 * Builds each library on its own thread through its Get, and joins both threads in Wait.
 */
#include "app/startup_workers.h"

#include "platform/art/art_library.h"
#include "platform/audio/clip_library.h"

StartupWorkers::StartupWorkers()
    : m_art([] { art::ArtLibrary::Get(); }), m_sounds([] { audio::ClipLibrary::Get(); }) {}

StartupWorkers::~StartupWorkers() {
    Wait();
}

void StartupWorkers::Wait() {
    // Not joinable after a first join, so the destructor may repeat Wait.
    if (m_art.joinable()) m_art.join();
    if (m_sounds.joinable()) m_sounds.join();
}
