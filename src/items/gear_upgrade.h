#pragma once
/// `GearUpgrade`: the hub's gear upgrade panel. It opens the bag in upgrade
/// mode; the bag row the player picks becomes the item to upgrade, and the
/// panel shows its stats now and after the upgrade, the price in rune
/// upgrades and gold and the chance of success, which falls with the item's
/// level. A success replaces the item by the same item `plusLevel` levels
/// higher; a failure costs the full price and keeps the item.

#include <array>
#include <string>

#include "items/inventory.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class GearUpgrade : public engine::Component {
public:
    /// The price of an upgrade of an item of `rarity` (0 Common … 3 Legendary) at level `V`.
    struct Price {
        int runes = 0;
        int gold = 0;
    };
    static Price PriceFor(int rarity, int V);
    /// Percent chance that upgrading a level-`V` item succeeds.
    static int ChanceFor(int V);

    static inline engine::Ref<GearUpgrade> instance;    ///< the hub's panel; set when created
    static inline bool isOpen = false;                  ///< the panel is shown; updated every frame
    static inline bool isAppoint = false;               ///< an item is chosen
    static inline bool isRefresh = false;               ///< recompute at the next frame
    static inline std::string imageArmor;               ///< the chosen item's icon (art key)
    static inline InventorySaveInfo inventorySaveInfo;  ///< the chosen item's record
    static inline int rarity = 0;                       ///< 0 Common, 1 Rare, 2 Epic, 3 Legendary

    // ---- set in the scene ----
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<ui::Image> iconArmor;
    engine::Ref<ui::Text> textInfo;
    engine::Ref<ui::Text> textPrice;  ///< rune upgrades
    engine::Ref<ui::Text> textPriceGold;
    engine::Ref<ui::Button> btnUpgrade;
    engine::Ref<ui::Image> btnUpgradeImage;  ///< found when the panel is created
    engine::Ref<ui::Text> textTitle;
    int plusLevel = 3;  ///< levels an upgrade adds

    // ---- state ----
    int chanceToUpgrade = 100;
    int price = 0;
    int priceGold = 0;
    std::string rar;                  ///< the rarity line
    std::array<float, 4> plusStat{};  ///< Damage, Defense, Agility, Intellect gained

    void OnCreate() override;
    void OnFirstFrame() override;  ///< hides the panel
    void Tick() override;
    /// Leaving the hub: the bag of the next scene shows its rows again.
    void OnDestroy() override;

    /// The hub's button: "Select Equipment", and the bag in upgrade mode.
    void Open();
    void Upgrade();
    /// Hides the panel; false when it was not open.
    bool Close(bool _PlaySound);
    /// A bag row was chosen: recompute at the next frame.
    static void Refresh() { isRefresh = true; }

    static void ResetClassState() {
        instance = nullptr;
        isOpen = false;
        isAppoint = false;
        isRefresh = false;
        imageArmor.clear();
        inventorySaveInfo = {};
        rarity = 0;
    }

private:
    bool IsShown() const;
    /// `isOpen` (and the bag's pick mode) from the panel.
    void SyncOpen();
    /// The button shown or hidden, white and live or black and dead.
    void SetButton(bool shown, bool interactable);
    bool CanPay() const;
    /// Price, chance, preview and texts of the chosen item.
    void Recompute();
};
