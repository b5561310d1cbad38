#pragma once
/// The fighting side of the game's templates: the hero, the health bars,
/// the arrows, the skill and enemy spell objects and the hit sparks, each
/// registered under "Characters/..." or "Combat/...", and the path lists the
/// battle's skill manager and hit spawner are wired with.
///
/// Effects that are only pictures (the explosion, the healing burst, the
/// flash, the hits) end themselves when their animation has played once; the
/// spell objects that fly or tick live as long as their `SpellHelper` says.

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace rig {
struct Loadout;
}

// ---- template paths
/// The hero: tag "Player", its combatant, rig, body, facing triggers and points.
inline constexpr const char* kHeroTemplate = "Characters/Hero";
/// The hero's bar on "CanvasHits" (a canvas box anchored at the canvas's lower-left corner).
inline constexpr const char* kHeroHealthBarTemplate = "Combat/HealthBar";
/// The bar over every enemy's head, on "CanvasHits".
inline constexpr const char* kEnemyHealthBarTemplate = "Combat/EnemyHealthBar";
/// The hero's arrow, pointing up.
inline constexpr const char* kHeroArrowTemplate = "Combat/Arrow";
/// The archers' arrow, pointing up.
inline constexpr const char* kEnemyArrowTemplate = "Combat/ArrowEnemy";
/// Folders of the numbered effects: "Combat/Spell/0".."5", "Combat/SpellEnemy/0".."7", "Combat/Hit/0".."13".
inline constexpr const char* kHeroSpellFolder = "Combat/Spell";
inline constexpr const char* kEnemySpellFolder = "Combat/SpellEnemy";
inline constexpr const char* kHitFolder = "Combat/Hit";

inline constexpr int kHeroSpells = 6;   ///< 0 explosion, 1 energy, 2 witchcraft, 3 stun stars, 4 aura, 5 heal
inline constexpr int kEnemySpells = 8;  ///< 0 to 3, 6, 7 mage bolts, 4 the flash, 5 the hit
inline constexpr int kHitEffectTemplates = 14;  ///< 0 to 12 ordinary sparks, 13 the directed-anger hit

/// The hero's body and starting outfit (the kit the equipment hands out);
/// the equipment panel dresses it as worn once it finds the hero.
rig::Loadout HeroLook();

/// Path of hero skill effect `n` (0 to 5).
std::string HeroSpellPath(int n);
/// Path of enemy spell `n` (0 to 7).
std::string EnemySpellPath(int n);
/// Path of hit effect `n` (0 to 13).
std::string HitEffectPath(int n);
/// Every entry of each list, in order: what `ActiveSpellManager.Spell`,
/// `.SpellEnemy` and `SpellEffects.Spell` are set to.
std::vector<std::string> HeroSpellPaths();
std::vector<std::string> EnemySpellPaths();
std::vector<std::string> HitEffectPaths();

// ---- where things sit on a character (object units from the ground point between the feet)
namespace combat_points {
inline constexpr engine::Vector3 kHead{0.0f, 1.4f, 0.0f};      ///< the health bar's anchor, above the helmet
inline constexpr engine::Vector3 kChest{0.0f, 0.45f, -0.05f};  ///< skill origin, just in front of the chest
inline constexpr engine::Vector3 kHit{0.0f, 0.75f, 0.0f};      ///< where numbers over the body show
inline constexpr engine::Vector3 kFeet{0.0f, 0.05f, 0.0f};
/// Shot origins by facing index: down, up, left, right (the hand on that side).
inline constexpr engine::Vector3 kShotDown{0.0f, 0.25f, -0.1f};
inline constexpr engine::Vector3 kShotUp{0.0f, 0.8f, 0.1f};
inline constexpr engine::Vector3 kShotLeft{-0.45f, 0.45f, -0.1f};
inline constexpr engine::Vector3 kShotRight{0.45f, 0.45f, -0.1f};
/// The solid circle that walls stop, around the legs, so the head may overlap a wall's face.
inline constexpr float kBodyRadius = 0.28f;
inline constexpr engine::Vector2 kBodyCentre{0.0f, 0.25f};
/// An enemy's trigger that the hero's body and facing boxes touch: a little larger than its body.
inline constexpr float kContactRadius = 0.45f;
inline constexpr engine::Vector2 kContactCentre{0.0f, 0.45f};
}  // namespace combat_points

/// Registers every template of this file. Safe to call again (templates are replaced).
void RegisterCombatTemplates();
