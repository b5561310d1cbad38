/*
 * Drives the hub's level panel, which offers levels a page at a time and starts a normal battle at
 * the chosen one. Opening, turning a page and picking a button each set the page and button,
 * derive selectCurLvl from them, then call ShowLevel for the boss details and Refresh for the
 * button states. Tick repeats Refresh while the panel is open. GameManager::lvlMax decides which
 * levels are unlocked, and the boss values go into statics that PanelAboutBoss reads.
 */
#include "flow/panel_select_diff.h"

#include <algorithm>

#include "combat/character4d.h"
#include "dungeon/level_seed.h"
#include "flow/boss_type_data.h"
#include "flow/game_manager.h"
#include "items/panel_modifiers.h"
#include "persistence/currency.h"
#include "persistence/time_manager.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

/// The level of button `i` on page `page`.
int LevelOf(int page, int i) {
    // Pages and buttons count from 0 but levels from 1: at ten a page, page 1 and button 4 give
    // level 15.
    return PanelSelectDiff::kPageSize * page + i + 1;
}

}  // namespace

void PanelSelectDiff::OnCreate() {
    instance = this;
    Show(Notif, false);
    Show(Panel, false);
}

void PanelSelectDiff::OnFirstFrame() {
    PanelModifiers::idAppoint = PanelModifiers::kNone;
}

bool PanelSelectDiff::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void PanelSelectDiff::Tick() {
    // The rune choice and stocks are statics of other classes that can change while the panel is
    // open, so they are read again each frame.
    if (IsOpen()) Refresh();
}

void PanelSelectDiff::OpenPanel() {
    // A level replayed from its seed (`--seed-level`) is the one the panel offers, once it is open.
    const int replayed = LevelSeed::replay ? LevelSeed::replay->level : 0;
    // Without a replay the 0 fails the range test, and a replayed level that is still locked is
    // passed over too; both fall back to the highest unlocked level.
    const int shown = replayed >= 1 && replayed <= GameManager::lvlMax ? replayed : GameManager::lvlMax;
    pageLvl = shown;
    // The last level of a page divides evenly and needs the correction. At ten a page, level 20
    // gives 2 - 1 = page 1, button 9; uncorrected it would land on page 2 and select level 21.
    pageNum = shown / kPageSize - (shown % kPageSize == 0 ? 1 : 0);
    selectLvl = std::clamp(shown - 1 - kPageSize * pageNum, 0, kPageSize - 1);
    selectCurLvl = LevelOf(pageNum, selectLvl);
    WriteCaptions();
    ShowLevel();
    SoundManager::_PlaySound(Sound::selectMenu);
    Show(Panel, true);
    // The buttons are right from the first frame shown, not one frame late.
    Refresh();
}

void PanelSelectDiff::ClosePanel() {
    Show(Panel, false);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void PanelSelectDiff::NextorPrev(bool next) {
    // The arrows are switched off at either end; a call from elsewhere gets
    // the same answer, so no page ever starts with a locked level.
    if (next ? !CanGoNext() : !CanGoPrev()) return;
    // pageLvl serves only to find the page, so it may pass lvlMax. At ten a page, 17 becomes 27
    // and gives page 2, where the first button is then selected.
    pageLvl += next ? kPageSize : -kPageSize;
    pageNum = (pageLvl - 1) / kPageSize;
    selectLvl = 0;
    selectCurLvl = LevelOf(pageNum, 0);
    ShowLevel();
    WriteCaptions();
    Refresh();
}

void PanelSelectDiff::SelectLvl(int m) {
    // A locked button is switched off; refuse its level from anywhere else too.
    if (m < 0 || m >= kPageSize || LevelOf(pageNum, m) > GameManager::lvlMax) return;
    selectLvl = m;
    selectCurLvl = LevelOf(pageNum, m);
    ShowLevel();
    Refresh();
}

void PanelSelectDiff::Fight() {
    TimeManager::timeInBattle = 0.0f;
    Show(Panel, false);
    // StartBattle takes no level, so the choice has to be in lvlGeneral before the call.
    GameManager::lvlGeneral = LevelOf(pageNum, selectLvl);
    GameManager::StartBattle(false);
}

void PanelSelectDiff::OpenPanelClassic() {
    UIScript::ShowAllert(kComingSoon);
}

void PanelSelectDiff::GetPowerBoss() {
    // With no boss data the default item is used, so idBoss and valueBoss are still overwritten
    // and keep nothing from the level shown before.
    const BossTypeItem boss = BossData ? BossData->At(selectCurLvl) : BossTypeItem{};
    idBoss = boss.id;
    valueBoss = boss.value;
}

void PanelSelectDiff::ShowLevel() {
    // Must run first, since the icon below is picked by the idBoss it sets.
    GetPowerBoss();
    if (ui::Text* info = textInfo.Get()) info->text = Character4D::GetDamage(selectCurLvl);
    if (ui::Image* icon = bossIcon.Get()) icon->SetSprite(art::keys::ResistIcon(idBoss));
}

void PanelSelectDiff::WriteCaptions() {
    for (int i = 0; i < kPageSize; ++i) {
        if (ui::Text* caption = textLvl[static_cast<std::size_t>(i)].Get())
            caption->text = kCaption + std::to_string(LevelOf(pageNum, i));
    }
}

bool PanelSelectDiff::CanGoNext() const {
    // Compares the last level of this page with lvlMax, so the next page opens only if its first
    // level is unlocked. At ten a page, page 0 allows it from lvlMax 11, not 10.
    return kPageSize * pageNum + kPageSize < GameManager::lvlMax;
}

void PanelSelectDiff::Refresh() {
    const int rune = PanelModifiers::idAppoint;
    const bool runePutOn = rune != PanelModifiers::kNone;
    const bool anyInStock =
        std::any_of(Currency::Rune.begin(), Currency::Rune.end(), [](int n) { return n > 0; });
    // The hint shows only while a rune is in stock and none is put on.
    Show(Notif, anyInStock && !runePutOn);
    if (ui::Image* icon = selectedRune.Get()) {
        icon->object().SetActive(runePutOn);
        if (runePutOn && SpriteCollector::instance)
            icon->sprite = SpriteCollector::At(SpriteCollector::instance->spriteRune, rune);
    }

    if (ui::Button* prev = buttonArrow[0].Get()) prev->interactable = CanGoPrev();
    if (ui::Button* next = buttonArrow[1].Get()) next->interactable = CanGoNext();

    const int lvlMax = GameManager::lvlMax;
    for (int i = 0; i < kPageSize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int n = LevelOf(pageNum, i);
        if (ui::Image* back = selectBG[at].Get())
            back->color.a = i == selectLvl ? kSelectedAlpha : kUnselectedAlpha;
        if (ui::Button* button = buttonLevel[at].Get()) button->interactable = n <= lvlMax;
        if (ui::Image* mark = closeImage[at].Get()) {
            // The highest unlocked level carries no mark. With lvlMax 7, levels 1 to 6 get
            // spriteFinish[1] and levels from 8 up get spriteFinish[0].
            mark->object().SetActive(n != lvlMax);
            if (n < lvlMax) mark->sprite = spriteFinish[1];
            if (n > lvlMax) mark->sprite = spriteFinish[0];
        }
    }
}
