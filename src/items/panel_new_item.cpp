/*
 * Announces gained items by switching on one of four child layouts and filling in its pictures and
 * captions. Both ways to open pick the layout and write the content before showing the panel,
 * which the per-frame pop-in call then grows to full size. Missing scene references are skipped,
 * and absent chest icons or captions are logged, so an incomplete layout still opens.
 */
#include "items/panel_new_item.h"

#include <array>

#include "economy/shop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"

namespace {

// Indexed by layout number, so the order must match the chest constants below and
// `kDefaultLayout`.
constexpr std::array<const char*, PanelNewItem::kLayouts> kLayoutNames{"1Chest", "2Chest", "3Chest",
                                                                       "Default"};
constexpr int kCommonChest = 0;
constexpr int kEpicChest = 1;
constexpr int kLegendaryChest = 2;

std::string Amount(int n) {
    return "X" + std::to_string(n);
}

}  // namespace

// A number outside 0 to 3 gives an empty name instead of reading past the array.
std::string PanelNewItem::LayoutName(int n) {
    return n >= 0 && n < kLayouts ? kLayoutNames[static_cast<std::size_t>(n)] : std::string();
}

void PanelNewItem::OnCreate() {
    instance = this;
    Show(false);
}

bool PanelNewItem::IsOpen() const {
    const engine::SceneObject* panel = PanelItem.Get();
    return panel && panel->isActive();
}

void PanelNewItem::Show(bool shown) {
    pop_in::Show(PanelItem.Get(), backdrop.Get(), shown);
}

void PanelNewItem::Tick() {
    pop_in::Tick(PanelItem.Get(), backdrop.Get());
}

// Compares each layout's number with `shown`, so the previous layout goes off in the same pass; a
// layout absent from the scene is skipped.
void PanelNewItem::ShowOnlyLayout(int shown) {
    engine::SceneObject* panel = PanelItem.Get();
    if (!panel) return;
    for (int n = 0; n < kLayouts; ++n) {
        if (engine::Transform* layout = panel->transform().Find(LayoutName(n)))
            layout->object().SetActive(n == shown);
    }
}

// Finds the icon by path: layout 2 with `k` 4 gives "3Chest/Image4". `setSprite`, not a null
// `sprite`, decides whether the picture changes: amounts pass false and keep the icon's own
// picture, while true with null assigns null.
void PanelNewItem::FillIcon(int layout, int k, const art::Sprite* sprite, const std::string& caption,
                            bool setSprite) {
    engine::SceneObject* panel = PanelItem.Get();
    if (!panel) return;
    const std::string path = LayoutName(layout) + "/Image" + std::to_string(k);
    engine::Transform* icon = panel->transform().Find(path);
    if (!icon) {
        engine::Log::Warning("new-item panel: the layout has no icon {}", path);
        return;
    }
    if (setSprite) {
        if (auto* image = icon->object().GetComponent<ui::Image>()) image->sprite = sprite;
    }
    engine::Transform* label = icon->Find("Text1");
    if (auto* text = label ? label->object().GetComponent<ui::Text>() : nullptr) {
        text->text = caption;
    } else {
        engine::Log::Warning("new-item panel: the icon {} has no caption", path);
    }
}

void PanelNewItem::OpenPanel(const std::string& text, const art::Sprite* sprite) {
    if (ui::Text* label = textItem.Get()) label->text = text;
    if (ui::Image* image = imageItem.Get()) image->sprite = sprite;
    ShowOnlyLayout(kDefaultLayout);
    Show(true);
}

void PanelNewItem::OpenPanel(int chestNum, const art::Sprite* armor1, const art::Sprite* armor2,
                             const std::string& name1, const std::string& name2) {
    ShowOnlyLayout(chestNum);
    // The amounts are read from the shop at this moment, so they must be set before the call.
    const std::string gold = Amount(Shop::goldChest);
    const std::string potions = Amount(Shop::hpChest);
    const std::string runes = Amount(Shop::runeChest);
    switch (chestNum) {
        case kCommonChest:
            FillIcon(chestNum, 1, armor1, name1, true);
            FillIcon(chestNum, 2, nullptr, gold, false);
            FillIcon(chestNum, 3, nullptr, potions, false);
            break;
        case kEpicChest:
            FillIcon(chestNum, 1, armor1, name1, true);
            FillIcon(chestNum, 2, nullptr, gold, false);
            FillIcon(chestNum, 3, nullptr, potions, false);
            FillIcon(chestNum, 4, nullptr, runes, false);
            break;
        // The second item takes icon 2, so gold, potions and runes each sit one place later than
        // in the epic chest.
        case kLegendaryChest:
            FillIcon(chestNum, 1, armor1, name1, true);
            FillIcon(chestNum, 2, armor2, name2, true);
            FillIcon(chestNum, 3, nullptr, gold, false);
            FillIcon(chestNum, 4, nullptr, potions, false);
            FillIcon(chestNum, 5, nullptr, runes, false);
            break;
        case kDefaultLayout:
            break;  // the bare layout: nothing to fill
        // No layout has this number, so the panel still opens but with its layouts hidden.
        default:
            engine::Log::Warning("new-item panel: there is no chest {}", chestNum);
            break;
    }
    Show(true);
}

void PanelNewItem::ClosePanel() {
    Show(false);
    SoundManager::_PlaySound(Sound::openInv);
}
