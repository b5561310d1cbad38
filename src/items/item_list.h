#pragma once
/// `ItemList`: the run's pending rewards. Loot rolled during a battle (kills,
/// the level end) and what the level props hand out wait here and become the
/// player's only when the run ends well; leaving early pays nothing.
///
/// The lists and sums are class-wide, so they survive the trip from the
/// battle scene back to the hub where they are paid out. The three lists are
/// parallel: entry i of each describes pending item i.
///
/// For now this holds the state the scene flow clears and pays out; the
/// rolls that fill it come with the item catalogue.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class ItemList : public engine::Component {
public:
    static inline engine::Ref<ItemList> instance;       ///< the scene's component
    static inline std::vector<std::string> itemRarity;  ///< rarity word of each pending item ("Common" …)
    static inline std::vector<std::string>
        itemType;  ///< slot word of each ("Helmet", "Armor", "Shield", "Sword", "Bow")
    static inline std::vector<int> itemLvl;  ///< level each was rolled at
    static inline float goldList = 0.0f;     ///< gold picked up during the run
    static inline int runeUpgradeList = 0;   ///< rune-upgrade stones picked up
    static inline int sparePartsList = 0;    ///< spare parts picked up

    void OnCreate() override { instance = this; }

    /// Zeroes the sums and empties the three lists (a battle or an arena run starts).
    static void ClearPending();
    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();
};
