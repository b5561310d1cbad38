#pragma once
/// The character sprites: every body part and equipment part drawn on first
/// use, once per look and facing, and kept for the whole process.
///
/// Sprites come back as stable pointers (a character's SpriteRenderers hold
/// them), so the cache never moves or frees one. A part that draws nothing
/// (a bald head's hair, the back of a face) comes back as nullptr. The right-facing sprites are
/// the left-facing ones mirrored, pivot included. Drawing is deterministic and
/// reads no file.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/art/sprite.h"
#include "platform/rig/body_look.h"
#include "platform/rig/facing.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/sprite_key.h"

namespace rig {

/// The bare body's parts.
enum class BodyPiece { LegNear, LegFar, Torso, ArmNear, ArmFar, FistNear, FistFar, Head, Hair };
/// The parts an equipment key draws.
enum class GearPiece { Helmet, Vest, BracerNear, BracerFar, LeggingNear, LeggingFar, Shield, Weapon };

class CharacterArt {
public:
    /// The process-wide cache.
    static CharacterArt& Get();

    /// True when the key parses and its collection has the look, e.g.
    /// "Delve.Armor.Mail.Rare". An armour key also needs its vest, bracers
    /// and leggings, which every armour look has.
    static bool CanDraw(std::string_view spriteId);
    /// The same for a key already parsed.
    static bool CanDraw(const SpriteKey& key);

    const art::Sprite* Shadow();
    const art::Sprite* Body(const BodyLook& look, BodyPiece piece, Facing facing);
    const art::Sprite* Face(const BodyLook& look, Expression expression, Facing facing);
    /// A part of an equipment key; nullptr when the key's collection does not
    /// draw that piece or the look is unknown.
    const art::Sprite* Gear(const SpriteKey& key, GearPiece piece, Facing facing);
    /// A piece of a bow's sprite set; nullptr for a key that is not a known bow.
    const art::Sprite* Bow(const SpriteKey& key, gear::BowPiece piece, Facing facing);
    /// The glow at a caster's hand, in a colour (the rarity of its staff).
    const art::Sprite* CastGlow(Tint tint);
    /// The pale arc a swing leaves behind, for the side view (facing left).
    const art::Sprite* SwingTrail(Facing facing);

    /// Number of parts drawn so far, blank ones included (for tests and the sheet tool).
    std::size_t Count() const;

private:
    CharacterArt() = default;
    template <class Draw>
    const art::Sprite* Cached(const std::string& key, Facing facing, Draw&& draw);
    // The parts found (and drawn on first use) by their cache texts.
    const art::Sprite* DrawBody(const BodyLook& look, BodyPiece piece, Facing facing);
    const art::Sprite* DrawGear(const SpriteKey& key, GearPiece piece, Facing facing);
    const art::Sprite* DrawCastGlow(Tint tint);
    const art::Sprite* DrawSwingTrail(Facing facing);
    template <class Draw>
    const art::Sprite* Cached(const std::string& key, Facing facing, bool mirrored, Draw&& draw);

    /// A part named by numbers instead of its cache text: a character asks for
    /// some twenty parts each time it is dressed, and building and hashing the
    /// texts cost more than the rest of its set-up together.
    struct PartId {
        std::uint32_t what = 0;  // the kind of part, its piece, facing and body kind or colour
        std::int32_t a = 0, b = 0, c = 0;
        friend bool operator==(const PartId&, const PartId&) = default;
    };
    struct PartIdHash {
        std::size_t operator()(const PartId& id) const;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    /// The part found by its numbers, else drawn (or found) by `slow` and remembered.
    template <class Slow>
    const art::Sprite* Remembered(const PartId& id, Slow&& slow);
    /// The number of an equipment look (from 1), or 0 when it has none yet.
    std::int32_t LookNumber(std::string_view look) const;
    std::int32_t AddLookNumber(std::string_view look);
    /// The number of the equipment key's look when it draws, else 0 (never remembered).
    std::int32_t KnownLook(const SpriteKey& key);

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<art::Sprite>> m_sprites;
    std::unordered_map<PartId, const art::Sprite*, PartIdHash> m_byId;
    std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>> m_lookNumbers;
};

}  // namespace rig
