#pragma once
/// `ProbabilityArmor`: the loot service, a component in each scene that
/// grants items. Its rolls are class-wide operations over class-wide state.
///
/// For now this holds the reward fields the scene flow resets and the battle
/// controller's received-items panel reads; the rolls themselves
/// (`AddItemInList`, `GetArmor`, `GetArmorChest`, `ArmorAsReward`) come with
/// the item catalogue.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class ProbabilityArmor : public engine::Component {
public:
    static inline engine::Ref<ProbabilityArmor> instance;  ///< the scene's loot component
    static inline std::string equipName;    ///< label of the last rolled item, for floating texts and panels
    static inline std::string typeFotHits;  ///< slot word of the last rolled item; picks its label's icon
    static inline int lvlFinal = 0;         ///< level of the last reward granted outside crafting; 0 when a battle starts
    static inline std::string typeFinal;    ///< slot word of the last reward grant
    static inline std::string rarityFinal;  ///< rarity word of the last reward grant

    void OnCreate() override { instance = this; }

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();
};
