/*
 * Builds a character as a tree of layered sprite objects, dresses it from parsed equipment keys
 * and moves it into a given pose. Setters store their state first and then push it to the scene
 * through refresh methods that return early while m_built is false, so a character can be dressed
 * and turned before its objects exist. EnsureBuilt creates the rig with the views the direction
 * shows, and EnsureView adds another on demand. A pose travels from ApplyPose through ShowPose,
 * which redresses or recolours where something changed, to PoseView for the views that show.
 */
#include "platform/rig/character.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_clips.h"
#include "platform/rig/character_art.h"
#include "platform/rig/rig_geometry.h"
#include "platform/rig/sprite_key.h"

namespace rig {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Depth between consecutive layers of a view. Layers sit just in front of the
// character's own depth, a whole view (21 layers) spanning less than one pixel
// row of the height sorting (1e-4 per unit is 3.1e-6 per row), so two
// characters never interleave their layers.
constexpr float kLayerDepth = 1.0e-7f;

// Indexed by the numeric value of EquipmentPart, so the order here must match the enum; inserting
// a part in one place alone shifts the names after it.
constexpr std::array<std::string_view, kEquipmentParts> kPartNames = {
    "Helmet", "Armor", "Vest", "Bracers", "Leggings", "Shield", "MeleeWeapon1H", "MeleeWeapon2H", "Bow"};

// The layer whose depth a layer's object inherits: its parent part, or the arm
// its hand node hangs from (none: the view's body or upper half, see BuildView).
constexpr Layer kNoParent = Layer::Shadow;
// Must agree with the parents BuildView gives the layers. BuildView subtracts the depth of the
// layer named here, so a layer moved under another part there but not here ends up at the wrong
// depth. Shadow can double as the "no parent" value because no layer hangs from it.
Layer ParentLayer(Layer l) {
    switch (l) {
        case Layer::LeggingsFar:
            return Layer::LegFar;
        case Layer::LeggingsNear:
            return Layer::LegNear;
        case Layer::Vest:
            return Layer::Torso;
        case Layer::Face:
        case Layer::Hair:
        case Layer::Helmet:
            return Layer::Head;
        case Layer::BracerFar:
        case Layer::Shield:
            return Layer::ArmFar;
        case Layer::BracerNear:
        case Layer::Fist:
        case Layer::Weapon:
        case Layer::Nock:
        case Layer::Glow:
            return Layer::ArmNear;
        default:
            return kNoParent;
    }
}

// EquipOne compares this with the collection of the parsed key, which is what stops a bow key from
// going into the shield slot.
Collection CollectionOf(EquipmentPart part) {
    switch (part) {
        case EquipmentPart::Helmet:
            return Collection::Helmet;
        case EquipmentPart::Armor:
            return Collection::Armor;
        case EquipmentPart::Vest:
            return Collection::Vest;
        case EquipmentPart::Bracers:
            return Collection::Bracers;
        case EquipmentPart::Leggings:
            return Collection::Leggings;
        case EquipmentPart::Shield:
            return Collection::Shield;
        case EquipmentPart::MeleeWeapon1H:
            return Collection::Sword;
        case EquipmentPart::MeleeWeapon2H:
            return Collection::TwoHanded;
        case EquipmentPart::Bow:
            return Collection::Bow;
    }
    // Each enumerator returns above; this is reached only by a value cast from outside the enum.
    return Collection::Helmet;
}

bool IsWeapon(EquipmentPart p) {
    return p == EquipmentPart::MeleeWeapon1H || p == EquipmentPart::MeleeWeapon2H || p == EquipmentPart::Bow;
}

}  // namespace

std::string_view EquipmentPartName(EquipmentPart part) {
    return kPartNames[static_cast<std::size_t>(part)];
}

void Character::OnCreate() {
    EnsureBuilt();
}

// Runs once, from OnCreate or earlier if a pose or a part look-up comes first. m_building turns a
// nested call during construction into a no-op, so a second rig is not created.
void Character::EnsureBuilt() {
    if (m_built || m_building) return;
    m_building = true;
    SceneObject& rig = SceneObject::Create("Rig", &transform());
    m_rig = &rig;
    // Only the views that show are built now; the others wait for the first
    // turn that shows them (see EnsureView). A dungeon's enemies stand facing
    // the player until they notice the hero, and most never turn at all.
    for (int f = 0; f < kFacings; ++f)
        if (WantsShown(static_cast<Facing>(f))) BuildView(static_cast<Facing>(f));
    // The refresh methods below do nothing until this is set. The pose is settled before
    // RefreshSprites because its bow, glow and trail values decide which sprites are chosen.
    m_built = true;
    m_building = false;
    if (!m_posed) m_pose = RestPose(m_weaponType);
    RefreshSprites();
    RefreshVisibility();
    ShowPose(m_pose);
}

// A zero direction wants all the views, as in the preview layout; otherwise just the one the
// direction maps to. This looks at the direction alone and ignores m_viewsVisible, so views hidden
// as a whole are still built.
bool Character::WantsShown(Facing facing) const {
    if (m_direction.x == 0.0f && m_direction.y == 0.0f) return true;
    const auto shown = FacingFromDirection(m_direction);
    return shown && *shown == facing;
}

// BuildView needs m_rig, hence the refusal until m_built is set. The new view is dressed and
// coloured from the current state straight away, since earlier refreshes skipped it while it had
// no root.
bool Character::EnsureView(Facing facing) {
    ViewRig& vr = m_views[static_cast<std::size_t>(facing)];
    if (vr.root || !m_built) return false;
    BuildView(facing);
    RefreshSprites(facing);
    RefreshColors();
    // Built for a look-up while another view shows: it stays hidden until a turn shows it.
    const bool all = m_direction.x == 0.0f && m_direction.y == 0.0f;
    const engine::Vector2 at = all ? PreviewOffset(facing) : engine::Vector2{};
    vr.root->transform().localPosition = Vector3(at.x, at.y, 0.0f);
    vr.root->SetActive(WantsShown(facing));
    if (WantsShown(facing)) PoseView(facing);
    return true;
}

// Creates the objects of one view without sprites or pose; the caller dresses and places them. The
// legs hang from Body and the torso, head and arms from Upper inside it, so a pose can shift the
// upper half while the legs stay. The shadow hangs from the root and does not follow the body's
// movement.
void Character::BuildView(Facing facing) {
    ViewRig& vr = m_views[static_cast<std::size_t>(facing)];
    const View view = ViewOf(facing);
    SceneObject& root = SceneObject::Create("Rig" + std::string(FacingName(facing)), &m_rig->transform());
    SceneObject& body = SceneObject::Create("Body", &root.transform());
    SceneObject& upper = SceneObject::Create("Upper", &body.transform());
    vr.root = &root;
    vr.body = &body;
    vr.upper = &upper;

    auto make = [&](Layer layer, engine::Transform& parent) {
        Slot& slot = vr.slots[static_cast<std::size_t>(layer)];
        SceneObject& object = SceneObject::Create(std::string(LayerName(layer)), &parent);
        auto& renderer = object.AddComponent<render::SpriteView>();
        const int index = DrawIndex(view, layer);
        // The base is read here and not again, so a later change to sortingOrderBase does not
        // reach views already built.
        renderer.drawOrder = sortingOrderBase + index;
        const float want = -static_cast<float>(index) * kLayerDepth;
        const Layer parentLayer = ParentLayer(layer);
        const float parentDepth =
            parentLayer == kNoParent ? 0.0f : -static_cast<float>(DrawIndex(view, parentLayer)) * kLayerDepth;
        // Local depths add up along the parent chain, so the parent's share is taken out. A layer
        // at draw index 12 under a part at index 10 wants -1.2e-6 in total; the part already gives
        // -1.0e-6, so the layer gets -2.0e-7. Without this, a child would be pulled too far
        // forward.
        slot.depth = want - parentDepth;
        object.transform().localPosition = Vector3(0.0f, 0.0f, slot.depth);
        slot.object = &object;
        slot.renderer = &renderer;
    };
    // Reads the object stored by an earlier make call, so a parent layer has to be made before the
    // layers that hang from it.
    auto tf = [&](Layer l) -> engine::Transform& {
        return vr.slots[static_cast<std::size_t>(l)].object->transform();
    };

    make(Layer::Shadow, root.transform());
    make(Layer::LegFar, body.transform());
    make(Layer::LeggingsFar, tf(Layer::LegFar));
    make(Layer::LegNear, body.transform());
    make(Layer::LeggingsNear, tf(Layer::LegNear));
    make(Layer::Torso, upper.transform());
    make(Layer::Vest, tf(Layer::Torso));
    make(Layer::Head, upper.transform());
    make(Layer::Face, tf(Layer::Head));
    make(Layer::Hair, tf(Layer::Head));
    make(Layer::Helmet, tf(Layer::Head));
    make(Layer::Trail, upper.transform());
    make(Layer::ArmFar, upper.transform());
    make(Layer::BracerFar, tf(Layer::ArmFar));
    SceneObject& handFar = SceneObject::Create("HandFar", &tf(Layer::ArmFar));
    make(Layer::Shield, handFar.transform());
    make(Layer::ArmNear, upper.transform());
    make(Layer::BracerNear, tf(Layer::ArmNear));
    make(Layer::Fist, tf(Layer::ArmNear));
    SceneObject& handNear = SceneObject::Create("HandNear", &tf(Layer::ArmNear));
    make(Layer::Weapon, handNear.transform());
    make(Layer::Nock, handNear.transform());
    make(Layer::Glow, handNear.transform());
    vr.handNear = &handNear;
    vr.handFar = &handFar;

    // Hand nodes sit at the hand; their children keep only their depth.
    const float m = IsMirrored(facing) ? -1.0f : 1.0f;
    // Both hands use the same offset from the shoulder, with x negated in a mirrored view. As
    // children of the arm objects, the hand nodes swing with the arm, and the weapon, nocked
    // arrow, glow and shield follow without being placed by PoseView.
    const Vector3 hand(m * geometry::Units(geometry::kHandFromShoulder.x),
                       geometry::Units(geometry::kHandFromShoulder.y), 0.0f);
    handNear.transform().localPosition = hand;
    handFar.transform().localPosition = hand;
}

// ---- look and equipment --------------------------------------------------------

void Character::SetBody(const BodyLook& look) {
    m_body = look;
    RefreshSprites();
}

bool Character::SetExpression(std::string_view name) {
    const auto e = ExpressionFromName(name);
    if (!e) {
        engine::Log::Warning("rig: unknown face expression \"{}\" on '{}'", name, object().name);
        return false;
    }
    SetExpression(*e);
    return true;
}

// The early return needs m_built as well, but before that the refresh does nothing anyway, so the
// value is simply kept for the first dressing.
void Character::SetExpression(Expression expression) {
    if (m_expression == expression && m_built) return;
    m_expression = expression;
    RefreshSprites();
}

// Checks and stores one part without redrawing; Equip refreshes once after its changes. For
// helmet, vest, bracers and leggings the key is first rewritten to the part's own collection, so
// one armour key can serve all four. Nothing is stored unless the key parses, matches the part and
// can be drawn.
bool Character::EquipOne(EquipmentPart part, std::string_view spriteId) {
    const Collection want = CollectionOf(part);
    std::string key(spriteId);
    if (want == Collection::Helmet || want == Collection::Vest || want == Collection::Bracers ||
        want == Collection::Leggings)
        key = ReplaceArmor(spriteId, want);
    // The warning quotes the caller's spriteId rather than the rewritten key, so the log shows
    // what was actually asked for.
    const auto parsed = ParseSpriteKey(key);
    if (!parsed || parsed->collection != want || !CharacterArt::CanDraw(*parsed)) {
        engine::Log::Warning("rig: '{}' cannot wear \"{}\" as {}: no such sprite", object().name, spriteId,
                             EquipmentPartName(part));
        return false;
    }
    SetWorn(part, *parsed);
    return true;
}

bool Character::Equip(EquipmentPart part, std::string_view spriteId) {
    if (part == EquipmentPart::Armor) {
        // A suit goes on whole or not at all.
        const auto parsed = ParseSpriteKey(spriteId);
        if (!parsed || parsed->collection != Collection::Armor || !CharacterArt::CanDraw(*parsed)) {
            engine::Log::Warning("rig: '{}' cannot wear \"{}\" as Armor: no such sprite", object().name,
                                 spriteId);
            return false;
        }
        EquipOne(EquipmentPart::Vest, spriteId);
        EquipOne(EquipmentPart::Bracers, spriteId);
        EquipOne(EquipmentPart::Leggings, spriteId);
        // The Armor slot is a record of the whole suit for equipped(); RefreshSprites draws from
        // the vest, bracers and leggings slots and does not read this one.
        SetWorn(EquipmentPart::Armor, *parsed);
        RefreshSprites();
        return true;
    }
    // A refused key leaves here before the other slots or the weapon type are touched, so the
    // previous outfit stays complete.
    if (!EquipOne(part, spriteId)) return false;
    if (part == EquipmentPart::Vest || part == EquipmentPart::Bracers || part == EquipmentPart::Leggings)
        ClearWorn(EquipmentPart::Armor);  // no longer one whole suit
    if (IsWeapon(part)) {
        // One weapon hand: the new weapon replaces whatever it held.
        for (EquipmentPart other :
             {EquipmentPart::MeleeWeapon1H, EquipmentPart::MeleeWeapon2H, EquipmentPart::Bow})
            if (other != part) ClearWorn(other);
        m_weaponType =
            part == EquipmentPart::Bow
                ? WeaponType::Bow
                : (part == EquipmentPart::MeleeWeapon2H ? WeaponType::Melee2H : WeaponType::Melee1H);
    }
    RefreshSprites();
    // Until a pose has been applied from outside, the character stands in the rest pose of its
    // weapon type, so a new weapon may need a new stance. Once m_posed is set, the applied pose is
    // left alone.
    if (!m_posed) ShowPose(RestPose(m_weaponType));
    return true;
}

// Removing Armor also takes off a vest, bracers or leggings put on one by one, and reports true if
// at least one of the four slots was filled. Removing a single piece drops the suit record but
// keeps the other pieces. Taking off a weapon leaves m_weaponType as it was, so the stance does
// not change.
bool Character::Unequip(EquipmentPart part) {
    bool had = false;
    if (part == EquipmentPart::Armor) {
        for (EquipmentPart p :
             {EquipmentPart::Armor, EquipmentPart::Vest, EquipmentPart::Bracers, EquipmentPart::Leggings}) {
            had = had || !WornKey(p).empty();
            ClearWorn(p);
        }
    } else {
        had = !WornKey(part).empty();
        ClearWorn(part);
        if (part == EquipmentPart::Vest || part == EquipmentPart::Bracers || part == EquipmentPart::Leggings)
            ClearWorn(EquipmentPart::Armor);
    }
    if (had) RefreshSprites();
    return had;
}

const std::string& Character::equipped(EquipmentPart part) const {
    return WornKey(part);
}

Tint Character::equippedTint(EquipmentPart part) const {
    const SpriteKey* key = WornSprite(part);
    return key ? key->tint : Tint::None;
}

// m_worn and m_wornKeys describe the same slot, one as text for callers and one parsed for
// drawing. SetWorn and ClearWorn write both together; changing one alone would make equipped()
// disagree with what is drawn.
void Character::SetWorn(EquipmentPart part, const SpriteKey& key) {
    const auto i = static_cast<std::size_t>(part);
    m_worn[i] = key.ToString();
    m_wornKeys[i] = key;
}

void Character::ClearWorn(EquipmentPart part) {
    const auto i = static_cast<std::size_t>(part);
    m_worn[i].clear();
    m_wornKeys[i].reset();
}

// Changes which weapon slot is drawn, not what is worn. Because Equip empties the other weapon
// slots, switching to a type whose slot is empty shows an empty hand.
void Character::SetWeaponType(WeaponType type) {
    if (m_weaponType == type) return;
    m_weaponType = type;
    RefreshSprites();
    if (!m_posed) ShowPose(RestPose(m_weaponType));
}

// Looks at the bow slot itself and not at m_weaponType, so a worn bow yields its sprites even
// while another weapon type is selected.
const art::Sprite* Character::BowSprite(gear::BowPiece piece, Facing facing) const {
    const SpriteKey* key = WornSprite(EquipmentPart::Bow);
    return key ? CharacterArt::Get().Bow(*key, piece, facing) : nullptr;
}

const art::Sprite* Character::ArrowSprite() const {
    return BowSprite(gear::BowPiece::Arrow, Facing::Front);
}

// ---- facing ----------------------------------------------------------------------

bool Character::SetDirection(engine::Vector2 direction) {
    const bool zero = direction.x == 0.0f && direction.y == 0.0f;
    if (!zero && !FacingFromDirection(direction)) {
        engine::Log::Error("rig: '{}' cannot face ({}, {}): only up, down, left, right or zero",
                           object().name, direction.x, direction.y);
        return false;
    }
    m_direction = direction;
    RefreshVisibility();
    // A view that was hidden has not followed the animation; catch it up.
    for (int f = 0; f < kFacings; ++f)
        if (IsShown(static_cast<Facing>(f))) PoseView(static_cast<Facing>(f));
    return true;
}

// Needs both the view's own active flag and m_viewsVisible, since hiding the whole rig leaves the
// flags of the view roots unchanged.
bool Character::IsShown(Facing facing) const {
    const ViewRig& vr = m_views[static_cast<std::size_t>(facing)];
    return m_built && m_viewsVisible && vr.root && vr.root->isActive();
}

void Character::SetViewsVisible(bool visible) {
    m_viewsVisible = visible;
    RefreshVisibility();
}

void Character::RefreshVisibility() {
    if (!m_built) return;
    // Hiding works on the rig object above the views, while the loop still keeps each view's own
    // flag in step with the direction. Showing the rig again therefore brings back the right view.
    m_rig->SetActive(m_viewsVisible);
    const bool all = m_direction.x == 0.0f && m_direction.y == 0.0f;
    const auto facing = FacingFromDirection(m_direction);
    for (int f = 0; f < kFacings; ++f) {
        const auto fc = static_cast<Facing>(f);
        ViewRig& vr = m_views[static_cast<std::size_t>(f)];
        const bool show = all || (facing && *facing == fc);
        if (!vr.root) {
            if (!show) continue;  // never shown yet: nothing to hide
            EnsureView(fc);
        }
        // A single view sits at the rig's origin and the preview spreads the views out, so the
        // position is rewritten on each change; otherwise a view would keep its preview offset
        // after a turn.
        const engine::Vector2 at = all ? PreviewOffset(fc) : engine::Vector2{};
        vr.root->transform().localPosition = Vector3(at.x, at.y, 0.0f);
        vr.root->SetActive(show);
    }
}

// EnsureBuilt must come first, because EnsureView refuses to work before the rig is built. A
// look-up may therefore create the rig ahead of OnCreate, which also fixes sortingOrderBase for
// the views built then.
engine::SceneObject* Character::ViewObject(Facing facing) {
    EnsureBuilt();
    EnsureView(facing);
    return m_views[static_cast<std::size_t>(facing)].root.Get();
}

engine::SceneObject* Character::PartObject(Facing facing, Layer layer) {
    EnsureBuilt();
    EnsureView(facing);
    return m_views[static_cast<std::size_t>(facing)].slots[static_cast<std::size_t>(layer)].object.Get();
}

render::SpriteView* Character::PartRenderer(Facing facing, Layer layer) {
    EnsureBuilt();
    EnsureView(facing);
    return m_views[static_cast<std::size_t>(facing)].slots[static_cast<std::size_t>(layer)].renderer.Get();
}

// ---- sprites -----------------------------------------------------------------------

void Character::RefreshSprites() {
    if (!m_built) return;
    for (int f = 0; f < kFacings; ++f) RefreshSprites(static_cast<Facing>(f));
    RefreshColors();
}

// Picks the sprites of one view from the body, expression, worn keys, weapon type and current
// pose. Colours are left to RefreshColors.
void Character::RefreshSprites(Facing f) {
    ViewRig& vr = m_views[static_cast<std::size_t>(f)];
    if (!vr.root) return;  // built with its sprites when it first shows
    CharacterArt& art = CharacterArt::Get();
    const auto key = [this](EquipmentPart p) { return WornSprite(p); };
    const auto gear = [&](EquipmentPart p, GearPiece piece) -> const art::Sprite* {
        const auto k = key(p);
        return k ? art.Gear(*k, piece, f) : nullptr;
    };
    // A layer without a sprite has its renderer disabled, so an empty slot needs no special case
    // below: a null sprite switches the layer off.
    const auto set = [&](Layer layer, const art::Sprite* sprite) {
        render::SpriteView* r = vr.slots[static_cast<std::size_t>(layer)].renderer.Get();
        if (!r) return;
        r->sprite = sprite;
        r->SetEnabled(r->sprite != nullptr);
    };

    // Looked up before the layers are set because the hair depends on it: hair is dropped only
    // when a helmet sprite exists and hideHairUnderHelmet is set.
    const art::Sprite* helmet = gear(EquipmentPart::Helmet, GearPiece::Helmet);
    set(Layer::Shadow, art.Shadow());
    set(Layer::LegNear, art.Body(m_body, BodyPiece::LegNear, f));
    set(Layer::LegFar, art.Body(m_body, BodyPiece::LegFar, f));
    set(Layer::Torso, art.Body(m_body, BodyPiece::Torso, f));
    set(Layer::ArmNear, art.Body(m_body, BodyPiece::ArmNear, f));
    set(Layer::ArmFar, art.Body(m_body, BodyPiece::ArmFar, f));
    set(Layer::Head, art.Body(m_body, BodyPiece::Head, f));
    set(Layer::Face, art.Face(m_body, m_expression, f));
    set(Layer::Hair, helmet && hideHairUnderHelmet ? nullptr : art.Body(m_body, BodyPiece::Hair, f));
    set(Layer::Helmet, helmet);
    set(Layer::Vest, gear(EquipmentPart::Vest, GearPiece::Vest));
    set(Layer::BracerNear, gear(EquipmentPart::Bracers, GearPiece::BracerNear));
    set(Layer::BracerFar, gear(EquipmentPart::Bracers, GearPiece::BracerFar));
    set(Layer::LeggingsNear, gear(EquipmentPart::Leggings, GearPiece::LeggingNear));
    set(Layer::LeggingsFar, gear(EquipmentPart::Leggings, GearPiece::LeggingFar));
    set(Layer::Shield, gear(EquipmentPart::Shield, GearPiece::Shield));

    const art::Sprite* weapon = nullptr;
    const art::Sprite* nock = nullptr;
    Tint weaponTint = Tint::None;
    // Only the slot of the current weapon type is read. Its tint also selects the cast glow
    // sprite, and its sprite decides whether the fist is drawn, so an empty weapon slot hides the
    // fist layer too.
    switch (m_weaponType) {
        case WeaponType::Melee1H:
            weapon = gear(EquipmentPart::MeleeWeapon1H, GearPiece::Weapon);
            weaponTint = equippedTint(EquipmentPart::MeleeWeapon1H);
            break;
        case WeaponType::Melee2H:
            weapon = gear(EquipmentPart::MeleeWeapon2H, GearPiece::Weapon);
            weaponTint = equippedTint(EquipmentPart::MeleeWeapon2H);
            break;
        case WeaponType::Bow:
            if (const auto k = key(EquipmentPart::Bow)) {
                const bool drawn = m_pose.bow != BowDraw::Rest;
                weapon = art.Bow(*k, drawn ? gear::BowPiece::Drawn : gear::BowPiece::Rest, f);
                // The nocked arrow only reads in profile; from the front it would point sideways.
                if (m_pose.bow == BowDraw::Nocked && ViewOf(f) == View::Side)
                    nock = art.Bow(*k, gear::BowPiece::Nocked, f);
                weaponTint = k->tint;
            }
            break;
    }
    set(Layer::Weapon, weapon);
    set(Layer::Nock, nock);
    set(Layer::Fist, weapon ? art.Body(m_body, BodyPiece::FistNear, f) : nullptr);
    set(Layer::Glow, m_pose.glow > 0.0f ? art.CastGlow(weaponTint) : nullptr);
    set(Layer::Trail, m_pose.trail > 0.0f && ViewOf(f) == View::Side ? art.SwingTrail(f) : nullptr);
    // Remembers which bow state the sprites show, so ShowPose can skip redressing on frames where
    // it has not changed.
    m_appliedBow = m_pose.bow;
}

// Body and equipment layers take the tint and the pose's flash. Shadow, glow and trail stay white
// and follow only the opacity, so a flash does not light up the shadow. With tint.a 1, pose alpha
// 0.5 and glow 0.4, the glow layer is drawn at alpha 0.2.
void Character::RefreshColors() {
    if (!m_built) return;
    engine::Color c = tint * m_pose.flash;
    c.a *= m_pose.alpha;
    engine::Color shadow = engine::Color::white();
    shadow.a = tint.a * m_pose.alpha;
    engine::Color glow = engine::Color::white();
    glow.a = tint.a * m_pose.alpha * m_pose.glow;
    engine::Color trail = engine::Color::white();
    trail.a = tint.a * m_pose.alpha * m_pose.trail;
    for (ViewRig& vr : m_views)
        for (int l = 0; l < kLayers; ++l) {
            render::SpriteView* r = vr.slots[static_cast<std::size_t>(l)].renderer.Get();
            if (!r) continue;
            const auto layer = static_cast<Layer>(l);
            r->color = layer == Layer::Shadow
                           ? shadow
                           : (layer == Layer::Glow ? glow : (layer == Layer::Trail ? trail : c));
        }
    m_appliedColor = c;
}

// ---- pose --------------------------------------------------------------------------

void Character::ApplyPose(const Pose& pose) {
    // Set before EnsureBuilt, which would otherwise replace m_pose with the rest pose. From here
    // on Equip and SetWeaponType no longer change the stance.
    m_posed = true;
    EnsureBuilt();
    ShowPose(pose);
}

// The change flags compare against m_pose and so must be worked out before it is overwritten.
// EnsureBuilt passes m_pose itself, which leaves the flags false and simply places the views.
// Before the rig exists the pose is only stored.
void Character::ShowPose(const Pose& pose) {
    const bool glowChanged = (pose.glow > 0.0f) != (m_pose.glow > 0.0f);
    const bool trailChanged = (pose.trail > 0.0f) != (m_pose.trail > 0.0f);
    const bool colorChanged = pose.alpha != m_pose.alpha || !(pose.flash == m_pose.flash) ||
                              pose.glow != m_pose.glow || pose.trail != m_pose.trail;
    m_pose = pose;
    if (!m_built) return;
    if (ySortDepthPerUnit != 0.0f) {
        // Whole pixel rows, so characters side by side on one row share a depth.
        const float row =
            std::floor(transform().position().y * geometry::kPixelsPerUnit) / geometry::kPixelsPerUnit;
        // A lower y gives a smaller z, which is nearer, matching the negative layer depths. At 32
        // pixels per unit, y = 1.04 is 33.28 rows, floored to 33, or 1.03125 units, giving a depth
        // of 1.03125e-4 at the default factor. The value is renewed only when a pose is shown, so
        // movement alone does not update it.
        m_rig->transform().localPosition = Vector3(0.0f, 0.0f, row * ySortDepthPerUnit);
    }
    // Sprites change only when the bow state changes or when glow or trail crosses zero; other
    // differences need just new colours. RefreshSprites recolours as well, hence the else. tint is
    // a public field without a setter, so the comparison with m_appliedColor is what picks up a
    // write to it.
    if (pose.bow != m_appliedBow || glowChanged || trailChanged)
        RefreshSprites();
    else if (colorChanged || !(tint * pose.flash == m_appliedColor))
        RefreshColors();
    for (int f = 0; f < kFacings; ++f)
        if (IsShown(static_cast<Facing>(f))) PoseView(static_cast<Facing>(f));
}

// The view must already be built, since its slots are used without a check. Poses are written for
// the unmirrored side: a mirrored view negates x offsets and angles, so 30 becomes -30, while y
// and depth stay the same.
void Character::PoseView(Facing facing) {
    ViewRig& vr = m_views[static_cast<std::size_t>(facing)];
    const View view = ViewOf(facing);
    const ViewPose& p = m_pose[view];
    const float m = IsMirrored(facing) ? -1.0f : 1.0f;
    const auto at = [m](Px px, float z = 0.0f) {
        return Vector3(m * geometry::Units(px.x), geometry::Units(px.y), z);
    };
    const auto plus = [](Px a, Px b) { return Px{a.x + b.x, a.y + b.y}; };
    const auto slot = [&vr](Layer l) -> Slot& { return vr.slots[static_cast<std::size_t>(l)]; };
    const auto place = [&](Layer l, Px px, float angle = 0.0f) {
        Slot& s = slot(l);
        engine::Transform& t = s.object->transform();
        // The slot's depth has to be written back with each move; a z of 0 would lose the layer's
        // place in the draw order.
        t.localPosition = at(px, s.depth);
        t.localRotation = m * angle;
    };

    vr.body->transform().localPosition = at(p.root);
    vr.body->transform().localRotation = m * p.rootAngle;
    vr.upper->transform().localPosition = at(p.upper);
    place(Layer::LegNear, plus(geometry::HipNear(view), p.legNear));
    place(Layer::LegFar, plus(geometry::HipFar(view), p.legFar));
    place(Layer::Torso, geometry::kTorso);
    place(Layer::Head, plus(geometry::kHead, p.head));
    place(Layer::ArmNear, plus(geometry::ShoulderNear(view), p.armNear.offset), p.armNear.angle);
    place(Layer::ArmFar, plus(geometry::ShoulderFar(view), p.armFar.offset), p.armFar.angle);
    place(Layer::Trail, geometry::ShoulderNear(view));
    // Weapon, nocked arrow and shield only turn here, because their hand nodes carry the position.
    // Arrow and bow share one angle so they stay aligned. Layers such as helmet or vest are not
    // touched and simply follow their parent part.
    slot(Layer::Weapon).object->transform().localRotation = m * p.weaponAngle;
    slot(Layer::Nock).object->transform().localRotation = m * p.weaponAngle;
    slot(Layer::Shield).object->transform().localRotation = m * p.shieldAngle;
}

}  // namespace rig
