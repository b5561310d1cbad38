#include "items/panel_modifiers.h"

#include "flow/game_manager.h"
#include "persistence/currency.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"

static_assert(PanelModifiers::kRunes == Currency::kRuneKinds, "one rune button per rune kind");
static_assert(PanelModifiers::kRunes == GameManager::kRuneKinds, "one run flag per rune kind");

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.Get()) t->text = text;
}

/// Takes the rune put on off the run and gives it back to the stock.
void GiveBack(int rune) {
    GameManager::isActiveRune[static_cast<std::size_t>(rune)] = false;
    Currency::PlusRune(rune, 1, false);
}

}  // namespace

void PanelModifiers::OnCreate() {
    instance = this;
    Show(Panel, false);
}

bool PanelModifiers::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void PanelModifiers::OpenPanel() {
    for (int i = 0; i < static_cast<int>(textModifier.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int stock = Currency::Rune[at];
        const bool putOn = i == idAppoint;
        Write(textModifier[at], kRuneNames[at]);
        Write(countModifier[at], std::to_string(stock));
        Write(textButton[at], putOn ? kTakeAway : kUse);
        // Out of stock a rune can still be taken off the run, never put on.
        if (ui::Button* button = btnModifier[at].Get()) button->interactable = stock >= 1 || putOn;
    }
    SoundManager::_PlaySound(Sound::selectMenu);
    Show(Panel, true);
}

void PanelModifiers::SelectRune(int m) {
    if (m < 0 || m >= kRunes) {
        engine::Log::Warning("rune panel: there is no rune {}", m);
        return;
    }
    const auto at = static_cast<std::size_t>(m);
    if (m == idAppoint) {
        GiveBack(m);
        idAppoint = kNone;
    } else {
        // The button is switched off then; a call from elsewhere gets the
        // same answer, so no rune is put on that the stock does not hold.
        if (Currency::Rune[at] < 1) {
            engine::Log::Warning("rune panel: no {} in stock to put on", kRuneNames[at]);
            return;
        }
        if (idAppoint >= 0 && idAppoint < kRunes) GiveBack(idAppoint);
        idAppoint = m;
        GameManager::isActiveRune[at] = true;
        Currency::MinusRune(m, 1, false);
    }
    Show(Panel, false);
}

void PanelModifiers::ClosePanel() {
    Show(Panel, false);
    SoundManager::_PlaySound(Sound::selectMenu);
}
