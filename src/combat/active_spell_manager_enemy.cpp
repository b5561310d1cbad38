// The enemies' attacks: starting the animation, and what happens at its
// strike frame (the blow, the arrow or spell, a heal or a summon).

#include <cmath>
#include <limits>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/spell_helper.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "platform/audio/clip_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_query.h"
#include "platform/rig/animation_manager.h"
#include "presentation/sound_manager.h"

namespace {

constexpr int kFlashEffect = 4;  // SpellEnemy entry: a flash (summon, heal, vanish)
constexpr int kHitEffect = 5;    // SpellEnemy entry: a blow landing
constexpr float kEffectDrop = 0.3f;
constexpr float kCasterHitShare = 0.5f;  // healers and necromancers with nothing to do hurt for half
constexpr float kHealShare = 0.29f;      // of the ally's maximum
constexpr int kMaxSummons = 3;
constexpr float kSummonOffset = 1.0f;  // summons rise this far right of the necromancer (left by a wall)
constexpr float kShotSideways = 0.1f;  // an arrow this far off the vertical is shot sideways
constexpr float kEnemySpellSeconds = 2.0f;
constexpr int kEnemySpellId = 1;
// Shot indices of the facings.
constexpr int kShotDown = 0, kShotUp = 1, kShotLeft = 2, kShotRight = 3;

/// Whether a wall stands at the point: a solid collider without a body (fighters and props
/// have one, or are triggers).
bool WallAt(engine::Vector3 at) {
    for (engine::Collider* collider : engine::PhysicsQuery::OverlapPointAll({at.x, at.y})) {
        if (!collider->isTrigger && collider->isRunning() && collider->body() == nullptr) return true;
    }
    return false;
}

/// Where a necromancer's dead rise: at its right, or its left when a wall stands there, or at its
/// own feet. One raised inside a wall could never come out, nor be reached.
engine::Vector3 RisingSpot(const Character4D& necromancer) {
    const engine::Vector3 feet = necromancer.transform().position();
    for (const float side : {kSummonOffset, -kSummonOffset}) {
        const engine::Vector3 spot = feet + engine::Vector3{side, 0.0f, 0.0f};
        if (!WallAt(spot)) return spot;
    }
    return feet;
}

/// A summon still standing: one raised this frame has no health until its set-up.
bool IsStanding(const engine::Ref<Character4D>& summon) {
    const Character4D* s = summon.Get();
    return s && s->object().isActiveInTree() && !s->isDeathInAction && (!s->IsSetUp() || s->IsAlive());
}

engine::Vector3 Below(engine::Vector3 at) {
    return at - engine::Vector3{0.0f, kEffectDrop, 0.0f};
}

Character4D* TheHero(const engine::Ref<Character4D>& known) {
    if (Character4D* hero = known.Get()) return hero;
    if (CharacterControls* controls = CharacterControls::instance.Get()) {
        if (Character4D* hero = controls->Character.Get()) return hero;
    }
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
    return tagged ? tagged->GetComponent<Character4D>() : nullptr;
}

engine::Vector3 Origin(const Character4D& enemy) {
    if (auto* point = enemy.curHitPointEnemy.Get()) return point->transform().position();
    return enemy.transform().position();
}

}  // namespace

void ActiveSpellManager::DefaultAttackEnemy(Character4D& curEnemy, int id) {
    curEnemy.Timer = curEnemy.CD;

    const bool marked = curEnemy.isBoss || curEnemy.isRare;
    if (!marked) {
        SoundManager::_PlaySound(Sound::monstrSwoosh);
    } else if (curEnemy.needFindPlayer) {
        // A boss or a rare enemy announces its first attack.
        if (!curEnemy.firstSound) {
            if (curEnemy.isBoss)
                SoundManager::_PlaySoundDLC(ExtraSound::Boss, 0);
            else
                SoundManager::_PlaySoundDLC(ExtraSound::Spells, audio::clips::kSpellRareEnemyAttack);
            curEnemy.firstSound = true;
        } else {
            SoundManager::_PlaySound(Sound::monstrSwoosh);
        }
    }

    rig::AnimationManager* anim = curEnemy.AnimationManager.Get();
    if (!anim) return;
    if (id == 1) {
        if (curEnemy.curClass == ClassChar::Mage) anim->Cast();
        if (curEnemy.curClass == ClassChar::Archer) anim->ShotBow();
        return;
    }
    if (id == 0 && curEnemy.curClass == ClassChar::Warrior) {
        if (curEnemy.curSubClass == SubClassChar::Necromant || curEnemy.curSubClass == SubClassChar::Heal)
            anim->Cast();
        else if (curEnemy.weaponType() == rig::WeaponType::Melee2H)
            anim->Slash2H();
        else
            anim->Slash1H();
    }
}

void ActiveSpellManager::UseSpellEnemy(int id, Character4D& curEnemy) {
    if (curEnemy.inStun || curEnemy.isDeathInAction || curEnemy.curHealth <= 0.0f) return;
    Character4D* hero = TheHero(Character);
    const engine::Vector3 origin = Origin(curEnemy);

    // The hero takes a caster's idle blow wherever it stands.
    auto hurtHeroForHalf = [&] {
        if (!hero) return;
        SoundManager::_PlaySound(Sound::monstrHit);
        hero->TakeDamage(curEnemy.damage * kCasterHitShare, 0);
        if (static_cast<int>(SpellEnemy.size()) > kHitEffect)
            engine::CreateFrom(SpellEnemy[kHitEffect], Below(hero->transform().position()));
    };
    auto flash = [&](engine::Vector3 at) {
        if (static_cast<int>(SpellEnemy.size()) > kFlashEffect)
            engine::CreateFrom(SpellEnemy[kFlashEffect], Below(at));
    };

    if (id == 1 && curEnemy.curClass == ClassChar::Archer) {
        if (!hero) return;
        const engine::Vector2 d =
            (hero->transform().position() - curEnemy.transform().position()).xy().normalized();
        int shot = kShotDown;
        if (d.x > kShotSideways) {
            curEnemy.SetDirection(engine::Vector2::right());
            shot = kShotRight;
        } else if (d.x < -kShotSideways) {
            curEnemy.SetDirection(engine::Vector2::left());
            shot = kShotLeft;
        } else if (d.y < 0.0f) {
            curEnemy.SetDirection(engine::Vector2::down());
            shot = kShotDown;
        } else {
            curEnemy.SetDirection(engine::Vector2::up());
            shot = kShotUp;
        }
        shotPoint = shot;
        engine::SceneObject* arrow = engine::CreateFrom(curEnemy.Arrow, Origin(curEnemy));
        if (!arrow) return;
        if (d != engine::Vector2::zero()) arrow->transform().SetUp(d);
        if (auto* script = arrow->GetComponent<ArrowScript>()) {
            script->directionVector = {d.x, d.y, 0.0f};
            script->direction = shot;
            script->isFly = true;
            script->isSpell = false;
            script->isEnemy = true;
            script->damage = curEnemy.damage;
        }
        return;
    }

    if (id == 1) {
        const int entry = curEnemy.idEffect;
        if (entry < 0 || entry >= static_cast<int>(SpellEnemy.size())) {
            engine::Log::Warning("{} casts spell effect {}, which this battle does not have",
                                 curEnemy.object().name, entry);
            return;
        }
        engine::SceneObject* spell = engine::CreateFrom(SpellEnemy[static_cast<std::size_t>(entry)], origin);
        if (!spell) return;
        if (auto* helper = spell->GetComponent<SpellHelper>()) {
            helper->id = kEnemySpellId;
            helper->isEnemy = true;
            helper->damage = curEnemy.damage;
            helper->direction = hero ? hero->transform().position() : origin;
            helper->timeAlive = kEnemySpellSeconds;
        }
        return;
    }

    if (id != 0) return;

    if (curEnemy.curSubClass == SubClassChar::Necromant) {
        int living = 0;
        for (const auto& summon : curEnemy.SpawnList) living += IsStanding(summon);
        if (living >= kMaxSummons) {
            hurtHeroForHalf();
            return;
        }
        DungeonizerStarter* starter = DungeonizerStarter::instance.Get();
        GoblinChoose* chooser = starter ? starter->GoblinChooser() : nullptr;
        const std::string path =
            chooser ? chooser->ChooseCurUndeadByMapNumber(GameManager::lvlGeneral, false) : "";
        const engine::Vector3 spot = RisingSpot(curEnemy);
        engine::SceneObject* risen = path.empty() ? nullptr : engine::CreateFrom(path, spot);
        Character4D* summon = risen ? risen->GetComponent<Character4D>() : nullptr;
        if (!summon) {
            // No dungeon to raise the dead from: the necromancer hurts the hero instead of idling.
            hurtHeroForHalf();
            return;
        }
        summon->isSpawn = true;  // before its set-up: it never counts for the level
        // Only the living summons are kept, so the list stays as short as the count.
        std::erase_if(curEnemy.SpawnList, [](const engine::Ref<Character4D>& s) { return !IsStanding(s); });
        curEnemy.SpawnList.emplace_back(summon);
        if (CharacterControls* controls = CharacterControls::instance.Get())
            controls->AllChars.emplace_back(summon);
        SoundManager::_PlaySound(Sound::selectMenu);  // sound 12, the summon's
        flash(spot);
        return;
    }

    if (curEnemy.curSubClass == SubClassChar::Heal) {
        Character4D* weakest = nullptr;
        float lowest = std::numeric_limits<float>::max();
        if (CharacterControls* controls = CharacterControls::instance.Get()) {
            for (const auto& ref : controls->AllChars) {
                Character4D* ally = ref.Get();
                // Enemies the tutorial cleared are inactive but keep their health: skip them.
                if (!ally || !ally->object().isActiveInTree() || !ally->IsAlive()) continue;
                if (ally->curSubClass == SubClassChar::Heal || ally->StartHealth <= 0.0f) continue;
                const float percent = ally->curHealth / ally->StartHealth * 100.0f;
                if (percent < lowest) {
                    lowest = percent;
                    weakest = ally;
                }
            }
        }
        if (weakest && lowest < 100.0f) {
            weakest->TakeDamage(-weakest->StartHealth * kHealShare, 0);
            SoundManager::_PlaySoundDLC(ExtraSound::Spells, audio::clips::kSpellWitchcraftFlow);
            flash(weakest->transform().position());
        } else {
            hurtHeroForHalf();
        }
        return;
    }

    // A plain blow lands only while the hero still touches it at the strike frame.
    if (Character4D* target = curEnemy.Enemy.Get()) {
        SoundManager::_PlaySound(Sound::monstrHit);
        target->TakeDamage(curEnemy.damage, 0);
    }
}
