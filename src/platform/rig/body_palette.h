#pragma once
/// The colours of a bare body: skin, hair, eyes and the plain clothes a
/// character wears under its equipment.

#include "platform/art/ramp.h"
#include "platform/rig/body_look.h"

namespace rig {

struct BodyPalette {
    art::Ramp skin;      ///< five shades, darkest first
    art::Ramp hair;      ///< five shades (humans)
    art::Ramp shirt;     ///< the linen shirt (humans)
    art::Ramp pants;     ///< trousers (humans) or loincloth (goblins)
    art::Ramp boots;     ///< boots (humans); goblins go barefoot
    art::Ramp belt;      ///< the belt over the hips
    art::Rgba eye;       ///< iris or pupil
    art::Rgba eyeWhite;  ///< sclera, or the glow around a skeleton's pupil
    art::Rgba mouth;
    art::Rgba tooth;
    bool shirted = false;  ///< wears a shirt (else bare chest and arms)
    bool booted = false;   ///< wears boots (else bare feet)
    bool bones = false;    ///< a skeleton: thin limbs, ribcage, skull
};

/// The palette of a body look (skin indices wrap).
BodyPalette PaletteOf(const BodyLook& look);

}  // namespace rig
