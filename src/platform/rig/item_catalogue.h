#pragma once
/// The item template catalogue: the ordered list of every equipment template
/// the game can hand out, loaded from `data/items.json`.
///
/// A template names its slot, rarity and, for weapons, its class, and the
/// sprite key the hero is dressed with. The order matters: the starting kit
/// is templates 0 to 3 (weapon, shield, armour, helmet) and loot picks among
/// templates in catalogue order. The loader checks everything the game relies
/// on, so a bad file is refused at start-up with a line saying which file,
/// which entry and what is wrong, instead of failing in the middle of a run.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rig {

/// Template grades. Green "Common" items are the Basic grade; the kit's own
/// Common (0) grade is never rolled and no template of ours uses it.
enum class ItemRarity { Basic = -1, Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
/// The slot a template is worn in.
enum class ItemType { Helmet, Armor, Shield, Weapon };
/// What kind of weapon; None for the other slots.
enum class ItemClass { None, Sword, Bow };

/// "Basic", "Common", "Rare", "Epic", "Legendary" (the words of the file).
std::string_view ItemRarityName(ItemRarity r);
/// The rank of a rollable grade, 0 (Basic, the green "Common") to 3
/// (Legendary): the index of its colour, icon set and background. -1 for the
/// kit's own Common grade, which no roll gives.
int RarityRank(ItemRarity r);
/// "Helmet", "Armor", "Shield", "Weapon".
std::string_view ItemTypeName(ItemType t);
/// "None", "Sword", "Bow".
std::string_view ItemClassName(ItemClass c);

/// One template. The field names are the ones the game's design uses.
struct ItemTemplate {
    std::string Id;  ///< unique: the item's short name
    ItemRarity Rarity = ItemRarity::Basic;
    ItemType Type = ItemType::Helmet;
    ItemClass Class = ItemClass::None;  ///< weapons only
    std::string SpriteId;               ///< the sprite key the hero wears it as

    friend bool operator==(const ItemTemplate&, const ItemTemplate&) = default;
};

struct CatalogueResult;

class ItemCatalogue {
public:
    using Result = CatalogueResult;

    ItemCatalogue() = default;
    explicit ItemCatalogue(std::vector<ItemTemplate> templates) : m_templates(std::move(templates)) {}

    /// Reads and checks a catalogue file.
    static Result Load(const std::filesystem::path& file);
    /// Checks catalogue text; `source` names it in errors.
    static Result Parse(std::string_view json, std::string_view source);

    const std::vector<ItemTemplate>& templates() const { return m_templates; }
    std::size_t size() const { return m_templates.size(); }
    const ItemTemplate& operator[](std::size_t i) const { return m_templates[i]; }
    /// Position of the template with this Id, or -1.
    int IndexOf(std::string_view id) const;
    /// The template with this Id, or nullptr.
    const ItemTemplate* Find(std::string_view id) const;

    // ---- the game's catalogue -----------------------------------------------

    /// The catalogue the game uses; empty until one is loaded.
    static const ItemCatalogue& Shared();
    /// Loads the game's catalogue. On failure the error goes to the log, the
    /// catalogue in use stays as it was, and the result says why.
    static Result LoadShared(const std::filesystem::path& file);
    /// Installs a catalogue directly (tests, tools).
    static void SetShared(ItemCatalogue catalogue);
    /// Back to no catalogue, as at start-up.
    static void ResetClassState();

    /// The file name inside the data folder.
    static constexpr std::string_view kFileName = "items.json";

private:
    std::vector<ItemTemplate> m_templates;

    static inline std::shared_ptr<const ItemCatalogue> m_shared;  // the game's catalogue
};

/// A loaded catalogue, or why there is none.
struct CatalogueResult {
    std::optional<ItemCatalogue> catalogue;  ///< set when the file is sound
    std::string error;                       ///< otherwise one line: file, entry, fault
    bool ok() const { return catalogue.has_value(); }
};

}  // namespace rig
