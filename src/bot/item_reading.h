#pragma once
/// What the bot reads off the item info panel and the item pictures, as a
/// player reads them: the level and the four stat lines of the info text
/// ("\nDamage: <color=#83FBC5>12</color>(<color=green>+3</color>)", the
/// comparison with the worn item of the same slot in brackets, green with a
/// plus, red with a minus, or nothing when that slot is empty), and which
/// slot a piece of gear goes to, from its picture ("item/bow/2/1") or, when
/// the picture says nothing, from its name ("Delve.Bow.Long.Rare[3]").
///
/// Only text is read here; nothing looks at the bag or the equipment itself.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bot {

/// The four stats of the info text, in its order.
enum class Stat { Damage = 0, Defense = 1, Agility = 2, Intellect = 3 };
inline constexpr int kStats = 4;

/// One stat line as the text shows it.
struct StatLine {
    bool shown = false;     ///< the text has this line
    float value = 0.0f;     ///< the item's own amount
    bool compared = false;  ///< the line ends in a comparison with the worn item
    /// The comparison as written: +X for a green one, −X for a red one. The
    /// game writes a green plus for any difference above −1, so a small green
    /// number may hide a small loss; a red one is always a loss.
    float difference = 0.0f;
    bool loss = false;  ///< the comparison is red
};

/// The info text of one item.
struct ItemReading {
    std::array<StatLine, kStats> stats{};
    int level = 0;             ///< from the "Level: " line; 0 without one
    int rarity = -1;           ///< from the rarity line: 0 Common … 3 Legendary; -1 without one
    bool anyStat = false;      ///< at least one stat line was read
    bool compared = false;     ///< at least one line carries a comparison
    bool notEquipped = false;  ///< an empty slot's text ("Is not equipped yet")

    const StatLine& line(Stat s) const { return stats[static_cast<std::size_t>(s)]; }
};

/// Reads an info text; lines it does not know are skipped.
ItemReading ReadItemInfo(std::string_view text);

/// The text without its rich-text tags ("<color=green>+3</color>" reads "+3").
std::string PlainText(std::string_view text);

/// The rarity a word names ("Common" 0, "Rare" 1, "Epic" 2, "Legendary" 3,
/// colour tags and spaces around it ignored); -1 for any other text.
int RarityOf(std::string_view word);
/// "Common" … "Legendary"; "?" out of range.
std::string_view RarityWord(int rarity);

/// An amount in the game's compact number format: "12", "-3", "1.5K",
/// "2.25M", "7Aa"; nothing for text that is not one.
std::optional<float> ReadAmount(std::string_view text);

/// The kind of a piece of gear; a bow and a sword share the weapon slot.
enum class GearKind { Unknown, Helmet, Armor, Shield, Sword, Bow };

/// The equipment slots, in the order of the equipment panel's icons.
enum class GearSlot { Helmet = 0, Armor = 1, Shield = 2, Weapon = 3 };
inline constexpr int kGearSlots = 4;

/// The kind an item picture's art key shows ("item/<slot>/<rarity>/<variant>"); Unknown for any other key.
GearKind KindOfPicture(std::string_view artKey);
/// The kind a name or title spells out: one of its words (split at dots,
/// spaces and the like) is the slot
/// word ("Helmet", "Armor", "Shield", "Sword", "Bow"; the level suffix is
/// ignored); Unknown when none is.
GearKind KindOfName(std::string_view longName);
/// The word of a kind: "Helmet", "Armor", "Shield", "Sword", "Bow"; "?" for Unknown.
std::string_view KindWord(GearKind kind);
/// The slot a kind is worn in; nothing for Unknown.
std::optional<GearSlot> SlotOf(GearKind kind);
/// The slot word of the equipment panel: "Helmet", "Armor", "Shield", "Weapon".
std::string_view SlotWord(GearSlot slot);

}  // namespace bot
