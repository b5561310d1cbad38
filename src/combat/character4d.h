#pragma once
/// `Character4D`: the combatant of the hero (tagged "Player") and of every
/// enemy (tagged "Enemy"). It is the rig's layered four-direction character,
/// which draws it and wears its outfit; this class says who it is and how it
/// fights: health and damage by level, armor and dodge, taking damage and
/// healing, stun, bleed and invisibility, the hero's regeneration, the health
/// bar over its head, dying with its drops, and the enemy's own decisions
/// (pursue, stand, walk back, attack).
///
/// One class, many fields; its parts live in files by concern:
///   character4d.cpp          creation, the battle set-up, names, the tutorial clearance
///   character4d_damage.cpp   stats by level, the strength text, TakeDamage, dying
///   character4d_status.cpp   per-frame upkeep: bar, stun, bleed, invisibility, regeneration
///   character4d_facing.cpp   facing, the hero's facing triggers, contacts
///   character4d_gear.cpp     putting gear on and taking it off (the equipment panel's calls)
///   character4d_brain.cpp    the enemy's decisions every frame and every physics step
///
/// In the hub the component only dresses the hero: its set-up, per-frame and
/// per-physics-step work return at once there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/damage_hp_calculator.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/rig/character.h"
#include "platform/rig/item_catalogue.h"

namespace art {
struct Sprite;
}
namespace engine {
class BoxCollider;
class Collider;
class SceneObject;
}  // namespace engine
namespace rig {
class AnimationManager;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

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
    // ---- tuning the design gives
    static constexpr float kStartTruceSeconds = 2.0f;  ///< `notBattleTimer` of a fresh process
    static constexpr float kDefaultStartHealth = 30.0f;
    static constexpr float kDefaultMaxDistance = 12.0f;  ///< pursuit radius of a fresh combatant
    static constexpr float kEnemyMaxDistance = 11.0f;    ///< an enemy's pursuit radius after its set-up
    static constexpr float kAlertedMaxDistance = 15.0f;  ///< after a hero arrow hit it
    static constexpr float kEnemyTargetDistance = 0.5f;  ///< nearer than this an enemy turns back
    static constexpr float kRegenerationSeconds = 3.0f;  ///< between the hero's regeneration ticks
    static constexpr float kCombatSeconds = 3.0f;        ///< a hit keeps the hero in combat this long
    static constexpr float kInvisibleSeconds = 5.0f;     ///< each invisibility phase
    /// The largest health or damage a combatant may have: stats grow by 1.3
    /// (then 2.3) per level and would overflow a float past level 300, making
    /// an enemy that can never die. Every stat is clamped here.
    static constexpr float kMaxStat = DamageHPCalculator::kMaxStat;
    static constexpr float kBleedTickSeconds = 1.0f;        ///< one bleed tick per second of bleeding
    static constexpr float kTutorialClearDistance = 14.0f;  ///< the tutorial clears enemies nearer than this
    static constexpr float kTutorialClearDelay = 0.3f;      ///< seconds after the set-up

    /// Invisibility phases of a `MageSmart`.
    enum InvisiblePhase { kVisible = 0, kInvisible = 1, kRecovering = 2 };

    static inline engine::Ref<Character4D> instance;  ///< the last combatant created outside the hub

    engine::Ref<rig::AnimationManager> AnimationManager;  ///< plays attacks, hits, death; sets the state
    bool isPlayer = false;                                ///< the hero; set at creation from the tag "Player"
    engine::Ref<Character4D> Enemy;           ///< enemy: the hero while its collider touches our trigger
    float Timer = 0.0f;                       ///< enemy: seconds until the next attack may start
    float CD = 1.0f;                          ///< enemy: attack interval, seconds
    float speed = 0.0f;                       ///< enemy walking speed, world units per second
    bool needFindPlayer = false;              ///< enemy is pursuing the hero
    bool firstSound = false;                  ///< a boss or rare enemy has played its first-attack sound
    engine::Vector3 distance;                 ///< our position minus the hero's, refreshed every physics step
    float distXY = 0.0f;                      ///< |distance.x| + |distance.y|: the measure of every decision
    engine::Vector3 startPos;                 ///< where it stood when the scene started
    engine::Vector3 curPos;                   ///< position at the last physics step
    float StartHealth = kDefaultStartHealth;  ///< maximum health
    float curHealth = 0.0f;                   ///< current health
    float hpPercent = 0.0f;                   ///< curHealth / StartHealth × 100
    std::vector<engine::Ref<Character4D>> Enemies;      ///< hero: enemies its facing trigger touches
    engine::Ref<engine::BoxCollider> _bxcolliderRight;  ///< hero: facing trigger "Right"
    engine::Ref<engine::BoxCollider> _bxcolliderLeft;   ///< hero: facing trigger "Left"
    engine::Ref<engine::BoxCollider> _bxcolliderFront;  ///< hero: facing trigger "Front" (down)
    engine::Ref<engine::BoxCollider> _bxcolliderBack;   ///< hero: facing trigger "Back" (up)
    engine::Ref<engine::SceneObject> headPoint;         ///< anchor of the health bar
    std::string HPBar;                                  ///< template path of the health bar
    engine::Ref<engine::SceneObject> newHpBar;          ///< this combatant's bar on "CanvasHits"
    engine::Ref<engine::SceneObject> NormalBar;         ///< the bar's child "NormalBar"
    engine::Ref<ui::Image> barImage;                    ///< the bar's own image (its fill is the health)
    engine::Ref<engine::SceneObject> _canvas;           ///< "CanvasHits": bars and floating numbers
    engine::Ref<ui::Text> HPText;                       ///< the bar's child "HPText"
    std::vector<engine::Ref<engine::SceneObject>> spellPoint;  ///< hero: skill origins; entry 3 is used
    engine::Ref<engine::SceneObject> curSpellPoint;            ///< origin of the hero's skill effects
    std::vector<engine::Ref<engine::SceneObject>> hitPoint;    ///< entry 0: the regeneration number
    float damage = 0.0f;                                       ///< enemy attack damage
    bool inStun = false;                                       ///< stunned: no attacks, no movement
    float stunTimer = 0.0f;                                    ///< seconds of stun left
    bool inBleed = false;                                      ///< bleeding
    float bleedTimer = 0.0f;                                   ///< seconds of bleeding left
    float bleedSecTimer = 1.0f;                                ///< time since the last bleed tick, seconds
    float bleedDamage = 0.0f;                                  ///< damage of one bleed tick
    std::string Arrow;                                         ///< template path of the arrow it shoots
    float maxDistance = kDefaultMaxDistance;                   ///< pursuit radius (Manhattan)
    bool isDeathInAction = false;                              ///< the death has begun
    float targetDistance = 0.0f;                               ///< lower bound of the pursuit band
    float healthTimer = kRegenerationSeconds;   ///< hero: seconds until the next regeneration tick
    float armor = 0.0f;                         ///< damage reduction rating
    float dodgeChance = 0.0f;                   ///< hero: dodge chance, percent
    bool isCombat = false;                      ///< hero: hit within the last 3 seconds
    float timerCombat = 0.0f;                   ///< hero: seconds of combat left
    bool isBoss = false;                        ///< the level's boss, set by the dungeon
    engine::Ref<engine::SceneObject> bossIcon;  ///< the bar's child "BossIcon"
    engine::Ref<engine::SceneObject> mobIcon;   ///< the bar's child "IconMob"
    bool isSpawn = false;  ///< summoned during the fight: not counted, not registered at start
    std::vector<engine::Ref<engine::SceneObject>> hitPointEnemy;  ///< shot origins: left, right, up, down
    engine::Ref<engine::SceneObject> curHitPointEnemy;            ///< origin for the current facing
    int curIdEnemySpell = 0;                                      ///< attack in progress: 0 basic, 1 ranged
    bool isRange = false;                                         ///< shoots (class Mage or Archer)
    engine::Ref<engine::Collider> _coll;                          ///< own collider; off while dying
    int idEffect = 0;                                             ///< enemy spell: entry of `SpellEnemy`
    ClassChar curClass = ClassChar::Warrior;                      ///< class (the hero's from its weapon)
    SubClassChar curSubClass = SubClassChar::Warrior;             ///< subclass
    float CDInvisible = kInvisibleSeconds;                        ///< length of each invisibility phase
    int inInvisible = kVisible;                                   ///< invisibility phase
    float invisibleTimer = 0.0f;                                  ///< seconds left in the phase
    bool isRare = false;                                          ///< subclass is Rare
    bool isUndead = false;                                        ///< drops neither loot nor coins
    float rangeDist = 0.0f;                           ///< shooter's preferred distance; 0 until drawn
    std::vector<engine::Ref<Character4D>> SpawnList;  ///< a necromancer's summoned undead
    engine::Vector2 Direction;                        ///< current facing: zero, up, down, left or right

    // ---- shared by every combatant of the scene
    /// Seconds of truce: while above 0 no enemy starts an attack. Set by the
    /// scene flow at a battle start and a respawn, counted down by the hero,
    /// zeroed whenever an enemy takes damage.
    static inline float notBattleTimer = kStartTruceSeconds;
    static inline engine::Vector3 deathCoord;  ///< where the hero died, world units; the respawn's spot
    static inline bool afterResp = false;      ///< just respawned: an arena hero starts at full health
    static inline int idSpellBoss = 0;         ///< the boss's resistance: 0 magic, 1 physical, 2 poison
    static inline float valueBoss = 0.0f;      ///< the boss's resistance, percent

    // ---- engine calls
    void OnCreate() override;      ///< role from the tag; the hero starts its battle-start health routine
    void OnFirstFrame() override;  ///< the battle set-up (nothing in the hub or without "CanvasHits")
    void Tick() override;          ///< upkeep, then the enemy's decisions
    void PhysicsTick() override;   ///< the bar's fill, then the enemy's movement
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;  ///< a battle's hero logs "Player destroyed"

    // ---- animation events
    /// The strike frame of an attack: the hero's basic attack or the enemy's attack.
    void UseSpellGeneral();
    void UseSpell(int id);       ///< forwards to the skill manager
    void UseSpellEnemy(int id);  ///< forwards to the skill manager's enemy attack
    bool PreDeath();             ///< first step of dying; always false
    void Death();                ///< end of dying

    // ---- called by code
    /// Damage (positive) or healing (negative) caused by skill `idSpell`
    /// (0 basic attacks, arrows, enemy attacks; 8 bleed ticks). Ignored at 0 health.
    void TakeDamage(float value, int idSpell);
    /// The enemy-strength text of the level panel for level `lvl`.
    static std::string GetDamage(int lvl);
    /// Rolls an enemy's stats from the level, class, subclass and boss flag.
    void StartStats();
    /// The battle tutorial's clearance: dies at once when near the hero.
    void TuTDeath();
    /// Turns to face zero, up, down, left or right (anything else is refused by the rig).
    void SetDirection(engine::Vector2 direction);
    /// The hero's dodge chance and armor from the equipment sums.
    void RefreshHeroStats();
    /// Whether it can be struck: exists, active, alive and not invisible.
    bool IsTargetable() const;
    /// Whether its health is above 0.
    bool IsAlive() const { return curHealth > 0.0f; }
    /// Whether its battle set-up ran (an enemy made this frame has no stats yet).
    bool IsSetUp() const { return m_setUp; }
    /// Whether the hero's battle-start health was given (before it, the health is a placeholder).
    bool HealthGiven() const { return m_healthSet; }

    // ---- equip operations (the equipment panel); false when nothing was equipped
    bool EquipArmor(const rig::ItemTemplate& item);
    bool EquipHelmet(const rig::ItemTemplate& item);
    bool EquipVest(const rig::ItemTemplate& item);
    bool EquipBracers(const rig::ItemTemplate& item);
    bool EquipLeggings(const rig::ItemTemplate& item);
    bool EquipShield(const rig::ItemTemplate& item);
    bool EquipMeleeWeapon1H(const rig::ItemTemplate& item);
    bool EquipMeleeWeapon2H(const rig::ItemTemplate& item);
    bool EquipBow(const rig::ItemTemplate& item);

    // ---- take-off operations (the equipment panel); false when the part was empty
    bool UnequipHelmet();
    bool UnequipArmor();
    bool UnequipShield();
    bool UnequipMeleeWeapon1H();
    /// Also drops the bow's arrow and stands bare-handed in the melee pose.
    bool UnequipBow();

    /// The arrow the hero's shots fly as: the worn bow's own arrow, set when a
    /// bow is put on; nullptr keeps the arrow template's picture.
    const art::Sprite* arrowSprite = nullptr;

    static void ResetClassState() {
        instance = nullptr;
        notBattleTimer = kStartTruceSeconds;
        deathCoord = {};
        afterResp = false;
        idSpellBoss = 0;
        valueBoss = 0.0f;
        s_taggedHero = nullptr;
        s_taggedHeroFrame = -1;
    }

private:
    // The hero found by its tag, asked at most once a frame for every
    // combatant: with the hero gone (the lose panel open) each enemy asking
    // every physics step walked every object of the level.
    static inline engine::Ref<Character4D> s_taggedHero;
    static inline std::int64_t s_taggedHeroFrame = -1;

    // set-up and upkeep steps, each in the file of its concern
    void SetUpBar();
    void RegisterWithController();
    void UpdateBar();
    void UpdateBarLook();
    void UpdateTimers();
    void UpdateInvisibility();
    void EnterInvisiblePhase(int phase);
    void UpdateBleed();
    void UpdateHeroUpkeep();
    void UpdateFacingTriggers();
    void EnemyDecisions();
    void EnemyMovement();
    void MeasureHero();
    void StepToward(engine::Vector3 target);
    void FaceHero();
    void DropLoot();
    void ShowNumber(std::string_view text, engine::Color color, float seconds);
    bool InBattleScene() const;

    void HookAnimations();
    engine::Routine BattleStartHealth();
    void ApplyBattleStartHealth();
    /// The hero of the battle (the controller's, else the object tagged "Player"), or nullptr.
    Character4D* FindHero();

    bool m_setUp = false;             // the battle set-up ran
    bool m_healthSet = false;         // the hero's battle-start health was given
    float m_bleedElapsed = 0.0f;      // bleeding time that passed this frame, seconds
    float m_bleedLeft = 0.0f;         // bleeding time left at this frame's start, seconds
    bool m_deathHandled = false;      // PreDeath ran
    bool m_deathDone = false;         // Death ran: drops are granted once
    engine::Ref<Character4D> m_hero;  // the hero, looked up again when unset
    float m_shownHealth = -1.0f;      // the numbers the bar's label shows
    float m_shownMax = -1.0f;
    bool m_shownMap = false;  // the label shows the map view's text
};
