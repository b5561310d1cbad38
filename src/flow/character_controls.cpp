#include "flow/character_controls.h"

#include "platform/ui/image.h"

#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"

void CharacterControls::OnCreate() {
    engine::Program::frameRateLimit = kTargetFrameRate;
    instance = this;
}

void CharacterControls::GetPanelLose(bool needOpen) {
    engine::SceneObject* panel = PanelLose.Get();
    if (!needOpen) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    const int limit = GameManager::arena ? GameManager::kRespawnsArena : GameManager::kRespawnsNormal;
    const int left = limit - GameManager::respawnCount;
    if (textRespawnLeft) textRespawnLeft->text = kRespawnsLeft + std::to_string(left);
    if (btnRespawn) btnRespawn->interactable = left > 0;
    SoundManager::_PlaySound(Sound::losebattle);
}

void CharacterControls::OnFirstFrame() {}
void CharacterControls::Tick() {}
void CharacterControls::SetDirection() {}
void CharacterControls::Move() {}
void CharacterControls::Final() {}
void CharacterControls::OpenExitPanel() {}
void CharacterControls::OpenPanelWin() {}
void CharacterControls::NextStageArena() {}
void CharacterControls::PanelItemsReceived() {}
void CharacterControls::HelmetMode0() {}
void CharacterControls::HelmetMode1() {}
void CharacterControls::HelmetMode2() {}
void CharacterControls::HelmetMode3() {}
void CharacterControls::HelmetMode4() {}
