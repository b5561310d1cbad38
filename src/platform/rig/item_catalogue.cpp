/*
 * Turns the JSON text of an item list into a checked, ordered catalogue and keeps the one the game
 * shares. Text flows from Load through Parse, which reads each entry with ReadTemplate, rejects
 * repeated Ids and hands the finished list to CheckWhole for the rules that span entries. The
 * checks report by throwing a Fault, which Parse turns into a Result whose error starts with the
 * source name, so the first problem found ends the reading. LoadShared replaces the shared
 * catalogue only after a full success.
 */
#include "platform/rig/item_catalogue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/rig/character_art.h"
#include "platform/rig/sprite_key.h"

namespace rig {
namespace {

using nlohmann::json;

// ReadTemplate refuses any key outside this list, so a misspelt "Clas" is reported as unknown and
// not silently ignored. A new template field has to be added here before a file may use it.
constexpr std::array<std::string_view, 5> kFields = {"Id", "Rarity", "Type", "Class", "SpriteId"};

// Common is left out of the candidates, so that word yields nothing here. Comparing against
// ItemRarityName means the accepted spelling is defined only there; the match is case-sensitive.
std::optional<ItemRarity> RarityFrom(std::string_view w) {
    for (ItemRarity r : {ItemRarity::Basic, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary})
        if (ItemRarityName(r) == w) return r;
    return std::nullopt;
}

std::optional<ItemType> TypeFrom(std::string_view w) {
    for (ItemType t : {ItemType::Helmet, ItemType::Armor, ItemType::Shield, ItemType::Weapon})
        if (ItemTypeName(t) == w) return t;
    return std::nullopt;
}

std::optional<ItemClass> ClassFrom(std::string_view w) {
    for (ItemClass c : {ItemClass::Sword, ItemClass::Bow})
        if (ItemClassName(c) == w) return c;
    return std::nullopt;
}

// The sprite collection a template's SpriteId must belong to.
Collection CollectionFor(ItemType type, ItemClass cls) {
    switch (type) {
        case ItemType::Helmet:
            return Collection::Helmet;
        case ItemType::Armor:
            return Collection::Armor;
        case ItemType::Shield:
            return Collection::Shield;
        case ItemType::Weapon:
            return cls == ItemClass::Bow ? Collection::Bow : Collection::Sword;
    }
    return Collection::Helmet;
}

// A fault found while checking; the message is complete but for the file name.
struct Fault {
    std::string message;
};

// Builds the prefix of an entry's error messages, such as template 3 ("Foo"), counting from 0. It
// runs before the entry has been validated, so it adds the Id only when the entry is an object and
// the Id is a string.
std::string Describe(std::size_t index, const json& entry) {
    std::string out = "template " + std::to_string(index);
    if (entry.is_object()) {
        const auto id = entry.find("Id");
        if (id != entry.end() && id->is_string()) out += " (\"" + id->get<std::string>() + "\")";
    }
    return out;
}

// Fetches one string field or throws a Fault. With required false, a missing field comes back as
// an empty string, which the caller cannot tell from a field written as ""; a value of another
// type is refused either way.
std::string Text(const json& entry, std::string_view field, const std::string& where, bool required = true) {
    const auto it = entry.find(std::string(field));
    if (it == entry.end()) {
        if (!required) return {};
        throw Fault{where + ": \"" + std::string(field) + "\" is missing"};
    }
    if (!it->is_string()) throw Fault{where + ": \"" + std::string(field) + "\" must be a text"};
    return it->get<std::string>();
}

ItemTemplate ReadTemplate(std::size_t index, const json& entry) {
    const std::string where = Describe(index, entry);
    if (!entry.is_object()) throw Fault{where + ": must be an object with Id, Rarity, Type, SpriteId"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool known = false;
        for (std::string_view f : kFields) known = known || it.key() == f;
        if (!known) throw Fault{where + ": unknown field \"" + it.key() + "\""};
    }
    ItemTemplate t;
    t.Id = Text(entry, "Id", where);
    if (t.Id.empty()) throw Fault{where + ": \"Id\" is empty"};
    if (t.Id.find_first_of("[]") != std::string::npos)
        throw Fault{where + ": \"Id\" may not contain '[' or ']' (they mark an item's level)"};

    const std::string rarity = Text(entry, "Rarity", where);
    // RarityFrom would reject this word too; testing it first gives a message that names the word
    // to use instead.
    if (rarity == "Common")
        throw Fault{where +
                    ": Rarity \"Common\" is the grade loot never rolls; green Common items are \"Basic\""};
    const auto r = RarityFrom(rarity);
    if (!r) throw Fault{where + ": unknown Rarity \"" + rarity + "\" (Basic, Rare, Epic or Legendary)"};
    t.Rarity = *r;

    const std::string type = Text(entry, "Type", where);
    const auto ty = TypeFrom(type);
    if (!ty) throw Fault{where + ": unknown Type \"" + type + "\" (Helmet, Armor, Shield or Weapon)"};
    t.Type = *ty;

    const std::string cls = Text(entry, "Class", where, false);
    // For a weapon, a missing Class and an empty one get the same message. For other slots the
    // test is on the key's presence, so even an empty "Class" on a Helmet is refused, and t.Class
    // stays None, which CheckWhole relies on.
    if (t.Type == ItemType::Weapon) {
        if (cls.empty()) throw Fault{where + ": a Weapon needs a \"Class\" (Sword or Bow)"};
        const auto c = ClassFrom(cls);
        if (!c) throw Fault{where + ": unknown Class \"" + cls + "\" (Sword or Bow)"};
        t.Class = *c;
    } else if (entry.contains("Class")) {
        throw Fault{where + ": only weapons have a \"Class\""};
    }

    t.SpriteId = Text(entry, "SpriteId", where);
    const Collection want = CollectionFor(t.Type, t.Class);
    const auto key = ParseSpriteKey(t.SpriteId);
    if (!key || key->collection != want)
        throw Fault{where + ": SpriteId \"" + t.SpriteId + "\" must be a \"Delve." +
                    std::string(CollectionName(want)) + ".<Look>.<Rarity>\" key"};
    if (!CharacterArt::CanDraw(t.SpriteId))
        throw Fault{where + ": SpriteId \"" + t.SpriteId + "\" is not a sprite the character art can draw"};
    // Helmets and armour dress the hero by their Id, so the Id has to be a key too.
    if (t.Type == ItemType::Helmet || t.Type == ItemType::Armor) {
        const auto idKey = ParseSpriteKey(t.Id);
        if (!idKey || idKey->collection != want || !CharacterArt::CanDraw(t.Id))
            throw Fault{where + ": a " + std::string(ItemTypeName(t.Type)) +
                        " is worn by its Id, so \"Id\" must be a sprite key the character art can draw"};
    }
    return t;
}

// Checks the rules that need the full list. Four rarities times five slots make 20 distinct
// combinations, so a list that passes holds at least 20 templates.
void CheckWhole(const std::vector<ItemTemplate>& list) {
    // The starting kit: weapon, shield, armour, helmet, in that order.
    constexpr std::array<ItemType, 4> kKit = {ItemType::Weapon, ItemType::Shield, ItemType::Armor,
                                              ItemType::Helmet};
    // The length is tested first because the loop below indexes list[0] to list[3].
    if (list.size() < kKit.size())
        throw Fault{"needs at least 4 templates: the starting kit is templates 0 to 3"};
    for (std::size_t i = 0; i < kKit.size(); ++i)
        if (list[i].Type != kKit[i])
            throw Fault{"template " + std::to_string(i) + " (\"" + list[i].Id + "\") must be a " +
                        std::string(ItemTypeName(kKit[i])) +
                        ": the starting kit is a weapon, a shield, an armor and a helmet, in that order"};
    // Loot picks a template of any rarity and slot, so each must have one.
    for (ItemRarity r : {ItemRarity::Basic, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary})
        for (int slot = 0; slot < 5; ++slot) {
            // Slots 0 to 2 are cast straight to ItemType, which works only while Helmet, Armor and
            // Shield are its first three enumerators. Slots 3 and 4 are both Weapon, split by
            // class: slot 4 looks for a Weapon of class Bow.
            const ItemType type = slot < 3 ? static_cast<ItemType>(slot) : ItemType::Weapon;
            const ItemClass cls =
                slot == 3 ? ItemClass::Sword : (slot == 4 ? ItemClass::Bow : ItemClass::None);
            bool found = false;
            for (const ItemTemplate& t : list)
                found = found || (t.Rarity == r && t.Type == type && t.Class == cls);
            if (!found)
                throw Fault{"has no " + std::string(ItemRarityName(r)) + " " +
                            std::string(slot < 3 ? ItemTypeName(type) : ItemClassName(cls)) +
                            " template: loot needs one of every rarity for every slot"};
        }
}

}  // namespace

// Basic and Common swap their numbers: the enum gives Basic -1 and Common 0, while the rank gives
// Basic 0 and Common -1. Rare, Epic and Legendary keep 1, 2 and 3.
int RarityRank(ItemRarity r) {
    return r == ItemRarity::Basic ? 0 : r == ItemRarity::Common ? -1 : static_cast<int>(r);
}

std::string_view ItemRarityName(ItemRarity r) {
    switch (r) {
        case ItemRarity::Basic:
            return "Basic";
        case ItemRarity::Common:
            return "Common";
        case ItemRarity::Rare:
            return "Rare";
        case ItemRarity::Epic:
            return "Epic";
        case ItemRarity::Legendary:
            return "Legendary";
    }
    return "Basic";
}

std::string_view ItemTypeName(ItemType t) {
    switch (t) {
        case ItemType::Helmet:
            return "Helmet";
        case ItemType::Armor:
            return "Armor";
        case ItemType::Shield:
            return "Shield";
        case ItemType::Weapon:
            return "Weapon";
    }
    return "Helmet";
}

std::string_view ItemClassName(ItemClass c) {
    switch (c) {
        case ItemClass::None:
            return "None";
        case ItemClass::Sword:
            return "Sword";
        case ItemClass::Bow:
            return "Bow";
    }
    return "None";
}

ItemCatalogue::Result ItemCatalogue::Parse(std::string_view text, std::string_view source) {
    const std::string name(source);
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Bad syntax, and the reader's other refusal: a number beyond what a double holds (1e309).
        return {std::nullopt, name + ": not valid JSON: " + e.what()};
    }
    try {
        // The order of the tests matters: on a non-const json, operator[] throws for a list and
        // inserts a null for a missing key, so both cases are ruled out first. Only Fault is
        // caught below; a json exception would escape.
        if (!doc.is_object() || !doc.contains("templates") || !doc["templates"].is_array())
            throw Fault{"must be an object whose \"templates\" is a list"};
        std::vector<ItemTemplate> list;
        const json& entries = doc["templates"];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ItemTemplate t = ReadTemplate(i, entries[i]);
            // Each new entry is compared with the ones before it, so if entries 2 and 5 share an
            // Id, entry 5 is reported as repeating template 2.
            for (std::size_t j = 0; j < list.size(); ++j)
                if (list[j].Id == t.Id)
                    throw Fault{Describe(i, entries[i]) + ": Id is already used by template " +
                                std::to_string(j)};
            list.push_back(std::move(t));
        }
        CheckWhole(list);
        return {ItemCatalogue(std::move(list)), {}};
    } catch (const Fault& f) {
        return {std::nullopt, name + ": " + f.message};
    }
}

ItemCatalogue::Result ItemCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read (is the data folder right?)"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, file.string() + ": cannot be read"};
    return Parse(text.str(), file.string());
}

// Linear search that gives the first match. Parse ensures unique Ids, but a list given to the
// constructor directly is not checked.
int ItemCatalogue::IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < m_templates.size(); ++i)
        if (m_templates[i].Id == id) return static_cast<int>(i);
    return -1;
}

// The pointer leads into this catalogue's own vector, so it lasts no longer than the catalogue
// does.
const ItemTemplate* ItemCatalogue::Find(std::string_view id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &m_templates[static_cast<std::size_t>(i)];
}

// The object referred to is owned by m_shared alone, so a successful LoadShared, a SetShared or a
// ResetClassState destroys it. Callers should ask again after such a call instead of keeping the
// reference.
const ItemCatalogue& ItemCatalogue::Shared() {
    static const ItemCatalogue kEmpty;
    return m_shared ? *m_shared : kEmpty;
}

ItemCatalogue::Result ItemCatalogue::LoadShared(const std::filesystem::path& file) {
    Result result = Load(file);
    if (result.ok()) {
        // The catalogue is copied, so the returned result still holds its own.
        m_shared = std::make_shared<const ItemCatalogue>(*result.catalogue);
        engine::Log::Info("items: {} templates from {}", m_shared->size(), file.string());
    } else {
        engine::Log::Error("items: {}", result.error);
    }
    return result;
}

// Skips the checks that Parse makes: the caller answers for unique Ids, the kit order and full
// loot coverage.
void ItemCatalogue::SetShared(ItemCatalogue catalogue) {
    m_shared = std::make_shared<const ItemCatalogue>(std::move(catalogue));
}

void ItemCatalogue::ResetClassState() {
    m_shared.reset();
}

}  // namespace rig
