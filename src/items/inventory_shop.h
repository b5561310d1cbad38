#pragma once
/// `InventoryShop`: the equipment panel beside the bag. It moves items
/// between the bag and the hero's four slots (helmet, armour, shield,
/// weapon), dresses the hero's layered character (in the hub and in battle),
/// shows the worn items in the slot icons, keeps the equipment stat sums of
/// the skill manager equal to what is worn, and stores what is worn. At the
/// very first start it hands out the starting kit. A bow and a shield
/// exclude each other. It also drives the item info panel.
///
/// Files: inventory_shop.cpp (set-up, the kit, StartEquip, Equip, EquipOff,
/// the item grant), item_info.cpp (the item info panel).

#include <array>
#include <string>
#include <string_view>

#include "items/inventory.h"
#include "items/item_names.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
class Character4D;
class DungeonizerStarter;
class EquipIcon;
class InventoryIcon;

class InventoryShop : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<DungeonizerStarter> dungeonizerStarter;  ///< populates the level in a battle (may be unset)
    engine::Ref<engine::SceneObject> parentDrop;         ///< the item info panel
    engine::Ref<Inventory> inventory;                    ///< the bag
    /// The item shown in the info panel; what Equip and Unequip act on.
    InventorySaveInfo inventorySaveInfo;
    engine::Ref<Character4D> Character;  ///< the hero (found by the tag "Player" when unset)
    engine::Ref<ui::Image> helmetIcon, armorIcon, shieldIcon,
        weaponIcon;                                        ///< slot icons, each with an EquipIcon
    engine::Ref<ui::Button> buttonEquip, buttonEquipOff;   ///< the info panel's Equip and Unequip
    engine::Ref<engine::SceneObject> PanelAskDisassemble;  ///< the disassembly question (crafting)

    // ---- the item info panel (set in the scene) ----
    engine::Ref<engine::SceneObject> shopping;  ///< an extra panel, kept hidden
    engine::Ref<ui::Button> sortButton, exitButton, cancelButton, applyButton;
    engine::Ref<ui::Slider> sliderDrop;  ///< quantity selector, kept disabled
    engine::Ref<ui::Text> textDrop;
    engine::Ref<ui::Text> textTitle;            ///< the item's display name
    engine::Ref<ui::Image> avatarDrop;          ///< the big icon
    engine::Ref<ui::Text> priceDrop;            ///< the info text (rarity, level, four stats)
    std::string avatarDropDef;                  ///< the big icon's default art key
    engine::Ref<ui::Text> CountText;            ///< the bag count
    std::array<std::string, 4> avatarBGSprite;  ///< rarity backgrounds: Common, Rare, Epic, Legendary
    engine::Ref<ui::Image> avatarBGImage;
    engine::Ref<ui::Button> disassembleButton, disassembleButtonLeg;
    engine::Ref<ui::Text> textParts, textPartsLeg, textEssence;
    int sparePartsNum = 0;          ///< spare parts disassembling the shown item gives
    std::string itemToDisassemble;  ///< long name of the shown bag item
    std::string rarityItem;         ///< rarity word of the shown bag item

    // ---- class-wide ----
    static inline engine::Ref<InventoryShop> _internal;  ///< the scene's panel
    static inline bool isFirstEnter = true;              ///< the starting kit is still to be given
    static inline std::string spriteItem;                ///< icon (art key) of the last added or shown item
    static inline bool isInit = false;                   ///< a panel was created
    /// Gear upgrade is open: a bag row picks its item instead of showing it.
    /// Nothing opens it until the upgrade panel exists.
    static inline bool isUpgradeOpen = false;
    /// Display name of the last item granted (the craft and chest results name it).
    static inline std::string nameItem;

    void OnCreate() override;
    void OnFirstFrame() override;  ///< the kit at the very first start, else StartEquip
    void Tick() override;          ///< finds the hero; hides the info panel with the bag

    /// Rebuilds the slots, the hero's look and the stat sums from the save store.
    void StartEquip();
    /// The starting kit: 20 potions, gems topped up to 250, templates 0 to 3 worn.
    void FirstEquip();
    /// Puts on the item shown in the info panel (one taken from its stack).
    void Equip();
    /// Takes off the worn item shown in the info panel, back into the bag.
    void EquipOff();

    /// The item grant: one item of template `shortName` at `lvl` into the bag,
    /// when the store has its entry; else the log says it does not exist.
    /// Only the name and level are used. True when granted.
    static bool AddItemToMainInventory(std::string_view shortName, int lvl, std::string_view type = {},
                                       std::string_view subtype = {});

    // ---- the item info panel (item_info.cpp) ----
    /// Called by the bag when it starts.
    void Setup(Inventory& bag);
    /// Selects a row (the bag's Focus ends here).
    static void Focus(InventoryIcon* curIcon);
    /// Shows a bag stack, or picks it for gear upgrade while that is open.
    void ItemInfo(InventoryIcon* curIcon);
    /// A slot icon's tap: "Helmet", "Armor", "Shield" or "Weapon".
    void Click(const std::string& type);
    void Hide();
    void ShopCancel();
    /// Lays out the bag.
    void Sort();
    /// The Disassemble buttons: the question with the shown item's icon.
    void OpenPanelDisassemble();
    /// The question's confirm: the shown item is taken apart for its spare parts.
    void Disassemble();

    /// The equipment panel's slot icon of a slot word, or nullptr.
    EquipIcon* SlotIcon(std::string_view type) const;

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();

private:
    // slots: 0 helmet, 1 armour, 2 shield, 3 weapon (the art's slot order)
    ui::Image* SlotImage(int slot) const;
    /// The empty look: the slot's silhouette faded, its EquipIcon cleared.
    void ResetSlot(int slot);
    /// A worn item's icon, opaque, and its name and level in the EquipIcon.
    void ShowSlot(int slot, std::string_view iconKey, const std::string& longName, int lvl);
    /// The hero (looked up by its tag while unset or on its way out), or nullptr.
    Character4D* FindHero();
    /// Dresses a hero from the stored slots; the sums are not touched.
    void DressHero(Character4D& hero);
    void DressSlot(Character4D& hero, int slot);
    /// The worn item of a slot back into the bag, its stats out of the sums.
    void ReturnWorn(int slot);
    /// A worn bow before a shield goes on, or a worn shield before a bow:
    /// back into the bag, out of the sums, off the hero, its slot emptied.
    void TakeOffForOther(int slot);
    /// The shown item's stats at its level.
    item_names::ItemStats ShownStats() const;

    // the item info panel (item_info.cpp)
    void ShowBagPotion(const InventoryIcon& row);
    void ShowBagItem(const InventoryIcon& row);
    /// Gear upgrade is open: the row becomes the item it upgrades.
    void PickForUpgrade(const InventoryIcon& row);
    void ShowWorn();
    /// Fills `inventorySaveInfo` from the store for a worn item; false when it has no entry.
    bool FillFromStore(const std::string& longName, int lvl);
    /// The rarity line, and the background and spare parts of the template's rarity.
    std::string RarityLine(bool setDisassemble);
    void ShowInfoPanel(const art::Sprite* icon, const std::string& title, const std::string& text,
                       const std::string& countKey);
    void SetEquipButtons(bool equip, bool unequip);
    void HideDisassembleOutsideBattle();
};
