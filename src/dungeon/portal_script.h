#pragma once
/// `PortalScript`: the exit portal over the goal room. While the hero stands
/// in it, the battle's exit button means "leave the level", and its icon
/// says so.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class Collider;
}

class PortalScript : public engine::Component {
public:
    static constexpr float kDepth = -5.0f;  ///< in front of the floor and the props
    static inline bool isInPortal = false;  ///< the hero stands in the portal; cleared when a battle starts
    /// The level's open portal, once it has appeared (the maps mark it).
    static inline engine::Ref<PortalScript> current;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void ResetClassState() {
        isInPortal = false;
        current = nullptr;
    }

private:
    void SetInPortal(bool inside);
};
