/*
 * Turns hex colours into one table of five-shade ramps and hands out references into it. The table
 * is built by the first lookup and then shared, so all callers read the same shades. An enum value
 * serves directly as the index, which ties the order of the rows to the order of the enumerators.
 */
#include "platform/art/materials.h"

#include <array>

namespace art {
namespace {

Ramp R(const char* a, const char* b, const char* c, const char* d, const char* e) {
    return {FromHex(a), FromHex(b), FromHex(c), FromHex(d), FromHex(e)};
}

// Must equal the number of Material enumerators: it sizes the table and is the divisor in the
// lookup.
constexpr int kMaterials = 16;

// Rows are matched to Material by position alone, so a new material needs its row at the same
// place as its enumerator.
std::array<Ramp, kMaterials> MakeMaterials() {
    return {
        R("#3b2316", "#66391f", "#8f5a2e", "#b8803f", "#d9a95c"),  // Wood
        R("#24140e", "#3d2317", "#5a3522", "#784a30", "#966444"),  // DarkWood
        R("#2a2d36", "#4a4f5c", "#737a88", "#a2a9b4", "#d4d9e0"),  // Iron
        R("#263449", "#44597a", "#7290b4", "#a8c4e0", "#e6f2ff"),  // Steel
        R("#5c3310", "#9a5c14", "#d69a22", "#f4cc48", "#fff2a0"),  // Gold
        R("#6e6250", "#a09478", "#c8bea0", "#e4dcc4", "#fbf8ee"),  // Bone
        R("#2e1a12", "#4e2e1c", "#74462a", "#96623c", "#b88256"),  // Leather
        R("#42101a", "#7a1a22", "#b42a2a", "#e0483a", "#ff8a6a"),  // RedCloth
        R("#123c6e", "#1e6aa8", "#34a2dc", "#7ad6f4", "#d8fbff"),  // Crystal
        R("#2c2c34", "#4c4c56", "#6e6e78", "#92929a", "#bcbcc2"),  // Stone
        R("#08080c", "#121218", "#1c1c26", "#282834", "#363644"),  // Shadow
        R("#7a1a06", "#d2400c", "#ff8a1c", "#ffd050", "#fffbd0"),  // Flame
        R("#1a3a10", "#2e6e1a", "#56a82a", "#9ade48", "#e0ff98"),  // Poison
        R("#2a0e4a", "#52208a", "#8a44d0", "#c286f4", "#f0d4ff"),  // Arcane
        R("#0e3a5a", "#1e78a8", "#48b8e4", "#96e4fa", "#f0ffff"),  // Frost
        R("#6a4a10", "#b08a24", "#e8c848", "#fff08c", "#ffffff"),  // Holy
    };
}

}  // namespace

// The returned reference stays valid until program exit because the table is a function-local
// static. The modulo keeps an out-of-range value inside the array: 16 would read row 0, Wood.
const Ramp& MaterialRamp(Material m) {
    static const std::array<Ramp, kMaterials> kRamps = MakeMaterials();
    return kRamps[static_cast<std::size_t>(m) % kMaterials];
}

}  // namespace art
