#include "combat/attack_buttons.h"

#include <cmath>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sprite_collector.h"

namespace {

/// Seconds of one glow from white to red and back.
constexpr float kGlowPeriod = 2.0f;
/// The basic attack's parts that dim while the slots glow.
constexpr const char* kDimmedParts[] = {"BG", "Image", "Image1"};

ui::Button* ButtonOf(const engine::Ref<ui::Image>& image) {
    return image ? image->GetComponent<ui::Button>() : nullptr;
}

/// A countdown as the slot shows it: whole seconds, rounded, and nothing at 0
/// (the "#" format: no digit is forced).
std::string Countdown(float seconds) {
    const long long whole = std::lround(seconds);
    return whole == 0 ? std::string() : std::to_string(whole);
}

/// Grows a clock face by one frame of a refill taking `seconds`. A skill with
/// no cooldown (or one not yet computed) is full at once.
void Refill(ui::Image& face, float seconds) {
    if (face.fillAmount > 1.0f) return;
    if (seconds <= 0.0f) {
        face.fillAmount = 1.0f;
        return;
    }
    face.fillAmount += engine::Time::step() / seconds;
}

Character4D* FindHero() {
    engine::SceneObject* object = engine::SceneObject::FindWithTag("Player");
    return object ? object->GetComponent<Character4D>() : nullptr;
}

}  // namespace

void AttackButtons::OnCreate() {
    instance = this;
    for (auto& glow : BGLerp)
        if (glow) glow->object().SetActive(false);
}

void AttackButtons::OnFirstFrame() {
    if (!Character) Character = FindHero();
    if (defaultAttackBG) defaultAttackBG->fillAmount = 1.0f;
    SetColorSkillButton();
}

bool AttackButtons::IsLocked(int slot) {
    return GameManager::lvlMax < lvlOpen[static_cast<std::size_t>(slot)];
}

void AttackButtons::SetColorSkillButton() {
    const engine::Color locked{1.0f, 1.0f, 1.0f, kLockedAlpha};
    const engine::Color open = engine::Color::white();
    const SpriteCollector* sprites = SpriteCollector::instance.Get();
    for (int i = 0; i < kSlots; ++i) {
        const bool lock = IsLocked(i);
        const engine::Color colour = lock ? locked : open;
        if (ui::Image* face = specialAttack[static_cast<std::size_t>(i)].Get()) face->color = colour;
        if (ui::Image* icon = imageSkill[static_cast<std::size_t>(i) + 1].Get()) {
            icon->color = colour;
            if (lock) {
                icon->SetEnabled(true);
                if (sprites) icon->sprite = sprites->closeSprite;
            }
        }
    }
}

void AttackButtons::Tick() {
    if (GameManager::GetNameScene() != SceneNames::SampleScene) SetColorSkillButton();

    if (isLerpBG) {
        for (auto& glow : BGLerp)
            if (glow) glow->color = GlowColour();
    }
    // The skill panel's strip only shows the slots: no fills, no countdowns, no attacks.
    if (isSlotPicker) return;

    if (!Character) Character = FindHero();
    if (!Character) return;

    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (ui::Button* button = ButtonOf(specialAttack[slot]))
            button->interactable = specialAttack[slot]->fillAmount >= 1.0f;
    }

    ActiveSpellManager* skills = ActiveSpellManager::instance.Get();
    if (ui::Image* basic = defaultAttackBG.Get()) {
        const bool full = basic->fillAmount >= 1.0f;
        if (ui::Button* button = basic->GetComponent<ui::Button>()) button->interactable = full;
        // Held down, the basic attack goes again as soon as it is ready; the
        // skill manager's own cooldown keeps it to one blow per cooldown.
        if (full && skills && skills->defaultAttackPressed) skills->StartAnim(0);
        Refill(*basic, ActiveSpellManager::specialCD[0]);
    }

    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (ui::Text* label = textCD[slot].Get()) label->text = Countdown(timerCD[slot]);
        if (timerCD[slot] > 0.0f) timerCD[slot] = std::max(0.0f, timerCD[slot] - engine::Time::step());
        if (ui::Image* face = specialAttack[slot].Get()) Refill(*face, fillButton[slot]);
    }
}

void AttackButtons::LateTick() {
    GetIcon();
}

void AttackButtons::GetIcon() {
    SpriteCollector* sprites = SpriteCollector::instance.Get();
    if (!sprites) return;
    if (!Character) Character = FindHero();
    if (Character && !sprites->skillSprite.empty()) {
        const int kind = Character->curClass == ClassChar::Archer ? 1 : 0;
        if (const art::Sprite* attack = SpriteCollector::At(sprites->defaultAttackImage, kind))
            sprites->skillSprite[0] = attack;
    }
    if (ui::Image* icon = imageSkill[0].Get())
        icon->sprite = SpriteCollector::At(sprites->skillSprite, ActiveSpellManager::skillId[0]);

    for (int n = 1; n <= kSlots; ++n) {
        const auto slot = static_cast<std::size_t>(n - 1);
        ui::Image* icon = imageSkill[static_cast<std::size_t>(n)].Get();
        ui::Button* button = ButtonOf(specialAttack[slot]);
        const int id = ActiveSpellManager::skillId[static_cast<std::size_t>(n)];
        // A locked slot keeps its lock; an empty one shows nothing.
        const bool locked = IsLocked(static_cast<int>(slot));
        const bool assigned = !locked && id != 0;
        if (icon && !locked) {
            icon->SetEnabled(assigned);
            icon->sprite =
                assigned ? SpriteCollector::At(sprites->skillSprite, id) : sprites->invisibleSprite;
        }
        // The skill panel's strip hides an empty slot's icon altogether, so an
        // open empty slot reads as one (a locked slot shows its lock).
        if (icon && isSlotPicker) icon->object().SetActive(locked || assigned);
        if (!button) continue;
        if (isSlotPicker) {
            // Picking where a skill goes: any open slot, empty or not, while the panel asks.
            button->interactable = isLerpBG && !locked;
            continue;
        }
        // Only a full slot can be pressed: the refill is what the player waits for.
        const bool full = specialAttack[slot] && specialAttack[slot]->fillAmount >= 1.0f;
        button->interactable = assigned && full;
    }
}

void AttackButtons::LerpBG(int id) {
    const float partsAlpha = id == 1 ? kDimmedAlpha : 1.0f;
    isLerpBG = id == 1;
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        ui::Image* glow = BGLerp[slot].Get();
        // In battle only a slot with a skill can take one; the skill panel's
        // strip also offers the empty ones.
        const bool filled = ActiveSpellManager::skillId[slot + 1] != 0;
        const bool choosable = isLerpBG && !IsLocked(i) && (filled || isSlotPicker);
        if (ui::Button* button = ButtonOf(specialAttack[slot]); button && isSlotPicker)
            button->interactable = choosable;
        if (!glow) continue;
        glow->object().SetActive(choosable);
        if (choosable) glow->color = GlowColour();
    }
    if (!defaultAttackBG) return;
    for (const char* name : kDimmedParts) {
        engine::Transform* part = defaultAttackBG->transform().Find(name);
        if (!part) continue;
        if (auto* image = part->object().GetComponent<ui::Image>()) image->color.a = partsAlpha;
    }
}

engine::Color AttackButtons::GlowColour() {
    // A triangle wave: 0 to 1 over the first half of the period, back to 0 over the second.
    const float phase = std::fmod(engine::Time::now(), kGlowPeriod);
    const float t =
        phase <= kGlowPeriod * 0.5f ? phase / (kGlowPeriod * 0.5f) : 2.0f - phase / (kGlowPeriod * 0.5f);
    return {1.0f, 1.0f - t, 1.0f - t, 1.0f};
}
