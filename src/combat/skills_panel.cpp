// The skill panel: the twenty-one entries in unlock order, the selected
// skill's words and stat badges, and placing a skill into one of the four
// slots of the attack strip (or taking it out). A placement is stored at once
// ("skillId" 0 to 4) and the panel rebuilds to show it.
#include "combat/skills_panel.h"

#include <array>
#include <string_view>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"

namespace {

/// An entry's name, full for an unlocked skill; a locked one is dimmed to `kLockedAlpha`.
constexpr engine::Color kNameColour{0.978f, 1.0f, 0.654f, 1.0f};
constexpr float kLockedAlpha = 0.25f;

constexpr const char* kLevel = "Level: ";
constexpr const char* kUnlockedUpon = "Unlocked upon passing level ";
constexpr const char* kPleaseSelect = "Please select a skill";
constexpr const char* kChooseToReplace = "Choose a skill to replace";

/// A stat badge: its word and the colour it is written in.
struct StatBadge {
    std::string_view text;
    engine::Color colour;
};
constexpr std::array<StatBadge, 4> kStatBadges{{
    {"Power", {1.0f, 0.62f, 0.0f, 1.0f}},
    {"Agility", {0.0f, 1.0f, 0.53f, 1.0f}},
    {"Intelligence", {0.0f, 0.92f, 1.0f, 1.0f}},
    {"Defense", {0.136f, 1.0f, 0.0f, 1.0f}},
}};

bool IsSkill(int id) {
    return id >= 0 && id < ActiveSpellManager::humanSpellCount;
}

/// The slot (1 to 4) that holds skill `id`, or 0 when none does. The basic
/// attack (0) is in none: an empty slot holds no skill, not the basic attack.
int SlotOf(int id) {
    if (id <= 0) return 0;
    for (int n = 1; n <= SkillsPanel::kSlots; ++n)
        if (ActiveSpellManager::skillId[static_cast<std::size_t>(n)] == id) return n;
    return 0;
}

/// Whether skill `id` is on any of the five buttons (the basic attack's included).
bool Slotted(int id) {
    for (int held : ActiveSpellManager::skillId)
        if (held == id) return true;
    return false;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Show(const engine::Ref<ui::Image>& image, bool shown) {
    if (ui::Image* i = image.Get()) i->object().SetActive(shown);
}

void Write(const engine::Ref<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.Get()) t->text = text;
}

bool Dismissed(int id) {
    return IsSkill(id) && GameGPS::Get(keys::isClick[id]);
}

}  // namespace

// ---- the panel

void SkillsPanel::OnCreate() {
    instance = this;
    Show(Panel, true);
    for (auto& highlight : selectBG) Show(highlight, false);
}

void SkillsPanel::OnFirstFrame() {
    if (attackButtons) attackButtons->GetIcon();
    // Built once while shown, so the entries know their skills; the unlocks
    // found now light the hub's dot, as the panel has not been opened yet.
    OpenSkillPanel(false);
    Show(Panel, false);
}

bool SkillsPanel::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void SkillsPanel::OpenSkillPanel(bool _PlaySound) {
    ActiveSpellManager::OpenSpell();
    if (ActiveSpellManager* skills = ActiveSpellManager::instance.Get()) skills->GetInfoSkill();
    StopPlacing();
    for (auto& mark : checkMark) Show(mark, false);

    ShowEntry(0, 0, true);
    for (int p = 1; p < kEntries; ++p) {
        const int open = ActiveSpellManager::skillOpen[static_cast<std::size_t>(p)];
        const bool unlocked = open != 0;
        ShowEntry(p,
                  unlocked ? open : ActiveSpellManager::needLvlForSpellIndexes[static_cast<std::size_t>(p)],
                  unlocked);
    }

    if (_PlaySound) {
        SoundManager::_PlaySound(Sound::openInv);
        _PlaySoundOnClose = true;
    }
    if (!IsOpen()) {
        Show(Panel, true);
        UIScript::isNotifSkill = false;
    }
    if (attackButtons) attackButtons->GetIcon();
}

void SkillsPanel::ShowEntry(int p, int id, bool unlocked) {
    const auto at = static_cast<std::size_t>(p);
    const auto skill = static_cast<std::size_t>(IsSkill(id) ? id : 0);
    if (engine::SceneObject* entry = SkillObj[at].Get()) {
        if (auto* set = entry->GetComponent<SkillIdSet>()) {
            set->id = id;
            set->idNum = p;
        }
        // A skill unlocked since the last build takes taps again.
        if (auto* button = entry->GetComponent<ui::Button>()) button->interactable = unlocked;
    }
    const float alpha = unlocked ? 1.0f : kLockedAlpha;
    if (ui::Image* icon = iconSkill[at].Get()) {
        const SpriteCollector* sprites = SpriteCollector::instance.Get();
        const art::Sprite* picture =
            sprites ? SpriteCollector::At(sprites->skillSprite, static_cast<int>(skill)) : nullptr;
        if (picture) icon->sprite = picture;
        icon->color = {1.0f, 1.0f, 1.0f, alpha};
    }
    if (ui::Text* name = nameSkill[at].Get()) {
        name->text = ActiveSpellManager::nameSkill[skill];
        name->color = {kNameColour.r, kNameColour.g, kNameColour.b, alpha};
    }
    if (unlocked) {
        // The skill's own level. (Its place in the unlock order is no level:
        // every entry would read higher than the skill it shows.)
        Write(textLvl[at], kLevel + std::to_string(ActiveSpellManager::lvlSpell[skill]));
        Show(checkMark[at], Slotted(id));
    } else {
        Write(textLvl[at], kUnlockedUpon + std::to_string(ActiveSpellManager::needLvlForSpell[at] - 1));
    }
    if (engine::SceneObject* entry = SkillObj[at].Get())
        if (auto* set = entry->GetComponent<SkillIdSet>()) set->Load();
}

void SkillsPanel::ClosePanel() {
    Show(Panel, false);
    chooseIdSkill = kNone;
    chooseIdNumSkill = kNone;
    // The strip closes with the panel: nothing is left glowing behind it.
    StopPlacing();
    if (_PlaySoundOnClose) {
        SoundManager::_PlaySound(Sound::openInv);
        _PlaySoundOnClose = false;
    }
}

void SkillsPanel::StopPlacing() {
    isAppointExecute = false;
    if (attackButtons) attackButtons->LerpBG(0);
}

void SkillsPanel::Tick() {
    if (!IsOpen()) {
        chooseIdSkill = kNone;
        return;
    }
    ui::Button* appoint = buttonAppoint.Get();
    if (!IsSkill(chooseIdSkill)) {
        Write(titleSkill, "");
        Write(descrSkill, kPleaseSelect);
        if (appoint) appoint->interactable = false;
        Write(captionAppoint, std::string(kPlace));
        GetStatIcon("");
        for (auto& highlight : selectBG) Show(highlight, false);
        return;
    }
    const auto skill = static_cast<std::size_t>(chooseIdSkill);
    Write(titleSkill, ActiveSpellManager::nameSkill[skill]);
    Write(descrSkill,
          isAppointExecute ? std::string(kChooseToReplace) : ActiveSpellManager::descrSkill[skill]);
    SetIconStat(chooseIdSkill);

    const bool slotted = Slotted(chooseIdSkill);
    Write(captionAppoint, std::string(slotted ? kRemove : kPlace));
    if (chooseIdNumSkill == kNone) return;
    for (int p = 0; p < kEntries; ++p) Show(selectBG[static_cast<std::size_t>(p)], p == chooseIdNumSkill);
    // Place a skill in no slot; take out a slotted one, but never the basic attack.
    if (appoint) appoint->interactable = !slotted || chooseIdSkill != 0;
}

void SkillsPanel::ChooseSkill(int idNum, int id) {
    chooseIdNumSkill = idNum;
    chooseIdSkill = id;
}

void SkillsPanel::AppointSkill() {
    // The basic attack always keeps its button.
    if (!IsSkill(chooseIdSkill) || chooseIdSkill == 0) return;
    if (SlotOf(chooseIdSkill) != 0) {
        for (int n = 1; n <= kSlots; ++n) {
            int& held = ActiveSpellManager::skillId[static_cast<std::size_t>(n)];
            if (held == chooseIdSkill) held = 0;
        }
        StopPlacing();
        StoreSlots();
        GameGPS::Save();
        OpenSkillPanel(false);
        SoundManager::_PlaySound(Sound::upgrade);
        return;
    }
    isAppointExecute = true;
    if (attackButtons) attackButtons->LerpBG(1);
}

void SkillsPanel::AppointSkillFinish(int id) {
    if (!isAppointExecute || chooseIdSkill == kNone) return;
    // Only the four skill slots take a skill: the basic attack's button is
    // not one of them, and a number past them names no slot at all.
    if (id < 1 || id > kSlots) {
        engine::Log::Warning("SkillsPanel: there is no skill slot {}", id);
        return;
    }
    if (!IsSkill(chooseIdSkill) || chooseIdSkill == 0) return;
    if (AttackButtons::IsLocked(id - 1)) return;
    ActiveSpellManager::skillId[static_cast<std::size_t>(id)] = chooseIdSkill;
    StopPlacing();
    StoreSlots();
    GameGPS::Save();
    OpenSkillPanel(false);
    SoundManager::_PlaySound(Sound::upgrade);
}

void SkillsPanel::StoreSlots() {
    for (int i = 0; i < ActiveSpellManager::kButtons; ++i)
        GameGPS::Set(keys::skillId[i], ActiveSpellManager::skillId[static_cast<std::size_t>(i)]);
}

// ---- stat badges

void SkillsPanel::SetIconStat(int id) {
    switch (id) {
        case 0:
            GetStatIcon("Power");
            break;
        case 1:
        case 8:
        case 9:
        case 11:
        case 18:
        case 19:
            GetStatIcon("Power", "Agility");
            break;
        case 2:
        case 4:
        case 5:
        case 12:
        case 14:
        case 15:
            GetStatIcon("Intelligence", "Power");
            break;
        default:
            // The stun, sprint, protection and anger grow with no stat.
            GetStatIcon("");
            break;
    }
}

namespace {

/// Writes `stat` on a badge in its colour.
void PaintBadge(const engine::Ref<ui::Text>& label, const std::string& stat) {
    ui::Text* text = label.Get();
    if (!text) return;
    text->text = stat;
    for (const StatBadge& badge : kStatBadges) {
        if (badge.text == stat) {
            text->color = badge.colour;
            return;
        }
    }
    text->color = engine::Color::white();
}

}  // namespace

void SkillsPanel::GetStatIcon(const std::string& stat) {
    const bool shown = !stat.empty();
    if (shown) PaintBadge(textStat[0], stat);
    Show(imageStat[0], shown);
    Show(imageStat[1], false);
}

void SkillsPanel::GetStatIcon(const std::string& stat, const std::string& stat2) {
    PaintBadge(textStat[0], stat);
    PaintBadge(textStat[1], stat2);
    Show(imageStat[0], true);
    Show(imageStat[1], true);
}

// ---- an entry

void SkillIdSet::OnCreate() {
    btn = GetComponent<ui::Button>();
}

void SkillIdSet::Tick() {
    if (!btn || id < 0 || !Notif) return;
    const bool shown = !Dismissed(id) && id >= 2 && btn->interactable;
    if (Notif->isActive() != shown) Notif->SetActive(shown);
}

void SkillIdSet::Load() {
    if (!Notif) return;
    // By the entry's own place in the unlock order: the skill's id is no position.
    const bool open = idNum >= 0 && idNum < SkillsPanel::kEntries &&
                      ActiveSpellManager::skillOpen[static_cast<std::size_t>(idNum)] != 0;
    Notif->SetActive(!Dismissed(id) && id > 1 && open);
}

void SkillIdSet::SetIdSkill() {
    SkillsPanel* panel = SkillsPanel::instance.Get();
    if (!panel || !IsSkill(id)) return;
    if (panel->isAppointExecute) {
        // "Choose a skill to replace": a slotted skill's entry names its slot.
        if (SlotOf(id) != 0) {
            AppointSkillFinish();
            return;
        }
        // Another skill in no slot: the player changed their mind; the
        // selected entry itself keeps the panel waiting.
        if (idNum != panel->chooseIdNumSkill) panel->StopPlacing();
    }
    panel->ChooseSkill(idNum, id);
    if (Notif) Notif->SetActive(false);
    GameGPS::Set(keys::isClick[id], true);
    GameGPS::Save();
}

void SkillIdSet::AppointSkillFinish() {
    SkillsPanel* panel = SkillsPanel::instance.Get();
    if (!panel || !panel->isAppointExecute) return;
    // The slot this entry's skill sits in, never the skill's id taken for a slot number.
    const int slot = SlotOf(id);
    if (slot != 0) panel->AppointSkillFinish(slot);
}

// ---- a slot of the strip

void SkillButtonChooseHelper::AppointSkillFinish() {
    if (SkillsPanel* panel = SkillsPanel::instance.Get()) panel->AppointSkillFinish(id);
}
