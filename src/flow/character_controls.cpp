// The controller's every-frame work: the enemy count behind the progress bar,
// the hero's facing and walk from the joystick, and the moment the level is
// clear. The level's outcome (the clear itself and the end panels) lives in
// character_controls_outcome.cpp.
//
// Why there is no try/catch "guard" here: the game throws nothing, so a bad
// frame can only come from a reference that is missing (a destroyed hero, a
// bar not yet wired). Each step checks what it reads and ends the frame's
// work when something is missing; the next frame simply starts again.
#include "flow/character_controls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/jst_pos.h"

namespace {

/// Levels on which the first registered enemy sits the battle out (a gentler start).
constexpr int kLastGentleLevel = 3;
/// Below this squared length the joystick's flags add up to no direction.
constexpr float kNoDirectionSquared = 1e-10f;
/// A direction this short or shorter is no direction (normalising it would blow up).
constexpr float kNormaliseEpsilon = 1e-5f;

/// The hero's combatant: the one on the object tagged "Player".
Character4D* FindHero() {
    engine::SceneObject* object = engine::SceneObject::FindWithTag("Player");
    return object ? object->GetComponent<Character4D>() : nullptr;
}

void SetAnimationState(Character4D& hero, int state) {
    if (rig::AnimationManager* animation = hero.AnimationManager.Get()) {
        animation->SetState(state);
    } else if (auto* own = hero.GetComponent<rig::AnimationManager>()) {
        own->SetState(state);
    }
}

/// The killed share as the label shows it: "0%" … "100%".
std::string PercentText(float alive) {
    return std::to_string(static_cast<int>(std::lround(std::fabs((alive - 1.0f) * 100.0f)))) + "%";
}

}  // namespace

void CharacterControls::OnCreate() {
    engine::Program::frameRateLimit = kTargetFrameRate;
    instance = this;
    // A new battle counts afresh: the last one may have ended with none alive,
    // and the barrels read this before the first count.
    percentEnemyAlive = 1.0f;
}

void CharacterControls::OnFirstFrame() {
    firstGoblin = nullptr;
    if (!Character) Character = FindHero();
    if (Character) SetAnimationState(*Character, rig::AnimationManager::Idle);
    FindHelmets();

    if (textLvl) {
        textLvl->text = GameManager::arena ? "Arena Level " + std::to_string(GameManager::curLvlArena)
                                           : "Level " + std::to_string(GameManager::lvlGeneral);
    }
    if (InitDirection && Character) Character->SetDirection({0.0f, -1.0f});

    for (engine::SceneObject* panel : {PanelLose.Get(), PanelWin.Get(), PanelNextStage.Get(),
                                       buttonExit.Get(), exitPanel.Get(), PanelItemsRec.Get()}) {
        if (panel) panel->SetActive(false);
    }
    if (healthPotionButton) healthPotionButton->SetActive(!GameManager::arena);
    if (btnExitNormal) btnExitNormal->SetActive(!GameManager::arena);
    if (btnExitArena) btnExitArena->SetActive(GameManager::arena);
}

void CharacterControls::Tick() {
    FrameWork();
}

void CharacterControls::FrameWork() {
    ui::Text* percent = textPercent.Get();
    if (!percent) return;

    // Written before this frame's count: the label trails the bar by a frame.
    percent->text = PercentText(percentEnemyAlive);

    if (GameManager::lvlGeneral <= kLastGentleLevel && !Chars.empty() && !firstGoblin) TakeOutFirstGoblin();

    // Enemies that died since the last frame leave empty handles behind.
    std::erase_if(Chars, [](const engine::Ref<Character4D>& c) { return !c; });
    if (startEnemyCount == 0.0f) startEnemyCount = static_cast<float>(Chars.size());
    if (startEnemyCount > 0.0f) percentEnemyAlive = static_cast<float>(Chars.size()) / startEnemyCount;
    const float fill = 1.0f - percentEnemyAlive;
    if (ui::Image* bar = sliderEnemyCount.Get()) bar->fillAmount = fill;

    if (!Character) Character = FindHero();
    if (!Character) return;
    if (!helmetFront) FindHelmets();

    SetDirection();
    Move();

    // Nothing was counted yet (the enemies register on their first frame):
    // an empty level is not a cleared one.
    if (fill == 1.0f && startEnemyCount > 0.0f && !isSpawnChest) {
        CallLater("Final", kFinalDelay, [this] { Final(); });
        isSpawnChest = true;
    }
}

void CharacterControls::TakeOutFirstGoblin() {
    // The first registered enemy sits the battle out, unless it is the boss:
    // the boss is placed first, and a level without it has no goal to reach.
    auto first = std::find_if(Chars.begin(), Chars.end(),
                              [](const engine::Ref<Character4D>& c) { return c && !c->isBoss; });
    if (first == Chars.end()) return;
    Character4D* goblin = first->Get();
    firstGoblin = goblin;
    Chars.erase(first);
    std::erase_if(AllChars, [goblin](const engine::Ref<Character4D>& c) { return c == goblin; });
    if (engine::SceneObject* bar = goblin->newHpBar.Get()) bar->SetActive(false);
    goblin->object().SetActive(false);
    if (Character4D* hero = Character.Get()) {
        std::erase_if(hero->Enemies, [goblin](const engine::Ref<Character4D>& e) { return e == goblin; });
    }
}

void CharacterControls::SetDirection() {
    const JstPos* stick = JstPos::instance.Get();
    Character4D* hero = Character.Get();
    if (!stick || !hero) return;
    engine::Vector2 facing;
    if (stick->directionLeft) {
        facing = {-1.0f, 0.0f};
    } else if (stick->directionRight) {
        facing = {1.0f, 0.0f};
    } else if (stick->directionDownLeft || stick->directionUpLeft) {
        facing = {-1.0f, 0.0f};
    } else if (stick->directionDownRight || stick->directionUpRight) {
        facing = {1.0f, 0.0f};
    } else if (stick->directionUp) {
        facing = {0.0f, 1.0f};
    } else if (stick->directionDown) {
        facing = {0.0f, -1.0f};
    } else {
        return;
    }
    hero->SetDirection(facing);
}

void CharacterControls::Move() {
    if (MovementSpeed == 0) return;
    const JstPos* stick = JstPos::instance.Get();
    Character4D* hero = Character.Get();
    if (!stick || !hero) return;

    engine::Vector2 sum;
    auto add = [&sum](bool flag, float x, float y) {
        if (flag) sum = {sum.x + x, sum.y + y};
    };
    add(stick->directionLeft, -1.0f, 0.0f);
    add(stick->directionRight, 1.0f, 0.0f);
    add(stick->directionDown, 0.0f, -1.0f);
    add(stick->directionUp, 0.0f, 1.0f);
    add(stick->directionUpLeft, -1.0f, 1.0f);
    add(stick->directionDownLeft, -1.0f, -1.0f);
    add(stick->directionUpRight, 1.0f, 1.0f);
    add(stick->directionDownRight, 1.0f, -1.0f);

    const float squared = sum.x * sum.x + sum.y * sum.y;
    if (squared < kNoDirectionSquared) {
        if (_moving) {
            SetAnimationState(*hero, rig::AnimationManager::Idle);
            _moving = false;
        }
        return;
    }
    SetAnimationState(*hero, rig::AnimationManager::Run);
    const float length = std::sqrt(squared);
    const engine::Vector2 direction =
        length > kNormaliseEpsilon ? engine::Vector2{sum.x / length, sum.y / length} : engine::Vector2{};
    const float step = static_cast<float>(MovementSpeed) * engine::Time::step();
    engine::Transform& body = hero->transform();
    engine::Vector3 at = body.position();
    at.x += direction.x * step;
    at.y += direction.y * step;
    body.SetPosition(at);
    _moving = true;
}

void CharacterControls::FindHelmets() {
    Character4D* hero = Character.Get();
    if (!hero) return;
    auto part = [hero](rig::Facing facing) { return hero->PartObject(facing, rig::Layer::Helmet); };
    helmetLeft = part(rig::Facing::Left);
    helmetRight = part(rig::Facing::Right);
    helmetFront = part(rig::Facing::Front);
    helmetBack = part(rig::Facing::Back);
}
