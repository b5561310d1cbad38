// How a battle ends: the level clear (reward chest, portal, counters, the
// arena's record and stage rewards), the exit button's two meanings, the
// next arena stage, the lose panel, the run's summary and the helmet modes.
#include <cmath>
#include <string>
#include <string_view>

#include "combat/character4d.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/portal_script.h"
#include "economy/ask_for_ads.h"
#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/notices.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"

namespace {

/// The arena's stage reward: an item this many levels above the stage's level.
constexpr int kArenaRewardLevels = 2;
/// Each stage a run climbs adds this many levels.
constexpr int kArenaStageLevels = 3;

constexpr std::string_view kHeaderLevel = "When you complete a level you will receive:\n";
constexpr std::string_view kHeaderArena = "If you exit now you will get:\n";
constexpr std::string_view kHeaderNothing = "No Rare Items Received\n";

/// The colour tag's body of a collected item's rarity, with the tag's end ("green>").
std::string_view ListColour(const std::string& rarity) {
    if (rarity == "Common") return "green>";
    if (rarity == "Rare") return "#4796FF>";
    if (rarity == "Epic") return "#F848FF>";
    if (rarity == "Legendary") return "#FFA00D>";
    return "";
}

/// The colour of the level-end reward's rarity; white for a word we do not know.
std::string_view RewardColour(const std::string& rarity) {
    if (rarity == "Common") return "green";
    if (rarity == "Rare") return "#4796FF";
    if (rarity == "Epic") return "#F848FF";
    if (rarity == "Legendary") return "#FFA00D";
    return "white";
}

}  // namespace

void CharacterControls::Final() {
    if (m_finalDone) return;
    m_finalDone = true;
    DungeonizerStarter* starter = DungeonizerStarter::instance.Get();
    if (GameManager::arena) {
        if (starter) starter->SetPortal();
        if (GameManager::curLvlArena > GameManager::recordLvlArena)
            GameManager::recordLvlArena = GameManager::curLvlArena;
        GameGPS::Set(keys::recordLvlArena, GameManager::recordLvlArena);
        ProbabilityArmor::AddItemInList(GameManager::lvlGeneral + kArenaRewardLevels, true);
        const int stageReward = 2 * GameManager::curLvlArena + 5;
        ItemList::goldList += static_cast<float>(stageReward);
        ItemList::runeUpgradeList += stageReward;
        UIScript::ShowAllert(kLevelClear);
        if (buttonExit) buttonExit->SetActive(true);
    } else {
        if (starter) {
            starter->SpawnChest();
            starter->SetPortal();
        }
        UIScript::ShowAllert(kLevelClear);
        if (buttonExit) buttonExit->SetActive(true);
        if (GameManager::lvlGeneral == GameManager::lvlMax) {
            GameManager::lvlMax += 1;
            GameGPS::Set(keys::lvlGeneral, GameManager::lvlGeneral);
            GameGPS::Set(keys::lvlMax, GameManager::lvlMax);
        }
    }
    GameGPS::Save();
    Notices::Post("Game saved");
    firstGoblin = nullptr;
}

void CharacterControls::OpenExitPanel() {
    // The battle holds still while it asks.
    if (BattlePause* pause = BattlePause::instance.Get()) {
        pause->AskToLeave();
        return;
    }
    if (exitPanel) exitPanel->SetActive(true);
}

void CharacterControls::OpenPanelWin() {
    if (PortalScript::isInPortal) {
        engine::SceneObject* panel = GameManager::arena ? PanelNextStage.Get() : PanelWin.Get();
        if (panel) panel->SetActive(true);
        return;
    }
    // Outside the portal the button takes the hero there.
    DungeonizerStarter* starter = DungeonizerStarter::instance.Get();
    engine::SceneObject* point = starter ? starter->portalPoint.Get() : nullptr;
    if (Character && point) Character->transform().SetPosition(point->transform().position());
}

void CharacterControls::NextStageArena() {
    firstGoblin = nullptr;
    GameManager::lvlGeneral += kArenaStageLevels;
    GameManager::curLvlArena += 1;
    if (Character) GameGPS::Set(keys::curHealthArena, Character->curHealth);
    GameManager::StartBattle(true);
}

void CharacterControls::GetPanelLose(bool needOpen) {
    engine::SceneObject* panel = PanelLose.Get();
    if (!needOpen) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    const int limit = GameManager::arena ? GameManager::kRespawnsArena : GameManager::kRespawnsNormal;
    const int left = limit - GameManager::respawnCount;
    if (textRespawnLeft) textRespawnLeft->text = kRespawnsLeft + std::to_string(left);
    if (btnRespawn) btnRespawn->interactable = left > 0;
    SoundManager::_PlaySound(Sound::losebattle);
}

void CharacterControls::PanelItemsReceived() {
    std::string list;
    // The level-end reward counts only once one was granted this run: before
    // the final chest `rarityFinal` is empty, or left over from a craft.
    const bool rewarded = ProbabilityArmor::lvlFinal != 0;
    bool rare = rewarded && ProbabilityArmor::rarityFinal != "Common";
    for (const std::string& rarity : ItemList::itemRarity) rare = rare || rarity != "Common";
    list += rare ? (GameManager::arena ? kHeaderArena : kHeaderLevel) : kHeaderNothing;

    // The three lists run in step; a short one (a bad record) ends the list there.
    const std::size_t items =
        std::min({ItemList::itemType.size(), ItemList::itemRarity.size(), ItemList::itemLvl.size()});
    for (std::size_t i = 0; i < items; ++i) {
        const std::string& rarity = ItemList::itemRarity[i];
        list += "<color=" + std::string(ListColour(rarity)) + rarity + "</color> " + ItemList::itemType[i] +
                " Lvl " + std::to_string(ItemList::itemLvl[i]) + "\n";
    }
    if (rewarded) {
        const std::string& rarity = ProbabilityArmor::rarityFinal;
        list += "<color=" + std::string(RewardColour(rarity)) + ">" + rarity + "</color> " +
                ProbabilityArmor::typeFinal + " Lvl " + std::to_string(ProbabilityArmor::lvlFinal);
    }
    if (TextItemsRec) TextItemsRec->text = list;
    if (TextGold)
        TextGold->text = "X" + std::to_string(static_cast<long long>(std::lround(ItemList::goldList)));
    if (TextRuneUpg) TextRuneUpg->text = "X" + std::to_string(ItemList::runeUpgradeList);
    if (TextSpare) TextSpare->text = "X" + std::to_string(ItemList::sparePartsList);
    if (PanelItemsRec) PanelItemsRec->SetActive(true);
}

void CharacterControls::SetHelmets(float y, float scaleX, float scaleY, float scaleZ) {
    for (engine::SceneObject* helmet :
         {helmetLeft.Get(), helmetRight.Get(), helmetFront.Get(), helmetBack.Get()}) {
        if (!helmet) continue;
        helmet->transform().localPosition = {0.0f, y, 0.0f};
        helmet->transform().localScale = {scaleX, scaleY, scaleZ};
    }
}

// The helmet's seat on the head, for helmets drawn higher or lower than the rest.
void CharacterControls::HelmetMode0() {
    SetHelmets(0.0f, 1.0f, 1.0f, 1.0f);
}
void CharacterControls::HelmetMode1() {
    SetHelmets(0.24f, 1.0f, 1.0f, 1.0f);
}
void CharacterControls::HelmetMode2() {
    SetHelmets(0.3f, 1.0f, 1.0f, 1.0f);
}
void CharacterControls::HelmetMode3() {
    SetHelmets(-0.4f, 1.0f, 1.0f, 1.0f);
}
void CharacterControls::HelmetMode4() {
    SetHelmets(0.45f, 0.8f, 0.5f, 0.0f);
}

void CharacterControls::CloseTopPanel() {
    // The confirmation of a rewarded video opens over everything else.
    if (AskForAds* ask = AskForAds::instance.Get(); ask && ask->IsOpen()) {
        ask->ClosePanel();
        return;
    }
    // Topmost first: the summary opens over the win panel.
    for (engine::SceneObject* panel :
         {PanelItemsRec.Get(), exitPanel.Get(), PanelWin.Get(), PanelNextStage.Get()}) {
        if (panel && panel->isActive()) {
            panel->SetActive(false);
            return;
        }
    }
    // The lose panel stays: the hero is dead, and only its own buttons lead on.
    if (PanelLose && PanelLose->isActive()) return;
    // With nothing open the battle pauses; its panel is the way out.
    if (BattlePause* pause = BattlePause::instance.Get()) {
        pause->Pause();
        return;
    }
    OpenExitPanel();
}
