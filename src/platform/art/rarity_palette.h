#pragma once
/// How rarity shows in the art: every item, rune and frame of a rarity is
/// painted with that rarity's colour, the same colour as its label text.
///
/// Rarity 0 "Common" green, 1 "Rare" #4796FF, 2 "Epic" #F848FF, 3 "Legendary"
/// #FFA00D. Out-of-range rarities are clamped.
///
/// The colour-blind palette: grey, sky blue, vermilion and yellow, apart in
/// lightness and along the blue-yellow axis that every common kind of colour
/// blindness keeps. The art draws a second copy of the rarity-coloured
/// sprites in it (keys::ColorBlind), and the labels swap their rarity tags to
/// it, when the player asks for it.

#include "platform/art/ramp.h"

namespace art {

inline constexpr int kRarityCount = 4;

/// The exact colour of the rarity's label tag (Common is the tag's plain green).
Rgba RarityTagColor(int rarity);
/// The rarity colour as the art uses it: a 5-shade ramp whose middle shade is
/// the tag colour (Common's green is lifted a little so it reads on dark panels).
const Ramp& RarityRamp(int rarity);
/// The same in the chosen palette.
Rgba RarityTagColor(int rarity, bool colorBlind);
const Ramp& RarityRamp(int rarity, bool colorBlind);
/// A pixel of the usual palette's rarity ramps (or tags) in the colour-blind
/// palette, alpha kept; any other colour unchanged.
Rgba ToColorBlindPalette(Rgba pixel);

/// The materials an item of a rarity is made of.
struct RarityLook {
    Ramp metal;  ///< blades, plates, rims
    Ramp trim;   ///< guards, bands, bow limbs
    Ramp cloth;  ///< plumes, tabards, shield fields: the rarity colour
    Ramp gem;    ///< set stones: the rarity colour, bright
    Rgba glow;   ///< the soft halo around the icon (alpha grows with rarity)
};

const RarityLook& RarityLookOf(int rarity);

}  // namespace art
