#pragma once
/// One moment of a character's animation, as plain numbers the animation
/// controller computes and the character applies to its layers.
///
/// Offsets are character pixels (whole pixels keep the art crisp), angles
/// degrees counter-clockwise; an arm at 0 hangs straight down, a weapon at 0
/// points along the hand's up axis. Values are given for the front, back and
/// left-facing side views; the right-facing view mirrors the side one.

#include <array>

#include "platform/engine/math.h"
#include "platform/rig/facing.h"
#include "platform/rig/part_canvas.h"

namespace rig {

struct LimbPose {
    Px offset;           ///< pixels from the limb's rest place
    float angle = 0.0f;  ///< degrees about the shoulder
};

struct ViewPose {
    Px root;                   ///< the whole body, pixels (hops, the fall)
    float rootAngle = 0.0f;    ///< degrees about the feet (the fall)
    Px upper;                  ///< torso, head and arms, pixels (bob, lean)
    Px head;                   ///< the head on top of that, pixels
    Px legNear;                ///< pixels
    Px legFar;                 ///< pixels
    LimbPose armNear;          ///< the weapon arm
    LimbPose armFar;           ///< the shield arm
    float weaponAngle = 0.0f;  ///< degrees, relative to the hand
    float shieldAngle = 0.0f;  ///< degrees, relative to the hand
};

/// How far a bow is drawn.
enum class BowDraw { Rest, Drawn, Nocked };

struct Pose {
    std::array<ViewPose, kViews> views{};          ///< indexed by View
    float alpha = 1.0f;                            ///< the whole character (the death fade)
    engine::Color flash = engine::Color::white();  ///< multiplies every layer (the hit flash)
    BowDraw bow = BowDraw::Rest;
    float glow = 0.0f;   ///< 0..1: the light at a caster's hand
    float trail = 0.0f;  ///< 0..1: the arc of a swing (side views)

    ViewPose& operator[](View v) { return views[static_cast<std::size_t>(v)]; }
    const ViewPose& operator[](View v) const { return views[static_cast<std::size_t>(v)]; }
};

}  // namespace rig
