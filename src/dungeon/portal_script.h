#pragma once
/// `PortalScript`: the exit portal over the goal room. While the hero stands
/// in it, the battle's exit button means "leave the level".
///
/// For now this holds the class-wide flag the scene flow clears when a
/// battle starts; the portal's triggers, its depth and the exit icons it
/// switches on the battle controller come with the level props.

#include "platform/engine/component.h"

class PortalScript : public engine::Component {
public:
    static inline bool isInPortal = false;  ///< the hero stands in the portal; cleared when a battle starts

    static void ResetClassState() { isInPortal = false; }
};
