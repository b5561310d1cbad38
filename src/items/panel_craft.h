#pragma once
/// `PanelCraft`: the hub's crafting panel. The player picks a slot (helmet,
/// armour, sword, bow, shield) and a rarity; the offer is a new item of that
/// slot and rarity two to four levels above the highest level reached, for
/// spare parts and gold (and three essence for a legendary one). The offer
/// is recomputed every frame, so prices and balances are always current.
/// Crafting grants a random template of the slot and rarity at a level drawn
/// from the range and announces it in the new-item panel.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

class PanelCraft : public engine::Component {
public:
    static constexpr int kNone = 999;  ///< no slot or rarity chosen
    static constexpr int kSlots = 5;   ///< 0 helmet, 1 armour, 2 sword, 3 bow, 4 shield
    static constexpr int kRarities = 4;

    /// What the crafting costs and yields for the highest level reached `L`.
    struct Offer {
        int priceParts = 0;
        int priceGold = 0;
        int priceEssence = 0;
        int minLvl = 1;  ///< lowest crafted level
        int maxLvl = 1;  ///< one above the highest crafted level
    };
    /// The offer of rarity `rarity` (0 Common … 3 Legendary) at `L`.
    static Offer OfferFor(int rarity, int L);
    /// "Helmet", "Armor", "Sword", "Bow", else "Shield".
    static std::string TypeWord(int idArmor);
    /// "Common" … "Legendary" ("" out of range).
    static std::string RarityWord(int idRarity);
    /// The coloured rarity line: "<color=green>Common</color>" …
    static std::string RarityLine(int idRarity);

    static inline engine::Ref<PanelCraft> instance;  ///< the hub's panel; set when created
    static inline int idArmor = kNone;               ///< the chosen slot
    static inline int idRarity = kNone;              ///< the chosen rarity
    static inline int curLvl = 1;  ///< level of the item being crafted (the loot roll reads it)

    // ---- set in the scene ----
    engine::Ref<engine::SceneObject> Panel;
    std::array<engine::Ref<engine::SceneObject>, kSlots> checkMark;  ///< one tick per slot button
    std::array<engine::Ref<ui::Button>, kSlots> buttonArmor;
    std::array<engine::Ref<ui::Button>, kRarities> buttonRarity;
    std::array<engine::Ref<engine::SceneObject>, kRarities> frameRarity;
    engine::Ref<ui::Text> textDescr;
    engine::Ref<ui::Button> btnCraft, btnLegCraft;
    engine::Ref<ui::Text> textLegPriceParts, textLegPriceEssence;
    engine::Ref<ui::Text> textPrice;  ///< spare parts price
    engine::Ref<ui::Text> textCountParts, textCountEssence;
    engine::Ref<ui::Text> textGoldLeg, textGold;

    // ---- state ----
    std::string armorType;    ///< the chosen type word
    std::string armorRarity;  ///< the chosen rarity line
    int minLvl = 1, maxLvl = 1;
    int priceParts = 0, priceGold = 0, priceEssence = 0;

    void OnCreate() override;      ///< publishes the panel
    void OnFirstFrame() override;  ///< hides the panel and the rarity frames
    void Tick() override;          ///< while open: balances, the prompt or the offer, the buttons

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    void ChooseArmor(int m);
    void ChooseRarity(int m);
    /// Pays, grants the item and announces it.
    void Craft();

    static void ResetClassState() {
        instance = nullptr;
        idArmor = kNone;
        idRarity = kNone;
        curLvl = 1;
    }

private:
    /// The balances, the prompt or the offer, the buttons.
    void RefreshOffer();
    /// The balances cover the current offer.
    bool CanAfford() const;
};
