#pragma once
/// `ProbabilityArmor`: the loot service, a component in each scene that
/// grants items (the hub and the battle). Its rolls are class-wide
/// operations over class-wide state; `ArmorAsReward` runs on the scene's
/// `instance`.
///
/// Every way the game hands out equipment goes through here: kills and the
/// level end roll pending drops into `ItemList` (paid out when the run ends
/// well), the level's final chest and crafting grant a template of a wanted
/// slot and rarity, shop chests grant one above the highest level reached.
/// A grant picks among the templates of the wanted grade, slot and class in
/// catalogue order and hands the item to the bag through the item grant.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/rig/item_catalogue.h"

class ProbabilityArmor : public engine::Component {
public:
    // ---- class-wide ----
    static inline engine::Ref<ProbabilityArmor> instance;  ///< the scene's loot component
    static inline int c = 0;                               ///< position of the last picked candidate
    static inline std::vector<int> armorList;              ///< candidate template positions of the last pick
    static inline std::string equipName;  ///< label of the last rolled item, for floating texts and panels
    static inline rig::ItemRarity Rarity = rig::ItemRarity::Common;  ///< last wanted grade
    static inline rig::ItemType Type = rig::ItemType::Armor;         ///< last wanted slot
    static inline rig::ItemClass Class = rig::ItemClass::Bow;        ///< last wanted weapon class
    static inline std::string typeFotHits;  ///< slot word of the last rolled item; picks its label's icon
    /// Art key of the last rolled item's picture (its slot and rarity, with the
    /// rarity's letter plate), drawn beside its label so the rarity reads
    /// without its colour; set with `equipName`.
    static inline std::string equipIcon;
    static inline int chance = 0;  ///< last drop roll
    static inline int lvlFinal =
        0;  ///< level of the last reward granted outside crafting; 0 when a battle starts
    static inline std::string typeFinal;    ///< slot word of the last reward grant
    static inline std::string rarityFinal;  ///< rarity word of the last reward grant

    // ---- per component ----
    int clickcount = 0;
    std::string type;
    rig::ItemRarity needRarity = rig::ItemRarity::Basic;  ///< wanted grade of ArmorAsReward
    rig::ItemType needType = rig::ItemType::Armor;        ///< wanted slot
    rig::ItemClass needClass = rig::ItemClass::Sword;     ///< wanted weapon class

    void OnCreate() override { instance = this; }

    /// Grants a template of pending slot word `type` ("Helmet", "Armor",
    /// "Shield", "Sword", "Bow") and rarity word `rarity`: outside crafting at
    /// `GameManager::lvlArmor` in the arena, else at `lvlGeneral`; a craft at
    /// the crafting panel's level.
    void ArmorAsReward(const std::string& type, const std::string& rarity, bool isCraft);
    /// Rolls a drop into the run's pending rewards at level `lvl` (always one
    /// with `g`): 8 % a kill, 15 % with a rune on; sets the label `equipName`.
    static void AddItemInList(int lvl, bool g);
    /// Rolls and grants an item at the current level (guaranteed with `isGuarantee`).
    static void GetArmor(bool isGuarantee);
    /// Grants a random item of rarity word `needRar` 2 to 7 levels above the
    /// highest level reached (a shop chest).
    static void GetArmorChest(const std::string& needRar);

    /// The label colour tag of a rarity word ("<color=green>" …); empty for another word.
    static std::string_view RarityColorTag(std::string_view rarity);
    /// The rarity word of a template grade ("Common" for Basic …); empty for Common (0).
    static std::string_view RarityWord(rig::ItemRarity rarity);

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();
};
