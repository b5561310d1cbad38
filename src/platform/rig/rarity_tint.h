#pragma once
/// The rarity colour an equipment part is drawn with.
///
/// A part's trims, gems, plumes and emblems take the colour of its rarity, so a
/// player tells a legendary helmet from a common one at a glance: green for
/// Common, blue for Rare, magenta for Epic, orange for Legendary. Untinted
/// parts (enemy rags, plain keys without a rarity) use a neutral grey.

#include <optional>
#include <string_view>

#include "platform/art/color.h"

namespace rig {

enum class Tint { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };
inline constexpr int kTints = 5;

/// "None", "Common", "Rare", "Epic", "Legendary": the word a sprite key ends with.
std::string_view TintName(Tint t);
/// The tint of a rarity word; nothing for any other text ("None" included,
/// since a plain key simply has no rarity part).
std::optional<Tint> TintFromName(std::string_view word);
/// The accent colour of a tint, opaque.
art::Rgba TintColor(Tint t);

}  // namespace rig
