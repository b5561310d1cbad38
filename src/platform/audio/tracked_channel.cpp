/*
 * Tracks what a channel is playing, one main clip plus overlapping one-shots, by counting time,
 * and leaves the sound itself to the On... hooks. Playback time moves only in Advance, which also
 * detects the ends of clips and calls the stop hooks.
 */
#include "platform/audio/tracked_channel.h"

#include <algorithm>
#include <cmath>

namespace audio {

TrackedChannel::TrackedChannel(std::string name) : m_name(std::move(name)) {}

void TrackedChannel::SetClip(ClipPtr clip) {
    // Setting the same clip again leaves it playing undisturbed; a different one stops playback
    // and waits for Play.
    if (clip == m_clip) return;
    if (m_clipPlaying) {
        m_clipPlaying = false;
        OnClipStop();
    }
    m_clip = std::move(clip);
    m_clipTime = 0.0f;
}

void TrackedChannel::Play() {
    if (!m_clip) return;
    if (m_clipPlaying) OnClipStop();
    m_clipTime = 0.0f;
    // An empty clip has nothing to play; it must not look busy forever when looped.
    m_clipPlaying = m_clip->FrameCount() > 0;
    // Remembers how the output was started, since m_loop may change before the clip ends.
    m_outputLooping = m_loop;
    if (m_clipPlaying) OnClipStart(*m_clip, m_loop);
}

void TrackedChannel::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!clip || clip->FrameCount() == 0) return;
    OneShot shot;
    shot.volumeScale = std::clamp(std::isfinite(volumeScale) ? volumeScale : 0.0f, 0.0f, 1.0f);
    shot.remaining = clip->Length();
    // The clip is handed to the hook before it is moved into the record below.
    shot.voice = OnOneShotStart(clip, EffectiveVolume() * shot.volumeScale);
    shot.clip = std::move(clip);
    m_oneShots.push_back(std::move(shot));
}

void TrackedChannel::Stop() {
    if (m_clipPlaying) {
        m_clipPlaying = false;
        OnClipStop();
    }
    m_clipTime = 0.0f;
    for (const OneShot& shot : m_oneShots) OnOneShotStop(shot.voice);
    m_oneShots.clear();
}

void TrackedChannel::SetLoop(bool loop) {
    // Takes effect when Advance next reaches the end of the clip.
    m_loop = loop;
}

void TrackedChannel::SetVolume(float volume) {
    // The finite check is needed because clamp lets NaN through; such a volume becomes 0.
    const float v = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (v == m_volume) return;
    m_volume = v;
    OnGainChange();
}

void TrackedChannel::SetMute(bool mute) {
    if (mute == m_mute) return;
    m_mute = mute;
    OnGainChange();
}

void TrackedChannel::Advance(float dt) {
    if (!(dt > 0.0f)) return;  // also refuses NaN
    if (m_clipPlaying) {
        const float length = m_clip->Length();
        m_clipTime += dt;
        if (m_clipTime >= length) {
            if (m_loop) {
                // Keeps the overshoot, so a long step stays in time: 4.5 s into a 2 s clip gives
                // 0.5 s.
                m_clipTime = std::fmod(m_clipTime, length);
                // Looping was switched on while a single pass played: start the next pass by hand.
                if (!m_outputLooping) {
                    OnClipStop();
                    OnClipStart(*m_clip, true);
                    m_outputLooping = true;
                }
            } else {
                m_clipPlaying = false;
                m_clipTime = 0.0f;
                OnClipStop();  // also ends an output still repeating after looping was switched off
            }
        }
    }
    for (OneShot& shot : m_oneShots) shot.remaining -= dt;
    // Partitioning keeps the finished entries whole, so their voices can still be stopped before
    // erasing; remove_if would leave them unspecified.
    const auto done = std::stable_partition(m_oneShots.begin(), m_oneShots.end(),
                                            [](const OneShot& s) { return s.remaining > 0.0f; });
    for (auto it = done; it != m_oneShots.end(); ++it) OnOneShotStop(it->voice);
    m_oneShots.erase(done, m_oneShots.end());
}

}  // namespace audio
