#include "combat/character4d.h"

#include <algorithm>

#include "combat/active_spell_manager.h"
#include "combat/canvas_point.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view kHubScene = "Hub";
constexpr std::string_view kHitCanvas = "CanvasHits";
constexpr std::string_view kBossLabel = "BOSS";
constexpr int kCurSpellPoint = 3;  // the spell point the hero's skills start from
// The hero's health waits this many frames at most for the skill manager to
// compute its maximum (it does so after every frame), see BattleStartHealth.
constexpr int kHealthSettleFrames = 2;
constexpr float kHealthMaxBeforeBonuses = 100.0f;  // the hero's maximum with no bonus at all
constexpr float kArenaCarryHeal = 0.33f;           // share of the maximum an arena stage heals
constexpr float kSpeedMin = 1.0f, kSpeedMax = 2.3f;

engine::SceneObject* Child(engine::SceneObject& root, std::string_view name) {
    engine::Transform* t = root.transform().Find(name);
    return t ? &t->object() : nullptr;
}

/// The walking speed factor of a melee enemy by its subclass.
float MeleeSpeedFactor(SubClassChar sub) {
    switch (sub) {
        case SubClassChar::Warrior:
        case SubClassChar::Rare:
            return 1.25f;
        case SubClassChar::Assasin:
            return 2.5f;
        case SubClassChar::Phantom:
            return 10.0f;
        default:
            return 1.0f;
    }
}

}  // namespace

std::string_view ClassCharName(ClassChar c) {
    switch (c) {
        case ClassChar::Warrior:
            return "Warrior";
        case ClassChar::Mage:
            return "Mage";
        case ClassChar::Archer:
            return "Archer";
    }
    return "Warrior";
}

std::string_view SubClassCharName(SubClassChar s) {
    switch (s) {
        case SubClassChar::Warrior:
            return "Warrior";
        case SubClassChar::Mage:
            return "Mage";
        case SubClassChar::Archer:
            return "Archer";
        case SubClassChar::Tank:
            return "Tank";
        case SubClassChar::Heal:
            return "Heal";
        case SubClassChar::Rare:
            return "Rare";
        case SubClassChar::Assasin:
            return "Assasin";
        case SubClassChar::Necromant:
            return "Necromant";
        case SubClassChar::MageSmart:
            return "MageSmart";
        case SubClassChar::Phantom:
            return "Phantom";
    }
    return "Warrior";
}

bool Character4D::InBattleScene() const {
    return GameManager::GetNameScene() != kHubScene;
}

void Character4D::OnCreate() {
    rig::Character::OnCreate();
    if (!InBattleScene()) return;
    instance = this;
    isPlayer = HasTag("Player");
    HookAnimations();
    if (isPlayer) {
        // Alive from the first frame: the real health follows once the
        // maximum is known, and a hero at 0 would start its death at once.
        if (curHealth <= 0.0f) curHealth = StartHealth;
        StartRoutine("BattleStartHealth", BattleStartHealth());
    }
}

void Character4D::HookAnimations() {
    if (!AnimationManager) AnimationManager = GetComponent<rig::AnimationManager>();
    rig::AnimationManager* anim = AnimationManager.Get();
    if (!anim) return;
    // The manager lives on our own object, so it never outlives us.
    anim->onStrike = [this] { UseSpellGeneral(); };
    anim->onDeathBegin = [this] { PreDeath(); };
    anim->onDeathEnd = [this] { Death(); };
}

engine::Routine Character4D::BattleStartHealth() {
    // The skill manager sets the maximum (100 plus the bonuses) after every
    // frame. A bonus lifts it above 100 at once; with no bonus at all it stays
    // exactly 100, so after the manager has had its turn the health is given
    // anyway instead of waiting for a maximum that never comes.
    for (int frames = 0; StartHealth <= kHealthMaxBeforeBonuses && frames < kHealthSettleFrames; ++frames)
        co_await engine::NextFrame{};
    ApplyBattleStartHealth();
}

void Character4D::ApplyBattleStartHealth() {
    m_healthSet = true;
    if (!GameManager::arena) {
        curHealth = StartHealth;
        return;
    }
    if (afterResp) {
        curHealth = StartHealth;
        afterResp = false;
        return;
    }
    const float carried = GameGPS::Get(keys::curHealthArena);
    // Above the maximum is capped by the next frame's upkeep.
    curHealth = carried == 0.0f ? StartHealth : carried + StartHealth * kArenaCarryHeal;
}

void Character4D::OnFirstFrame() {
    if (!InBattleScene()) return;
    engine::SceneObject* canvas = engine::SceneObject::Find(kHitCanvas);
    if (!canvas) return;  // not a battle of ours: no stats, no bar, no registration
    m_setUp = true;

    if (!isPlayer) StartStats();
    SetUpBar();

    if (isPlayer) {
        if (auto* c = Child(object(), "Right")) _bxcolliderRight = c->GetComponent<engine::BoxCollider>();
        if (auto* c = Child(object(), "Back")) _bxcolliderBack = c->GetComponent<engine::BoxCollider>();
        if (auto* c = Child(object(), "Front")) _bxcolliderFront = c->GetComponent<engine::BoxCollider>();
        if (auto* c = Child(object(), "Left")) _bxcolliderLeft = c->GetComponent<engine::BoxCollider>();
        if (spellPoint.size() > kCurSpellPoint) curSpellPoint = spellPoint[kCurSpellPoint];
    }
    startPos = transform().position();

    if (!isPlayer) {
        RegisterWithController();
        speed = engine::Random::Range(kSpeedMin, kSpeedMax);
        if (curClass == ClassChar::Warrior) speed *= MeleeSpeedFactor(curSubClass);
    }

    if (auto* anim = AnimationManager.Get()) {
        anim->AddStateExitHook("Death", [this] { SetExpression("Default"); });
    }

    if (!isPlayer && !Tutorial::isOverTutBattle)
        CallLater("TuTDeath", kTutorialClearDelay, [this] { TuTDeath(); });
}

void Character4D::SetUpBar() {
    engine::SceneObject* canvas = engine::SceneObject::Find(kHitCanvas);
    if (!canvas) return;
    _canvas = canvas;
    if (HPBar.empty()) {
        engine::Log::Warning("{} has no health bar template; it fights without a bar", object().name);
        return;
    }
    engine::SceneObject* bar = engine::CreateFrom(HPBar, {}, &canvas->transform());
    if (!bar) return;  // CreateFrom said why
    newHpBar = bar;
    barImage = bar->GetComponent<ui::Image>();
    if (auto* rect = bar->GetComponent<ui::RectTransform>()) {
        combat::PlaceOnWorldPoint(*rect,
                                  headPoint ? headPoint->transform().position() : transform().position());
    }

    bossIcon = Child(*bar, "BossIcon");
    mobIcon = Child(*bar, "IconMob");
    if (auto* t = Child(*bar, "HPText")) HPText = t->GetComponent<ui::Text>();
    NormalBar = Child(*bar, "NormalBar");
    isRare = curSubClass == SubClassChar::Rare;
    if (bossIcon) {
        bossIcon->SetActive(!isPlayer && (isBoss || isRare));
        // The marker's label says "BOSS" only over a boss; a rare enemy shows the icon alone.
        engine::SceneObject* labelObject = Child(*bossIcon, "BossText");
        if (!labelObject) labelObject = Child(*bossIcon, "Icon");
        ui::Text* label =
            labelObject ? labelObject->GetComponent<ui::Text>() : bossIcon->GetComponent<ui::Text>();
        if (label) label->text = isBoss ? std::string(kBossLabel) : std::string();
    }
    if (mobIcon) mobIcon->SetActive(false);
}

void Character4D::RegisterWithController() {
    if (isSpawn) return;  // a summon never counts for the level
    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) {
        engine::Log::Warning("{}: no battle controller to register with", object().name);
        return;
    }
    engine::Ref<Character4D> self(this);
    auto add = [&](std::vector<engine::Ref<Character4D>>& list) {
        if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    };
    add(controls->Chars);
    add(controls->AllChars);
}

Character4D* Character4D::FindHero() {
    if (isPlayer) return this;
    if (Character4D* hero = m_hero.Get()) return hero;
    // Looked up again only when unset (before the first frame, after the hero died).
    if (CharacterControls* controls = CharacterControls::instance.Get()) m_hero = controls->Character;
    if (!m_hero) {
        const std::int64_t frame = engine::Time::frame();
        if (s_taggedHeroFrame != frame) {
            engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
            s_taggedHero = tagged ? tagged->GetComponent<Character4D>() : nullptr;
            s_taggedHeroFrame = frame;
        }
        m_hero = s_taggedHero;
    }
    return m_hero.Get();
}

void Character4D::OnDestroy() {
    // Only a fighting hero is destroyed as news; the hub's hero just leaves with its scene.
    if (isPlayer && m_setUp) engine::Log::Info("Player destroyed");
    // The bar lives on the hit canvas, not under us: it goes with its owner.
    if (auto* bar = newHpBar.Get()) engine::Destroy(bar);
}

void Character4D::UseSpellGeneral() {
    if (inStun) return;
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    if (!manager) return;
    if (isPlayer) {
        // A skill being cast owns this strike frame.
        if (ActiveSpellManager::spellIdChar == 0) manager->UseSpell(0);
    } else {
        manager->UseSpellEnemy(curIdEnemySpell, *this);
    }
}

void Character4D::UseSpell(int id) {
    if (ActiveSpellManager* manager = ActiveSpellManager::instance.Get()) manager->UseSpell(id);
}

void Character4D::UseSpellEnemy(int id) {
    if (ActiveSpellManager* manager = ActiveSpellManager::instance.Get()) manager->UseSpellEnemy(id, *this);
}

void Character4D::TuTDeath() {
    Character4D* hero = FindHero();
    if (!hero) return;
    distance = transform().position() - hero->transform().position();
    distXY = std::abs(distance.x) + std::abs(distance.y);
    if (distXY < kTutorialClearDistance) {
        engine::Log::Info("Death {}", distXY);
        Death();
    }
}

bool Character4D::IsTargetable() const {
    if (IsDestroyed() || !object().isActiveInTree() || object().IsBeingDestroyed()) return false;
    return IsAlive() && !isDeathInAction && inInvisible != kInvisible;
}
