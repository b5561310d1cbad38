#include "items/probability_armor.h"

#include <string_view>

#include "flow/game_manager.h"
#include "platform/engine/log.h"

namespace {

/// The pending slot words that name the weapon slot.
bool IsWeaponWord(std::string_view type) {
    return type == "Sword" || type == "Bow";
}

/// The label colour tag of a rarity word; empty for any other word.
std::string_view RarityColorTag(std::string_view rarity) {
    if (rarity == "Common") return "<color=green>";
    if (rarity == "Rare") return "<color=#4796FF>";
    if (rarity == "Epic") return "<color=#F848FF>";
    if (rarity == "Legendary") return "<color=#FFA00D>";
    return {};
}

}  // namespace

void ProbabilityArmor::ArmorAsReward(const std::string& type, const std::string& rarity, bool isCraft) {
    equipName.clear();
    // The label keeps "Sword" or "Bow"; the rest of the grant speaks of the slot.
    const std::string_view tag = RarityColorTag(rarity);
    if (!tag.empty()) equipName = std::string(tag) + rarity + " " + type + "</color>";
    const std::string slot = IsWeaponWord(type) ? std::string("Weapon") : type;

    // A crafted item takes the crafting panel's level, which comes with crafting.
    if (!isCraft) lvlFinal = GameManager::arena ? GameManager::lvlArmor : GameManager::lvlGeneral;
    typeFinal = slot;
    rarityFinal = rarity;
    typeFotHits = slot;
    if (isCraft) {
        engine::Log::Info("loot: no item catalogue yet, so the crafted {} {} is not added to the bag", rarity,
                          type);
    } else {
        engine::Log::Info("loot: no item catalogue yet, so {} {} at level {} is not added to the bag", rarity,
                          type, lvlFinal);
    }
}

void ProbabilityArmor::GetArmor(bool isGuarantee) {
    engine::Log::Info("loot: no item catalogue yet, so the {}level-end roll grants nothing",
                      isGuarantee ? "guaranteed " : "");
}

void ProbabilityArmor::ResetClassState() {
    instance = nullptr;
    equipName.clear();
    typeFotHits.clear();
    lvlFinal = 0;
    typeFinal.clear();
    rarityFinal.clear();
}

void ProbabilityArmor::AddItemInList(int lvl, bool g) {
    (void)lvl;
    (void)g;
}
