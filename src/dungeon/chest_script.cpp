#include "dungeon/chest_script.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

void ChestScript::Tick() {
    engine::Transform& t = transform();
    if (finalChest) {
        const engine::Vector3 landing{finalChestCoord.x, finalChestCoord.y, kLandingDepth};
        const engine::Vector3 at = t.position();
        const engine::Vector3 to = landing - at;
        const float left = to.magnitude();
        const float step = kFallSpeed * engine::Time::step();
        // Arrives exactly once it is nearer than one step.
        t.SetPosition(left <= step ? landing : at + to * (step / left));
    }
    isGrounded = t.position().y == finalChestCoord.y;
}
