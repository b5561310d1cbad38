// An arrow's flight and its one blow. The step is fixed per frame (1 / speed
// world units), as the bows were tuned at the battle's 60 frames per second.
#include "combat/arrow_script.h"

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "combat/spell_effects.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "presentation/sound_manager.h"

namespace {

// The arrow's box: long along its flight. Flying sideways or along a vector it
// is 0.5 x 1.28; flying straight up or down the sprite is a little longer.
constexpr engine::Vector2 kSideBox{0.5f, 1.28f};
constexpr engine::Vector2 kSideOffset{0.0f, 0.5f};
constexpr engine::Vector2 kUpDownBox{0.66f, 1.37f};
constexpr engine::Vector2 kUpDownOffset{0.01f, 0.58f};

// Facing indices.
constexpr int kDown = 0, kUp = 1, kLeft = 2, kRight = 3;

}  // namespace

void ArrowScript::OnFirstFrame() {
    engine::Destroy(&object(), kLifeSeconds);
}

void ArrowScript::Tick() {
    engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    auto shape = [box](engine::Vector2 size, engine::Vector2 offset) {
        if (!box) return;
        box->size = size;
        box->offset = offset;
    };
    const float step = speed != 0.0f ? 1.0f / speed : 0.0f;

    if (directionVector.xy() != engine::Vector2{}) {
        shape(kSideBox, kSideOffset);
        transform().SetUp(directionVector.xy());
        transform().Translate(directionVector * step);
        return;
    }
    engine::Vector2 along;
    switch (direction) {
        case kRight:
            transform().SetRotation(-90.0f);
            shape(kSideBox, kSideOffset);
            along = engine::Vector2::right();
            break;
        case kLeft:
            transform().SetRotation(90.0f);
            shape(kSideBox, kSideOffset);
            along = engine::Vector2::left();
            break;
        case kDown:
            transform().SetRotation(180.0f);
            shape(kUpDownBox, kUpDownOffset);
            along = engine::Vector2::down();
            break;
        case kUp:
            transform().SetRotation(0.0f);
            shape(kUpDownBox, kUpDownOffset);
            along = engine::Vector2::up();
            break;
        default:
            return;  // no facing of that number: the arrow hangs until its life ends
    }
    transform().Translate(engine::Vector3{along.x, along.y, 0.0f} * step);
}

void ArrowScript::OnTriggerEnter(engine::Collider& other) {
    if (m_spent) return;
    if (other.HasTag("Wall")) {
        SoundManager::_PlaySoundDLC(ExtraSound::BowMiss, 0);
        Break();
        return;
    }
    Character4D* struck = other.object().GetComponentInParent<Character4D>();
    if (!struck) return;
    SpellEffects* effects = SpellEffects::instance.Get();

    if (isEnemy) {
        if (!other.HasTag("Player")) return;
        struck->TakeDamage(damage, 0);
        if (effects) effects->GetSpellEffect(true, struck->transform().position());
        Break();
        return;
    }
    // A hero arrow strikes the first enemy it meets and no other.
    if (!other.HasTag("Enemy") || numDamageEnemy >= 1.0f) return;
    numDamageEnemy += 1.0f;
    const ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    struck->TakeDamage(manager ? manager->damageSpell[0] : 0.0f, 0);
    if (effects) effects->GetSpellEffect(false, struck->transform().position());
    struck->maxDistance = Character4D::kAlertedMaxDistance;
    Break();
}

void ArrowScript::Break() {
    m_spent = true;
    engine::Destroy(&object());
}
