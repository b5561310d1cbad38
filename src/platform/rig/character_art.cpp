/*
 * Draws the parts of a character on demand and answers repeated requests from two levels of cache.
 * A public call packs its arguments into a PartId and asks Remembered, which returns the pointer
 * filed under those numbers or runs the slow path: build a text name and hand it to Cached with a
 * drawing lambda. Cached owns the sprites in m_sprites, while m_byId merely points at them, so
 * erasing a sprite from the first would leave a dangling pointer in the second. One non-recursive
 * mutex guards all the maps, which is why Remembered lets go of it before the slow path.
 */
#include "platform/rig/character_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/rig/body_art.h"

namespace rig {
namespace {

// The dots keep skin 1, hair 12 ("1.12") apart from skin 11, hair 2 ("11.2"). A new field that
// affects the drawing has to be added here and to the ids in Body and Face, or different looks
// would share a sprite.
std::string LookKey(const BodyLook& l) {
    return std::string(BodyKindName(l.kind)) + "." + std::to_string(l.skin) + "." +
           std::to_string(l.hairStyle) + "." + std::to_string(l.hairColor);
}

// Parts that differ between a look's views are drawn per view; the mirror is
// applied when the sprite is made, so the drawing code only knows three views.
constexpr std::string_view kPieceNames[] = {"LegNear",  "LegFar",  "Torso", "ArmNear", "ArmFar",
                                            "FistNear", "FistFar", "Head",  "Hair"};
// Indexed by GearPiece, as kPieceNames is by BodyPiece and kBowNames by gear::BowPiece, so the
// orders must match the enums. The names go into the cache texts; two equal entries would make two
// pieces share a sprite.
constexpr std::string_view kGearNames[] = {"Helmet",      "Vest",       "BracerNear", "BracerFar",
                                           "LeggingNear", "LeggingFar", "Shield",     "Weapon"};
constexpr std::string_view kBowNames[] = {"Rest", "Drawn", "Nocked", "Arrow"};

// An Armor key dresses three kinds of part at once, so those pieces accept both their own
// collection and Armor. The helmet stays separate: Armor with GearPiece::Helmet gives false.
bool Wears(Collection c, GearPiece piece) {
    switch (piece) {
        case GearPiece::Helmet:
            return c == Collection::Helmet;
        case GearPiece::Vest:
            return c == Collection::Vest || c == Collection::Armor;
        case GearPiece::BracerNear:
        case GearPiece::BracerFar:
            return c == Collection::Bracers || c == Collection::Armor;
        case GearPiece::LeggingNear:
        case GearPiece::LeggingFar:
            return c == Collection::Leggings || c == Collection::Armor;
        case GearPiece::Shield:
            return c == Collection::Shield;
        case GearPiece::Weapon:
            return c == Collection::Sword || c == Collection::TwoHanded || c == Collection::Bow;
    }
    return false;
}

// A weapon leans outwards from the hand that holds it; from behind that hand
// is on the other side, so the back view holds the mirror image, as the
// right-facing view does.
bool MirrorsWeapon(GearPiece piece, Facing facing) {
    return IsMirrored(facing) || (piece == GearPiece::Weapon && facing == Facing::Back);
}

// The kinds of part a PartId names.
enum class PartFamily : std::uint32_t { Shadow = 1, Body, Face, Gear, Bow, Glow, Trail };

/// The `what` of a PartId: 4 bits each for the family, the piece and the
/// facing, 8 for the body kind, collection or colour.
template <class Piece, class Extra>
std::uint32_t What(PartFamily family, Piece piece, Facing facing, Extra extra) {
    // A shield seen from the left is 4 | 6 << 4 | 2 << 8 = 0x264, with the collection added from
    // bit 12 up. Nothing is masked, so a piece or facing above 15 would spill into its neighbour's
    // bits and two parts could share an id.
    return static_cast<std::uint32_t>(family) | static_cast<std::uint32_t>(piece) << 4 |
           static_cast<std::uint32_t>(facing) << 8 | static_cast<std::uint32_t>(extra) << 12;
}

}  // namespace

std::size_t CharacterArt::PartIdHash::operator()(const PartId& id) const {
    // Each field stirred in by a large odd multiplier (the 64-bit golden ratio).
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = id.what;
    // The cast to unsigned keeps a negative field from filling the upper half with sign bits.
    // Multiplying only spreads bits upwards, so the shift by 29 brings high ones back down.
    for (std::int32_t v : {id.a, id.b, id.c}) h = (h ^ static_cast<std::uint32_t>(v)) * kMix + (h >> 29);
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// Two threads may both miss and both run slow; Cached gives them the same sprite, and the second
// emplace changes nothing. A null result is stored as well, so a blank part skips the text lookup
// next time.
template <class Slow>
const art::Sprite* CharacterArt::Remembered(const PartId& id, Slow&& slow) {
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_byId.find(id);
        if (it != m_byId.end()) return it->second;
    }
    const art::Sprite* sprite = slow();  // takes the lock itself while it draws
    std::lock_guard lock(m_mutex);
    m_byId.emplace(id, sprite);
    return sprite;
}

std::int32_t CharacterArt::LookNumber(std::string_view look) const {
    std::lock_guard lock(m_mutex);
    // TextHash and std::equal_to<> are transparent, so the view is looked up without building a
    // std::string.
    const auto it = m_lookNumbers.find(look);
    return it == m_lookNumbers.end() ? 0 : it->second;
}

std::int32_t CharacterArt::AddLookNumber(std::string_view look) {
    std::lock_guard lock(m_mutex);
    // Size plus one stays unique only while nothing is erased from the table. If another thread
    // added the look after the caller's check, emplace keeps the earlier number and that one is
    // returned.
    const auto next = static_cast<std::int32_t>(m_lookNumbers.size()) + 1;
    return m_lookNumbers.emplace(std::string(look), next).first->second;
}

// A number belongs to the look's text alone, not to its collection. A name first met on a helmet
// also yields a number for a shield key, so a non-zero result does not prove that this key can be
// drawn.
std::int32_t CharacterArt::KnownLook(const SpriteKey& key) {
    const std::int32_t known = LookNumber(key.look);
    if (known != 0) return known;
    // Only looks the art draws get a number, so keys of unknown looks cannot
    // fill the table; they take the slow way, which turns them down.
    return gear::HasLook(key.collection, key.look) ? AddLookNumber(key.look) : 0;
}

CharacterArt& CharacterArt::Get() {
    static CharacterArt instance;
    return instance;
}

bool CharacterArt::CanDraw(std::string_view spriteId) {
    const auto key = ParseSpriteKey(spriteId);
    return key && CanDraw(*key);
}

bool CharacterArt::CanDraw(const SpriteKey& key) {
    return gear::HasLook(key.collection, key.look);
}

// Counts one entry per facing: a part seen from the left and from the right adds two, although
// both use the side drawing. Ids are not counted, so a resting bow reached through both Gear and
// Bow is one entry.
std::size_t CharacterArt::Count() const {
    std::lock_guard lock(m_mutex);
    return m_sprites.size();
}

template <class Draw>
const art::Sprite* CharacterArt::Cached(const std::string& key, Facing facing, Draw&& draw) {
    return Cached(key, facing, IsMirrored(facing), std::forward<Draw>(draw));
}

// The name ends in the facing, not the view, so Left and Right get separate sprites, e.g.
// "rig/fx/swing/Left" and "rig/fx/swing/Right". The mirrored flag is not in the name: it must
// follow from key and facing, or the first caller would decide it for later ones.
template <class Draw>
const art::Sprite* CharacterArt::Cached(const std::string& key, Facing facing, bool mirrored, Draw&& draw) {
    const std::string full = "rig/" + key + "/" + std::string(FacingName(facing));
    // Held while drawing, so threads that want the same part wait for one drawing instead of
    // making two. In return, draw must not call back into this cache, as the same thread cannot
    // lock m_mutex twice.
    std::lock_guard lock(m_mutex);
    auto it = m_sprites.find(full);
    if (it != m_sprites.end()) return it->second.get();
    PartCanvas canvas = draw(ViewOf(facing));
    // A part with nothing to show (a bald head's hair, rags' bracers) is kept as
    // "none", so a character simply switches that layer off.
    std::unique_ptr<art::Sprite> sprite;
    if (!canvas.pixels().IsBlank()) sprite = std::make_unique<art::Sprite>(canvas.ToSprite(full, mirrored));
    // Taken before the move empties the unique_ptr. It stays valid when the map grows, because
    // only the owning pointer lives in the map and the sprite itself stays where it was allocated.
    const art::Sprite* result = sprite.get();
    m_sprites.emplace(full, std::move(sprite));
    return result;
}

const art::Sprite* CharacterArt::Shadow() {
    return Remembered({What(PartFamily::Shadow, 0, Facing::Front, 0)}, [this] {
        return Cached("shadow", Facing::Front, [](View) { return body::Shadow(); });
    });
}

const art::Sprite* CharacterArt::Body(const BodyLook& look, BodyPiece piece, Facing facing) {
    const PartId id{What(PartFamily::Body, piece, facing, look.kind), look.skin, look.hairStyle,
                    look.hairColor};
    return Remembered(id, [&] { return DrawBody(look, piece, facing); });
}

const art::Sprite* CharacterArt::DrawBody(const BodyLook& look, BodyPiece piece, Facing facing) {
    const std::string key = "body/" + LookKey(look) + "/" + std::string(kPieceNames[static_cast<int>(piece)]);
    return Cached(key, facing, [&](View v) {
        switch (piece) {
            case BodyPiece::LegNear:
                return body::Leg(look, v, false);
            case BodyPiece::LegFar:
                return body::Leg(look, v, true);
            case BodyPiece::Torso:
                return body::Torso(look, v);
            case BodyPiece::ArmNear:
                return body::Arm(look, v, false);
            case BodyPiece::ArmFar:
                return body::Arm(look, v, true);
            case BodyPiece::FistNear:
                return body::Fist(look, v, false);
            case BodyPiece::FistFar:
                return body::Fist(look, v, true);
            case BodyPiece::Head:
                return body::Head(look, v);
            case BodyPiece::Hair:
                return body::Hair(look, v);
        }
        return body::Head(look, v);
    });
}

const art::Sprite* CharacterArt::Face(const BodyLook& look, Expression expression, Facing facing) {
    // The expression takes the piece bits; the Face family keeps it from matching a body piece of
    // the same number.
    const PartId id{What(PartFamily::Face, expression, facing, look.kind), look.skin, look.hairStyle,
                    look.hairColor};
    return Remembered(id, [&] {
        const std::string key = "face/" + LookKey(look) + "/" + std::string(ExpressionName(expression));
        return Cached(key, facing, [&](View v) { return body::Face(look, v, expression); });
    });
}

const art::Sprite* CharacterArt::Gear(const SpriteKey& key, GearPiece piece, Facing facing) {
    const std::int32_t look = KnownLook(key);
    // Zero means the collection lacks the look, and DrawGear then returns nullptr. Going around
    // Remembered matters, since all unknown looks would otherwise share the number 0 and fill
    // m_byId.
    if (look == 0) return DrawGear(key, piece, facing);
    const PartId id{What(PartFamily::Gear, piece, facing, key.collection), look,
                    static_cast<std::int32_t>(key.tint)};
    return Remembered(id, [&] { return DrawGear(key, piece, facing); });
}

const art::Sprite* CharacterArt::DrawGear(const SpriteKey& key, GearPiece piece, Facing facing) {
    if (!Wears(key.collection, piece) || !gear::HasLook(key.collection, key.look)) return nullptr;
    // A bow worn as gear is shown at rest. Bow files it under its own id too, and both ids lead to
    // one sprite. The nested Remembered works because no lock is held here.
    if (key.collection == Collection::Bow) return Bow(key, gear::BowPiece::Rest, facing);
    const std::string name = key.ToString() + "/" + std::string(kGearNames[static_cast<int>(piece)]);
    return Cached(name, facing, MirrorsWeapon(piece, facing), [&](View v) {
        switch (piece) {
            case GearPiece::Helmet:
                return gear::Helmet(key.look, key.tint, v);
            case GearPiece::Vest:
                return gear::Vest(key.look, key.tint, v);
            case GearPiece::BracerNear:
                return gear::Bracer(key.look, key.tint, v, false);
            case GearPiece::BracerFar:
                return gear::Bracer(key.look, key.tint, v, true);
            case GearPiece::LeggingNear:
                return gear::Legging(key.look, key.tint, v, false);
            case GearPiece::LeggingFar:
                return gear::Legging(key.look, key.tint, v, true);
            case GearPiece::Shield:
                return gear::Shield(key.look, key.tint, v);
            // These drawings take no view, so only the mirror flag tells the facings apart: Front
            // and Left show the weapon as drawn, Back and Right its mirror image.
            case GearPiece::Weapon:
                return key.collection == Collection::Sword ? gear::Sword(key.look, key.tint)
                                                           : gear::TwoHanded(key.look, key.tint);
        }
        return gear::Sword(key.look, key.tint);
    });
}

const art::Sprite* CharacterArt::Bow(const SpriteKey& key, gear::BowPiece piece, Facing facing) {
    // Comes before KnownLook, so a key of another collection gets neither a look number nor an id
    // here.
    if (key.collection != Collection::Bow) return nullptr;
    const std::int32_t look = KnownLook(key);
    if (look == 0) return nullptr;  // not a look the art draws
    const PartId id{What(PartFamily::Bow, piece, facing, key.collection), look,
                    static_cast<std::int32_t>(key.tint)};
    return Remembered(id, [&]() -> const art::Sprite* {
        // The number may be another collection's look of the same name.
        if (!gear::HasLook(Collection::Bow, key.look)) return nullptr;
        const std::string name = key.ToString() + "/" + std::string(kBowNames[static_cast<int>(piece)]);
        return Cached(name, facing, MirrorsWeapon(GearPiece::Weapon, facing),
                      [&](View) { return gear::Bow(key.look, key.tint, piece); });
    });
}

const art::Sprite* CharacterArt::CastGlow(Tint tint) {
    return Remembered({What(PartFamily::Glow, 0, Facing::Front, tint)}, [&] { return DrawCastGlow(tint); });
}

const art::Sprite* CharacterArt::DrawCastGlow(Tint tint) {
    return Cached("fx/cast/" + std::string(TintName(tint)), Facing::Front, [tint](View) {
        // A bright core in a soft ring of the colour, with four glints.
        PartCanvas c(-6, -6, 5, 5, {0.0f, 0.0f}, 0);
        const art::Rgba col = TintColor(tint);
        for (int y = -6; y <= 5; ++y)
            for (int x = -6; x <= 5; ++x) {
                // Distances are measured from pixel centres, which makes the range -6 to 5
                // symmetric about the origin.
                const float dx = static_cast<float>(x) + 0.5f, dy = static_cast<float>(y) + 0.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r > 5.5f) continue;
                // Pixel (0, 0) has r = 0.71 and a = 0.82, so its alpha is about 217. The base of
                // 40 keeps the rim visible where a nears 0, and as a stays below 1 the sum fits in
                // a byte.
                const float a = std::pow(1.0f - r / 5.5f, 1.4f);
                c.Set(x, y,
                      art::WithAlpha(art::Mix(col, {255, 255, 255, 255}, r < 1.6f ? 0.8f : 0.15f),
                                     static_cast<std::uint8_t>(40 + 215 * a)));
            }
        // Each glint is the pair of pixels on either side of an axis. They lie just outside the
        // disc: (0, 5) is 5.52 from the centre, over the limit of 5.5, so the loop above left them
        // empty.
        for (int i : {-1, 0}) {
            c.Set(i, 5, art::WithAlpha(col, 200));
            c.Set(i, -6, art::WithAlpha(col, 200));
            c.Set(-6, i, art::WithAlpha(col, 200));
            c.Set(5, i, art::WithAlpha(col, 200));
        }
        return c;
    });
}

const art::Sprite* CharacterArt::SwingTrail(Facing facing) {
    return Remembered({What(PartFamily::Trail, 0, facing, 0)}, [&] { return DrawSwingTrail(facing); });
}

const art::Sprite* CharacterArt::DrawSwingTrail(Facing facing) {
    return Cached("fx/swing", facing, [](View) {
        // A crescent around the shoulder (the origin), brightest at its leading
        // edge: the sweep of a blade from overhead down to the front.
        PartCanvas c(-24, -20, 8, 24, {0.0f, 0.0f}, 0);
        for (int y = -20; y <= 24; ++y)
            for (int x = -24; x <= 8; ++x) {
                const float dx = static_cast<float>(x) + 0.5f, dy = static_cast<float>(y) + 0.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < 15.0f || r > 21.0f) continue;
                const float angle = std::atan2(dy, dx) * 57.2958f;  // 90 up, 180 forward (left)
                // atan2 gives -180 to 180, so an arc from 60 to 210 degrees is split: its last 30
                // degrees arrive as -180 to -150. This drops what lies between the two ends.
                if (angle < 60.0f && angle > -150.0f) continue;
                // Runs from 0 at 60 degrees to 1 at 210, adding 360 past the split: 180 gives 120
                // / 150 = 0.8, and -170 gives 130 / 150 = 0.87.
                const float along =
                    angle >= 60.0f ? (angle - 60.0f) / 150.0f : (angle + 360.0f - 60.0f) / 150.0f;
                // Strongest at radius 18.5 and gone three pixels away. The inner side fades out
                // fully at 15.5, while the outer side is cut at 21 with 0.17 left, which makes
                // that rim crisper.
                const float edge = 1.0f - std::fabs(r - 18.5f) / 3.0f;
                const float a = std::clamp(along, 0.0f, 1.0f) * std::clamp(edge, 0.0f, 1.0f);
                if (a <= 0.05f) continue;
                c.Set(x, y, art::Rgba{255, 250, 236, static_cast<std::uint8_t>(190 * a)});
            }
        return c;
    });
}

}  // namespace rig
