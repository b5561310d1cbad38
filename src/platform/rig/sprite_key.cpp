/*
 * Turns dotted key text into a SpriteKey and back through one name table, whose positions stand
 * for Collection values. Parsing splits the text first, then checks the words, and only then looks
 * up collection and tint, so a malformed piece yields nothing. ReplaceArmor edits the raw text and
 * makes none of these checks.
 */
#include "platform/rig/sprite_key.h"

#include <array>

namespace rig {
namespace {

// Must stay in the order of the Collection enum: both lookups cast between value and position.
constexpr std::array<std::string_view, kCollections> kNames = {
    "Helmet", "Armor", "Vest", "Bracers", "Leggings", "Shield", "Sword", "TwoHanded", "Bow"};

// ASCII letters and digits only; an empty word fails, which rejects doubled or trailing dots.
bool IsWord(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string_view CollectionName(Collection c) {
    return kNames[static_cast<std::size_t>(c)];
}

std::optional<Collection> CollectionFromName(std::string_view word) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == word) return static_cast<Collection>(i);
    return std::nullopt;
}

std::string SpriteKey::ToString() const {
    std::string out = std::string(kKeyPrefix) + "." + std::string(CollectionName(collection)) + "." + look;
    if (tint != Tint::None) out += "." + std::string(TintName(tint));
    return out;
}

std::optional<SpriteKey> ParseSpriteKey(std::string_view id) {
    std::array<std::string_view, 5> parts{};
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = id.find('.');
        // A fifth part still fits and is refused by the count below; a sixth stops here, before it
        // could write past the array.
        if (count == parts.size()) return std::nullopt;
        parts[count++] = id.substr(0, dot);
        if (dot == std::string_view::npos) break;
        id.remove_prefix(dot + 1);
    }
    if (count < 3 || count > 4 || parts[0] != kKeyPrefix) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i)
        if (!IsWord(parts[i])) return std::nullopt;
    const auto collection = CollectionFromName(parts[1]);
    if (!collection) return std::nullopt;
    SpriteKey key{*collection, std::string(parts[2]), Tint::None};
    if (count == 4) {
        const auto tint = TintFromName(parts[3]);
        if (!tint) return std::nullopt;
        key.tint = *tint;
    }
    return key;
}

std::string ReplaceArmor(std::string_view id, Collection with) {
    constexpr std::string_view kArmor = ".Armor.";
    std::string out(id);
    // The dots on both sides limit the match to a whole part: "Delve.Armor.Mail" with Vest becomes
    // "Delve.Vest.Mail".
    const std::size_t at = out.find(kArmor);
    if (at == std::string::npos) return out;
    out.replace(at, kArmor.size(), "." + std::string(CollectionName(with)) + ".");
    return out;
}

}  // namespace rig
