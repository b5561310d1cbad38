#pragma once
/// A float buffer that clips are assembled in: layers are added at a time in
/// seconds, then the whole is given room, levelled and turned into a Clip.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/clip.h"

namespace audio {

class MixBuffer {
public:
    /// An empty (silent) buffer of `seconds` at `sampleRate` Hz.
    MixBuffer(int sampleRate, float seconds);

    int SampleRate() const { return m_sampleRate; }
    std::size_t Size() const { return m_samples.size(); }
    /// Seconds covered by the buffer.
    float Length() const { return static_cast<float>(m_samples.size()) / static_cast<float>(m_sampleRate); }
    /// Index of the sample at `seconds` (clamped to the buffer).
    std::size_t Frame(float seconds) const;

    float& operator[](std::size_t i) { return m_samples[i]; }
    float operator[](std::size_t i) const { return m_samples[i]; }
    std::span<float> Samples() { return m_samples; }
    std::span<const float> Samples() const { return m_samples; }

    /// Adds `source` times `gain`, starting at `atSeconds`; what runs past the end is dropped.
    void Add(std::span<const float> source, float atSeconds, float gain = 1.0f);
    /// Adds another buffer of the same rate.
    void Add(const MixBuffer& source, float atSeconds, float gain = 1.0f) {
        Add(source.Samples(), atSeconds, gain);
    }

    /// Adds a reverb of the whole buffer: `wet` 0..1, `size` and `damping` as for Reverb.
    void AddReverb(float wet, float size, float damping);
    /// Adds feedback echoes of the whole buffer.
    void AddEcho(float wet, float delaySeconds, float feedback, float toneHz);
    /// Gentle saturation: about tanh(drive * x) / tanh(drive). Keeps peaks round instead of flat.
    void Saturate(float drive);
    /// Scales so that the largest magnitude is `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    /// Linear fades at the start and the end (seconds), so a clip never starts or stops with a click.
    void Fade(float inSeconds, float outSeconds);
    /// Removes the quiet tail after the last sample louder than `threshold` (keeps `keepSeconds` more).
    void TrimTail(float threshold, float keepSeconds);

    /// Hands the samples to a new clip (each clamped to [-1, 1]); the buffer is empty afterwards.
    std::shared_ptr<const Clip> ToClip(std::string name);
    /// Moves the samples out (each clamped to [-1, 1]).
    std::vector<float> TakeSamples();

private:
    int m_sampleRate;
    std::vector<float> m_samples;
};

}  // namespace audio
