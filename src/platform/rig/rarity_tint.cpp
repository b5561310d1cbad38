#include "platform/rig/rarity_tint.h"

namespace rig {

std::string_view TintName(Tint t) {
    switch (t) {
        case Tint::None:
            return "None";
        case Tint::Common:
            return "Common";
        case Tint::Rare:
            return "Rare";
        case Tint::Epic:
            return "Epic";
        case Tint::Legendary:
            return "Legendary";
    }
    return "None";
}

std::optional<Tint> TintFromName(std::string_view word) {
    if (word == "Common") return Tint::Common;
    if (word == "Rare") return Tint::Rare;
    if (word == "Epic") return Tint::Epic;
    if (word == "Legendary") return Tint::Legendary;
    return std::nullopt;
}

art::Rgba TintColor(Tint t) {
    // The label colours of the item texts; Common's pure green is softened a
    // little so it sits with the other hues in pixel art.
    switch (t) {
        case Tint::None:
            return {150, 150, 160, 255};
        case Tint::Common:
            return {74, 200, 80, 255};
        case Tint::Rare:
            return {0x47, 0x96, 0xFF, 255};
        case Tint::Epic:
            return {0xF8, 0x48, 0xFF, 255};
        case Tint::Legendary:
            return {0xFF, 0xA0, 0x0D, 255};
    }
    return {150, 150, 160, 255};
}

}  // namespace rig
