/*
 * Turns the text of a store catalogue into checked entries and holds the one store the game reads.
 * `Load` reads a file and hands its text to `Parse`, which builds each entry with `ReadEntry` and
 * then checks that the templates and the potion are covered. The helpers below report a bad value
 * by throwing a `Fault`; `Parse` catches it and returns one error line, so a half-built store does
 * not leave it. `Current` loads the shared store on first use, and `ApplyLegacyOverrides` later
 * rewrites entries of a given store from saved values.
 */
#include "items/store_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "flow/game_manager.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/rig/item_catalogue.h"

// The view points into the template object's own string, so it stays valid only while something
// still owns that object.
std::string_view StoreItem::templateName() const {
    return templateObject ? std::string_view(templateObject->name) : std::string_view();
}
std::string_view StoreItem::icon() const {
    return templateObject ? std::string_view(templateObject->_icon) : std::string_view();
}

// A linear scan that returns a pointer into `items`; adding or removing entries, or replacing the
// store, can leave it dangling. After `ApplyLegacyOverrides` an entry answers to its saved name
// instead of its catalogue key.
const StoreItem* StoreData::Find(std::string_view name) const {
    for (const StoreItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}
StoreItem* StoreData::Find(std::string_view name) {
    for (StoreItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}
// Compares the object's name, which has no suffix: the entry "X[1]" is found by "X".
const StoreItem* StoreData::FindByTemplate(std::string_view shortName) const {
    for (const StoreItem& item : items)
        if (item.templateObject && item.templateObject->name == shortName) return &item;
    return nullptr;
}
// Returns shared ownership, so the object outlives the store if the caller keeps it.
std::shared_ptr<const InventoryComponent> StoreData::FindTemplateObject(std::string_view name) const {
    for (const auto& object : templateObjects)
        if (object && object->name == name) return object;
    return nullptr;
}

namespace {

using nlohmann::json;

// A fault found while checking; complete but for the file name in front.
struct Fault {
    std::string message;
};

// The keys an entry may hold. `ReadEntry` refuses others, so a misspelled optional field is
// reported instead of silently reading as 0 or empty. A new field must be added here as well as
// read there.
constexpr std::array<std::string_view, 10> kFields = {"name", "namepublic", "description", "icon", "damage",
                                                      "def",  "agility",    "intellect",   "type", "subtype"};
// `ReadEntry` picks these by position, so the order must match its four `Stat` calls.
constexpr std::array<std::string_view, 4> kStats = {"damage", "def", "agility", "intellect"};
constexpr std::string_view kEntrySuffix = "[1]";

// Runs before the entry has been checked, so it adds the name only when there is a text one. The
// index counts from 0: the third entry reads as entry 2.
std::string Describe(std::size_t index, const json& entry) {
    std::string out = "entry " + std::to_string(index);
    if (entry.is_object()) {
        const auto name = entry.find("name");
        if (name != entry.end() && name->is_string()) out += " (\"" + name->get<std::string>() + "\")";
    }
    return out;
}

// An absent optional field gives an empty text, but a field that is present must be a text, so
// null is refused either way. An empty text passes here; callers that mind test for it.
std::string Text(const json& entry, std::string_view field, const std::string& where, bool required) {
    const auto it = entry.find(std::string(field));
    if (it == entry.end()) {
        if (!required) return {};
        throw Fault{where + ": \"" + std::string(field) + "\" is missing"};
    }
    if (!it->is_string()) throw Fault{where + ": \"" + std::string(field) + "\" must be a text"};
    return it->get<std::string>();
}

// An absent stat counts as 0, so entries list only the stats they have.
float Stat(const json& entry, std::string_view field, const std::string& where) {
    const auto it = entry.find(std::string(field));
    if (it == entry.end()) return 0.0f;
    if (!it->is_number()) throw Fault{where + ": \"" + std::string(field) + "\" must be a number"};
    const double value = it->get<double>();
    if (value < 0.0) throw Fault{where + ": \"" + std::string(field) + "\" may not be negative"};
    // Checked while still a double, because converting a value outside float's range is undefined.
    // 1e39 is a valid double but lies above float's maximum of about 3.4e38, so it is refused
    // here. The negated form would also refuse a NaN.
    if (!(value <= static_cast<double>(std::numeric_limits<float>::max())))
        throw Fault{where + ": \"" + std::string(field) + "\" is too large"};
    return static_cast<float>(value);
}

/// The icon's slot word of a template: the art draws swords and bows apart.
art::keys::ItemSlot IconSlotOf(const rig::ItemTemplate& t) {
    switch (t.Type) {
        case rig::ItemType::Helmet:
            return art::keys::ItemSlot::Helmet;
        case rig::ItemType::Armor:
            return art::keys::ItemSlot::Armor;
        case rig::ItemType::Shield:
            return art::keys::ItemSlot::Shield;
        case rig::ItemType::Weapon:
            break;
    }
    // Only weapons leave the switch this way; a class other than Bow gets the sword picture.
    return t.Class == rig::ItemClass::Bow ? art::keys::ItemSlot::Bow : art::keys::ItemSlot::Sword;
}

/// The icon rarity index of a grade: 0 Common (Basic) … 3 Legendary.
int IconRarityOf(rig::ItemRarity r) {
    // A negative rank is raised to 0, so the icon key is built from a non-negative index.
    return std::max(0, rig::RarityRank(r));
}

/// Whether `icon` is one of the item pictures of this template's slot and rarity.
bool IconFits(std::string_view icon, const rig::ItemTemplate& t) {
    // Builds each permitted key and compares it whole, so a wrong slot, rarity or variant number
    // all fail alike.
    for (int variant = 0; variant < art::keys::kItemVariants; ++variant)
        if (icon == art::keys::Item(IconSlotOf(t), IconRarityOf(t.Rarity), variant)) return true;
    return false;
}

// Reads and checks one entry, or throws a `Fault`. For a template entry it also sets that
// template's flag in `covered`, which must have one element per catalogue template; `Parse` uses
// the flags to find templates without an entry.
StoreItem ReadEntry(std::size_t index, const json& entry, const rig::ItemCatalogue& catalogue,
                    std::vector<bool>& covered) {
    const std::string where = Describe(index, entry);
    if (!entry.is_object()) throw Fault{where + ": must be an object with name, namepublic, icon, …"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool known = false;
        for (std::string_view f : kFields) known = known || it.key() == f;
        if (!known) throw Fault{where + ": unknown field \"" + it.key() + "\""};
    }
    StoreItem item;
    item.name = Text(entry, "name", where, true);
    item.namepublic = Text(entry, "namepublic", where, true);
    // The display name must have content, while an empty `description` is accepted.
    if (item.namepublic.empty()) throw Fault{where + ": \"namepublic\" is empty"};
    item.description = Text(entry, "description", where, true);
    const std::string icon = Text(entry, "icon", where, true);
    item.damage = Stat(entry, kStats[0], where);
    item.def = Stat(entry, kStats[1], where);
    item.agility = Stat(entry, kStats[2], where);
    item.intellect = Stat(entry, kStats[3], where);
    // Optional here because the potion must leave both empty. For other entries an absent slot
    // reads as empty and then fails the comparison with the template's slot below.
    item.type = Text(entry, "type", where, false);
    item.subtype = Text(entry, "subtype", where, false);

    auto object = std::make_shared<InventoryComponent>();
    object->_icon = icon;
    // The potion has no template, so it returns before the catalogue lookup and sets no flag in
    // `covered`; `Parse` checks for it by name instead.
    if (item.name == item_names::kPotion) {
        if (!item.type.empty() || !item.subtype.empty())
            throw Fault{where + ": the potion has no \"type\" or \"subtype\""};
        if (icon != art::keys::kPotion)
            throw Fault{where + ": the potion's icon must be \"" + std::string(art::keys::kPotion) + "\""};
        object->name = item.name;
        item.templateObject = std::move(object);
        return item;
    }

    const std::string_view name = item.name;
    // `<=` asks for at least one character before the suffix, so "[1]" alone is refused. Testing
    // the length first also keeps the subtraction from wrapping on shorter names.
    if (name.size() <= kEntrySuffix.size() || name.substr(name.size() - kEntrySuffix.size()) != kEntrySuffix)
        throw Fault{where + ": \"name\" must be a template Id followed by \"[1]\""};
    const std::string id(name.substr(0, name.size() - kEntrySuffix.size()));
    const int position = catalogue.IndexOf(id);
    if (position < 0) throw Fault{where + ": there is no template \"" + id + "\" in the item catalogue"};
    const rig::ItemTemplate& t = catalogue[static_cast<std::size_t>(position)];
    covered[static_cast<std::size_t>(position)] = true;

    const std::string_view wantType = rig::ItemTypeName(t.Type);
    if (item.type != wantType)
        throw Fault{where + ": \"type\" is \"" + item.type + "\" but the template is a " +
                    std::string(wantType)};
    // Only weapons carry a subtype; for the other slots the expected value is empty, so a stray
    // one is refused.
    const std::string wantSubtype =
        t.Type == rig::ItemType::Weapon ? std::string(rig::ItemClassName(t.Class)) : std::string();
    if (item.subtype != wantSubtype)
        throw Fault{where + ": \"subtype\" is \"" + item.subtype + "\" but the template's is \"" +
                    wantSubtype + "\""};
    if (!IconFits(icon, t))
        throw Fault{where + ": icon \"" + icon + "\" is not of the form \"item/" +
                    std::string(art::keys::SlotName(IconSlotOf(t))) + "/" +
                    std::to_string(IconRarityOf(t.Rarity)) + "/<variant 0 to " +
                    std::to_string(art::keys::kItemVariants - 1) + ">\" (the template's slot and rarity)"};
    // The object takes the name without the suffix, which is what `FindByTemplate`,
    // `FindTemplateObject` and the old overrides compare with.
    object->name = id;
    item.templateObject = std::move(object);
    return item;
}

}  // namespace

StoreData::Result StoreData::Parse(std::string_view text, std::string_view source,
                                   const rig::ItemCatalogue& catalogue) {
    const std::string file(source);
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Bad syntax, and the reader's other refusal: a number beyond what a double holds (1e309).
        return {std::nullopt, file + ": not valid JSON: " + e.what()};
    }
    try {
        // The order matters: `doc` is not const, so indexing an absent key would insert a null,
        // and indexing a non-object throws a json exception that the handler below does not catch.
        if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array())
            throw Fault{"must be an object whose \"items\" is a list"};
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "storeName" && it.key() != "items")
                throw Fault{"unknown field \"" + it.key() + "\" (storeName, items)"};
        StoreData store;
        if (doc.contains("storeName")) {
            if (!doc["storeName"].is_string()) throw Fault{"\"storeName\" must be a text"};
            store.storeName = doc["storeName"].get<std::string>();
        }
        std::vector<bool> covered(catalogue.size(), false);
        std::set<std::string, std::less<>> names;
        const json& entries = doc["items"];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            StoreItem item = ReadEntry(i, entries[i], catalogue, covered);
            // As a name is its template's Id plus a fixed suffix, refusing repeated names also
            // keeps a template from getting two entries.
            if (!names.insert(item.name).second)
                throw Fault{Describe(i, entries[i]) + ": the name is already used by an earlier entry"};
            // Shares the object with the entry, and has to come before the move on the next line,
            // which empties `item.templateObject`.
            store.templateObjects.push_back(item.templateObject);
            store.items.push_back(std::move(item));
        }
        // Runs after all entries are read, since they may come in any order; the first uncovered
        // template in catalogue order is the one reported.
        for (std::size_t t = 0; t < covered.size(); ++t)
            if (!covered[t])
                throw Fault{"template " + std::to_string(t) + " (\"" + catalogue[t].Id +
                            "\") has no entry: add one named \"" + catalogue[t].Id + "[1]\""};
        if (!names.contains(item_names::kPotion))
            throw Fault{"has no \"" + std::string(item_names::kPotion) + "\" entry: the potion needs one"};
        return {std::move(store), {}};
    } catch (const Fault& f) {
        return {std::nullopt, file + ": " + f.message};
    }
}

StoreData::Result StoreData::Load(const std::filesystem::path& file, const rig::ItemCatalogue& catalogue) {
    // Opened as binary so that the parser gets the bytes unchanged. An empty file reaches `Parse`
    // as empty text and is refused there as invalid JSON.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read (is the data folder right?)"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, file.string() + ": cannot be read"};
    return Parse(text.str(), file.string(), catalogue);
}

namespace {
// Built on the first call and then kept at one address. Replacing the store assigns into it, so a
// reference from `Current` stays valid while pointers to its entries do not.
StoreData& Slot() {
    static StoreData store;
    return store;
}
}  // namespace

StoreData& StoreData::Current() {
    // The first use loads the built-in catalogues; a failure is logged once
    // and leaves the store empty (the program refuses to start long before).
    if (!m_installed && !m_loadTried) {
        // Set before the load, so a failed load is not repeated on each call, and a call to
        // `Current` made during the load returns the slot instead of starting another.
        m_loadTried = true;
        EnsureItemCatalogues();
    }
    return Slot();
}
void StoreData::SetCurrent(StoreData store) {
    Slot() = std::move(store);
    // Keeps `Current` from loading over this store, even if it is empty.
    m_installed = true;
}
void StoreData::ResetClassState() {
    Slot() = {};
    m_installed = false;
    m_loadTried = false;
}

void ApplyLegacyOverrides(StoreData& store,
                          const std::vector<std::shared_ptr<const InventoryComponent>>& templateObjects) {
    for (std::size_t i = 0; i < store.items.size(); ++i) {
        const int index = static_cast<int>(i);
        // Saved values are matched by position, not by name, so reordering the entries of the
        // store file would give an old save's overrides to different items.
        const int lvl = GameGPS::Get(keys::savedLvl[index]);
        StoreItem& entry = store.items[i];
        if (lvl != 0) {
            // Description, count and the enabled flag are not overridden and keep their catalogue
            // values.
            entry.name = GameGPS::Get(keys::savedName[index]);
            entry.namepublic = GameGPS::Get(keys::savedNamePublic[index]);
            entry.agility = GameGPS::Get(keys::savedAgility[index]);
            entry.damage = GameGPS::Get(keys::savedDamage[index]);
            entry.intellect = GameGPS::Get(keys::savedIntellect[index]);
            entry.def = GameGPS::Get(keys::savedDef[index]);
            entry.lvl = lvl;
            entry.type = GameGPS::Get(keys::savedType[index]);
            entry.subtype = GameGPS::Get(keys::savedSubtype[index]);
            // The template object is one of ours, found by its name; a saved
            // name is never used to open anything.
            const std::size_t suffix = static_cast<std::size_t>(GameManager::GetMinLength(lvl));
            // With a suffix length of 3, "Helm[5]" gives "Helm". A name no longer than its suffix
            // gives an empty text, which avoids wrapping the unsigned subtraction.
            const std::string objectName =
                entry.name.size() > suffix ? entry.name.substr(0, entry.name.size() - suffix) : std::string();
            std::shared_ptr<const InventoryComponent> found;
            for (const auto& object : templateObjects) {
                if (object && object->name == objectName) {
                    found = object;
                    break;
                }
            }
            if (found) {
                entry.templateObject = std::move(found);
            } else {
                engine::Log::Warning("store: the saved entry {} names no item \"{}\"; it keeps \"{}\"", index,
                                     objectName, entry.templateName());
            }
        }
        // Tested after the override, so the name may be the saved one: if entry 4 has a saved
        // level and an empty saved name, it is still rewritten, and entries from 5 on are left
        // alone.
        if (entry.name.empty()) break;
    }
}
