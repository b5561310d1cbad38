#pragma once
/// `InventoryIcon`: one row of the bag's list (or of the equipment panel):
/// the item's icon, its count on a badge coloured new or seen, and the
/// stack it stands for. A tap, or the pointer entering it, selects it.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class InventoryIcon : public engine::Component {
public:
    engine::Ref<ui::Image> _iconImage;                  ///< the icon
    engine::Ref<ui::Text> _iconCountText;               ///< the count label
    engine::Ref<engine::SceneObject> _iconCountObject;  ///< the count badge
    std::string item;                                   ///< the stack's long name
    int counter = 0;
    bool isInside = false;
    bool isInventory = false;                          ///< the row belongs to the bag
    engine::Ref<ui::Image> iconCountImage;             ///< the badge's image
    engine::Color newColor{0.86f, 0.2f, 0.2f, 1.0f};   ///< badge of a new stack
    engine::Color oldColor{0.25f, 0.22f, 0.3f, 1.0f};  ///< badge of a seen stack
    // The bag's list rows also show (each may be unset):
    engine::Ref<ui::Image> _iconBackground;  ///< the icon's rarity background
    engine::Ref<ui::Text> _nameText;         ///< the display name, coloured by rarity
    engine::Ref<ui::Text> _levelText;        ///< "Lvl N" (empty for the potion)

    /// The row's tap: selects it (`Inventory::Focus` for bag rows).
    void Select();
};
