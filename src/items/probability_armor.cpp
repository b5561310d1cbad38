#include "items/probability_armor.h"

#include <optional>
#include <string_view>

#include "flow/game_manager.h"
#include "items/inventory_shop.h"
#include "items/item_catalogues.h"
#include "items/item_list.h"
#include "items/panel_craft.h"
#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "presentation/ui_script.h"

namespace {

constexpr int kSlots = 4;         // helmet, armour, weapon, shield
constexpr int kWeaponSlot = 2;    // the slot roll that means a weapon
constexpr int kSwordChance = 50;  // a weapon roll of 1..100 at or below this is a sword
constexpr int kPercent = 100;     // rolls run from 1 to this
constexpr std::string_view kWeapon = "Weapon";

/// The pending slot words that name the weapon slot.
bool IsWeaponWord(std::string_view type) {
    return type == "Sword" || type == "Bow";
}

/// The label of a rolled item: "<color=#F848FF>Epic Sword</color>".
std::string Label(std::string_view rarity, std::string_view word) {
    return std::string(ProbabilityArmor::RarityColorTag(rarity)) + std::string(rarity) + " " +
           std::string(word) + "</color>";
}

/// The picture of a rolled item beside its label: the slot's first design in
/// the rarity's colours, which carries the rarity's letter plate.
std::string LootIcon(std::string_view rarity, std::string_view word) {
    using art::keys::ItemSlot;
    int grade = 0;
    for (std::string_view name : {"Common", "Rare", "Epic", "Legendary"}) {
        if (name == rarity) break;
        ++grade;
    }
    if (grade >= art::keys::kRarities) return {};
    ItemSlot slot = ItemSlot::Sword;
    if (word == "Helmet") {
        slot = ItemSlot::Helmet;
    } else if (word == "Armor") {
        slot = ItemSlot::Armor;
    } else if (word == "Shield") {
        slot = ItemSlot::Shield;
    } else if (word == "Bow") {
        slot = ItemSlot::Bow;
    }
    return art::keys::Item(slot, grade, 0);
}

/// Sets the label and the picture of a rolled item; `artWord` names the
/// weapon's class where the label only says "Weapon".
void SetLoot(std::string_view rarity, std::string_view word, std::string_view artWord) {
    ProbabilityArmor::equipName = Label(rarity, word);
    ProbabilityArmor::equipIcon = LootIcon(rarity, artWord);
}

/// The template grade of a rarity word, or nothing for another word.
std::optional<rig::ItemRarity> GradeOf(std::string_view rarity) {
    if (rarity == "Common") return rig::ItemRarity::Basic;
    if (rarity == "Rare") return rig::ItemRarity::Rare;
    if (rarity == "Epic") return rig::ItemRarity::Epic;
    if (rarity == "Legendary") return rig::ItemRarity::Legendary;
    return std::nullopt;
}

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

int RollPercent() {
    return engine::Random::Range(1, kPercent + 1);
}

/// A slot roll: the pending slot word ("Sword"/"Bow" for the weapon, which
/// draws its class), with the slot and class it wants.
struct SlotRoll {
    std::string word;
    rig::ItemType type;
    rig::ItemClass cls;
};

SlotRoll RollSlot() {
    switch (engine::Random::Range(0, kSlots)) {
        case 0:
            return {"Helmet", rig::ItemType::Helmet, rig::ItemClass::None};
        case 1:
            return {"Armor", rig::ItemType::Armor, rig::ItemClass::None};
        case kWeaponSlot:
            if (RollPercent() <= kSwordChance) return {"Sword", rig::ItemType::Weapon, rig::ItemClass::Sword};
            return {"Bow", rig::ItemType::Weapon, rig::ItemClass::Bow};
        default:
            return {"Shield", rig::ItemType::Shield, rig::ItemClass::None};
    }
}

/// The slot word a grant speaks of: "Weapon" for both weapon classes.
std::string SlotWordOf(const SlotRoll& roll) {
    return roll.type == rig::ItemType::Weapon ? std::string(kWeapon) : roll.word;
}

/// Picks a template of the wanted grade, slot and (for weapons) class, in
/// catalogue order; its Id, or empty when the catalogue has none.
std::string PickTemplate(rig::ItemRarity rarity, rig::ItemType type, rig::ItemClass cls) {
    const rig::ItemCatalogue& templates = ItemTemplates();
    ProbabilityArmor::armorList.clear();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const rig::ItemTemplate& t = templates[i];
        if (t.Rarity == rarity && t.Type == type && (type != rig::ItemType::Weapon || t.Class == cls))
            ProbabilityArmor::armorList.push_back(static_cast<int>(i));
    }
    const auto& list = ProbabilityArmor::armorList;
    if (list.empty()) {
        // The catalogue's loader makes sure this never happens with our data.
        engine::Log::Error("loot: no {} {} {} template to grant", rig::ItemRarityName(rarity),
                           rig::ItemTypeName(type), rig::ItemClassName(cls));
        return {};
    }
    ProbabilityArmor::c = engine::Random::Range(0, static_cast<int>(list.size()));
    return templates[static_cast<std::size_t>(list[static_cast<std::size_t>(ProbabilityArmor::c)])].Id;
}

/// Hands one item to the bag; a pick that found nothing grants nothing.
void Grant(const std::string& shortName, int lvl, std::string_view rarity, std::string_view type) {
    if (shortName.empty()) return;
    engine::Log::Info("loot: grants {} {} at level {} ({})", rarity, type, lvl, shortName);
    InventoryShop::AddItemToMainInventory(shortName, lvl);
}

}  // namespace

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

void ProbabilityArmor::AddItemInList(int lvl, bool g) {
    chance = g ? 1 : RollPercent();
    const LootOdds odds = OddsFromRunes();
    equipName.clear();
    if (chance > odds.drop) return;

    c = 0;
    const SlotRoll slot = RollSlot();
    const std::string rarity = RarityOf(RollPercent(), odds);
    ItemList::itemRarity.push_back(rarity);
    ItemList::itemType.push_back(slot.word);
    ItemList::itemLvl.push_back(lvl);
    // The label names a weapon's class; its icon is the weapon slot's.
    SetLoot(rarity, slot.word, slot.word);
    typeFotHits = SlotWordOf(slot);
}

void ProbabilityArmor::GetArmor(bool isGuarantee) {
    chance = isGuarantee ? 1 : RollPercent();
    const LootOdds odds = OddsFromRunes();
    equipName.clear();
    if (chance > odds.drop) return;

    c = 0;
    const SlotRoll slot = RollSlot();
    Type = slot.type;
    if (slot.type == rig::ItemType::Weapon) Class = slot.cls;
    const std::string rarity = RarityOf(RollPercent(), odds);
    Rarity = *GradeOf(rarity);

    Grant(PickTemplate(Rarity, Type, Class), GameManager::lvlGeneral, rarity, slot.word);
    if (isGuarantee) {
        const std::string word = SlotWordOf(slot);
        SetLoot(rarity, word, slot.word);
        typeFotHits = word;
    }
    UIScript::isNotifInventory = true;
}

void ProbabilityArmor::GetArmorChest(const std::string& needRar) {
    armorList.clear();
    equipName.clear();
    c = 0;
    const SlotRoll slot = RollSlot();
    Type = slot.type;
    if (slot.type == rig::ItemType::Weapon) Class = slot.cls;

    // Levels above the highest reached, by rarity (both ends included).
    int offset = 0;
    if (needRar == "Common" || needRar == "Rare") {
        offset = engine::Random::Range(1, 5);
    } else if (needRar == "Epic") {
        offset = engine::Random::Range(2, 5);
    } else if (needRar == "Legendary") {
        offset = engine::Random::Range(2, 7);
    } else {
        engine::Log::Error("loot: a chest asks for the unknown rarity \"{}\"; it grants nothing", needRar);
        return;
    }
    Rarity = *GradeOf(needRar);

    Grant(PickTemplate(Rarity, Type, Class), offset + GameManager::lvlMax + 1, needRar, slot.word);
    SetLoot(needRar, SlotWordOf(slot), slot.word);
    UIScript::isNotifInventory = true;
}

void ProbabilityArmor::ArmorAsReward(const std::string& type, const std::string& rarity, bool isCraft) {
    armorList.clear();
    c = 0;
    equipName.clear();

    // The label keeps "Sword" or "Bow"; the rest of the grant speaks of the slot.
    if (const auto grade = GradeOf(rarity)) {
        needRarity = *grade;
        SetLoot(rarity, type, type);
    }
    std::string slot = type;
    if (type == "Helmet") {
        needType = rig::ItemType::Helmet;
    } else if (type == "Armor") {
        needType = rig::ItemType::Armor;
    } else if (type == "Shield") {
        needType = rig::ItemType::Shield;
    } else if (IsWeaponWord(type)) {
        needType = rig::ItemType::Weapon;
        needClass = type == "Sword" ? rig::ItemClass::Sword : rig::ItemClass::Bow;
        slot = kWeapon;
    }

    const std::string shortName = PickTemplate(needRarity, needType, needClass);
    // A craft comes at the crafting panel's level, even while the arena flag
    // is still up from the last run; the arena's pay-out hands each pending
    // item its own level; everything else the level being played.
    int lvl = GameManager::lvlGeneral;
    if (isCraft) {
        lvl = PanelCraft::curLvl;
    } else if (GameManager::arena) {
        lvl = GameManager::lvlArmor;
    }
    if (!isCraft) lvlFinal = lvl;
    Grant(shortName, lvl, rarity, type);

    typeFinal = slot;
    rarityFinal = rarity;
    typeFotHits = slot;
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
    equipIcon.clear();
    lvlFinal = 0;
    typeFinal.clear();
    rarityFinal.clear();
}
