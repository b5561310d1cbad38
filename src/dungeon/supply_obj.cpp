#include "dungeon/supply_obj.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/character4d.h"
#include "combat/hits.h"
#include "items/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/vt.h"

namespace {

constexpr const char* kPotion = "HealthPotion";
constexpr float kRestingAlpha = 0.4f;  // the picture while the button rests
constexpr float kHealTextSeconds = 1.5f;
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

/// Potions in the bag.
int PotionsLeft() {
    return Inventory::CountItem(kPotion);
}

/// A count as the button shows it: nothing at 0 (the "#" format).
std::string Blank0(long long value) {
    return value == 0 ? std::string() : std::to_string(value);
}

Character4D* FindHero() {
    engine::SceneObject* object = engine::SceneObject::FindWithTag("Player");
    return object ? object->GetComponent<Character4D>() : nullptr;
}

}  // namespace

void SupplyObj::OnFirstFrame() {
    if (!Character) Character = FindHero();
}

void SupplyObj::Tick() {
    // The hero is made again after a respawn: follow the new one.
    if (!Character) Character = FindHero();
    ui::Button* button = healthPotionObj.Get();
    const int potions = PotionsLeft();
    if (HpCountText) HpCountText->text = Blank0(potions);
    if (timerText) timerText->text = Blank0(std::lround(std::max(0.0f, timerHP)));
    // A hero that is gone, dying or at 0 health cannot drink: a potion then
    // would be used up for nothing, or lift a falling hero back above 0.
    const Character4D* hero = Character.Get();
    if (!hero || !hero->IsAlive() || hero->isDeathInAction) {
        if (button) button->interactable = false;
        return;
    }
    if (timerHP <= 0.0f) {
        if (HPImage) HPImage->color = engine::Color::white();
        if (button) button->interactable = potions >= 1;
    } else {
        if (HPImage) HPImage->color = {1.0f, 1.0f, 1.0f, kRestingAlpha};
        timerHP -= engine::Time::step();
        if (button) button->interactable = false;
    }
}

void SupplyObj::SupplyHP() {
    Character4D* hero = Character.Get();
    // Nothing to drink, or nobody to drink it: a tap that slipped through does nothing.
    if (!hero || timerHP > 0.0f || !hero->IsAlive() || hero->isDeathInAction) return;
    if (Inventory::CountItem(kPotion) < 1) return;
    Inventory::UseItem(kPotion, 1);
    const float heal = kHealShare * hero->StartHealth;
    // Never past the maximum: a potion at nearly full health only tops it up.
    hero->curHealth = std::min(hero->StartHealth, hero->curHealth + heal);
    engine::SceneObject* head = hero->headPoint.Get();
    Hits::AddHit(head ? head->transform().position() : hero->transform().position(),
                 "+" + VT::StringTransformation(heal), kGreen, kHealTextSeconds, "");
    timerHP = CDHP;
}
