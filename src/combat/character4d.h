#pragma once
/// `Character4D`: the combatant of the hero (tagged "Player") and of every
/// enemy (tagged "Enemy"). It is the rig's layered four-direction character,
/// which draws it and wears its outfit; this class says who it is.
///
/// For now it carries what the dungeon and the enemy templates decide: the
/// class and subclass and the boss, rare, undead and spawned flags, and the
/// class-wide truce and respawn state the scene flow sets. Health, damage,
/// status effects and the enemy's behaviour are added here when the
/// fighting is written.

#include <string_view>

#include "platform/engine/math.h"
#include "platform/rig/character.h"

/// How a combatant fights.
enum class ClassChar {
    Warrior = 0,  ///< melee fighter (the hero with a sword, shield or no weapon; melee enemies)
    Mage = 1,     ///< spell-casting enemy
    Archer = 2,   ///< bow fighter
};

/// What kind of enemy it is within its class.
enum class SubClassChar {
    Warrior = 0,    ///< plain
    Mage = 1,       ///< hard-hitting caster
    Archer = 2,     ///< bowman
    Tank = 3,       ///< much health
    Heal = 4,       ///< heals the weakest ally
    Rare = 5,       ///< a rare, strong enemy marked like a boss
    Assasin = 6,    ///< fast and fragile, hits hard
    Necromant = 7,  ///< raises undead
    MageSmart = 8,  ///< caster that turns invisible
    Phantom = 9,    ///< fast attacks, weak hits
};

/// "Warrior", "Mage", "Archer".
std::string_view ClassCharName(ClassChar c);
/// "Warrior", "Mage", "Archer", "Tank", "Heal", "Rare", "Assasin", "Necromant", "MageSmart", "Phantom".
std::string_view SubClassCharName(SubClassChar s);

class Character4D : public rig::Character {
public:
    bool isBoss = false;                      ///< the level's boss, set by the dungeon on the exit object
    ClassChar curClass = ClassChar::Warrior;  ///< class, from the template (the hero's from its weapon)
    SubClassChar curSubClass = SubClassChar::Warrior;  ///< subclass, from the template
    bool isRare = false;                               ///< subclass is Rare
    bool isUndead = false;                             ///< undead enemy: drops neither loot nor coins
    bool isSpawn = false;  ///< arrived during the fight: does not count for the level

    static constexpr float kStartTruceSeconds = 2.0f;  ///< `notBattleTimer` of a fresh process

    // ---- shared by every combatant of the scene
    /// Seconds of truce: while above 0 no enemy starts an attack. Set by the
    /// scene flow at a battle start and a respawn, counted down by the hero,
    /// zeroed whenever an enemy takes damage.
    static inline float notBattleTimer = kStartTruceSeconds;
    static inline engine::Vector3 deathCoord;  ///< where the hero died, world units; the respawn's spot
    static inline bool afterResp = false;      ///< just respawned: an arena hero starts at full health

    static void ResetClassState() {
        notBattleTimer = kStartTruceSeconds;
        deathCoord = {};
        afterResp = false;
    }
};
