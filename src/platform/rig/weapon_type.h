#pragma once
/// What a character fights with: it picks which weapon shows and how the
/// attacks move.

namespace rig {

enum class WeaponType { Melee1H = 0, Melee2H = 1, Bow = 2 };

}  // namespace rig
