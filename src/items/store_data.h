#pragma once
/// The store catalogue: the base stats, display name, description and icon
/// of every item the game hands out, one entry per template of the item
/// template catalogue (data/items.json) plus the health potion, loaded from
/// data/store.json (see data/README.md).
///
/// An entry is keyed by the template `Id` followed by "[1]" (the potion by
/// "HealthPotion"); its stats are those of a level-1 item, grown by level
/// (item_names.h). Each entry names its template's inventory object, which
/// carries the icon; the bag keeps the list of those objects and the old
/// store overrides of a save find theirs in it by name.
///
/// The two catalogues are checked against each other when they load: every
/// template has exactly one entry of its slot and subtype, every entry but
/// the potion has a template, and a broken file is refused with one line
/// naming the file, the entry and the fault.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rig {
class ItemCatalogue;
}

/// Footprint of an item in a grid bag; the list bag writes 0.
enum class InventoryEnum {
    size1x1 = 0,
    size2x1 = 1,
    size2x2 = 2,
    size1x3 = 3,
    size1x2 = 4,
    size3x1 = 5,
    size3x2 = 6,
    size2x3 = 7
};

/// A template's inventory object: its name is the template `Id` (or
/// "HealthPotion"), its icon the item's picture.
struct InventoryComponent {
    std::string name;                              ///< the object's name: the template `Id`
    int _limit = 99;                               ///< stack limit (not used by the list bag)
    std::string _icon;                             ///< art key of the icon ("item/helmet/1/0")
    std::string _item = "myItem";                  ///< kept for the record's shape
    InventoryEnum _size = InventoryEnum::size1x1;  ///< footprint
    int lvl = 0;                                   ///< not used by the list bag
    const std::string& icon() const { return _icon; }
};

/// One entry of the store catalogue (fields in the record's order).
struct StoreItem {
    std::string name;         ///< key: template `Id` + "[1]", or "HealthPotion"
    std::string namepublic;   ///< display name
    std::string description;  ///< description (shown for the potion)
    std::shared_ptr<const InventoryComponent> templateObject;  ///< the template's inventory object
    float damage = 0.0f;                                       ///< Damage at level 1
    float def = 0.0f;                                          ///< Defense at level 1
    float agility = 0.0f;                                      ///< Agility at level 1
    float intellect = 0.0f;                                    ///< Intellect at level 1
    int count = 0;                                             ///< stack count (not used)
    int lvl = 0;                                               ///< entry level (old overrides only)
    std::string type;     ///< "Helmet", "Armor", "Shield", "Weapon", or empty (potion)
    std::string subtype;  ///< "Sword", "Bow", or empty
    bool enabled = true;  ///< not used

    /// The template object's name, or empty when it has none.
    std::string_view templateName() const;
    /// The icon's art key, or empty.
    std::string_view icon() const;
};

struct StoreDataResult;

/// A store catalogue.
struct StoreData {
    using Result = StoreDataResult;

    std::string storeName;         ///< the catalogue's name ("Main")
    std::vector<StoreItem> items;  ///< entries in file order
    /// Every inventory template object, in file order: the "resource folder"
    /// the bag loads and the old overrides look names up in.
    std::vector<std::shared_ptr<const InventoryComponent>> templateObjects;

    /// The first entry whose `name` equals `name`, or nullptr.
    const StoreItem* Find(std::string_view name) const;
    StoreItem* Find(std::string_view name);
    /// The first entry whose template object is named `shortName`, or nullptr.
    const StoreItem* FindByTemplate(std::string_view shortName) const;
    /// The template object named `name`, or nullptr.
    std::shared_ptr<const InventoryComponent> FindTemplateObject(std::string_view name) const;

    /// Reads and checks a store file against the template catalogue.
    static Result Load(const std::filesystem::path& file, const rig::ItemCatalogue& catalogue);
    /// Checks store text; `source` names it in errors.
    static Result Parse(std::string_view json, std::string_view source, const rig::ItemCatalogue& catalogue);

    // ---- the game's store -----------------------------------------------------

    /// The store the game uses (the equipment panel's `stores[0]`): loaded
    /// with the template catalogue on first use (item_catalogues.h), empty
    /// when that failed. Mutable: the old overrides of a save rewrite entries.
    static StoreData& Current();
    /// Installs a store directly (tests, tools).
    static void SetCurrent(StoreData store);
    /// Back to no store, as at start-up (the next use loads again).
    static void ResetClassState();
    /// True once a store has been installed (loaded or set) since the last reset.
    static bool HasCurrent() { return m_installed; }

    static constexpr std::string_view kFileName = "store.json";  ///< the file in the data folder

private:
    static inline bool m_installed = false;  // a store was installed since the last reset
    static inline bool m_loadTried = false;  // Current() already asked for the built-in one
};

/// A loaded store, or why there is none.
struct StoreDataResult {
    std::optional<StoreData> store;  ///< set when the file is sound
    std::string error;               ///< otherwise one line: file, entry, fault
    bool ok() const { return store.has_value(); }
};

/// The store overrides old saves carry ("savedLvl"+i and its family, read
/// only): entry i takes the saved name, display name, stats, level, slot and
/// subtype when "savedLvl"+i is not 0. Its template object is looked up by
/// name among `templateObjects` only (the saved name without its level
/// suffix), never opened as a path; a name not found keeps the entry's object
/// and says so in the log. The walk stops after the first entry whose name
/// is empty, or after the last entry.
void ApplyLegacyOverrides(StoreData& store,
                          const std::vector<std::shared_ptr<const InventoryComponent>>& templateObjects);
