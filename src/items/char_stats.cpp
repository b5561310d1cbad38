/*
 * Fills the hero's stats panel with a snapshot taken when it opens. Opening finds the hero,
 * derives armor and dodge from the static sums of `ActiveSpellManager`, copies the slot icons from
 * the equipment panel and writes the labels before showing the panel. References left unset are
 * looked up on demand and then kept. Without a hero the opening stops before anything is changed,
 * while a missing label, icon or skill manager is tolerated.
 */
#include "items/char_stats.h"

#include <cmath>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "items/inventory_shop.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/vt.h"

namespace {

constexpr float kWarriorArmor = 0.8f;  // of defense
constexpr float kRangedArmor = 0.9f;
// Agility points that buy one percent of dodge, so a higher number means slower growth.
constexpr float kWarriorAgilityPerPercent = 10.0f;  // up to the knee
constexpr float kRangedAgilityPerPercent = 7.0f;
constexpr float kWarriorAgilityPastKnee = 40.0f;  // agility per percent past the knee
constexpr float kRangedAgilityPastKnee = 30.0f;
constexpr float kDodgeAtKnee = 10.0f;

// The colour tag opened here stays open in the plain dodge line; the capped line closes it before
// its MAX mark.
const std::string kDodgeCaption = "Dodge Chance: <color=#D2FF00>";

void Write(const engine::Ref<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.Get()) t->text = text;
}

std::string F(float value) {
    return VT::StringTransformation(value);
}

/// The picture (and its fade) of a slot icon onto its copy.
void CopyIcon(const engine::Ref<ui::Image>& from, const engine::Ref<ui::Image>& to) {
    const ui::Image* source = from.Get();
    ui::Image* copy = to.Get();
    if (!source || !copy) return;
    copy->sprite = source->sprite;
    copy->color = source->color;
}

}  // namespace

void CharStats::OnCreate() {
    instance = this;
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
}

void CharStats::OnFirstFrame() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    // The hub has no object of its own for the equipment panel: it is the scene's one.
    if (!_shop) _shop = InventoryShop::_internal;
    FindHero();
}

bool CharStats::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

// The tag search runs only while `Character` is unset, and is tried again on the next call if it
// failed. The result is null when no object has the tag or the object has no `Character4D`.
Character4D* CharStats::FindHero() {
    if (!Character) {
        if (engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player"))
            Character = hero->GetComponent<Character4D>();
    }
    return Character.Get();
}

// Works in whole tenths: 12.34 becomes 123 and gives "12.3", while 12.0 becomes 120 and gives
// "12". The sign is written separately because -0.5 has a whole part of 0, which would lose it.
std::string CharStats::OneDecimal(double value) {
    // Halves away from zero, as the format rounds; a rounded 0 has no sign.
    const double tenths = std::round(value * 10.0);
    // Also catches small negatives: -0.04 rounds to -0, which equals 0.
    if (tenths == 0.0) return "0";
    const long long whole = static_cast<long long>(tenths);
    std::string text = whole < 0 ? "-" : "";
    const long long magnitude = whole < 0 ? -whole : whole;
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

std::string CharStats::DodgeText(float dodgeChance, ClassChar heroClass) {
    const bool warrior = heroClass == ClassChar::Warrior;
    const float cap = warrior ? kWarriorCap : kRangedCap;
    // The comparison uses the unrounded value, so a warrior at 26.96 reads "27%" without the MAX
    // mark.
    if (dodgeChance < cap) return kDodgeCaption + OneDecimal(dodgeChance) + "%";
    // These literals repeat `kWarriorCap` and `kRangedCap` and must be changed together with them.
    return kDodgeCaption + (warrior ? "27" : "33") + "%</color> (MAX)";
}

void CharStats::OpenPanel() {
    Character4D* hero = FindHero();
    if (!hero) return;
    // Armor counts `diffDef` as well, while the Defense label below shows `mainDef` alone. With
    // 100 and 20, a warrior's armor is 120 * 0.8 = 96 beside a Defense of 100.
    const float defense = ActiveSpellManager::mainDef + ActiveSpellManager::diffDef;
    const float agility = ActiveSpellManager::mainAgility;
    const bool warrior = hero->curClass == ClassChar::Warrior;
    armor = defense * (warrior ? kWarriorArmor : kRangedArmor);
    const float perPercent = warrior ? kWarriorAgilityPerPercent : kRangedAgilityPerPercent;
    const float pastKnee = warrior ? kWarriorAgilityPastKnee : kRangedAgilityPastKnee;
    // A warrior with 80 agility gets 80 / 10 = 8 percent, and one with 140 gets 40 / 40 + 10 = 11.
    // The field keeps the uncapped value; only `DodgeText` applies the cap.
    dodge =
        agility <= kAgilityKnee ? agility / perPercent : (agility - kAgilityKnee) / pastKnee + kDodgeAtKnee;
    Write(textDodge, DodgeText(dodge, hero->curClass));

    // Looked up again here in case the equipment panel was not yet published at the first frame.
    // Without one the icons keep their last pictures.
    if (!_shop) _shop = InventoryShop::_internal;
    if (const InventoryShop* shop = _shop.Get()) {
        CopyIcon(shop->helmetIcon, helmetIcon);
        CopyIcon(shop->armorIcon, armorIcon);
        CopyIcon(shop->shieldIcon, shieldIcon);
        CopyIcon(shop->weaponIcon, weaponIcon);
    }
    if (!SpellManager) SpellManager = ActiveSpellManager::instance;
    const ActiveSpellManager* skills = SpellManager.Get();
    // Without a skill manager the damage reads as 0 instead of stopping the opening.
    const float basicDamage = skills ? skills->damageSpell[0] : 0.0f;
    Write(textTitle, "Character stats (lvl " + std::to_string(GameManager::lvlMax) + ")");
    Write(textHealth, "Health: <color=green>" + F(hero->StartHealth));
    Write(textDamage, "Basic Damage: <color=#FF7300>" + F(basicDamage));
    Write(textStrength, "Strength: <color=#FF3E88>" + F(ActiveSpellManager::mainDamage));
    Write(textDefense, "Defense: <color=#4BB0FD>" + F(ActiveSpellManager::mainDef));
    Write(textAgility, "Agility: <color=#00FF3D>" + F(ActiveSpellManager::mainAgility));
    Write(textIntelligence, "Intelligence: <color=#426EFF>" + F(ActiveSpellManager::mainIntellect));
    Write(textArmor, "Armor: <color=#C25DF8>" + F(armor));
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    SoundManager::_PlaySound(Sound::openInv);
}

// Plays its sound even when the panel is already hidden.
void CharStats::ClosePanel() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    SoundManager::_PlaySound(Sound::openInv);
}
