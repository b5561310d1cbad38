#pragma once
/// `ProbabilityArmor`: the loot service, a component in each scene that
/// grants items. Its rolls are class-wide operations over class-wide state;
/// `ArmorAsReward` runs on the scene's `instance`.
///
/// For now this holds the reward fields the scene flow resets and the battle
/// controller's received-items panel reads, and the two grants the scene
/// flow makes. `ArmorAsReward` keeps its record of the grant (label, level,
/// slot and rarity words); picking the template and handing it to the bag
/// come with the item catalogue, so until then the item is named in the log
/// and not added. `GetArmor`'s rolls come with the catalogue too.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class ProbabilityArmor : public engine::Component {
public:
    static inline engine::Ref<ProbabilityArmor> instance;  ///< the scene's loot component
    static inline std::string equipName;    ///< label of the last rolled item, for floating texts and panels
    static inline std::string typeFotHits;  ///< slot word of the last rolled item; picks its label's icon
    static inline int lvlFinal =
        0;  ///< level of the last reward granted outside crafting; 0 when a battle starts
    static inline std::string typeFinal;    ///< slot word of the last reward grant
    static inline std::string rarityFinal;  ///< rarity word of the last reward grant

    void OnCreate() override { instance = this; }

    /// Grants a template of pending slot word `type` ("Helmet", "Armor",
    /// "Shield", "Sword", "Bow") and rarity word `rarity`: outside crafting at
    /// `GameManager::lvlArmor` in the arena, else at `lvlGeneral`.
    void ArmorAsReward(const std::string& type, const std::string& rarity, bool isCraft);
    /// Rolls a drop into the run's pending rewards at level `lvl` (always one
    /// with `g`): 8 % a kill, 15 % with a rune on; sets the label `equipName`.
    static void AddItemInList(int lvl, bool g);
    /// Rolls and grants an item at the current level (guaranteed with `isGuarantee`).
    static void GetArmor(bool isGuarantee);

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();
};
