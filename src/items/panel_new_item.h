#pragma once
/// `PanelNewItem`: the panel that announces what the player just got: a
/// crafted or upgraded item, an ad's reward or a purchase (one picture and
/// a text, the "Default" layout), or a shop chest (its items and amounts in
/// the chest's own layout). It pops in: shown, it grows from a speck to full
/// size over about a quarter of a second.
///
/// `PanelItem` holds four layouts found by name: "1Chest", "2Chest",
/// "3Chest" and "Default". In a chest layout icon k (from 1) is the child
/// "Image<k>", and its caption is that icon's child "Text1". Icon 1 (and 2
/// for the legendary chest) shows an item; the others keep their own
/// picture (gold, potion, rune-upgrade stone) and show "X" and the amount.

#include <string>

#include "items/pop_in.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class PanelNewItem : public engine::Component {
public:
    static constexpr float kHiddenScale = pop_in::kHiddenScale;  ///< the panel's scale while hidden
    static constexpr float kGrowStep = pop_in::kGrowStep;        ///< scale added each frame while it pops in
    static constexpr int kLayouts = 4;                           ///< "1Chest", "2Chest", "3Chest", "Default"
    static constexpr int kDefaultLayout = 3;                     ///< the layout of `OpenPanel(text, sprite)`

    static inline engine::Ref<PanelNewItem> instance;  ///< the hub's panel; set when created

    engine::Ref<engine::SceneObject> PanelItem;  ///< the panel, shown while open; it pops in
    engine::Ref<ui::Text> textItem;              ///< the "Default" layout's text
    engine::Ref<ui::Image> imageItem;            ///< the "Default" layout's picture
    /// Shown and hidden with the panel (the dim backdrop), not scaled (optional).
    engine::Ref<engine::SceneObject> backdrop;

    /// Publishes the panel and hides it.
    void OnCreate() override;
    /// The pop-in, and the backdrop following the panel.
    void Tick() override;

    /// Shows one thing got: `text` beside `sprite`, in the "Default" layout.
    void OpenPanel(const std::string& text, const art::Sprite* sprite);
    /// Shows a shop chest: `chestNum` 0 common, 1 epic, 2 legendary (3 the
    /// bare "Default" layout); its items `armor1`/`name1` (and for the
    /// legendary chest `armor2`/`name2`) and the shop's chest amounts.
    void OpenPanel(int chestNum, const art::Sprite* armor1, const art::Sprite* armor2,
                   const std::string& name1, const std::string& name2);
    /// The close button: hides the panel.
    void ClosePanel();
    /// Whether the panel is open.
    bool IsOpen() const;

    /// The layout object's name of a layout number ("1Chest" for 0 … "Default" for 3).
    static std::string LayoutName(int n);

    static void ResetClassState() { instance = nullptr; }

private:
    /// Hides every layout but `shown` (none when out of range).
    void ShowOnlyLayout(int shown);
    /// Icon `k` (from 1) of layout `layout`: its picture (when `sprite` is
    /// given) and its caption. A missing icon is reported in the log.
    void FillIcon(int layout, int k, const art::Sprite* sprite, const std::string& caption, bool setSprite);
    void Show(bool shown);
};
