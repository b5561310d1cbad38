#pragma once
/// The character's animations, written as code: the pose at any time of each
/// state and attack, for every view.
///
/// Why procedural: a four-view character would otherwise need a hand-made
/// clip per view and weapon; here a handful of keyframed angles and whole-pixel
/// offsets per view animate every body kind and any equipment alike. Limbs
/// move by whole pixels and only arms and weapons turn, so the pixel art stays
/// crisp in the poses held longest.

#include <string_view>

#include "platform/rig/pose.h"
#include "platform/rig/weapon_type.h"

namespace rig {

/// The one-shot animations played over the current state.
enum class Clip {
    None,
    Slash1H,     ///< an overhead one-handed slash
    Slash2H,     ///< the same with a two-handed weapon, slower and wider
    HeavySlash,  ///< a leaping overhead blow
    FastStab,    ///< a quick thrust
    ShotBow,     ///< draw, aim and loose an arrow
    Cast,        ///< raise the hands and release a spell
};

struct ClipInfo {
    std::string_view name;  ///< "Slash1H", …
    float length;           ///< seconds
    float strike;           ///< seconds from the start to the strike frame (the hit, the loosed arrow)
};
const ClipInfo& InfoOf(Clip clip);

/// The hit reaction: a red flash and a flinch, seconds.
inline constexpr float kHitLength = 0.22f;
/// The death animation, seconds: the fall, then the fade; its last event ends it.
inline constexpr float kDeathLength = 1.0f;
/// One stride of the run, seconds.
inline constexpr float kRunCycle = 0.45f;
/// One breath of the idle stance, seconds.
inline constexpr float kIdleCycle = 1.4f;

/// Standing still with the weapon at rest.
Pose RestPose(WeaponType weapon);
/// The idle stance at time t (seconds into the state).
void PoseIdle(Pose& pose, float t);
/// The run at time t.
void PoseRun(Pose& pose, float t);
/// An attack at time t (0..its length) over the current pose: arms, weapon, lean.
void PoseClip(Pose& pose, Clip clip, float t, WeaponType weapon);
/// The hit reaction at time t (0..kHitLength).
void PoseHit(Pose& pose, float t);
/// The fall and fade at time t (0..kDeathLength).
void PoseDeath(Pose& pose, float t);

}  // namespace rig
