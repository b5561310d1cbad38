#pragma once
/// Frame animations of props and effects: named clips of sprite keys, played on
/// the SpriteView of the same object.
///
/// A clip shows its frames in turn at its frames-per-second rate, either in a
/// loop or once (then the last frame holds, or the clip's `next` clip starts).
/// Callbacks can hang on any frame and on the end of a clip; each fires exactly
/// once per pass through the clip, even when a long frame skips over several
/// animation frames. A trigger names the clip it starts, so scene code says
/// what happened ("Open", "Play") rather than which clip to show.
///
/// Typical use, a barrel that breaks when hit:
///   auto& anim = barrel.AddComponent<render::SpriteAnimator>();
///   anim.AddClip(render::SpriteClip::Still("Idle", "prop/barrel"));
///   anim.AddClip(render::SpriteClip::FromArt("Break", "prop/barrel/break"));
///   anim.AddTrigger("Hit", "Break");
///   anim.AddEndEvent("Break", [this] { DropLoot(); });
///   ...
///   anim.Trigger("Hit");

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}

namespace render {

class SpriteView;

/// One animation: sprite keys shown in turn.
struct SpriteClip {
    std::string name;                 ///< what Play and triggers call it
    std::vector<std::string> frames;  ///< sprite keys, first to last
    float framesPerSecond = 12.0f;    ///< frames shown per second of game time
    bool loop = true;                 ///< start over after the last frame; else stop there
    std::string next;                 ///< a clip started when this one (not looping) ends; empty holds

    /// The art library's frame animation with this base key ("prop/coin"), under a
    /// clip name; its frame count, rate and looping come from the art. An unknown
    /// base logs and gives a one-frame clip of the placeholder.
    static SpriteClip FromArt(std::string name, std::string_view base);
    /// A clip of one picture that holds (a closed chest, an idle decoration).
    static SpriteClip Still(std::string name, std::string key);
};

class SpriteAnimator : public engine::Component {
public:
    using Callback = std::function<void()>;

    std::string defaultClip;       ///< started on enable; empty means the first clip added
    float speed = 1.0f;            ///< playback rate multiplier; 0 pauses
    bool useUnscaledTime = false;  ///< keep playing while the game is paused (UI effects)

    /// Adds a clip; a clip with the same name is replaced. The default clip starts
    /// at once when the animator is already enabled and nothing plays yet.
    void AddClip(SpriteClip clip);
    /// Makes Trigger(trigger) start `clip`. A trigger with no mapping starts the
    /// clip of the same name.
    void AddTrigger(std::string trigger, std::string clip);
    /// Calls fn each time the clip shows `frame` (0-based) in a pass.
    void AddFrameEvent(std::string_view clip, int frame, Callback fn);
    /// Calls fn each time the clip ends a pass (every loop of a looping clip).
    void AddEndEvent(std::string_view clip, Callback fn);

    /// Starts the clip from its first frame, even when it is already playing.
    void Play(std::string_view clip);
    /// Starts the trigger's clip, unless that clip is already playing and has not
    /// finished (a second "Open" while the chest opens changes nothing).
    void Trigger(std::string_view trigger);
    /// Stops on the current frame; nothing fires until Play or Trigger.
    void Stop();

    bool HasClip(std::string_view clip) const;
    /// The clip that plays or last played; empty when none.
    std::string_view currentClip() const;
    /// The frame shown, 0-based; -1 when no clip plays.
    int currentFrame() const { return m_shownFrame; }
    /// True once a clip that does not loop has shown its last frame to the end.
    bool isFinished() const { return m_finished; }
    bool isPlaying() const { return m_current >= 0 && !m_finished && !m_stopped; }

    void OnActivate() override;
    void Tick() override;

private:
    struct FrameEvent {
        int frame = 0;
        Callback fn;
    };
    struct Clip {
        SpriteClip clip;
        std::vector<const art::Sprite*> sprites;  // the frames, looked up once
        std::vector<FrameEvent> frameEvents;
        std::vector<Callback> endEvents;
    };

    int IndexOf(std::string_view clip) const;
    int DefaultIndex() const;
    void Start(int index);
    void Advance(double seconds);
    /// Fires a frame's events; false when a callback switched clip or stopped the animator.
    bool FireFrame(int frame);
    bool FireEnd();
    bool Interrupted(std::uint64_t generation) const;
    void Show(int frame);

    std::vector<Clip> m_clips;
    std::vector<std::pair<std::string, std::string>> m_triggers;  // trigger -> clip
    int m_current = -1;                                           // index into m_clips
    double m_time = 0.0;                                          // seconds into the current pass
    int m_firedFrame = -1;  // last frame of this pass whose events fired
    int m_shownFrame = -1;
    bool m_finished = false;
    bool m_stopped = false;
    std::uint64_t m_generation = 0;  // bumped by every Start and Stop
    engine::Ref<SpriteView> m_renderer;
};

}  // namespace render
