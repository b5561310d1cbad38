#pragma once
/// Every clip of the game, synthesised once and shared.
///
/// Start-up cost: the effects (a little over forty short clips) are rendered
/// when the library is first asked for, on the calling thread. The music is
/// the expensive part (minutes of audio), so its clips are deferred: their
/// lengths are known at once, their samples are rendered on first use or,
/// after RenderMusicInBackground(), on worker threads. A game without a
/// sound card (tests, the bot) never pays for the music at all.

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/clip.h"

namespace audio {

class ClipLibrary {
public:
    /// The process-wide library, built on the first call (safe from any thread).
    static const ClipLibrary& Get();

    /// Builds a library of its own (tests compare two for determinism).
    ClipLibrary();
    /// Waits for the background music render, if one is running.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip called `name` ("selectMenu", "BowShot_1", ...); empty (and one warning) when unknown.
    ClipPtr Find(std::string_view name) const;
    /// The clips of a family in order (see clip_names.h); an empty list when unknown.
    const std::vector<ClipPtr>& Family(std::string_view family) const;
    /// The first clip of a family: the clip of a single effect. Empty when unknown.
    ClipPtr Single(std::string_view family) const;
    /// Every clip, families in declaration order.
    const std::vector<ClipPtr>& All() const { return m_all; }

    /// Starts rendering every music clip on worker threads, side by side; later calls do nothing.
    /// A clip asked for meanwhile waits only for itself, never for the rest.
    void RenderMusicInBackground() const;
    /// Seconds the effects took to render when the library was built (for the start-up log).
    float BuildSeconds() const { return m_buildSeconds; }

private:
    void Add(std::string_view family, ClipPtr clip);

    std::vector<ClipPtr> m_all;
    std::map<std::string, std::vector<ClipPtr>, std::less<>> m_families;
    std::map<std::string, ClipPtr, std::less<>> m_byName;
    float m_buildSeconds = 0.0f;
    mutable std::once_flag m_backgroundOnce;
    mutable std::vector<std::thread> m_background;  // the music's render workers
};

}  // namespace audio
