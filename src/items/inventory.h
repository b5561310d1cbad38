#pragma once
/// `Inventory`: the hero's bag, an ordered list of item stacks shown as a
/// scrolling list panel in the hub and in battle, stored as the "Inventory"
/// entry of the save store (inventory_record.h).
///
/// The stack list is class-wide: rewards, the equipment panel, gear upgrade
/// and the potion button reach it through the class-wide operations even in
/// a scene without a bag panel. Each scene's bag component rebuilds it from
/// the save entry when the scene starts, so the list always matches the last
/// refreshed entry when a scene begins.
///
/// Files: inventory.cpp (stacks, load, save refresh, money),
/// inventory_panel.cpp (the list rows, show and hide, the toggle key),
/// inventory_record.cpp (the JSON record), inventory_icon.h (a list row).

#include <string>
#include <string_view>
#include <vector>

#include "items/inventory_record.h"
#include "items/store_data.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/input/actions.h"

namespace engine {
class SceneObject;
}
namespace ui {
class ScrollView;
class Text;
class Image;
}  // namespace ui
class InventoryIcon;
class InventoryShop;

/// One stack of the bag; also the record of the item the info panel shows.
struct InventorySaveInfo {
    std::string name;  ///< short name (template `Id`), or the whole name without a suffix
    std::string item;  ///< long name: the stack key ("HealthPotion" for the potion)
    int counter = 0;   ///< items in the stack
    bool isInside = false;
    bool isInventory = false;  ///< a stack of the bag
    int lvl = 0;               ///< level (0 for the potion)
    float agility = 0.0f;      ///< stats of one item at this level
    float def = 0.0f;
    float intellect = 0.0f;
    float damage = 0.0f;
    std::string searchName;   ///< store key
    std::string namepublic;   ///< display name (from the store)
    std::string description;  ///< description (from the store)
    std::string type;         ///< "Helmet", "Armor", "Shield", "Weapon" (from the store)
    std::string subtype;      ///< weapon subtype (from the store)
    std::string rarity;       ///< not set by the bag
    bool filled = false;      ///< the record is complete
    bool isNew = false;       ///< not looked at since it came or grew
    std::string icon;         ///< art key of the icon (from the store)
};

class Inventory : public engine::Component {
public:
    // ---- set in the scene ----
    int money = 10000;         ///< starting value of the money counter
    int moneyLimit = 9999999;  ///< the counter's ceiling
    std::string templatePath;  ///< where the inventory template objects come from (the store catalogue)
    input::Action toggle = input::Action::Bag;    ///< opens and closes the bag (I, or the pad's LT)
    engine::Ref<engine::SceneObject> inventory;   ///< the panel object
    engine::Ref<InventoryShop> shop;              ///< the equipment panel
    engine::Ref<ui::Text> textMoney;              ///< money label (may be unset)
    engine::Ref<engine::SceneObject> contentNew;  ///< the list view
    engine::Ref<engine::SceneObject> gridNew;     ///< container of the list rows (first row: the template)
    /// The template (engine template path) the first row was made from: rows
    /// the list needs beyond those under `gridNew` are new copies of it.
    std::string rowTemplate;
    bool restoreOldSaveGames = true;         ///< recompute loaded stats from the store
    engine::Ref<ui::ScrollView> scrollRect;  ///< the list's scroller
    bool _PlaySoundOnClose = false;
    InventoryDataState dataState;                                  ///< the record last loaded or saved
    std::vector<std::shared_ptr<const InventoryComponent>> items;  ///< every inventory template object
    engine::Ref<engine::SceneObject> PersEquip;    ///< the equipment panel shown beside the bag
    engine::Ref<engine::SceneObject> overlapBG;    ///< backdrop shown in the hub
    engine::Vector2 invCoord;                      ///< panel position while gear upgrade is open
    engine::Vector2 startPos;                      ///< panel position at scene start
    engine::Ref<engine::SceneObject> currencyObj;  ///< the currency strip
    engine::Ref<ui::Text> textGold;
    engine::Ref<ui::Text> textRuneUpgrade;

    // ---- class-wide ----
    static inline std::vector<InventorySaveInfo> pIcon;  ///< the stack list, in list order
    static inline engine::Ref<Inventory> _internal;      ///< the scene's bag component
    static inline bool _Active = false;                  ///< the panel is open
    static inline int Money = 0;                         ///< the money counter
    static inline int MoneyLimit = 9999999;

    void OnCreate() override;  ///< start: overrides, template objects, load, panel hidden
    void LateTick() override;  ///< the toggle key

    /// Adds `count` items of template `shortName` at level `lvl` (0: the
    /// potion); ignored for a count ≤ 0 or an empty name.
    static void AddItem(std::string_view shortName, int lvl, int count);
    /// Takes `count` items from the first stack named `longName` (a stack of
    /// one goes whatever the count); ignored for a count ≤ 0 or an empty name.
    static void UseItem(std::string_view longName, int count);
    /// The count of the first stack named `item`; 0 when none.
    static int CountItem(std::string_view item);
    /// The first stack named `item`, or nullptr.
    static InventorySaveInfo* FindStack(std::string_view item);

    /// Refreshes the "Inventory" entry of the save store from the stack list.
    /// Writes nothing before a bag has loaded the list in this process, so a
    /// save made without a bag never wipes the stored one.
    static void SaveInternal();
    /// Selects a row: hands it to the equipment panel's item info.
    static void Focus(InventoryIcon* curIcon);
    /// Adds to the money counter within 0 and the limit.
    static void AdjustMoney(int value);

    void Show(bool isUpgrade);
    void Hide(bool _PlaySound);
    /// The bag's button and key: opens the closed bag (`Show(false)`), closes the open one.
    void Toggle();
    /// Lays out the list rows from the stacks.
    void Sort();
    /// Removes every stack.
    void ResetInv();

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();

private:
    void Load();
    void ShowMoney();
    /// The upgrade mode's strip: gold and rune upgrades.
    void ShowBalances();
    /// The bag changed: from now on its refresh may replace the stored entry.
    static void Changed();
    /// Lays out the scene's list, when the scene has a bag.
    static void SortScene();
    /// A stack record from a long name (algorithm of the start and the add).
    /// `saved`: the element of a loaded stack (nullptr for a new one); `restore`:
    /// recompute a loaded stack's level and stats from the store.
    static InventorySaveInfo BuildStack(const std::string& longName, int count, bool bag, int lvl,
                                        const InventorySaveData* saved, bool restore);
    /// The row under `gridNew` at `index`, made from the row template when missing; nullptr when none.
    engine::SceneObject* RowAt(int index, engine::SceneObject* templateRow);
    bool KeyPressedForBag() const;

    static inline bool s_listLoaded = false;  // a bag has read the stored list in this process
    // The stored entry could not be read: it is kept as it is until the bag changes.
    static inline bool s_keepStoredEntry = false;
    bool m_openForUpgrade = false;  // the panel was opened to pick an item for gear upgrade
    bool m_infoWasOpen = false;     // the item info was over the bag when the last frame ended
};
