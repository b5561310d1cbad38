#pragma once
/// `rig::AnimationManager`: plays a Character's animation states and attacks
/// and tells the game when their moments come.
///
/// States (the values the game sets): Idle 0, Run 3, Death 9. Setting the
/// state it is already in changes nothing, so the game may set it every frame.
/// Attacks play once over the current state (legs keep running) and call
/// `onStrike` exactly once per play, at the strike frame: when the blow lands
/// or the arrow leaves the string. Death calls `onDeathBegin` on its first
/// frame and `onDeathEnd` on its last, in that order, once per death.
///
/// Events are called from LateTick, never from inside a call into this
/// class, so game code may start attacks, change states or destroy the
/// character from an event. Time is the scaled frame time: a paused game
/// freezes every animation and its events.
///
/// When an attack starts before the previous one reached its strike frame,
/// the earlier strike is still delivered (at the next LateTick), so a quick
/// attacker never loses a blow; dying cancels any strike not yet delivered.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/rig/animation_clips.h"

namespace rig {

class Character;

class AnimationManager : public engine::Component {
public:
    static constexpr int Idle = 0;   ///< standing, breathing
    static constexpr int Run = 3;    ///< running
    static constexpr int Death = 9;  ///< falling and fading

    std::function<void()> onStrike;      ///< the strike frame of every attack
    std::function<void()> onDeathBegin;  ///< first frame of the death (the game's PreDeath)
    std::function<void()> onDeathEnd;    ///< last frame of the death (the game's Death)
    float attackSpeed = 1.0f;            ///< plays attacks faster (>1) or slower

    void OnCreate() override;
    void LateTick() override;

    /// Switches the state; an unknown value logs a line and changes nothing (false).
    bool SetState(int state);
    int state() const { return m_state; }
    /// "Idle", "Run", "Death"; empty for any other value.
    static std::string_view StateName(int state);
    /// Calls `hook` every time the state of that name is left (e.g. to set the
    /// face back after a death). False for an unknown name.
    bool AddStateExitHook(std::string_view stateName, std::function<void()> hook);

    void Slash1H() { Play(Clip::Slash1H); }
    void Slash2H() { Play(Clip::Slash2H); }
    void HeavySlash() { Play(Clip::HeavySlash); }
    void FastStab() { Play(Clip::FastStab); }
    void ShotBow() { Play(Clip::ShotBow); }
    void Cast() { Play(Clip::Cast); }
    /// Starts an attack from its beginning; refused (false) while dead.
    bool Play(Clip clip);
    /// The hit reaction: a red flash and a flinch (no event). Ignored while dead.
    void Hit();

    /// The attack playing, or None.
    Clip playing() const { return m_clip; }
    /// Seconds into the attack playing.
    float clipTime() const { return m_clipTime; }
    /// Seconds in the current state.
    float stateTime() const { return m_stateTime; }

    /// The character it animates (the one on its object), or nullptr.
    Character* character();

private:
    struct Hook {
        int state;
        std::function<void()> fn;
    };

    int m_state = Idle;
    float m_stateTime = 0.0f;
    float m_idlePhase = 0.0f;  // so a crowd does not breathe in step
    Clip m_clip = Clip::None;
    float m_clipTime = 0.0f;
    bool m_struck = false;
    int m_pendingStrikes = 0;
    float m_hitTime = -1.0f;
    bool m_deathBegun = false;
    bool m_deathEnded = false;
    std::vector<Hook> m_exitHooks;
    engine::Ref<Character> m_character;
};

}  // namespace rig
