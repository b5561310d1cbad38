/*
 * Builds a clip's samples by mixing layers into one fixed-length float buffer and then reworking
 * that buffer in place. Layers may sum beyond full scale, since only TakeSamples clamps to [-1,
 * 1]; run Normalize first if loud peaks should not be cut flat. Effects never lengthen the buffer,
 * so a reverb or echo tail needs spare time at the end.
 */
#include "platform/audio/mix_buffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/oscillator.h"
#include "platform/audio/reverb.h"
#include "platform/engine/log.h"

namespace audio {

MixBuffer::MixBuffer(int sampleRate, float seconds)
    : m_sampleRate(sampleRate),
      m_samples(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f),
                0.0f) {
    DELVE_ASSERT(sampleRate > 0);
}

// The result may equal the size, one past the last sample, so it serves as a start or a count but
// not always as an index. Add relies on this limit: its size minus start cannot wrap below zero.
std::size_t MixBuffer::Frame(float seconds) const {
    if (seconds <= 0.0f) return 0;
    const auto i = static_cast<std::size_t>(seconds * static_cast<float>(m_sampleRate) + 0.5f);
    return std::min(i, m_samples.size());
}

void MixBuffer::Add(std::span<const float> source, float atSeconds, float gain) {
    const std::size_t start = Frame(atSeconds);
    const std::size_t n = std::min(source.size(), m_samples.size() - start);
    for (std::size_t i = 0; i < n; ++i) m_samples[start + i] += source[i] * gain;
}

void MixBuffer::AddReverb(float wet, float size, float damping) {
    Reverb reverb(static_cast<float>(m_sampleRate), size, damping);
    for (float& s : m_samples) s += wet * reverb.Process(s);
}

void MixBuffer::AddEcho(float wet, float delaySeconds, float feedback, float toneHz) {
    Echo echo(static_cast<float>(m_sampleRate), delaySeconds, feedback, toneHz);
    for (float& s : m_samples) s += wet * echo.Process(s);
}

void MixBuffer::Saturate(float drive) {
    if (drive <= 0.0f) return;
    // Dividing by the curve's value at full scale keeps an input of 1 at 1. With drive 2,
    // SoftClip(2) is about 0.984, so 0.5 becomes 0.778 / 0.984, about 0.79.
    const float norm = 1.0f / SoftClip(drive);
    for (float& s : m_samples) s = SoftClip(drive * s) * norm;
}

void MixBuffer::Normalize(float peak) {
    float top = 0.0f;
    for (float s : m_samples) top = std::max(top, std::fabs(s));
    if (top < 1e-9f) return;
    const float k = peak / top;
    for (float& s : m_samples) s *= k;
}

void MixBuffer::Fade(float inSeconds, float outSeconds) {
    const std::size_t n = m_samples.size();
    const std::size_t fadeIn = std::min(n, Frame(inSeconds));
    const std::size_t fadeOut = std::min(n, Frame(outSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i)
        m_samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        m_samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

void MixBuffer::TrimTail(float threshold, float keepSeconds) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        if (std::fabs(m_samples[i]) > threshold) last = i;
    // In a silent buffer last stays 0, so one sample plus the kept time remains.
    const std::size_t keep = std::min(m_samples.size(), last + 1 + Frame(keepSeconds));
    m_samples.resize(keep);
}

std::vector<float> MixBuffer::TakeSamples() {
    for (float& s : m_samples) s = std::clamp(s, -1.0f, 1.0f);
    return std::move(m_samples);
}

std::shared_ptr<const Clip> MixBuffer::ToClip(std::string name) {
    return std::make_shared<const Clip>(std::move(name), m_sampleRate, TakeSamples());
}

}  // namespace audio
