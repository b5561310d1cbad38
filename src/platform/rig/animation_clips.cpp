#include "platform/rig/animation_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace rig {
namespace {

constexpr float kTwoPi = 6.28318531f;

// A diagonal sword is drawn leaning this far from the hand's up axis (see
// weapon_art.cpp), so a weapon angle means something else for it.
constexpr float kSwordTilt = 45.0f;

using Keys = std::initializer_list<std::pair<float, float>>;

float Smooth(float u) {
    return u * u * (3.0f - 2.0f * u);
}

// The value of keyframes at time t: eased between neighbours, held past the ends.
float Key(float t, Keys keys) {
    const auto* prev = keys.begin();
    if (t <= prev->first) return prev->second;
    for (const auto* k = keys.begin() + 1; k != keys.end(); ++k) {
        if (t <= k->first) {
            const float span = k->first - prev->first;
            const float u = span > 0.0f ? (t - prev->first) / span : 1.0f;
            return prev->second + (k->second - prev->second) * Smooth(u);
        }
        prev = k;
    }
    return prev->second;
}

float Pixel(float v) {
    return std::round(v);
}

ViewPose& Front(Pose& p) {
    return p[View::Front];
}
ViewPose& Side(Pose& p) {
    return p[View::Side];
}

// The back view moves like the front one seen in a mirror.
void MirrorBackFromFront(Pose& p) {
    ViewPose b = p[View::Front];
    auto flip = [](Px& q) { q.x = -q.x; };
    flip(b.root);
    flip(b.upper);
    flip(b.head);
    flip(b.legNear);
    flip(b.legFar);
    flip(b.armNear.offset);
    flip(b.armFar.offset);
    b.rootAngle = -b.rootAngle;
    b.armNear.angle = -b.armNear.angle;
    b.armFar.angle = -b.armFar.angle;
    b.weaponAngle = -b.weaponAngle;
    b.shieldAngle = -b.shieldAngle;
    p[View::Back] = b;
}

// How far the weapon turns from rest so that its blade points `world` degrees
// from straight up, for an arm at `arm` degrees.
float Aim(float world, float arm, WeaponType w) {
    return world - arm - (w == WeaponType::Melee1H ? kSwordTilt : 0.0f);
}

const std::array<ClipInfo, 7> kClips = {{
    {"None", 0.0f, 0.0f},
    {"Slash1H", 0.42f, 0.17f},
    {"Slash2H", 0.55f, 0.26f},
    {"HeavySlash", 0.6f, 0.3f},
    {"FastStab", 0.3f, 0.1f},
    {"ShotBow", 0.5f, 0.3f},
    {"Cast", 0.55f, 0.3f},
}};

// ---- the attacks, per view ------------------------------------------------------

struct Swing {
    float windupAt, strikeAt, holdTo, end;
    float windupArm, strikeArm, endArm;  // degrees, unwrapped (the arm sweeps over the top)
    float windupBlade, strikeBlade;      // where the blade points, degrees from up
};

void PoseSwing(ViewPose& v, const Swing& s, float t, WeaponType w, bool bothArms, float restWeapon) {
    const float arm = Key(t, {{0.0f, 0.0f},
                              {s.windupAt, s.windupArm},
                              {s.strikeAt, s.strikeArm},
                              {s.holdTo, s.strikeArm + (s.strikeArm > 0 ? 6.0f : -6.0f)},
                              {s.end, s.endArm}});
    const float wind = Aim(s.windupBlade, s.windupArm, w);
    const float hit = Aim(s.strikeBlade, s.strikeArm, w);
    v.armNear.angle = arm;
    v.weaponAngle = Key(
        t, {{0.0f, restWeapon}, {s.windupAt, wind}, {s.strikeAt, hit}, {s.holdTo, hit}, {s.end, restWeapon}});
    if (bothArms) v.armFar.angle = arm;
}

void SlashPoses(Pose& p, float t, WeaponType w, bool twoHanded, bool heavy) {
    const Pose rest = RestPose(w);
    const bool both = twoHanded || w == WeaponType::Melee2H;
    // Profile: from over the shoulder, over the top, down in front.
    Swing side = heavy       ? Swing{0.2f, 0.3f, 0.44f, 0.6f, 175.0f, 290.0f, 360.0f, 225.0f, 474.0f}
                 : twoHanded ? Swing{0.14f, 0.26f, 0.36f, 0.55f, 160.0f, 290.0f, 360.0f, 225.0f, 474.0f}
                             : Swing{0.09f, 0.17f, 0.26f, 0.42f, 150.0f, 285.0f, 360.0f, 225.0f, 474.0f};
    // Front: from high at the weapon side, across the body and down.
    Swing front = heavy       ? Swing{0.2f, 0.3f, 0.44f, 0.6f, -175.0f, -330.0f, -360.0f, 10.0f, -150.0f}
                  : twoHanded ? Swing{0.14f, 0.26f, 0.36f, 0.55f, -160.0f, -320.0f, -360.0f, 20.0f, -135.0f}
                              : Swing{0.09f, 0.17f, 0.26f, 0.42f, -150.0f, -320.0f, -360.0f, 30.0f, -135.0f};
    PoseSwing(Side(p), side, t, w, both, rest[View::Side].weaponAngle);
    PoseSwing(Front(p), front, t, w, both, rest[View::Front].weaponAngle);
    const Swing& s = side;
    // Step into the blow.
    const float lunge = Pixel(Key(t, {{0.0f, 0.0f}, {s.strikeAt, -1.0f}, {s.holdTo, -1.0f}, {s.end, 0.0f}}));
    Side(p).upper.x += lunge;
    Front(p).upper.y += lunge;
    if (heavy) {
        const float hop = Pixel(Key(t, {{0.0f, 0.0f}, {0.12f, 2.0f}, {0.22f, 3.0f}, {0.3f, 0.0f}}));
        Side(p).root.y += hop;
        Front(p).root.y += hop;
    }
    if (!both) {
        // The free arm swings the other way for balance.
        const float balance =
            Key(t, {{0.0f, 0.0f}, {s.windupAt, -25.0f}, {s.strikeAt, 35.0f}, {s.end, 0.0f}});
        Side(p).armFar.angle += balance;
        Front(p).armFar.angle += -balance * 0.5f;
    }
    Side(p).armNear.offset = rest[View::Side].armNear.offset;
    p.trail = Key(t, {{s.windupAt + (s.strikeAt - s.windupAt) * 0.5f, 0.0f},
                      {s.strikeAt, 1.0f},
                      {s.holdTo + 0.02f, 0.0f}});
}

void StabPoses(Pose& p, float t, WeaponType w) {
    const Pose rest = RestPose(w);
    ViewPose& s = Side(p);
    s.armNear.angle = Key(t, {{0.0f, 0.0f}, {0.05f, 30.0f}, {0.1f, -90.0f}, {0.17f, -90.0f}, {0.3f, 0.0f}});
    s.weaponAngle = Key(t, {{0.0f, rest[View::Side].weaponAngle},
                            {0.05f, Aim(90.0f, 30.0f, w)},
                            {0.1f, Aim(90.0f, -90.0f, w)},
                            {0.17f, Aim(90.0f, -90.0f, w)},
                            {0.3f, rest[View::Side].weaponAngle}});
    s.armNear.offset.x =
        Pixel(Key(t, {{0.0f, -2.0f}, {0.05f, 0.0f}, {0.1f, -4.0f}, {0.17f, -4.0f}, {0.3f, -2.0f}}));
    s.upper.x += Pixel(Key(t, {{0.0f, 0.0f}, {0.1f, -1.0f}, {0.2f, -1.0f}, {0.3f, 0.0f}}));
    ViewPose& f = Front(p);
    f.armNear.angle = Key(t, {{0.0f, 0.0f}, {0.05f, -25.0f}, {0.1f, 20.0f}, {0.17f, 20.0f}, {0.3f, 0.0f}});
    f.weaponAngle = Key(t, {{0.0f, rest[View::Front].weaponAngle},
                            {0.05f, Aim(150.0f, -25.0f, w)},
                            {0.1f, Aim(180.0f, 20.0f, w)},
                            {0.17f, Aim(180.0f, 20.0f, w)},
                            {0.3f, rest[View::Front].weaponAngle}});
    f.armNear.offset.y =
        Pixel(Key(t, {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.1f, -2.0f}, {0.17f, -2.0f}, {0.3f, 0.0f}}));
    f.root.y += Pixel(Key(t, {{0.0f, 0.0f}, {0.1f, -1.0f}, {0.2f, -1.0f}, {0.3f, 0.0f}}));
}

void BowPoses(Pose& p, float t, WeaponType w) {
    const Pose rest = RestPose(w);
    const float raise = Key(t, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.3f, 1.0f}, {0.36f, 0.94f}, {0.5f, 0.0f}});
    ViewPose& s = Side(p);
    s.armNear.angle = -90.0f * raise;
    s.weaponAngle = rest[View::Side].weaponAngle + (90.0f - rest[View::Side].weaponAngle) * raise;
    s.armFar.angle = Key(t, {{0.0f, 0.0f}, {0.12f, -95.0f}, {0.3f, -70.0f}, {0.36f, -60.0f}, {0.5f, 0.0f}});
    ViewPose& f = Front(p);
    f.armNear.angle = 30.0f * raise;
    f.armNear.offset.y = Pixel(2.0f * raise);
    f.weaponAngle = rest[View::Front].weaponAngle + (-30.0f - rest[View::Front].weaponAngle) * raise;
    f.armFar.angle = -40.0f * raise;
    p.bow = (t >= 0.08f && t < 0.3f) ? BowDraw::Nocked : BowDraw::Rest;
}

void CastPoses(Pose& p, float t, WeaponType w) {
    const Pose rest = RestPose(w);
    const float up = Key(t, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.3f, 0.85f}, {0.4f, 0.85f}, {0.55f, 0.0f}});
    ViewPose& s = Side(p);
    s.armNear.angle = -130.0f * up;
    s.armFar.angle = -120.0f * up;
    s.weaponAngle = rest[View::Side].weaponAngle + (130.0f * up);
    ViewPose& f = Front(p);
    f.armNear.angle = -150.0f * up;
    f.armFar.angle = 150.0f * up;
    f.weaponAngle = rest[View::Front].weaponAngle + 150.0f * up;
    const float lift = Pixel(Key(t, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.38f, 1.0f}, {0.5f, 0.0f}}));
    s.upper.y += lift;
    f.upper.y += lift;
    p.glow = Key(t, {{0.12f, 0.0f}, {0.25f, 1.0f}, {0.38f, 1.0f}, {0.52f, 0.0f}});
}

}  // namespace

const ClipInfo& InfoOf(Clip clip) {
    return kClips[static_cast<std::size_t>(clip)];
}

Pose RestPose(WeaponType weapon) {
    Pose p;
    ViewPose& f = Front(p);
    ViewPose& s = Side(p);
    // In profile the weapon hand is a little forward, so what it holds clears the face.
    s.armNear.offset = {-2.0f, 0.0f};
    switch (weapon) {
        case WeaponType::Melee1H:
            break;  // the diagonal sword already leans clear
        case WeaponType::Melee2H:
            // A staff or a great blade leans forward, clear in front of the face.
            f.weaponAngle = 15.0f;
            s.armNear.angle = -15.0f;
            s.weaponAngle = 50.0f;
            break;
        case WeaponType::Bow:
            f.weaponAngle = 15.0f;
            s.weaponAngle = -35.0f;
            s.armNear.offset = {-1.0f, 0.0f};
            break;
    }
    MirrorBackFromFront(p);
    return p;
}

void PoseIdle(Pose& p, float t) {
    // A slow breath: the upper body sinks one pixel for half of each cycle.
    const float phase = std::fmod(t, kIdleCycle) / kIdleCycle;
    const float dip = phase < 0.5f ? 0.0f : -1.0f;
    for (ViewPose& v : p.views) v.upper.y += dip;
}

void PoseRun(Pose& p, float t) {
    const float phase = std::fmod(t, kRunCycle) / kRunCycle;
    const float s = std::sin(kTwoPi * phase);
    const float bob = std::cos(2.0f * kTwoPi * phase) > 0.0f ? 1.0f : 0.0f;  // up as the legs pass
    ViewPose& side = Side(p);
    side.legNear.x += Pixel(-2.5f * s);
    side.legFar.x += Pixel(2.5f * s);
    side.legNear.y += s > 0.3f ? 1.0f : 0.0f;
    side.legFar.y += s < -0.3f ? 1.0f : 0.0f;
    side.armNear.angle += 22.0f * s;
    side.armFar.angle -= 22.0f * s;
    side.upper.y += bob;
    side.upper.x -= 1.0f;  // leaning into the run
    ViewPose& front = Front(p);
    front.legNear.y += s > 0.2f ? 1.0f : 0.0f;
    front.legFar.y += s < -0.2f ? 1.0f : 0.0f;
    front.armNear.offset.y += Pixel(s);
    front.armFar.offset.y += Pixel(-s);
    front.upper.y += bob;
    // From behind, legs and arms alternate the same way (the offsets are vertical).
    ViewPose& back = p[View::Back];
    back.legNear = front.legNear;
    back.legFar = front.legFar;
    back.armNear.offset = front.armNear.offset;
    back.armFar.offset = front.armFar.offset;
    back.upper = front.upper;
}

void PoseClip(Pose& p, Clip clip, float t, WeaponType weapon) {
    switch (clip) {
        case Clip::None:
            return;
        case Clip::Slash1H:
            SlashPoses(p, t, weapon, false, false);
            break;
        case Clip::Slash2H:
            SlashPoses(p, t, weapon, true, false);
            break;
        case Clip::HeavySlash:
            SlashPoses(p, t, weapon, weapon == WeaponType::Melee2H, true);
            break;
        case Clip::FastStab:
            StabPoses(p, t, weapon);
            break;
        case Clip::ShotBow:
            BowPoses(p, t, weapon);
            break;
        case Clip::Cast:
            CastPoses(p, t, weapon);
            break;
    }
    MirrorBackFromFront(p);
}

void PoseHit(Pose& p, float t) {
    const float k = 1.0f - std::clamp(t / kHitLength, 0.0f, 1.0f);
    p.flash = engine::Color(1.0f, 1.0f - 0.55f * k, 1.0f - 0.55f * k, 1.0f);
    const float flinch = k > 0.4f ? 1.0f : 0.0f;
    Side(p).upper.x += flinch;  // knocked back, away from the facing
    Front(p).upper.y += flinch;
    p[View::Back].upper.y -= flinch;
}

void PoseDeath(Pose& p, float t) {
    // Struck back a pixel, then over: backwards in profile, sideways from the
    // front and back; a small bounce, a moment lying still, then the fade.
    const float fall = Key(t, {{0.12f, 0.0f}, {0.42f, 90.0f}, {0.5f, 82.0f}, {0.58f, 90.0f}});
    const float recoil = t < 0.12f ? 1.0f : 0.0f;
    for (ViewPose& v : p.views) {
        v.rootAngle = fall;
        v.armNear.angle = Key(t, {{0.1f, v.armNear.angle}, {0.42f, 35.0f}});
        v.armFar.angle = Key(t, {{0.1f, v.armFar.angle}, {0.42f, 45.0f}});
        v.upper.y = 0.0f;
        v.legNear = {};
        v.legFar = {};
    }
    Side(p).rootAngle = -fall;
    Side(p).armNear.angle = -Side(p).armNear.angle;
    Side(p).armFar.angle = -Side(p).armFar.angle;
    Side(p).upper.x += recoil;
    Front(p).upper.y += recoil;
    MirrorBackFromFront(p);
    p.alpha = Key(t, {{0.6f, 1.0f}, {kDeathLength, 0.0f}});
    p.bow = BowDraw::Rest;
    p.glow = 0.0f;
    p.trail = 0.0f;
}

}  // namespace rig
