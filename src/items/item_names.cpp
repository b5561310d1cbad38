#include "items/item_names.h"

#include <charconv>
#include <cmath>

#include "items/store_data.h"

namespace item_names {

std::string LongName(std::string_view shortName, int lvl) {
    std::string name(shortName);
    if (lvl == 0) return name;
    name += '[';
    name += std::to_string(lvl);
    name += ']';
    return name;
}

std::string SearchName(std::string_view shortName) {
    if (shortName == kPotion) return std::string(shortName);
    return std::string(shortName) + "[1]";
}

std::string ShortNameOf(std::string_view longName) {
    const std::size_t open = longName.rfind('[');
    if (open == std::string_view::npos) return std::string(longName);
    return std::string(longName.substr(0, open));
}

int LevelOf(std::string_view longName) {
    const std::size_t open = longName.rfind('[');
    if (open == std::string_view::npos) return 0;
    // The digits sit between the "[" and the name's last character (its "]").
    const std::size_t first = open + 1;
    if (first + 1 > longName.size()) return 0;  // "x[": nothing after the bracket
    const std::string_view digits = longName.substr(first, longName.size() - 1 - first);
    if (digits.empty()) return 0;
    int lvl = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), lvl);
    // A suffix that is not wholly a number, or one too large for a level, is
    // an unreadable name: it reads as level 0 rather than failing the caller.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return lvl;
}

float Grow(float base, int lvl, float perStep) {
    if (base == 0.0f) return 0.0f;
    float value = base;
    for (int step = 1; step < lvl; ++step) {
        value *= perStep;
        // Past the largest float nothing changes any more: a huge level from a
        // hand-edited save must not spin here for billions of steps.
        if (!std::isfinite(value)) break;
    }
    return value;
}

ItemStats StatsAt(const StoreItem& entry, int lvl) {
    return {Grow(entry.damage, lvl, kDamageGrowth), Grow(entry.def, lvl, kDamageGrowth),
            Grow(entry.agility, lvl, kAgilityGrowth), Grow(entry.intellect, lvl, kAgilityGrowth)};
}

}  // namespace item_names
