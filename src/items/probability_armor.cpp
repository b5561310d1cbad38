#include "items/probability_armor.h"

#include <string_view>

#include "flow/game_manager.h"
#include "items/item_list.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

/// The pending slot words that name the weapon slot.
bool IsWeaponWord(std::string_view type) {
    return type == "Sword" || type == "Bow";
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

std::string_view ProbabilityArmor::RarityColorTag(std::string_view rarity) {
    if (rarity == "Common") return "<color=green>";
    if (rarity == "Rare") return "<color=#4796FF>";
    if (rarity == "Epic") return "<color=#F848FF>";
    if (rarity == "Legendary") return "<color=#FFA00D>";
    return {};
}

std::string_view ProbabilityArmor::RarityWord(rig::ItemRarity rarity) {
    switch (rarity) {
        case rig::ItemRarity::Basic:
            return "Common";
        case rig::ItemRarity::Rare:
            return "Rare";
        case rig::ItemRarity::Epic:
            return "Epic";
        case rig::ItemRarity::Legendary:
            return "Legendary";
        default:
            return {};
    }
}

void ProbabilityArmor::GetArmorChest(const std::string& needRar) {
    engine::Log::Info("loot: no item catalogue yet, so the {} chest grants nothing", needRar);
}

void ProbabilityArmor::GetArmor(bool isGuarantee) {
    engine::Log::Info("loot: no item catalogue yet, so the {}level-end roll grants nothing",
                      isGuarantee ? "guaranteed " : "");
}

void ProbabilityArmor::ResetClassState() {
    instance = nullptr;
    c = 0;
    armorList.clear();
    equipName.clear();
    Rarity = rig::ItemRarity::Common;
    Type = rig::ItemType::Armor;
    Class = rig::ItemClass::Bow;
    chance = 0;
    typeFotHits.clear();
    lvlFinal = 0;
    typeFinal.clear();
    rarityFinal.clear();
}

namespace {

/// The drop threshold and the three rarity bounds the active runes give.
struct LootOdds {
    int drop;    // a roll of 1..100 at or below this drops an item
    int common;  // rarity rolls up to here are "Common"
    int rare;    // … up to here "Rare"
    int epic;    // … up to here "Epic"; above, "Legendary"
};

LootOdds OddsFromRunes() {
    constexpr int kPlainDrop = 8, kRuneDrop = 15;
    const auto& rune = GameManager::isActiveRune;
    const bool any = rune[0] || rune[1] || rune[2];
    LootOdds odds{any ? kRuneDrop : kPlainDrop, 77, 93, 99};
    // The second rune is asked first: with both, its bounds hold.
    if (rune[1]) {
        odds.common = 60;
        odds.rare = 85;
        odds.epic = 99;
    } else if (rune[2]) {
        odds.common = 35;
        odds.rare = 75;
        odds.epic = 95;
    }
    return odds;
}

std::string RarityOf(int roll, const LootOdds& odds) {
    if (roll <= odds.common) return "Common";
    if (roll <= odds.rare) return "Rare";
    if (roll <= odds.epic) return "Epic";
    return "Legendary";
}

/// The pending slot word of a slot roll: the weapon slot draws its class.
std::string SlotWordOf(int slot) {
    constexpr int kSwordChance = 50;
    switch (slot) {
        case 0:
            return "Helmet";
        case 1:
            return "Armor";
        case 2:
            return engine::Random::Range(1, 101) <= kSwordChance ? "Sword" : "Bow";
        default:
            return "Shield";
    }
}

}  // namespace

void ProbabilityArmor::AddItemInList(int lvl, bool g) {
    const int chance = g ? 1 : engine::Random::Range(1, 101);
    const LootOdds odds = OddsFromRunes();
    equipName.clear();
    if (chance > odds.drop) return;

    constexpr int kSlots = 4;
    const std::string type = SlotWordOf(engine::Random::Range(0, kSlots));
    const std::string rarity = RarityOf(engine::Random::Range(1, 101), odds);
    ItemList::itemRarity.push_back(rarity);
    ItemList::itemType.push_back(type);
    ItemList::itemLvl.push_back(lvl);
    equipName = std::string(RarityColorTag(rarity)) + rarity + " " + type + "</color>";
    typeFotHits = IsWeaponWord(type) ? std::string("Weapon") : type;
}
