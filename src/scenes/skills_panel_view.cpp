#include "scenes/skills_panel_view.h"

#include "combat/skills_panel.h"
#include "platform/engine/scene_object.h"

// The skill panel's look; built by the skills engineer.

namespace hud {

SkillsPanel& BuildSkillsPanel() {
    return engine::SceneObject::Create("SkillsPanel").AddComponent<SkillsPanel>();
}

}  // namespace hud
