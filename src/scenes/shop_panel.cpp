#include "scenes/shop_panel.h"

#include "economy/shop.h"
#include "platform/engine/scene_object.h"

// The shop's look; built by the shop engineer.

namespace hud {

Shop& BuildShopPanel() {
    return engine::SceneObject::Create("Shop").AddComponent<Shop>();
}

}  // namespace hud
