#pragma once
/// A mono sound clip: a name, a sample rate and samples in [-1, 1].
///
/// Effects are rendered when the clip library starts; music tracks are long
/// and are rendered only when first heard. A deferred clip therefore knows its
/// length up front (the sound manager times tracks by it) and renders its
/// samples on the first call to Samples(), exactly once, even when several
/// threads ask at the same time.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

class Clip {
public:
    /// Renders the samples of a deferred clip; must return FrameCount() samples.
    using Renderer = std::function<std::vector<float>()>;

    /// A clip whose samples are already there.
    Clip(std::string name, int sampleRate, std::vector<float> samples);
    /// A clip whose samples are rendered on first use; frameCount is fixed now.
    Clip(std::string name, int sampleRate, std::size_t frameCount, Renderer render);

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string name;  ///< unique in the clip library, e.g. "BowShot_1"
    const int sampleRate;    ///< samples per second (44100 for effects, 22050 for music)

    /// Number of samples, known before a deferred clip is rendered.
    std::size_t FrameCount() const { return m_frameCount; }
    /// Duration in seconds.
    float Length() const;
    /// The samples, each in [-1, 1]; renders a deferred clip on the first call.
    const std::vector<float>& Samples() const;
    /// True once the samples exist (always true for a clip that was not deferred).
    bool IsRendered() const;

private:
    std::size_t m_frameCount = 0;
    mutable std::once_flag m_renderOnce;
    mutable Renderer m_render;
    mutable std::vector<float> m_samples;
    mutable std::mutex m_stateMutex;  // guards m_rendered for IsRendered()
    mutable bool m_rendered = false;
};

/// Clips are shared: the library, the channels and a playing mixer voice may all hold one.
using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace audio
