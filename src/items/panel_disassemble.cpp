#include "items/panel_disassemble.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "presentation/sound_manager.h"

namespace {

// The question pops in like the new-item panel: from a speck to full size in 15 frames.
constexpr float kHiddenScale = 0.01f;
constexpr float kGrowStep = 0.0666667f;

}  // namespace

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
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(shown);
    if (engine::SceneObject* back = backdrop.Get()) back->SetActive(shown);
}

void PanelDisassemble::Tick() {
    engine::SceneObject* panel = Panel.Get();
    if (!panel) return;
    const bool open = panel->isActive();
    if (engine::SceneObject* back = backdrop.Get(); back && back->isActive() != open) back->SetActive(open);
    engine::Vector3& scale = panel->transform().localScale;
    if (!open) {
        scale = {kHiddenScale, kHiddenScale, 1.0f};
    } else if (scale.x < 1.0f) {
        scale.x += kGrowStep;
        scale.y += kGrowStep;
    }
}

void PanelDisassemble::OpenPanel(const art::Sprite* icon) {
    if (ui::Image* image = imageIcon.Get()) image->sprite = icon;
    Show(true);
    SoundManager::_PlaySound(Sound::selectMenu);
}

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
