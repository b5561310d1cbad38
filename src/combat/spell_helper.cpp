// A spell object's life: set-up by who cast it, the flight, the once-a-second
// area tick, the aura that follows and hurts its caster, the stun area's
// short-lived trigger, and what each contact does.
//
// Why contacts are counted per enemy: an enemy carries two colliders (its
// solid circle and a larger trigger for contact with the hero), so each of
// them reports its own enter and exit. An enemy "enters" the area when its
// first collider does and "leaves" when its last one does; only then are the
// entry blow, the aura's slow and its undoing applied, exactly once each.
#include "combat/spell_helper.h"

#include <algorithm>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "flow/character_controls.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "presentation/sound_manager.h"

namespace {

constexpr float kHeroSpellDepth = -6.0f;
constexpr float kEnemySpellDepth = -6.5f;
constexpr float kDefaultLife = 2.0f;            // seconds, when the caster gave none
constexpr float kHeroSpellStepDivisor = 11.0f;  // a moving hero spell steps facing / 11 per frame
constexpr float kEnemyHitShare = 0.95f;         // of an enemy projectile's damage
constexpr float kStunTextMin = 2.0f, kStunTextMax = 2.4f;
constexpr engine::Color kStunRed{1.0f, 0.0f, 0.0f, 1.0f};

// Skill ids whose area does not strike on entry: the stun, the aura and the
// healing burst (they do their work elsewhere).
bool StrikesOnEntry(int id) {
    return id != skills::kStun && id != skills::kPoisonAura && id != skills::kHealingStrike;
}

}  // namespace

void SpellHelper::OnFirstFrame() {
    if (!FindHero()) {
        engine::Destroy(&object());
        return;
    }
    auto atDepth = [this](float depth) {
        engine::Vector3 p = transform().position();
        p.z = depth;
        transform().SetPosition(p);
    };
    if (isEnemy) {
        atDepth(kEnemySpellDepth);
    } else if (id == 0) {
        atDepth(kHeroSpellDepth);
    } else if (skills::KindOf(id) == skills::kPoisonAura) {
        const engine::Vector3 hero = Character->transform().position();
        transform().SetPosition({hero.x, hero.y, kHeroSpellDepth});
    } else if (skills::KindOf(id) == skills::kStun) {
        _coll = GetComponent<engine::CircleCollider>();
    } else {
        // The spell's own skill decides what it deals, whatever was pressed since.
        if (const ActiveSpellManager* manager = ActiveSpellManager::instance.Get())
            damage =
                manager
                    ->damageSpell[static_cast<std::size_t>(std::clamp(id, 0, skills::humanSpellCount - 1))];
        atDepth(kHeroSpellDepth);
    }
    engine::Destroy(&object(), timeAlive != 0.0f ? timeAlive : kDefaultLife);
}

Character4D* SpellHelper::FindHero() {
    if (CharacterControls* controls = CharacterControls::instance.Get()) {
        if (controls->Character) Character = controls->Character;
    }
    if (!Character) {
        if (engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player"))
            Character = tagged->GetComponent<Character4D>();
    }
    return Character.Get();
}

void SpellHelper::Tick() {
    if (id == 0) return;  // a pure picture
    Character4D* hero = FindHero();
    const float dt = engine::Time::step();

    if (isAction) {
        if (isEnemy) {
            // Along the ground only: the projectile keeps its depth in front of the floor.
            const engine::Vector3 at = transform().position();
            const engine::Vector2 next =
                engine::Vector2::MoveTowards(at.xy(), direction.xy(), kProjectileSpeed * dt);
            transform().SetPosition({next.x, next.y, at.z});
        } else if (hero) {
            const engine::Vector2 step = hero->Direction / kHeroSpellStepDivisor;
            transform().Translate({step.x, step.y, 0.0f});
        }
    }
    if (timerSpell <= 1.0f) timerSpell += dt;
    if (timerDamageChar <= 1.0f) timerDamageChar += dt;
    if (isEnemy) return;

    switch (skills::KindOf(id)) {
        case skills::kPoisonAura:
            if (!hero) break;
            {
                const engine::Vector3 at = hero->transform().position();
                transform().SetPosition({at.x, at.y, kHeroSpellDepth});
            }
            // The aura feeds on its caster: 6 % of the maximum every second, armor ignored.
            if (timerDamageChar >= 1.0f) {
                hero->TakeDamage(hero->StartHealth * kAuraSelfDamageShare, id);
                timerDamageChar = 0.0f;
            }
            break;
        case skills::kStun:
            if (engine::CircleCollider* circle = _coll.Get(); circle && circle->enabled()) {
                timeDisCollider -= dt;
                if (timeDisCollider <= 0.0f) circle->SetEnabled(false);
            }
            break;
        default:
            break;
    }
}

int SpellHelper::ContactIndex(const Character4D* enemy) const {
    for (std::size_t i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts[i].enemy.Get() == enemy) return static_cast<int>(i);
    }
    return -1;
}

bool SpellHelper::InAOE(const Character4D* enemy) const {
    return std::any_of(enemyInAOE.begin(), enemyInAOE.end(),
                       [enemy](const engine::Ref<Character4D>& r) { return r.Get() == enemy; });
}

void SpellHelper::OnTriggerEnter(engine::Collider& other) {
    if (object().IsBeingDestroyed()) return;
    if (isEnemy) {
        if (!object().HasTag("Spell") || !other.HasTag("Player")) return;
        Character4D* hero = other.object().GetComponentInParent<Character4D>();
        if (!hero) return;
        SoundManager::_PlaySound(Sound::monstrHit);
        hero->TakeDamage(damage * kEnemyHitShare, id);
        engine::Destroy(&object());
        return;
    }
    if (!object().HasTag("Spell") || !other.HasTag("Enemy")) return;
    Character4D* enemy = other.object().GetComponentInParent<Character4D>();
    if (!enemy) return;

    // Only the enemy's first collider to come in makes it enter.
    const int known = ContactIndex(enemy);
    if (known >= 0) {
        ++m_contacts[static_cast<std::size_t>(known)].colliders;
        return;
    }
    m_contacts.push_back({enemy, 1});

    if (StrikesOnEntry(id)) {
        if (!InAOE(enemy)) enemyInAOE.emplace_back(enemy);
        enemy->TakeDamage(damage, id);
        enemy->maxDistance = Character4D::kAlertedMaxDistance;
    }
    switch (skills::KindOf(id)) {
        case skills::kPoisonAura:
            if (!InAOE(enemy)) enemyInAOE.emplace_back(enemy);
            enemy->speed /= kAuraSlow;
            m_slowed.emplace_back(enemy);
            break;
        case skills::kStun:
            enemy->stunTimer = timeAlive;
            Hits::AddHit(enemy->transform().position(), "STUN!", kStunRed,
                         engine::Random::Range(kStunTextMin, kStunTextMax), "");
            break;
        default:
            break;
    }
}

void SpellHelper::OnTriggerStay(engine::Collider& other) {
    if (!isProceeding || timerSpell < 1.0f) return;
    // Only an enemy's report spends the tick: the hero standing in its own aura
    // (or a wall under a stream) must not swallow a second of damage.
    if (isEnemy || !other.HasTag("Enemy")) return;
    timerSpell = 0.0f;
    // A copy: a blow may kill, and a death may end contacts.
    const std::vector<engine::Ref<Character4D>> inside = enemyInAOE;
    for (const auto& ref : inside) {
        if (Character4D* enemy = ref.Get()) enemy->TakeDamage(damage, id);
    }
}

void SpellHelper::OnTriggerExit(engine::Collider& other) {
    if (isEnemy || !other.HasTag("Enemy")) return;
    Character4D* enemy = other.object().GetComponentInParent<Character4D>();
    if (!enemy) return;
    const int known = ContactIndex(enemy);
    if (known < 0) return;
    Contact& contact = m_contacts[static_cast<std::size_t>(known)];
    if (--contact.colliders > 0) return;  // still inside with its other collider
    m_contacts.erase(m_contacts.begin() + known);

    Unslow(enemy);
    enemyInAOE.erase(std::remove_if(enemyInAOE.begin(), enemyInAOE.end(),
                                    [enemy](const engine::Ref<Character4D>& r) { return r.Get() == enemy; }),
                     enemyInAOE.end());
}

void SpellHelper::Unslow(Character4D* enemy) {
    auto it = std::find_if(m_slowed.begin(), m_slowed.end(),
                           [enemy](const engine::Ref<Character4D>& r) { return r.Get() == enemy; });
    if (it == m_slowed.end()) return;
    enemy->speed *= kAuraSlow;
    m_slowed.erase(it);
}

void SpellHelper::OnDestroy() {
    // The aura ends with enemies still inside: they walk at their own pace again.
    for (const auto& ref : m_slowed) {
        if (Character4D* enemy = ref.Get()) enemy->speed *= kAuraSlow;
    }
    m_slowed.clear();
}

void SpellHelper::DestroySpell() {
    engine::Destroy(&object());
}
