/*
 * Resolves the enemy chooser on creation, then creates one non-boss template for the current level
 * under this object; without a chooser or a template name nothing is created.
 */
#include "dungeon/goblin_spawn.h"

#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "flow/game_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"

void GoblinSpawn::OnCreate() {
    if (!_goblinChoose) {
        // A chooser set beforehand skips both lookups; the scene search runs only when the starter
        // yields none.
        if (DungeonizerStarter::instance) _goblinChoose = DungeonizerStarter::instance->GoblinChooser();
        if (!_goblinChoose) _goblinChoose = engine::SceneObject::FindComponent<GoblinChoose>();
    }
    if (!_goblinChoose) {
        engine::Log::Warning("GoblinSpawn: no GoblinChoose in the scene; the group stays empty");
        return;
    }
    const std::string enemy = _goblinChoose->ChooseCurGoblinByMapNumber(GameManager::lvlGeneral, false);
    if (!enemy.empty()) engine::CreateFrom(enemy, transform().position(), &transform());
}
