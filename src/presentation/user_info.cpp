/*
 * Copies `GameManager::lvlMax` into the label every tick, if one is set.
 */
#include "presentation/user_info.h"

#include <string>

#include "flow/game_manager.h"
#include "platform/ui/text.h"

void UserInfo::Tick() {
    if (lvlText) lvlText->text = std::to_string(GameManager::lvlMax);
}
