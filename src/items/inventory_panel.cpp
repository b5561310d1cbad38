// The bag's panel: the list rows laid out from the stacks, showing and
// hiding the panel, and its keys (I toggles it, Esc closes it).
//
// Why the rows are not hidden and shown again on every layout: a bag of a
// few hundred stacks is laid out each time it opens and each time a stack
// changes. A row keeps its state between layouts, so only rows whose stack
// changed get new texts (and with them a new text layout when drawn), and
// only rows past the last stack change their shown state.
#include <array>
#include <string>

#include "flow/tutorial.h"
#include "items/gear_upgrade.h"
#include "items/inventory.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"
#include "items/item_names.h"
#include "items/panel_disassemble.h"
#include "persistence/currency.h"
#include "persistence/scene_names.h"
#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/rig/item_catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "presentation/vt.h"

namespace {

constexpr std::string_view kNoFirstRow =
    "Не создан первый элемент в rectview предметов, нужно добавить хотя бы один предмет, например, аптечку!";

/// The colour tag of each rarity's name, by background index 0..3.
constexpr std::array<std::string_view, art::keys::kRarities> kRarityTags = {
    "<color=green>", "<color=#4796FF>", "<color=#F848FF>", "<color=#FFA00D>"};

/// The background index of a template's rarity (0 Common … 3 Legendary), or
/// -1 for the potion, a grade no roll gives, or a name the catalogue lacks.
int RarityIndex(const std::string& shortName) {
    const rig::ItemTemplate* t = rig::ItemCatalogue::Shared().Find(shortName);
    if (!t) return -1;
    return rig::RarityRank(t->Rarity);
}

/// Sets a label's text only when it differs, so its layout is kept.
void SetText(ui::Text* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

bool InScene(std::string_view name) {
    return engine::Scenes::CurrentScene().name == name;
}

/// Whether the tour's panel or its input blocker is up: the tour owns the screen.
bool TutorialOwnsInput() {
    Tutorial* tour = Tutorial::instance.Get();
    if (!tour) return false;
    return (tour->Panel && tour->Panel->isActiveInTree()) ||
           (tour->NonTouch && tour->NonTouch->isActiveInTree());
}

}  // namespace

// ---- the rows ---------------------------------------------------------------------

engine::SceneObject* Inventory::RowAt(int index, engine::SceneObject* templateRow) {
    engine::Transform& grid = gridNew->transform();
    if (index < grid.childCount()) return &grid.GetChild(index)->object();
    if (rowTemplate.empty()) return nullptr;
    engine::SceneObject* copy = engine::CreateFrom(rowTemplate, {}, &grid);
    if (copy && templateRow) {
        // A copy starts as the first row does (its badge colours are scene data).
        auto* from = templateRow->GetComponent<InventoryIcon>();
        auto* to = copy->GetComponent<InventoryIcon>();
        if (from && to) {
            to->newColor = from->newColor;
            to->oldColor = from->oldColor;
        }
    }
    return copy;
}

void Inventory::Sort() {
    if (contentNew) contentNew->SetActive(true);
    if (!gridNew || gridNew->transform().childCount() == 0) {
        engine::Log::Warning("{}", kNoFirstRow);
        return;
    }
    engine::SceneObject* templateRow = &gridNew->transform().GetChild(0)->object();

    int shown = 0;
    for (const InventorySaveInfo& stack : pIcon) {
        engine::SceneObject* row = RowAt(shown, templateRow);
        if (!row) break;  // no template to copy: the stacks past the rows stay out of the list
        ++shown;
        row->transform().localPosition = {};
        row->transform().localScale = {1.0f, 1.0f, 1.0f};
        if (row->name != stack.item) row->name = stack.item;

        auto* icon = row->GetComponent<InventoryIcon>();
        if (icon) {
            if (icon->_iconCountObject) icon->_iconCountObject->SetActive(true);
            icon->item = stack.item;
            if (ui::Image* image = icon->_iconImage.Get()) {
                // A stack whose store entry is gone has no picture: its background stays empty.
                const std::string& key = stack.icon.empty() && stack.name == item_names::kPotion
                                             ? std::string(art::keys::kPotion)
                                             : stack.icon;
                image->object().SetActive(!key.empty());
                if (!key.empty()) image->SetSprite(key);
            }
            icon->isInside = true;
            icon->isInventory = true;
            icon->counter = stack.counter;
            SetText(icon->_iconCountText.Get(), std::to_string(stack.counter));
            if (icon->iconCountImage)
                icon->iconCountImage->color = stack.isNew ? icon->newColor : icon->oldColor;

            const int rarity = RarityIndex(stack.name);
            if (ui::Image* back = icon->_iconBackground.Get())
                back->SetSprite(rarity >= 0 ? art::keys::ItemBackground(rarity) : art::keys::Panel("slot"));
            // A stack whose store entry is gone still shows what it is called.
            const std::string& title = stack.namepublic.empty() ? stack.name : stack.namepublic;
            SetText(icon->_nameText.Get(),
                    rarity >= 0 ? std::string(kRarityTags[rarity]) + title + "</color>" : title);
            SetText(icon->_levelText.Get(),
                    stack.lvl > 0 ? "Lvl " + std::to_string(stack.lvl) : std::string());
        }
        row->SetActive(true);
    }
    engine::Transform& grid = gridNew->transform();
    for (int i = shown; i < grid.childCount(); ++i) grid.GetChild(i)->object().SetActive(false);
}

// ---- showing and hiding ---------------------------------------------------------------

void Inventory::Show(bool isUpgrade) {
    _Active = true;
    Sort();
    if (inventory) inventory->SetActive(true);
    if (ui::ScrollView* scroll = scrollRect.Get()) {
        if (scroll->horizontal) scroll->SetHorizontalNormalizedPosition(0.0f);
        if (scroll->vertical) scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (PersEquip && !isUpgrade) PersEquip->SetActive(true);
    if (overlapBG) overlapBG->SetActive(InScene(SceneNames::Hub));
    UIScript::isNotifInventory = false;

    if (isUpgrade) {
        m_openForUpgrade = true;
        if (inventory) ui::RectTransform::Of(*inventory).anchoredPosition = invCoord;
        if (currencyObj) currencyObj->SetActive(true);
        ShowBalances();
        return;
    }
    m_openForUpgrade = false;
    if (inventory) ui::RectTransform::Of(*inventory).anchoredPosition = startPos;
    if (currencyObj && !InScene(SceneNames::SampleScene)) currencyObj->SetActive(false);
    SoundManager::_PlaySound(Sound::openInv);
    _PlaySoundOnClose = true;
}

void Inventory::Hide(bool _PlaySound) {
    _Active = false;
    if (inventory) inventory->SetActive(false);
    if (PersEquip) PersEquip->SetActive(false);
    if (overlapBG) overlapBG->SetActive(false);
    // Gear upgrade picks its item from the bag; closing the bag closes it.
    GearUpgrade* upgrade = GearUpgrade::instance.Get();
    const bool upgradeWasOpen = upgrade && upgrade->Close(false);
    const bool wasUpgrade = upgradeWasOpen || m_openForUpgrade;
    m_openForUpgrade = false;
    bool play = false;
    if (wasUpgrade) {
        Sort();
        play = _PlaySound;
    } else {
        play = _PlaySound && _PlaySoundOnClose;
    }
    if (play) {
        SoundManager::_PlaySound(Sound::openInv);
        _PlaySoundOnClose = false;
    }
}

void Inventory::Toggle() {
    if (_Active) {
        Hide(true);
    } else {
        Show(false);
    }
}

// ---- the keys -----------------------------------------------------------------------------

bool Inventory::KeyPressedForBag() const {
    return input::Actions::Pressed(toggle) && !TutorialOwnsInput();
}

void Inventory::LateTick() {
    // Esc closes the top panel: the item info over the bag first (its own close
    // may have answered already this frame; closing it twice is harmless).
    const bool infoOpen = m_infoWasOpen;
    engine::SceneObject* info = shop ? shop->parentDrop.Get() : nullptr;
    PanelDisassemble* question = PanelDisassemble::instance.Get();
    if (_Active && input::Actions::Pressed(input::Action::Back)) {
        if (question && question->IsOpen()) {
            question->ClosePanel();  // the question over the item info goes first
        } else if (infoOpen) {
            if (shop) shop->Hide();
        } else {
            Hide(true);
        }
    } else if (KeyPressedForBag()) {
        Toggle();
    }
    m_infoWasOpen = info && info->isActiveInTree();
    // In upgrade mode the strip follows the balances as the upgrades spend them.
    if (_Active && m_openForUpgrade) ShowBalances();
}

void Inventory::ShowBalances() {
    SetText(textGold.Get(), VT::StringTransformation(Currency::gold));
    SetText(textRuneUpgrade.Get(), VT::StringTransformation(Currency::runeUpgrade));
}
