#pragma once
/// The bare body parts of a character, drawn by code: shadow, legs, torso,
/// arms, head, hair and face, for each view and body kind.
///
/// Every function returns a finished part (outlined, except the face, which
/// sits inside the head's outline) in its own anchor frame; see rig_geometry.h
/// for the anchors and the pixel budget.

#include "platform/rig/body_look.h"
#include "platform/rig/facing.h"
#include "platform/rig/part_canvas.h"

namespace rig::body {

/// The soft ground shadow under the feet (anchor: the ground point).
PartCanvas Shadow();
/// A leg hanging from its hip (anchor: top-centre of the leg).
PartCanvas Leg(const BodyLook& look, View view, bool far);
/// The torso standing on the hips (anchor: bottom-centre).
PartCanvas Torso(const BodyLook& look, View view);
/// An arm hanging from its shoulder (anchor: middle of the shoulder's top row).
PartCanvas Arm(const BodyLook& look, View view, bool far);
/// Just the hand of an arm, drawn over a held weapon's grip (same anchor as the arm).
PartCanvas Fist(const BodyLook& look, View view, bool far);
/// The head resting on the chin line (anchor: bottom-centre).
PartCanvas Head(const BodyLook& look, View view);
/// The hair over the head (same anchor); blank for bald kinds and styles.
PartCanvas Hair(const BodyLook& look, View view);
/// Eyes, brows and mouth for an expression (same anchor); blank from the back.
PartCanvas Face(const BodyLook& look, View view, Expression expression);

}  // namespace rig::body
