/*
 * Turns the texts and art keys the game shows for items into values the bot can compare.
 * `ReadItemInfo` splits an item's text into lines, strips their tags, and sorts each into rarity,
 * level or a stat, with `ReadAmount` reading the numbers. The other functions translate between
 * words, pictures, kinds and slots through the small tables at the top. Nothing is kept between
 * calls, and input that cannot be read gives an empty, unknown or -1 result, not an error.
 */
#include "bot/item_reading.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "presentation/vt.h"

namespace bot {
namespace {

constexpr std::string_view kNotEquipped = "Is not equipped yet";
constexpr std::string_view kLevelLabel = "Level";
constexpr std::string_view kPicturePrefix = "item/";

struct StatLabel {
    std::string_view label;
    Stat stat;
};
// "Intellect" is read too, should the text ever name the stat by its field.
constexpr std::array<StatLabel, 5> kStatLabels = {{{"Damage", Stat::Damage},
                                                   {"Defense", Stat::Defense},
                                                   {"Agility", Stat::Agility},
                                                   {"Intelligence", Stat::Intellect},
                                                   {"Intellect", Stat::Intellect}}};

struct KindSpelling {
    std::string_view word;     // as a name spells it
    std::string_view picture;  // as an art key spells it
    GearKind kind;
};
constexpr std::array<KindSpelling, 5> kKindWords = {{{"Helmet", "helmet", GearKind::Helmet},
                                                     {"Armor", "armor", GearKind::Armor},
                                                     {"Shield", "shield", GearKind::Shield},
                                                     {"Sword", "sword", GearKind::Sword},
                                                     {"Bow", "bow", GearKind::Bow}}};

// The position is the rarity's number, from 0 for Common to 3 for Legendary; `RarityOf` and
// `RarityWord` both rest on this order.
constexpr std::array<std::string_view, 4> kRarityWords = {"Common", "Rare", "Epic", "Legendary"};

constexpr std::array<std::string_view, kGearSlots> kSlotWords = {"Helmet", "Armor", "Shield", "Weapon"};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/// The line without its rich-text tags ("<color=green>+3</color>" reads "+3").
std::string Plain(std::string_view line) {
    // A '<' that is never closed drops the rest of the line, while a '>' outside a tag is kept.
    std::string out;
    out.reserve(line.size());
    bool inTag = false;
    for (char c : line) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            out.push_back(c);
        }
    }
    return out;
}

/// Reads "Damage: 12(+3)" (tags gone) into its stat line; false when it is no stat line.
bool ReadStatLine(std::string_view label, std::string_view rest, ItemReading& reading) {
    // For the label "Damage" and the rest "12(+3)" the value is 12 and the difference 3; "12(-3)"
    // would mark a loss. An unreadable value leaves `reading` as it was, and an unreadable bracket
    // only leaves the line uncompared.
    for (const StatLabel& known : kStatLabels) {
        if (label != known.label) continue;
        StatLine line;
        const auto open = rest.find('(');
        const auto value = ReadAmount(rest.substr(0, open));
        if (!value) return false;
        line.shown = true;
        line.value = *value;
        if (open != std::string_view::npos) {
            std::string_view bracket = rest.substr(open + 1);
            const auto close = bracket.find(')');
            if (close != std::string_view::npos) bracket = bracket.substr(0, close);
            if (const auto difference = ReadAmount(bracket)) {
                line.compared = true;
                line.difference = *difference;
                line.loss = *difference < 0.0f;
            }
        }
        reading.stats[static_cast<std::size_t>(known.stat)] = line;
        reading.anyStat = true;
        reading.compared = reading.compared || line.compared;
        return true;
    }
    return false;
}

}  // namespace

// The whole text must be an amount: anything after the number that is no known suffix gives
// nullopt, which is why `ReadStatLine` cuts at the bracket first. A number with the second suffix
// is multiplied by `VT::kStep` squared.
std::optional<float> ReadAmount(std::string_view text) {
    text = Trim(text);
    // The sign is taken off by hand because `std::from_chars` accepts no leading '+'. Asking for a
    // digit next also turns away "inf", "nan" and a second sign.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    const std::string_view suffix = Trim(text.substr(static_cast<std::size_t>(end - text.data())));
    if (!suffix.empty()) {
        int steps = 0;
        for (int s = 1; s <= VT::kSuffixCount && steps == 0; ++s) {
            if (VT::Suffix(s) == suffix) steps = s;
        }
        if (steps == 0) return std::nullopt;
        number *= std::pow(VT::kStep, steps);
    }
    return static_cast<float>(negative ? -number : number);
}

ItemReading ReadItemInfo(std::string_view text) {
    ItemReading reading;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // The line is kept as a string of its own because `label` and `rest` below point into it.
        const std::string line = Plain(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        if (line.find(kNotEquipped) != std::string::npos) reading.notEquipped = true;
        if (const int rarity = RarityOf(line); rarity >= 0) {
            reading.rarity = rarity;  // the rarity line stands alone, first
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view label = Trim(std::string_view(line).substr(0, colon));
        const std::string_view rest = Trim(std::string_view(line).substr(colon + 1));
        if (label == kLevelLabel) {
            if (const auto level = ReadAmount(rest)) reading.level = static_cast<int>(std::lround(*level));
            continue;
        }
        // The result is not needed: a line with an unknown label is simply passed over.
        ReadStatLine(label, rest, reading);
    }
    return reading;
}

std::string PlainText(std::string_view text) {
    return Plain(text);
}

// The word must match in full and in case once tags and outer blanks are gone: " Epic " gives 2,
// "epic" gives -1.
int RarityOf(std::string_view word) {
    const std::string plain = Plain(word);
    const std::string_view trimmed = Trim(plain);
    for (std::size_t r = 0; r < kRarityWords.size(); ++r) {
        if (trimmed == kRarityWords[r]) return static_cast<int>(r);
    }
    return -1;
}

std::string_view RarityWord(int rarity) {
    if (rarity < 0 || rarity >= static_cast<int>(kRarityWords.size())) return "?";
    return kRarityWords[static_cast<std::size_t>(rarity)];
}

GearKind KindOfPicture(std::string_view artKey) {
    if (!artKey.starts_with(kPicturePrefix)) return GearKind::Unknown;
    artKey.remove_prefix(kPicturePrefix.size());
    // "item/sword/3" leaves "sword" here; without a second slash the whole remainder is compared.
    const std::string_view slot = artKey.substr(0, artKey.find('/'));
    for (const KindSpelling& k : kKindWords) {
        if (slot == k.picture) return k.kind;
    }
    return GearKind::Unknown;
}

GearKind KindOfName(std::string_view longName) {
    // The name is cut at its last '[', if it has one, so words in that bracket cannot match.
    longName = longName.substr(0, longName.rfind('['));
    std::size_t start = 0;
    // The loop runs one past the end so that the last word is closed as well. Whole words are
    // compared, so "Iron Bow" gives Bow but "Crossbow" does not, and the first kind word found
    // wins.
    for (std::size_t i = 0; i <= longName.size(); ++i) {
        const bool letter = i < longName.size() && std::isalnum(static_cast<unsigned char>(longName[i]));
        if (letter) continue;
        const std::string_view word = longName.substr(start, i - start);
        for (const KindSpelling& k : kKindWords) {
            if (word == k.word) return k.kind;
        }
        start = i + 1;
    }
    return GearKind::Unknown;
}

// Unknown has no entry in the table and comes out as "?".
std::string_view KindWord(GearKind kind) {
    for (const KindSpelling& k : kKindWords) {
        if (k.kind == kind) return k.word;
    }
    return "?";
}

std::optional<GearSlot> SlotOf(GearKind kind) {
    switch (kind) {
        case GearKind::Helmet:
            return GearSlot::Helmet;
        case GearKind::Armor:
            return GearSlot::Armor;
        case GearKind::Shield:
            return GearSlot::Shield;
        // A sword and a bow share the weapon slot, so the crafter judges an offered bow against a
        // worn sword too.
        case GearKind::Sword:
        case GearKind::Bow:
            return GearSlot::Weapon;
        case GearKind::Unknown:
            break;
    }
    return std::nullopt;
}

// The slot's value is the index, so `kSlotWords` must keep the order of `GearSlot`.
std::string_view SlotWord(GearSlot slot) {
    return kSlotWords[static_cast<std::size_t>(slot)];
}

}  // namespace bot
