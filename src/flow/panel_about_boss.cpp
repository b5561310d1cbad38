/*
 * Shows the boss panel from idBoss and valueBoss, which PanelSelectDiff writes whenever it shows a
 * level. This code only reads them, so the text follows the level last shown there.
 */
#include "flow/panel_about_boss.h"

#include "flow/boss_type_data.h"
#include "flow/panel_select_diff.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void PanelAboutBoss::OnCreate() {
    instance = this;
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
}

// Id 2 with value 30 reads "Poison Damage Resistance by 30 %", with only the number coloured. An
// unknown id leaves OpenPanel's text at its "Ability: " prefix.
std::string PanelAboutBoss::AbilityText(int id, int value) {
    const char* kind = nullptr;
    switch (id) {
        case 0:
            kind = "Magic";
            break;
        case 1:
            kind = "Physical";
            break;
        case 2:
            kind = "Poison";
            break;
        default:
            return "";
    }
    return std::string(kind) + " Damage Resistance by <color=#FF4E4E>" + std::to_string(value) + "</color> %";
}

void PanelAboutBoss::OpenPanel() {
    if (ui::Text* text = textInfo.Get())
        text->text = "Ability: " + AbilityText(PanelSelectDiff::idBoss, PanelSelectDiff::valueBoss);
    if (ui::Image* icon = kindIcon.Get()) {
        const int kind = PanelSelectDiff::idBoss;
        // An id outside the range hides the icon, so no key is built from it; a later valid id
        // switches it on again.
        const bool known = kind >= 0 && kind < BossTypeData::kKinds;
        icon->object().SetActive(known);
        if (known) icon->SetSprite(art::keys::ResistIcon(kind));
    }
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
}

void PanelAboutBoss::ClosePanel() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
}

bool PanelAboutBoss::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}
