#pragma once
/// `Hits`: the one floating-text service of the battlefield. Damage ("-12"),
/// healing and coins ("+5"), "Miss", "STUN" and the names of dropped items
/// with their slot icon all rise from a world point through `AddHit`.
///
/// The texts are drawn by a fixed pool of prepared widgets (`HitsComponent`)
/// that `HitsPool` makes once per scene under the hit canvas, so a burst of
/// hits allocates nothing but its text. A request takes the first idle
/// widget; when all are busy, or the point lies behind the camera, it is
/// dropped without a word. A scene without a pool drops every request.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

class HitsComponent;

class Hits {
public:
    /// The pool of widgets, in pool order; empty until a pool fills it.
    static inline std::vector<engine::Ref<HitsComponent>> sample;

    /// Shows `damage` (any text) in `color` rising from the world `position`
    /// for `lifeTime` seconds, with the icon `_type` picks ("" for none,
    /// "coin", "healthPotion", "spareParts", "Helmet", "Armor", "Shield",
    /// "Weapon", "Rune0" to "Rune2", "RuneUpgrade").
    /// A text without an icon is a combat number or word (damage, healing,
    /// "Miss", "STUN!"): the player who switched floating numbers off does not
    /// see those; what the hero got (with its icon) always shows.
    static void AddHit(engine::Vector3 position, std::string_view damage, engine::Color color, float lifeTime,
                       std::string_view _type);
    /// Whether the point lies behind the main camera (a point in the camera's plane does not).
    static bool IsBehind(engine::Vector3 position);
    /// Replaces the pool.
    static void SetHitsComponent(std::span<HitsComponent* const> arr);
    /// Widgets showing a text now.
    static int ActiveCount();

    static void ResetClassState() { sample.clear(); }
};
