#include "scenes/quests_panel.h"

#include "economy/quests.h"
#include "platform/engine/scene_object.h"

// The quest panel's look; built by the quests engineer.

namespace hud {

Quests& BuildQuestsPanel() {
    return engine::SceneObject::Create("Quests").AddComponent<Quests>();
}

}  // namespace hud
