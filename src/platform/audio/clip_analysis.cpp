/*
 * Reduces a run of samples to a few figures. One pass gathers peak, loudness, offset, clipping and
 * sign changes; a Fourier transform over whole frames gives the spectral centroid; a last pass
 * over short windows measures loudness without the silent parts. Nothing is kept between calls.
 */
#include "platform/audio/clip_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/oscillator.h"

namespace audio {
namespace {

constexpr std::size_t kFftSize = 1024;
constexpr float kClipLevel = 0.999f;
constexpr float kWindowSeconds = 0.05f;
constexpr float kSilentWindowRms = 0.01f;

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order. j counts up from the top bit down: for n = 8 it goes
    // 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of half the length into one of length len, doubling until the
    // whole array is one transform. w turns by one step of the circle per k.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const float angle = -kTwoPi / static_cast<float>(len);
        const std::complex<float> wl(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<float> u = a[i + k];
                const std::complex<float> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

float Centroid(std::span<const float> s, int rate) {
    // Less than one frame, about 23 ms at 44100 Hz, has no centroid and reports 0.
    if (s.size() < kFftSize) return 0.0f;
    std::vector<std::complex<float>> frame(kFftSize);
    double weighted = 0.0, total = 0.0;
    // Frames don't overlap, and a tail shorter than 1024 samples is left out.
    for (std::size_t start = 0; start + kFftSize <= s.size(); start += kFftSize) {
        for (std::size_t i = 0; i < kFftSize; ++i) {
            // The Hann window fades each frame to zero at both ends, so the cut edges don't smear
            // energy over the spectrum.
            const float hann = 0.5f - 0.5f * std::cos(kTwoPi * static_cast<float>(i) / (kFftSize - 1));
            frame[i] = {s[start + i] * hann, 0.0f};
        }
        Fft(frame);
        // Skips bin 0, the constant offset, and the upper half, which mirrors the lower for real
        // input. Bin k stands for k * rate / 1024 Hz: bin 10 at 44100 Hz is about 431 Hz.
        for (std::size_t k = 1; k < kFftSize / 2; ++k) {
            const double power = std::norm(frame[k]);
            weighted += power * static_cast<double>(k) * rate / kFftSize;
            total += power;
        }
    }
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

}  // namespace

ClipStats Analyze(std::span<const float> s, int sampleRate) {
    ClipStats st;
    // All figures stay 0 for empty input or a bad rate, which also keeps the divisions below from
    // dividing by zero.
    if (s.empty() || sampleRate <= 0) return st;
    st.seconds = static_cast<float>(s.size()) / static_cast<float>(sampleRate);
    double sumSq = 0.0, sum = 0.0;
    int run = 0, crossings = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float x = s[i];
        st.peak = std::max(st.peak, std::fabs(x));
        sumSq += static_cast<double>(x) * x;
        sum += x;
        run = std::fabs(x) >= kClipLevel ? run + 1 : 0;
        st.longestClipRun = std::max(st.longestClipRun, run);
        // Zero counts as positive: going from 0 to a negative sample is a crossing, going from a
        // positive one to 0 is not.
        if (i > 0 && (s[i - 1] < 0.0f) != (x < 0.0f)) ++crossings;
    }
    st.rms = static_cast<float>(std::sqrt(sumSq / static_cast<double>(s.size())));
    st.dcOffset = static_cast<float>(sum / static_cast<double>(s.size()));
    st.zeroCrossingRate = static_cast<float>(crossings) / st.seconds;
    st.centroidHz = Centroid(s, sampleRate);
    st.loopSeamJump = std::fabs(s.back() - s.front());
    // 2205 samples at 44100 Hz. The minimum of 1 keeps the loop moving at very low rates.
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(kWindowSeconds * sampleRate));
    double activeSq = 0.0;
    std::size_t activeCount = 0;
    for (std::size_t start = 0; start < s.size(); start += window) {
        const std::size_t end = std::min(s.size(), start + window);
        double w = 0.0;
        for (std::size_t i = start; i < end; ++i) w += static_cast<double>(s[i]) * s[i];
        // The last window may be shorter, so it is averaged over its own length. One second at a
        // level of 0.2 followed by a second of silence gives an rms of about 0.14 but an activeRms
        // of 0.2.
        if (std::sqrt(w / static_cast<double>(end - start)) >= kSilentWindowRms) {
            activeSq += w;
            activeCount += end - start;
        }
    }
    st.activeRms =
        activeCount > 0 ? static_cast<float>(std::sqrt(activeSq / static_cast<double>(activeCount))) : 0.0f;
    return st;
}

ClipStats Analyze(const Clip& clip) {
    return Analyze(clip.Samples(), clip.sampleRate);
}

}  // namespace audio
