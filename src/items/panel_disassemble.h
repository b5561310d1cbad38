#pragma once
/// `PanelDisassemble`: the question "take this item apart?" over the item
/// info panel, with the item's icon. Its confirm button runs
/// `InventoryShop::Disassemble`; it pops in like the new-item panel.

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
}

class PanelDisassemble : public engine::Component {
public:
    static inline engine::Ref<engine::SceneObject> Panel;  ///< the question's window
    static inline engine::Ref<PanelDisassemble> instance;  ///< the scene's question; set when created
    engine::Ref<ui::Image> imageIcon;                      ///< the item's icon
    /// Shown and hidden with the question (its dim backdrop), not scaled (optional).
    engine::Ref<engine::SceneObject> backdrop;

    void OnCreate() override;      ///< registers `instance`
    void OnFirstFrame() override;  ///< hides the question
    void Tick() override;          ///< the pop-in

    /// Shows the question with `icon`; sound 12.
    void OpenPanel(const art::Sprite* icon);
    static void _OpenPanel(const art::Sprite* icon);
    /// The cancel button and the close cross.
    void ClosePanel();
    bool IsOpen() const;
    /// Hides the question without a sound (after the confirm).
    void Hide();

    static void ResetClassState() {
        Panel = nullptr;
        instance = nullptr;
    }

private:
    void Show(bool shown);
};
