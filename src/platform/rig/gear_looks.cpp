/*
 * Lists the named looks of the gear collections and checks names against those lists. GearLooks
 * maps a collection to one constant table, and HasLook searches the span it returns. The tables
 * live for the whole program, so returned spans stay valid.
 */
#include <array>

#include "platform/rig/gear_art.h"

namespace rig::gear {
namespace {

// Catalogue looks first, then the ones only the dungeon's creatures wear.
constexpr std::array<std::string_view, 5> kHelmets = {"Cap", "Kettle", "Great", "Horned", "Hood"};
constexpr std::array<std::string_view, 6> kArmors = {"Leather", "Mail", "Scale", "Plate", "Robe", "Rags"};
constexpr std::array<std::string_view, 4> kShields = {"Round", "Heater", "Tower", "Buckler"};
constexpr std::array<std::string_view, 4> kSwords = {"Short", "Long", "Sabre", "Broad"};
constexpr std::array<std::string_view, 5> kTwoHanded = {"Greatsword", "Axe", "Hammer", "Staff", "Scythe"};
constexpr std::array<std::string_view, 4> kBows = {"Short", "Long", "Recurve", "Composite"};

}  // namespace

std::span<const std::string_view> GearLooks(Collection c) {
    switch (c) {
        case Collection::Helmet:
            return kHelmets;
        // These four collections share one list, so a name added to kArmors becomes valid for all
        // of them.
        case Collection::Armor:
        case Collection::Vest:
        case Collection::Bracers:
        case Collection::Leggings:
            return kArmors;
        case Collection::Shield:
            return kShields;
        case Collection::Sword:
            return kSwords;
        case Collection::TwoHanded:
            return kTwoHanded;
        case Collection::Bow:
            return kBows;
    }
    return {};
}

// Exact, case-sensitive match; a collection without a list gives an empty span and so false.
bool HasLook(Collection c, std::string_view look) {
    for (std::string_view l : GearLooks(c))
        if (l == look) return true;
    return false;
}

}  // namespace rig::gear
