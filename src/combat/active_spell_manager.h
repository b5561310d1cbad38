#pragma once
/// `ActiveSpellManager`: the hero's fighting brain and the keeper of the
/// skill table (skill_table.h). One lives in the hub and in every battle.
/// Every frame it turns the hero's equipment sums into the current value of
/// each skill; a press of an attack or skill button runs the skill (cooldown,
/// animation, effect) aimed at the best enemy in reach; and it runs the timed
/// effects of sprint, protection and directed anger. It also carries out the
/// enemies' attacks (`DefaultAttackEnemy`, `UseSpellEnemy`).
///
/// Files by concern:
///   active_spell_manager.cpp         loading, set-up, unlocking, values, names, timers
///   active_spell_manager_use.cpp     button presses, aiming, the skill effects, the basic attack
///   active_spell_manager_enemy.cpp   the enemies' attacks

#include <array>
#include <string>
#include <vector>

#include "combat/skill_table.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Character4D;

class ActiveSpellManager : public engine::Component {
public:
    static constexpr int humanSpellCount = skills::humanSpellCount;
    static constexpr int humanRealSpellCount = skills::humanRealSpellCount;
    static constexpr int kActionFlags = 30;       ///< one in-action flag per skill id, with room to spare
    static constexpr int kButtons = 5;            ///< the basic attack button and the four skill slots
    static constexpr float kWarriorReach = 2.1f;  ///< how far a melee hero aims, world units
    static constexpr float kArcherReach = 7.0f;   ///< how far an archer hero aims
    static constexpr float kAreaReach = 3.0f;     ///< half the side of the area skills' square
    static constexpr float kMaxAngerMultiplier = 16.0f;

    /// Effect templates of the hero's skills: 0 explosion burst, 1 energy
    /// bundle, 2 witchcraft stream, 4 poisonous aura, 5 healing-strike burst.
    std::vector<std::string> Spell;
    /// Enemy projectiles and shared effects: 0 to 3, 6, 7 mage projectiles
    /// (by `idEffect`), 4 the flash, 5 the hit.
    std::vector<std::string> SpellEnemy;

    static inline engine::Ref<ActiveSpellManager> instance;  ///< the scene's manager; set when created

    std::array<float, humanSpellCount> specialTimer{};          ///< cooldown left per skill id, seconds
    static inline std::array<int, humanSpellCount> lvlSpell{};  ///< skill levels; keys "lvlSpell"i
    static inline std::array<std::string, humanSpellCount> nameSkill;   ///< names by id
    static inline std::array<std::string, humanSpellCount> descrSkill;  ///< descriptions by id
    static inline std::array<float, humanSpellCount> specialCD{};       ///< current cooldowns, seconds
    static inline std::array<float, humanSpellCount> startSpecialCD = skills::kStartSpecialCD;
    std::array<float, humanSpellCount> damageSpell{};  ///< current value per id (damage, seconds, rate)
    static inline std::array<float, humanSpellCount> startDamageSpell = skills::kStartDamageSpell;
    static inline float damageEnemy = 3.0f;  ///< no behaviour reads it
    engine::Ref<Character4D> Character;      ///< the hero; looked up by the tag "Player" when unset
    static inline int spellIdChar = 0;       ///< id of the skill being used
    /// Skill id on each attack button: 0 the basic attack (always 0), 1 to 4 the slots; keys "skillId"i.
    static inline std::array<int, kButtons> skillId{0, 1, 0, 0, 0};
    /// Unlocked skills by unlock position: the skill id, or 0 while locked.
    static inline std::array<int, humanSpellCount> skillOpen{0, 1};
    static inline std::array<int, humanSpellCount> needLvlForSpell = skills::kNeedLvlForSpell;
    static inline std::array<int, humanSpellCount> needLvlForSpellIndexes = skills::kNeedLvlForSpellIndexes;
    static inline bool isInAction = false;  ///< a skill is in action; no behaviour reads it
    /// Per-skill in-action flags, set and cleared by the skills; no behaviour reads them.
    static inline std::array<bool, kActionFlags> isInActionArray{};
    int shotPoint = 0;  ///< facing index of the last shot: 0 down, 1 up, 2 left, 3 right
    // The hero's equipment stat sums, changed only through SetLoadStats.
    static inline float mainDamage = 0.0f;        ///< strength
    static inline float mainDef = 0.0f;           ///< defense
    static inline float mainAgility = 0.0f;       ///< agility
    static inline float mainIntellect = 0.0f;     ///< intellect
    float plusHealthEquip = 0.0f;                 ///< health bonus from defense and passive skills
    float startPlusHealthEquip = 0.0f;            ///< scene setting added to `plusHealthEquip`
    int idButton = 0;                             ///< button of the last press (0 basic, 1 to 4 slots)
    float sprintTimer = 0.0f;                     ///< seconds of sprint left
    float defTimer = 0.0f;                        ///< seconds of temporary protection left
    float oldSpeed = -1.0f;                       ///< the hero's normal speed; -1 without a battle controller
    static inline float diffDef = 0.0f;           ///< defense added by temporary protection
    static inline std::string damageType;         ///< "Phys", "Magic" or "Poison" of the last skill
    static inline float xDamageFromSpell = 1.0f;  ///< basic-attack multiplier of directed anger
    static inline float xDamageTimer = 0.0f;      ///< seconds of directed anger left
    static inline float xDamageTimeActive = 4.0f;  ///< no behaviour reads it
    bool defaultAttackPressed = false;             ///< the basic attack button is held down

    // ---- engine calls
    void OnCreate() override;      ///< `instance`; the skill levels and slots from the store
    void OnFirstFrame() override;  ///< flags cleared, the hero found, names and unlocks built
    void Tick() override;          ///< the timers (battle scenes only)
    void LateTick() override;      ///< CalculateSkillsParameters
    void OnDestroy() override;     ///< protection and anger end with the scene that cast them

    // ---- the buttons
    /// Press of attack button `id` (0 the basic attack, 1 to 4 the slots).
    void StartAnim(int id);
    void PointerDown();  ///< the basic attack button is pressed
    void PointerUp();    ///< … and released

    /// The effect of skill `id` (0 the basic attack at its strike frame).
    void UseSpell(int id);
    /// Adds the four values to the equipment sums (negative to take an item off),
    /// refreshes the passive skills and saves.
    void SetLoadStats(float damage, float def, float agility, float intellect);
    /// `skillOpen` from the hero level.
    static void OpenSpell();
    /// `nameSkill` and `descrSkill` with the values of this moment.
    void GetInfoSkill();
    /// `damageSpell`, `specialCD`, `plusHealthEquip` and the hero's maximum health.
    void CalculateSkillsParameters();

    // ---- the enemies' attacks
    /// Starts an enemy's attack animation: id 0 basic or caster action, 1 ranged shot.
    void DefaultAttackEnemy(Character4D& curEnemy, int id);
    /// Carries it out at the strike frame: the blow, the arrow or spell, a heal or a summon.
    void UseSpellEnemy(int id, Character4D& curEnemy);

    /// The aim of a skill: the enemy it will strike, or nullptr.
    Character4D* FindTarget();
    /// Enemies (alive, active, visible) within the area skills' square around the hero.
    std::vector<Character4D*> EnemiesInReach();

    /// `isInAction` and every flag of `isInActionArray` cleared.
    static void ClearActions() {
        isInAction = false;
        isInActionArray = {};
    }

    static void ResetClassState();

private:
    Character4D* Hero();
    void Aim();                           // faces the target, sets `shotPoint` and `m_aim`
    void BasicAttack(Character4D& hero);  // the blow or the arrow of UseSpell(0)
    void UpdateTimers();
    void CreateAt(const std::string& path, engine::Vector3 position);
    void Flash(engine::Vector3 at);  // SpellEnemy entry 4 0.3 below the point

    engine::Vector2 m_aim;  // unit vector to the last target; zero without one
};
