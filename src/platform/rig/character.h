#pragma once
/// `rig::Character`: the layered four-direction character the game's
/// combatants are drawn with.
///
/// On its object it builds a child "Rig" holding four views ("RigFront",
/// "RigBack", "RigLeft", "RigRight"), each a small tree of part objects with a
/// SpriteView per layer (see layer.h): shadow, legs, torso, head, face,
/// hair, arms and the equipment over them. One view shows at a time, chosen
/// by `SetDirection`; a zero direction lays all four out side by side, as a
/// preview does. Equipment is put on by sprite key (see sprite_key.h) and
/// drawn with its rarity colour.
///
/// The character only draws a pose; an AnimationManager on the same object
/// moves it every frame. Without one it stands in its rest pose.
///
/// The views are built in OnCreate; dressing, facing and the face may be set
/// before that (a template's builder does) and show once they exist. A
/// template's dormant prototype therefore builds no part objects at all.
/// Only the views the facing shows are built then; each other view is built
/// the first time a turn (or a look-up of its parts) needs it, so a crowd of
/// enemies standing face-on costs a quarter of the objects.
///
/// Why it has no per-frame calls of its own: the game's combatant derives from
/// it and may override Tick or LateTick freely. A derived class that
/// overrides OnCreate calls Character::OnCreate.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/rig/body_look.h"
#include "platform/rig/facing.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/layer.h"
#include "platform/rig/pose.h"
#include "platform/rig/rarity_tint.h"
#include "platform/rig/sprite_key.h"
#include "platform/rig/weapon_type.h"

namespace art {
struct Sprite;
}
namespace render {
class SpriteView;
}

namespace rig {

/// The equipment parts a sprite key can be put on.
enum class EquipmentPart {
    Helmet,         ///< a Helmet key, or an Armor key's matching helmet
    Armor,          ///< an Armor key: its vest, bracers and leggings together
    Vest,           ///< an Armor (or Vest) key's vest alone
    Bracers,        ///< … its bracers alone
    Leggings,       ///< … its leggings alone
    Shield,         ///< a Shield key
    MeleeWeapon1H,  ///< a Sword key
    MeleeWeapon2H,  ///< a TwoHanded key
    Bow,            ///< a Bow key
};
inline constexpr int kEquipmentParts = 9;
/// "Helmet", "Armor", …, "Bow".
std::string_view EquipmentPartName(EquipmentPart part);

class Character : public engine::Component {
public:
    /// Multiplies the colour of every layer: a phantom's pallor, a boss's shade.
    engine::Color tint = engine::Color::white();
    /// Hides the hair while a helmet is worn (takes effect at the next dressing).
    /// Off by default: every helmet covers the crown, and hair showing below the
    /// rim reads better than a bald nape.
    bool hideHairUnderHelmet = false;
    /// Added to every layer's sorting order; layers use base … base + 20. Set it
    /// before the views are built (before OnCreate).
    int sortingOrderBase = 0;
    /// Depth added per world unit of height, so a character lower on the screen
    /// is drawn over one behind it; 0 turns it off. Whole characters stay within
    /// ±0.05 of their own depth on any level the game builds.
    float ySortDepthPerUnit = 1.0e-4f;

    void OnCreate() override;

    // ---- look ---------------------------------------------------------------

    /// The bare body. Changing it redraws every view.
    void SetBody(const BodyLook& look);
    const BodyLook& body() const { return m_body; }

    /// Sets the face: "Default", "Angry" or "Dead". An unknown name logs a
    /// line and changes nothing (false).
    bool SetExpression(std::string_view name);
    void SetExpression(Expression expression);
    Expression expression() const { return m_expression; }

    // ---- equipment ----------------------------------------------------------

    /// Puts a sprite key on a part. For the helmet, vest, bracers and leggings
    /// the key's ".Armor." becomes the part's own collection first (so an
    /// armour key dresses all of them); Armor puts on vest, bracers and
    /// leggings at once. A weapon replaces any other weapon and sets the weapon
    /// type. A key that does not parse, belongs to another part or names a look
    /// the art does not have changes nothing: it logs a line and returns false.
    bool Equip(EquipmentPart part, std::string_view spriteId);
    /// Takes a part off (Armor: vest, bracers and leggings). False when it was empty.
    bool Unequip(EquipmentPart part);
    /// The key worn on a part (Armor: the suit's key), or empty.
    const std::string& equipped(EquipmentPart part) const;
    /// The rarity colour of the part worn there (None when empty or plain).
    Tint equippedTint(EquipmentPart part) const;

    WeaponType weaponType() const { return m_weaponType; }
    /// Switches which weapon shows (Equip sets it too).
    void SetWeaponType(WeaponType type);

    /// The arrow of the worn bow, pointing up: what the game's arrows fly as.
    /// nullptr without a bow.
    const art::Sprite* ArrowSprite() const;
    /// A piece of the worn bow's sprite set (see gear::BowPiece) for a facing; nullptr without a bow.
    const art::Sprite* BowSprite(gear::BowPiece piece, Facing facing = Facing::Front) const;

    // ---- facing -------------------------------------------------------------

    /// Turns to a direction: up shows the back view, down the front, left and
    /// right the profiles; a zero vector shows all four side by side. Any
    /// other direction (a diagonal) is refused with an error line (false).
    bool SetDirection(engine::Vector2 direction);
    /// The last accepted direction (zero at first, which shows all four views).
    engine::Vector2 direction() const { return m_direction; }
    /// True while the view of this facing shows.
    bool IsShown(Facing facing) const;

    /// Hides (or shows again) all four views with their shadows, keeping the
    /// facing: how an invisible enemy vanishes.
    void SetViewsVisible(bool visible);
    bool viewsVisible() const { return m_viewsVisible; }

    // ---- parts --------------------------------------------------------------

    /// The root object of a view ("RigFront", …).
    engine::SceneObject* ViewObject(Facing facing);
    /// The object of one layer of one view (e.g. the helmet of the left view,
    /// which the game may move or scale); nullptr before the views exist.
    engine::SceneObject* PartObject(Facing facing, Layer layer);
    render::SpriteView* PartRenderer(Facing facing, Layer layer);

    /// Poses every shown view. The animation controller calls this every frame.
    void ApplyPose(const Pose& pose);
    /// The pose last applied (the rest pose before any).
    const Pose& pose() const { return m_pose; }

private:
    struct Slot {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<render::SpriteView> renderer;
        float depth = 0.0f;  // local z that puts the layer at its place in the draw order
    };
    struct ViewRig {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::SceneObject> body;
        engine::Ref<engine::SceneObject> upper;
        engine::Ref<engine::SceneObject> handNear;
        engine::Ref<engine::SceneObject> handFar;
        std::array<Slot, kLayers> slots;
    };

    void EnsureBuilt();
    /// Builds a view not built yet (dressed and coloured); false when it existed or the rig is not built.
    bool EnsureView(Facing facing);
    /// Whether the current direction shows this view.
    bool WantsShown(Facing facing) const;
    void BuildView(Facing facing);
    void RefreshSprites();
    void RefreshSprites(Facing facing);
    void RefreshColors();
    void RefreshVisibility();
    void ShowPose(const Pose& pose);
    void PoseView(Facing facing);
    bool EquipOne(EquipmentPart part, std::string_view spriteId);
    /// Puts a parsed key on a part, kept as its canonical text too.
    void SetWorn(EquipmentPart part, const SpriteKey& key);
    void ClearWorn(EquipmentPart part);
    const std::string& WornKey(EquipmentPart part) const { return m_worn[static_cast<std::size_t>(part)]; }
    /// The parsed key worn on a part; nullptr when empty.
    const SpriteKey* WornSprite(EquipmentPart part) const {
        const auto& key = m_wornKeys[static_cast<std::size_t>(part)];
        return key ? &*key : nullptr;
    }

    engine::Ref<engine::SceneObject> m_rig;
    std::array<ViewRig, kFacings> m_views;
    bool m_built = false;
    bool m_building = false;

    BodyLook m_body;
    Expression m_expression = Expression::Default;
    std::array<std::string, kEquipmentParts> m_worn;
    std::array<std::optional<SpriteKey>, kEquipmentParts> m_wornKeys;  // m_worn parsed
    WeaponType m_weaponType = WeaponType::Melee1H;
    engine::Vector2 m_direction;
    bool m_viewsVisible = true;
    Pose m_pose;
    bool m_posed = false;  // an animation controller has posed it (else it keeps its rest pose)
    engine::Color m_appliedColor = engine::Color::white();
    BowDraw m_appliedBow = BowDraw::Rest;
};

}  // namespace rig
