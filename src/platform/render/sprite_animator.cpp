// Playing frame animations.
//
// Why time is kept per pass and events are walked frame by frame: a frame of
// the game can be long (a stall, the 0.33 s cap) or the clip fast, so a single
// update may step over several animation frames or even several loops. Each
// skipped frame still fires its events, in order, exactly once per pass, and
// the end event fires once per completed pass. A callback may switch the clip,
// stop the animator, disable it or destroy its object; every firing is
// followed by a check, and the old pass is abandoned at once if so.

#include "platform/render/sprite_animator.h"

#include <algorithm>
#include <cmath>

#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"

namespace render {
namespace {

/// Sums of frame times drift by a few ulps; a frame boundary this close counts as reached.
constexpr double kBoundarySlack = 1e-6;
/// At most this many passes are played out in one update; beyond it the clip
/// skips ahead without firing (only a clip of a few milliseconds gets there).
constexpr int kMaxPassesPerUpdate = 64;
/// A rate at or below zero would never advance; clips play at least this fast.
constexpr float kSlowestFramesPerSecond = 0.001f;

}  // namespace

SpriteClip SpriteClip::FromArt(std::string name, std::string_view base) {
    for (const art::keys::AnimationInfo& info : art::keys::Animations()) {
        if (info.base != base) continue;
        SpriteClip clip;
        clip.name = std::move(name);
        clip.framesPerSecond = info.framesPerSecond;
        clip.loop = info.loops;
        for (int i = 0; i < info.frames; ++i) clip.frames.push_back(art::keys::Frame(base, i));
        return clip;
    }
    engine::Log::Warning("render: no frame animation \"{}\" in the art library", base);
    SpriteClip clip;
    clip.name = std::move(name);
    clip.frames.emplace_back(base);  // looked up, missing, drawn as the placeholder
    clip.loop = false;
    return clip;
}

SpriteClip SpriteClip::Still(std::string name, std::string key) {
    SpriteClip clip;
    clip.name = std::move(name);
    clip.frames.push_back(std::move(key));
    clip.loop = false;
    return clip;
}

void SpriteAnimator::AddClip(SpriteClip clip) {
    Clip entry;
    entry.sprites.reserve(clip.frames.size());
    for (const std::string& key : clip.frames) entry.sprites.push_back(SpriteLookup::Find(key));
    entry.clip = std::move(clip);
    int existing = IndexOf(entry.clip.name);
    if (existing >= 0) {
        // Keep the callbacks already hung on the clip; only its frames change.
        entry.frameEvents = std::move(m_clips[existing].frameEvents);
        entry.endEvents = std::move(m_clips[existing].endEvents);
        m_clips[existing] = std::move(entry);
        if (existing == m_current) Start(existing);
        return;
    }
    m_clips.push_back(std::move(entry));
    if (m_current < 0 && isRunning() && DefaultIndex() >= 0) Start(DefaultIndex());
}

void SpriteAnimator::AddTrigger(std::string trigger, std::string clip) {
    for (auto& [name, target] : m_triggers) {
        if (name == trigger) {
            target = std::move(clip);
            return;
        }
    }
    m_triggers.emplace_back(std::move(trigger), std::move(clip));
}

void SpriteAnimator::AddFrameEvent(std::string_view clip, int frame, Callback fn) {
    int index = IndexOf(clip);
    if (index < 0) {
        engine::Log::Warning("render: '{}' has no clip \"{}\" for a frame event", object().name, clip);
        return;
    }
    if (frame < 0 || frame >= static_cast<int>(m_clips[index].sprites.size())) {
        engine::Log::Warning("render: clip \"{}\" of '{}' has no frame {} for an event", clip, object().name,
                             frame);
        return;
    }
    m_clips[index].frameEvents.push_back({frame, std::move(fn)});
}

void SpriteAnimator::AddEndEvent(std::string_view clip, Callback fn) {
    int index = IndexOf(clip);
    if (index < 0) {
        engine::Log::Warning("render: '{}' has no clip \"{}\" for an end event", object().name, clip);
        return;
    }
    m_clips[index].endEvents.push_back(std::move(fn));
}

void SpriteAnimator::Play(std::string_view clip) {
    int index = IndexOf(clip);
    if (index < 0) {
        engine::Log::Warning("render: '{}' has no clip \"{}\" to play", object().name, clip);
        return;
    }
    Start(index);
}

void SpriteAnimator::Trigger(std::string_view trigger) {
    std::string_view target = trigger;
    for (const auto& [name, clip] : m_triggers) {
        if (name == trigger) {
            target = clip;
            break;
        }
    }
    int index = IndexOf(target);
    if (index < 0) {
        engine::Log::Warning("render: '{}' has no clip for the trigger \"{}\"", object().name, trigger);
        return;
    }
    if (index == m_current && isPlaying()) return;
    Start(index);
}

void SpriteAnimator::Stop() {
    m_stopped = true;
    ++m_generation;
}

bool SpriteAnimator::HasClip(std::string_view clip) const {
    return IndexOf(clip) >= 0;
}

std::string_view SpriteAnimator::currentClip() const {
    return m_current >= 0 ? std::string_view(m_clips[m_current].clip.name) : std::string_view();
}

void SpriteAnimator::OnActivate() {
    // Like a freshly placed prop: coming back on starts the default clip again.
    m_current = -1;
    if (DefaultIndex() >= 0) Start(DefaultIndex());
}

void SpriteAnimator::Tick() {
    if (m_current < 0 || m_finished || m_stopped) return;
    float dt = useUnscaledTime ? engine::Time::realStep() : engine::Time::step();
    Advance(static_cast<double>(dt) * std::max(speed, 0.0f));
}

int SpriteAnimator::IndexOf(std::string_view clip) const {
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].clip.name == clip) return static_cast<int>(i);
    }
    return -1;
}

int SpriteAnimator::DefaultIndex() const {
    if (m_clips.empty()) return -1;
    if (defaultClip.empty()) return 0;
    return IndexOf(defaultClip);
}

void SpriteAnimator::Start(int index) {
    m_current = index;
    m_time = 0.0;
    m_firedFrame = -1;  // frame 0's events fire on the next update
    m_finished = false;
    m_stopped = false;
    ++m_generation;
    if (!m_clips[index].sprites.empty()) Show(0);
}

bool SpriteAnimator::Interrupted(std::uint64_t generation) const {
    return generation != m_generation || !isRunning();
}

bool SpriteAnimator::FireFrame(int frame) {
    const std::uint64_t generation = m_generation;
    const int clip = m_current;
    for (std::size_t i = 0; i < m_clips[clip].frameEvents.size(); ++i) {
        if (m_clips[clip].frameEvents[i].frame != frame) continue;
        Callback fn = m_clips[clip].frameEvents[i].fn;  // a copy: the callback may add events
        if (fn) fn();
        if (Interrupted(generation)) return false;
    }
    return true;
}

bool SpriteAnimator::FireEnd() {
    const std::uint64_t generation = m_generation;
    const int clip = m_current;
    for (std::size_t i = 0; i < m_clips[clip].endEvents.size(); ++i) {
        Callback fn = m_clips[clip].endEvents[i];
        if (fn) fn();
        if (Interrupted(generation)) return false;
    }
    return true;
}

void SpriteAnimator::Advance(double seconds) {
    const int count = static_cast<int>(m_clips[m_current].sprites.size());
    if (count == 0) return;
    // Copies: a callback may add clips, which moves them in memory.
    const bool loop = m_clips[m_current].clip.loop;
    const double fps = std::max(m_clips[m_current].clip.framesPerSecond, kSlowestFramesPerSecond);
    const double length = count / fps;

    if (m_firedFrame < 0) {
        m_firedFrame = 0;
        if (!FireFrame(0)) return;
    }
    m_time += seconds;
    for (int passes = 0;; ++passes) {
        int frame = std::min(static_cast<int>(std::floor(m_time * fps + kBoundarySlack)), count - 1);
        while (m_firedFrame < frame) {
            ++m_firedFrame;
            if (!FireFrame(m_firedFrame)) return;
        }
        if (m_time + kBoundarySlack < length) {
            Show(frame);
            return;
        }
        // The pass is over.
        Show(count - 1);
        if (!FireEnd()) return;
        if (!loop) {
            m_finished = true;
            const SpriteClip& clip = m_clips[m_current].clip;
            if (!clip.next.empty()) {
                int next = IndexOf(clip.next);
                if (next >= 0) {
                    Start(next);
                } else {
                    engine::Log::Warning("render: '{}' has no clip \"{}\" to follow \"{}\"", object().name,
                                         clip.next, clip.name);
                }
            }
            return;
        }
        m_time -= length;
        if (passes >= kMaxPassesPerUpdate) m_time = std::fmod(m_time, length);
        m_firedFrame = 0;
        if (!FireFrame(0)) return;
    }
}

void SpriteAnimator::Show(int frame) {
    m_shownFrame = frame;
    if (!m_renderer) m_renderer = object().GetComponent<SpriteView>();
    if (SpriteView* renderer = m_renderer.Get()) renderer->sprite = m_clips[m_current].sprites[frame];
}

}  // namespace render
