/*
 * Sets a decoration's depth from its tags and, unless it hangs on a wall, gives it a random
 * picture from its list.
 */
#include "dungeon/env_script.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/render/sprite_view.h"

void EnvScript::OnFirstFrame() {
    const engine::Vector3 at = transform().position();
    if (object().HasTag("Wall") || object().HasTag("Corridor")) {
        transform().SetPosition({at.x, at.y, kWallDepth});
        return;
    }
    transform().SetPosition({at.x, at.y, kFloorDepth});
    if (sprites.empty()) {
        engine::Log::Warning("EnvScript on '{}': no looks to pick from; it keeps its picture", object().name);
        return;
    }
    // The upper bound is excluded, so the size itself is never drawn; the empty list was turned
    // away above.
    numSprite = engine::Random::Range(0, static_cast<int>(sprites.size()));
    if (auto* view = GetComponent<render::SpriteView>())
        view->sprite = sprites[static_cast<std::size_t>(numSprite)];
}
