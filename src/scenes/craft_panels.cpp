#include "scenes/craft_panels.h"

#include "items/gear_upgrade.h"
#include "items/panel_craft.h"
#include "items/panel_disassemble.h"
#include "platform/engine/scene_object.h"

// The crafting panels' look; built by the crafting engineer.

namespace hud {

CraftPanels BuildCraftPanels() {
    CraftPanels panels;
    panels.craft = &engine::SceneObject::Create("CraftPanel").AddComponent<PanelCraft>();
    panels.upgrade = &engine::SceneObject::Create("UpgradePanel").AddComponent<GearUpgrade>();
    return panels;
}

PanelDisassemble& BuildDisassembleQuestion(InventoryShop&) {
    return engine::SceneObject::Create("DisassemblePanel").AddComponent<PanelDisassemble>();
}

}  // namespace hud
