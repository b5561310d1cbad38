/*
 * Holds a clip's samples or the function that makes them. Both constructors fix the frame count,
 * so the length is known at once, while Samples() runs a deferred renderer a single time under a
 * once flag.
 */
#include "platform/audio/clip.h"

#include "platform/engine/log.h"

namespace audio {

// The size is read before the samples are moved away. This depends on m_frameCount being declared
// ahead of m_samples.
Clip::Clip(std::string clipName, int rate, std::vector<float> samples)
    : name(std::move(clipName)),
      sampleRate(rate),
      m_frameCount(samples.size()),
      m_samples(std::move(samples)),
      m_rendered(true) {
    DELVE_ASSERT(rate > 0);
    // Uses up the once flag, so Samples() won't call the renderer, which is empty for such a clip.
    std::call_once(m_renderOnce, [] {});
}

Clip::Clip(std::string clipName, int rate, std::size_t frameCount, Renderer render)
    : name(std::move(clipName)), sampleRate(rate), m_frameCount(frameCount), m_render(std::move(render)) {
    DELVE_ASSERT(rate > 0);
    DELVE_ASSERT(m_render != nullptr);
}

float Clip::Length() const {
    return static_cast<float>(static_cast<double>(m_frameCount) / sampleRate);
}

const std::vector<float>& Clip::Samples() const {
    std::call_once(m_renderOnce, [this] {
        std::vector<float> samples = m_render();
        if (samples.size() != m_frameCount) {
            // A renderer that miscounts is a bug, but the length was already
            // promised to the sound manager: pad or cut rather than lie.
            engine::Log::Warning("audio: clip {} rendered {} samples, expected {}", name, samples.size(),
                                 m_frameCount);
            samples.resize(m_frameCount, 0.0f);
        }
        m_samples = std::move(samples);
        // Frees whatever the renderer captured, such as a whole song.
        m_render = nullptr;
        // IsRendered() doesn't go through the once flag, so the flag it reads needs this lock.
        std::lock_guard lock(m_stateMutex);
        m_rendered = true;
    });
    return m_samples;
}

bool Clip::IsRendered() const {
    std::lock_guard lock(m_stateMutex);
    return m_rendered;
}

}  // namespace audio
