#include "scenes/combat_templates.h"

#include <array>
#include <string_view>

#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/spell_effects.h"
#include "combat/spell_helper.h"
#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/transform.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/enemy_looks.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/pointers.h"
#include "scenes/hud_widgets.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// ---- the hero's body (object units; the rig stands about 1.2 tall and 0.5 wide)
constexpr float kReach = 1.2f;           // how far the facing triggers reach from the hero's middle
constexpr float kFacingWidth = 1.0f;     // a hero-width box, a little wider for enemies at its side
constexpr Vector2 kMiddle{0.0f, 0.55f};  // the middle of the figure

// ---- effects
constexpr float kEffectDepth = -6.0f;      // in front of the characters (spells set it again at start)
constexpr float kArrowDepth = -0.5f;       // in front of the characters, behind the doors
constexpr float kProjectileRadius = 0.3f;  // a mage's bolt
constexpr Vector2 kArrowBox{0.5f, 1.28f};  // the arrow sets its own box as it flies
constexpr Vector2 kArrowBoxOffset{0.0f, 0.5f};
constexpr float kWitchcraftSeconds = 5.0f;  // the stream's life, as its description says
constexpr int kFlashSlot = 4;               // the enemy effect that is a bright burst (summon, heal, vanish)
constexpr float kSoftFlashAlpha = 0.3f;     // the burst without screen flashes

// ---- bars (canvas units)
constexpr Vector2 kHeroBarSize{150.0f, 26.0f};
constexpr Vector2 kEnemyBarSize{96.0f, 14.0f};
constexpr float kHeroBarFont = 20.0f;
constexpr float kEnemyBarFont = 16.0f;
constexpr float kIconSize = 28.0f;
constexpr float kBossFont = 18.0f;

/// Adds a child object at a local position.
SceneObject& Point(SceneObject& root, const char* name, Vector3 at) {
    SceneObject& point = SceneObject::Create(name, &root.transform());
    point.transform().localPosition = at;
    return point;
}

/// A sprite that plays an art animation. A one-shot animation ends the
/// object once it has played, so pure visuals clean up after themselves.
render::SpriteAnimator& Animated(SceneObject& root, std::string_view base, bool endsObject) {
    root.AddComponent<render::SpriteView>();
    auto& anim = root.AddComponent<render::SpriteAnimator>();
    anim.AddClip(render::SpriteClip::FromArt("Play", base));
    if (endsObject) {
        root.AddComponent<SpellDestroy>();  // the entry point for anyone ending it early
        engine::Ref<SceneObject> self(root);
        anim.AddEndEvent("Play", [self] {
            if (self) engine::Destroy(self.Get());
        });
    }
    return anim;
}

/// A spell object: tag "Spell", a body so its trigger hears the characters, a circle trigger.
SpellHelper& SpellObject(SceneObject& root, float radius) {
    root.tag = "Spell";
    root.transform().localPosition.z = kEffectDepth;
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::CircleCollider>(radius).isTrigger = true;
    return root.AddComponent<SpellHelper>();
}

// ---- the hero ------------------------------------------------------------

engine::BoxCollider& FacingTrigger(SceneObject& root, const char* name, Vector2 size, Vector2 offset) {
    SceneObject& side = SceneObject::Create(name, &root.transform());
    auto& box = side.AddComponent<engine::BoxCollider>(size, offset);
    box.isTrigger = true;
    return box;
}

void BuildHero(SceneObject& root) {
    namespace p = combat_points;
    root.tag = "Player";
    auto& hero = root.AddComponent<Character4D>();
    hero.isPlayer = true;
    hero.curClass = ClassChar::Warrior;
    hero.HPBar = kHeroHealthBarTemplate;
    hero.Arrow = kHeroArrowTemplate;
    rig::Dress(hero, HeroLook());
    hero.SetDirection(engine::Vector2::down());
    root.AddComponent<rig::AnimationManager>();
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::CircleCollider>(combat_points::kBodyRadius, combat_points::kBodyCentre);

    // What the hero strikes: the box on the side it faces, reaching from its middle.
    const float half = kReach * 0.5f;
    FacingTrigger(root, "Right", {kReach, kFacingWidth}, {half, kMiddle.y});
    FacingTrigger(root, "Left", {kReach, kFacingWidth}, {-half, kMiddle.y});
    FacingTrigger(root, "Front", {kFacingWidth, kReach}, {0.0f, kMiddle.y - half});
    FacingTrigger(root, "Back", {kFacingWidth, kReach}, {0.0f, kMiddle.y + half});

    // Skill origins: entry 3, in front of the chest, is where the skills start.
    const std::array<Vector3, 4> spellPoints{p::kFeet, p::kHit, p::kHead, p::kChest};
    for (std::size_t i = 0; i < spellPoints.size(); ++i) {
        const std::string name = "SpellPoint" + std::to_string(i);
        hero.spellPoint.push_back(&Point(root, name.c_str(), spellPoints[i]));
    }
    hero.hitPoint.push_back(&Point(root, "HitPoint", p::kHit));
    hero.headPoint = &Point(root, "HeadPoint", p::kHead);

    auto& pointers = root.AddComponent<Pointers>();
    const std::array<Vector3, 4> shots{p::kShotDown, p::kShotUp, p::kShotLeft, p::kShotRight};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string name = "ShotPoint" + std::to_string(i);
        pointers.ShotPoint.push_back(&Point(root, name.c_str(), shots[i]));
    }
}

// ---- health bars ---------------------------------------------------------

/// Keeps the dark trough over the part of the bar the health has left: the
/// bar's own image is the fill, and a child can only draw over it.
class BarTrough : public engine::Component {
public:
    engine::Ref<ui::Image> fill;  ///< the bar's own image

    void LateTick() override {
        if (!fill) return;
        auto& box = ui::RectTransform::Of(object());
        box.anchorMin.x = engine::math::Clamp01(fill->fillAmount);
    }
};

struct BarLook {
    std::string_view fill, back, frame;
    Vector2 size;
    float font;
    bool sliced;  // the canvas art has borders to keep; the world art is stretched whole
};

void BuildBar(SceneObject& root, const BarLook& look) {
    ui::RectTransform& box = ui::RectTransform::Of(root);
    // Anchored at the canvas's lower-left corner, so the anchored position is
    // the canvas point over the head that the combatant writes.
    box.anchorMin = box.anchorMax = {0.0f, 0.0f};
    box.pivot = hud::kCenter;
    box.sizeDelta = look.size;
    auto& fill = root.AddComponent<ui::Image>();
    fill.SetSprite(look.fill);
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 1.0f;
    fill.catchesPointer = false;

    ui::RectTransform& normal = hud::Fill(root.transform(), "NormalBar");
    ui::Image& trough = hud::Picture(normal.transform(), "Trough", look.back, {}, look.sliced);
    ui::RectTransform::Of(trough.object()).Stretch();
    trough.catchesPointer = false;
    trough.object().AddComponent<BarTrough>().fill = fill;
    ui::Image& frame = hud::Picture(normal.transform(), "Frame", look.frame, {}, look.sliced);
    ui::RectTransform::Of(frame.object()).Stretch();
    frame.catchesPointer = false;

    hud::Label(root.transform(), "HPText", "", look.font,
               {hud::kCenter, {}, {look.size.x * 2.0f, look.size.y}});

    const float iconX = -look.size.x * 0.5f - kIconSize * 0.5f - 2.0f;
    ui::Image& boss = hud::Picture(root.transform(), "BossIcon", art::keys::kBossIcon,
                                   {hud::kCenter, {iconX, 0.0f}, {kIconSize, kIconSize}});
    boss.preserveAspect = true;
    boss.catchesPointer = false;
    ui::Text& bossText = hud::Label(boss.transform(), "BossText", "", kBossFont,
                                    {hud::kCenter, {0.0f, kIconSize * 0.9f}, {120.0f, kBossFont * 1.4f}},
                                    ui::TextAlign::MiddleCenter, hud::kTextGold);
    bossText.bold = true;
    boss.object().SetActive(false);
    ui::Image& mob = hud::Picture(root.transform(), "IconMob", art::keys::kMobIcon,
                                  {hud::kCenter, {}, {kIconSize, kIconSize}});
    mob.preserveAspect = true;
    mob.catchesPointer = false;
    mob.object().SetActive(false);
}

// ---- arrows and effects --------------------------------------------------

void BuildArrow(SceneObject& root, std::string_view sprite, bool enemy) {
    root.transform().localPosition.z = kArrowDepth;
    auto& view = root.AddComponent<render::SpriteView>();
    view.SetSprite(sprite);
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::BoxCollider>(kArrowBox, kArrowBoxOffset).isTrigger = true;
    root.AddComponent<ArrowScript>().isEnemy = enemy;
}

void RegisterHeroSpells() {
    namespace k = art::keys;
    struct Entry {
        std::string_view art;
        float radius;
        bool visualOnly;  // a burst that ends with its animation
    };
    // 3 is no skill's effect; the stun's stars stand there so the list has no hole.
    static constexpr std::array<Entry, kHeroSpells> kEntries{{{"fx/explosion", 1.8f, true},
                                                              {"fx/energy", 0.45f, false},
                                                              {"fx/witchcraft", 1.4f, false},
                                                              {"fx/stun", 0.5f, true},
                                                              {"fx/poison_aura", 1.8f, false},
                                                              {"fx/heal_burst", 1.4f, true}}};
    for (int n = 0; n < kHeroSpells; ++n) {
        const Entry entry = kEntries[static_cast<std::size_t>(n)];
        engine::Templates::Register(HeroSpellPath(n), [entry, n](SceneObject& root) {
            Animated(root, entry.art, entry.visualOnly);
            SpellHelper& spell = SpellObject(root, entry.radius);
            switch (n) {
                case 0:  // the explosion's damage is dealt by the skill; the fire is only shown
                case 3:
                    root.GetComponent<engine::CircleCollider>()->SetEnabled(false);
                    break;
                case 1:
                    spell.isAction = true;  // flies along the hero's facing
                    break;
                case 2:
                    spell.isProceeding = true;
                    spell.timeAlive = kWitchcraftSeconds;
                    break;
                case 4:
                    spell.isProceeding = true;
                    break;
                default:
                    break;
            }
        });
    }
}

void RegisterEnemySpells() {
    namespace k = art::keys;
    // The mages' bolts fill slots 0 to 3, 6 and 7, in the order the art draws them.
    static constexpr std::array<int, kEnemySpells> kBoltOfSlot{0, 1, 2, 3, -1, -1, 4, 5};
    for (int n = 0; n < kEnemySpells; ++n) {
        const int bolt = kBoltOfSlot[static_cast<std::size_t>(n)];
        engine::Templates::Register(EnemySpellPath(n), [n, bolt](SceneObject& root) {
            if (bolt >= 0) {
                Animated(root, k::Bolt(bolt), false);
                SpellHelper& spell = SpellObject(root, kProjectileRadius);
                spell.isAction = true;
                spell.isEnemy = true;
                return;
            }
            root.transform().localPosition.z = kEffectDepth;
            Animated(root, n == kFlashSlot ? "fx/flash" : "fx/hit_enemy", true);
            // Without screen flashes the burst shows as a faint puff: still a sign
            // that something appeared or vanished there, never a bright blink.
            if (n == kFlashSlot && !GameOptions::Current().screenFlashes)
                root.GetComponent<render::SpriteView>()->color.a = kSoftFlashAlpha;
        });
    }
}

void RegisterHits() {
    for (int n = 0; n < kHitEffectTemplates; ++n) {
        engine::Templates::Register(HitEffectPath(n), [n](SceneObject& root) {
            root.transform().localPosition.z = kEffectDepth;
            Animated(root, art::keys::HitEffect(n), true);
        });
    }
}

}  // namespace

std::string HeroSpellPath(int n) {
    return std::string(kHeroSpellFolder) + "/" + std::to_string(n);
}

std::string EnemySpellPath(int n) {
    return std::string(kEnemySpellFolder) + "/" + std::to_string(n);
}

std::string HitEffectPath(int n) {
    return std::string(kHitFolder) + "/" + std::to_string(n);
}

std::vector<std::string> HeroSpellPaths() {
    std::vector<std::string> out;
    for (int n = 0; n < kHeroSpells; ++n) out.push_back(HeroSpellPath(n));
    return out;
}

std::vector<std::string> EnemySpellPaths() {
    std::vector<std::string> out;
    for (int n = 0; n < kEnemySpells; ++n) out.push_back(EnemySpellPath(n));
    return out;
}

std::vector<std::string> HitEffectPaths() {
    std::vector<std::string> out;
    for (int n = 0; n < kHitEffectTemplates; ++n) out.push_back(HitEffectPath(n));
    return out;
}

/// The starting look: the kit the equipment hands out, a short sword in hand.
rig::Loadout HeroLook() {
    rig::Loadout look;
    look.body = {rig::BodyKind::Human, 0, 0, 0};
    look.helmet = "Delve.Helmet.Cap.Common";
    look.armor = "Delve.Armor.Leather.Common";
    look.shield = "Delve.Shield.Round.Common";
    look.weapon = "Delve.Sword.Short.Common";
    look.weaponType = rig::WeaponType::Melee1H;
    return look;
}

void RegisterCombatTemplates() {
    namespace k = art::keys;
    engine::Templates::Register(kHeroTemplate, BuildHero);
    engine::Templates::Register(kHeroHealthBarTemplate, [](SceneObject& root) {
        BuildBar(root, {k::kHpBarFill, k::kHpBarBack, k::kHpBarFrame, kHeroBarSize, kHeroBarFont, true});
    });
    engine::Templates::Register(kEnemyHealthBarTemplate, [](SceneObject& root) {
        BuildBar(root, {k::kEnemyBarFill, k::kEnemyBarBack, k::kEnemyBarFrame, kEnemyBarSize, kEnemyBarFont,
                        false});
    });
    engine::Templates::Register(kHeroArrowTemplate,
                                [](SceneObject& root) { BuildArrow(root, k::kArrow, false); });
    engine::Templates::Register(kEnemyArrowTemplate,
                                [](SceneObject& root) { BuildArrow(root, k::kArrowEnemy, true); });
    RegisterHeroSpells();
    RegisterEnemySpells();
    RegisterHits();
}
