/*
 * Runs the hub's arena panel: the first frame works out the starting stage from the record,
 * opening displays both, and Fight turns the stage into a level and hands over to
 * GameManager::StartBattle. The run is passed on through statics of other classes, so Fight must
 * set them before that call.
 */
#include "flow/panel_arena.h"

#include <algorithm>

#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/time_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"

void PanelArena::OnFirstFrame() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    // A record of 10 starts at stage 7; a record of 2 would give -1 and is raised to 1.
    startLvl = std::max(1, GameManager::recordLvlArena - kStagesBelowRecord);
}

bool PanelArena::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void PanelArena::OpenPanel() {
    if (GameManager::lvlMax < UIScript::kArenaOpensAtLevel) {
        UIScript::ShowAllert(kLocked);
        return;
    }
    if (ui::Text* text = txtLvl.Get()) {
        text->text = "Record passing: Level " + std::to_string(GameManager::recordLvlArena) +
                     "\nStarting from Level " + std::to_string(startLvl);
    }
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void PanelArena::ClosePanel() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void PanelArena::Fight() {
    AttackButtons::timerCD = {};
    TimeManager::timeInBattle = 0.0f;
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    // Stage 7 plays level 3 * 7 + 1 = 22.
    GameManager::lvlGeneral = kLevelsPerStage * startLvl + 1;
    GameManager::curLvlArena = startLvl;
    Character4D::afterResp = false;
    // StartBattle clears the final level and the pending loot only for normal battles, so an arena
    // run has to do it here.
    ProbabilityArmor::lvlFinal = 0;
    ItemList::ClearPending();
    GameGPS::Set(keys::curHealthArena, 0.0f);
    // The run spends the rune put on it: the stock it was taken from reaches
    // the record now, as at the start of any other run, so closing the game
    // mid-run cannot hand the rune back.
    for (int n = 0; n < GameManager::kRuneKinds; ++n) Currency::PlusRune(n, 0, true);
    // Comes last: it saves the store, including the health value set above, and starts the scene
    // change.
    GameManager::StartBattle(true);
}
