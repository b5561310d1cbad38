#pragma once
/// An audio channel: one source of sound the game controls as a whole, like
/// "effects", "the looping effect" or "music". It has a current clip that
/// Play() starts (looping or not), and it can fire one-shots that overlap each
/// other and the clip. Volume and mute apply to everything it plays; a muted
/// channel keeps playing silently, so unmuting resumes mid-sound.

#include <string>

#include "platform/audio/clip.h"

namespace audio {

class Channel {
public:
    virtual ~Channel() = default;

    /// The channel's name, e.g. "effects".
    virtual const std::string& Name() const = 0;

    /// Sets the clip Play() starts; changing it stops what the old clip was playing.
    virtual void SetClip(ClipPtr clip) = 0;
    /// The current clip; empty when none was set.
    virtual const ClipPtr& CurrentClip() const = 0;
    /// Seconds of the current clip; 0 without one.
    float ClipLength() const { return CurrentClip() ? CurrentClip()->Length() : 0.0f; }

    /// Starts the current clip from its beginning (restarts it if it was playing). Nothing without a clip.
    virtual void Play() = 0;
    /// SetClip(clip) then Play().
    void Play(ClipPtr clip) {
        SetClip(std::move(clip));
        Play();
    }
    /// Plays `clip` once over whatever sounds already, at the channel's volume times
    /// `volumeScale` (0..1). Leaves the current clip alone.
    virtual void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f) = 0;
    /// Silences the clip and every one-shot at once.
    virtual void Stop() = 0;

    /// Whether Play() repeats the clip until stopped; may change while it plays.
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;

    /// Loudness 0..1 (clamped); applies at once to everything playing.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;

    /// Mute silences without stopping: time goes on and IsPlaying() stays true.
    virtual void SetMute(bool mute) = 0;
    virtual bool Mute() const = 0;

    /// True while the clip or any one-shot is still sounding (muted or not).
    virtual bool IsPlaying() const = 0;
    /// Seconds into the current clip while it plays (within the current pass when looping); 0 otherwise.
    virtual float Time() const = 0;
};

}  // namespace audio
