#pragma once
/// What the level props share when they hand out a reward: the colours of
/// their floating texts, where a text rises from, and the "+N" labels.
///
/// Rewards go to the run's pending totals (`ItemList`); they become the
/// player's only when the run ends well.

#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}

namespace prop_rewards {

inline constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};  ///< gold and spare parts
inline constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};                   ///< rune-upgrade stones
inline constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};                  ///< potions
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};                  ///< runes and item names

/// Where a floating text anchored at `anchor` rises from, world units: the
/// anchor's position, or `fallback` (the prop itself) when the anchor is missing.
engine::Vector3 AnchorAt(const engine::Ref<engine::SceneObject>& anchor, engine::Vector3 fallback);

/// "+" and the amount in the compact number format ("+3", "+1.5K").
std::string PlusAmount(double amount);

/// Shows `text` rising from the anchor (or the prop) as `Hits::AddHit` does
/// (with `iconKey`'s picture in place of the kind's icon when given).
void Show(const engine::Ref<engine::SceneObject>& anchor, engine::Vector3 fallback, std::string_view text,
          engine::Color color, float lifeTime, std::string_view kind, std::string_view iconKey = {});

}  // namespace prop_rewards
