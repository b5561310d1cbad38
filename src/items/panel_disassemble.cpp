/*
 * Drives a small window around one icon: opening sets the picture, then shows window and backdrop
 * together, and the per-frame pop-in call grows the window from its speck scale.
 */
#include "items/panel_disassemble.h"

#include "items/pop_in.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "presentation/sound_manager.h"

void PanelDisassemble::OnCreate() {
    instance = this;
}

void PanelDisassemble::OnFirstFrame() {
    Show(false);
}

bool PanelDisassemble::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void PanelDisassemble::Show(bool shown) {
    pop_in::Show(Panel.Get(), backdrop.Get(), shown);
}

// The question pops in like the new-item panel.
void PanelDisassemble::Tick() {
    pop_in::Tick(Panel.Get(), backdrop.Get());
}

void PanelDisassemble::OpenPanel(const art::Sprite* icon) {
    if (ui::Image* image = imageIcon.Get()) image->sprite = icon;
    Show(true);
    SoundManager::_PlaySound(Sound::selectMenu);
}

// Entry point for callers that hold no reference to the panel; when none is registered in
// `instance` it does nothing, not even the sound.
void PanelDisassemble::_OpenPanel(const art::Sprite* icon) {
    if (PanelDisassemble* panel = instance.Get()) panel->OpenPanel(icon);
}

void PanelDisassemble::ClosePanel() {
    Show(false);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void PanelDisassemble::Hide() {
    Show(false);
}
