/*
 * Plays a character's state, a one-shot clip over it and a hit reaction, each on its own clock.
 * SetState, Play and Hit change what runs; LateTick then advances the clocks, builds one pose,
 * hands it to the Character and fires the callbacks that came due. Strikes still owed by
 * interrupted clips wait in m_pendingStrikes for the next tick in which time moves.
 */
#include "platform/rig/animation_manager.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/rig/character.h"

namespace rig {

// Instance id 10, for example, gives 1.73 s, which wraps to 0.33 s into the 1.4 s breath.
void AnimationManager::OnCreate() {
    // A little of the object's identity goes into the breathing, so a room of
    // goblins does not heave in unison.
    m_idlePhase = std::fmod(static_cast<float>(object().GetInstanceID() % 97) * 0.173f, kIdleCycle);
    character();
}

// Looks again while the reference is empty, so the result may be null and callers check it.
Character* AnimationManager::character() {
    if (!m_character) m_character = GetComponent<Character>();
    return m_character.Get();
}

std::string_view AnimationManager::StateName(int state) {
    switch (state) {
        case Idle:
            return "Idle";
        case Run:
            return "Run";
        case Death:
            return "Death";
        default:
            return {};
    }
}

bool AnimationManager::SetState(int state) {
    if (StateName(state).empty()) {
        engine::Log::Warning("rig: '{}' has no animation state {}", object().name, state);
        return false;
    }
    // Repeating the current state succeeds without restarting its clock or running exit hooks.
    if (state == m_state) return true;
    const int left = m_state;
    m_state = state;
    m_stateTime = 0.0f;
    if (state == Death) {
        // The dead strike no one: whatever was winding up is dropped.
        m_clip = Clip::None;
        m_pendingStrikes = 0;
        m_hitTime = -1.0f;
        m_deathBegun = false;
        m_deathEnded = false;
        if (Character* c = character()) c->SetExpression(Expression::Dead);
    }
    // Copied: a hook may add hooks.
    const std::vector<Hook> hooks = m_exitHooks;
    // The new state is already in place when these hooks run.
    for (const Hook& h : hooks)
        if (h.state == left && h.fn) h.fn();
    return true;
}

bool AnimationManager::AddStateExitHook(std::string_view stateName, std::function<void()> hook) {
    for (int s : {Idle, Run, Death})
        if (StateName(s) == stateName) {
            m_exitHooks.push_back({s, std::move(hook)});
            return true;
        }
    engine::Log::Warning("rig: '{}' has no animation state named \"{}\"", object().name, stateName);
    return false;
}

bool AnimationManager::Play(Clip clip) {
    if (clip == Clip::None || m_state == Death) return false;
    // A Slash1H (strike at 0.17 s) replaced at 0.1 s adds a pending strike; replaced at 0.3 s it
    // adds none, as its blow has already landed.
    if (m_clip != Clip::None && !m_struck) ++m_pendingStrikes;  // the blow it interrupts still lands
    m_clip = clip;
    m_clipTime = 0.0f;
    m_struck = false;
    return true;
}

void AnimationManager::Hit() {
    if (m_state != Death) m_hitTime = 0.0f;
}

void AnimationManager::LateTick() {
    Character* c = character();
    const float dt = engine::Time::step();
    int strikes = 0;
    bool deathBegins = false, deathEnds = false;

    // With no time step the clocks and pending strikes stay as they are, but the pose is still
    // applied below.
    if (dt > 0.0f) {
        strikes = m_pendingStrikes;
        m_pendingStrikes = 0;
        m_stateTime += dt;
        if (m_clip != Clip::None) {
            const ClipInfo& info = InfoOf(m_clip);
            m_clipTime += dt * attackSpeed;
            // Tested before the clip's end, so one long step past both still counts the blow.
            if (!m_struck && m_clipTime >= info.strike) {
                m_struck = true;
                ++strikes;
            }
            if (m_clipTime >= info.length) {
                m_clip = Clip::None;
                m_clipTime = 0.0f;
            }
        }
        if (m_hitTime >= 0.0f) {
            m_hitTime += dt;
            if (m_hitTime >= kHitLength) m_hitTime = -1.0f;
        }
        if (m_state == Death) {
            if (!m_deathBegun) deathBegins = m_deathBegun = true;
            if (!m_deathEnded && m_stateTime >= kDeathLength) deathEnds = m_deathEnded = true;
        }
    }

    if (c) {
        const WeaponType weapon = c->weaponType();
        // Starts from rest each tick because the pose functions add offsets, which would otherwise
        // pile up.
        Pose pose = RestPose(weapon);
        if (m_state == Death) {
            PoseDeath(pose, std::min(m_stateTime, kDeathLength));
        } else {
            if (m_state == Run)
                PoseRun(pose, m_stateTime);
            else
                PoseIdle(pose, m_stateTime + m_idlePhase);
            if (m_clip != Clip::None) PoseClip(pose, m_clip, m_clipTime, weapon);
            // Must follow PoseClip, which rebuilds the back view from the front and would
            // overwrite the flinch there.
            if (m_hitTime >= 0.0f) PoseHit(pose, m_hitTime);
        }
        c->ApplyPose(pose);
    }

    // Events last: they may change this animation or end the object.
    for (int i = 0; i < strikes; ++i)
        if (onStrike) onStrike();
    if (deathBegins && onDeathBegin) onDeathBegin();
    if (deathEnds && onDeathEnd) onDeathEnd();
}

}  // namespace rig
