#include "flow/game_manager.h"

#include <algorithm>
#include <iterator>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "dungeon/portal_script.h"
#include "flow/character_controls.h"
#include "flow/load_manager.h"
#include "items/inventory_shop.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"

namespace {

/// Dresses the hero again from the saved equipment, in a scene with an equipment panel.
void StartEquip() {
    if (auto shop = InventoryShop::_internal) shop->StartEquip();
}

/// Grants one item through the scene's loot component (the hub and the battle each have one).
void ArmorAsReward(const std::string& type, const std::string& rarity) {
    if (auto loot = ProbabilityArmor::instance) {
        loot->ArmorAsReward(type, rarity, false);
    } else {
        engine::Log::Warning("game flow: no loot component in \"{}\"; {} {} is not granted",
                             engine::Scenes::CurrentScene().name, rarity, type);
    }
}

/// The fixed final-chest rewards of levels 1 to 11: slot word, rarity word.
struct FinalReward {
    const char* type;
    const char* rarity;
};
constexpr FinalReward kFinalRewards[] = {
    {"Bow", "Common"},       {"Helmet", "Rare"},   {"Armor", "Rare"},  {"Sword", "Epic"},
    {"Shield", "Rare"},      {"Helmet", "Common"}, {"Sword", "Rare"},  {"Armor", "Epic"},
    {"Shield", "Legendary"}, {"Bow", "Epic"},      {"Helmet", "Rare"},
};
constexpr int kFixedRewardLevels = static_cast<int>(std::size(kFinalRewards));

}  // namespace

void GameManager::OnCreate() {
    if (!isFirstEnter) return;
    engine::Program::frameRateLimit = kTargetFrameRate;
    GameGPS::Restore(keys::lvlGeneral, lvlGeneral);
    GameGPS::Restore(keys::lvlMax, lvlMax);
    GameGPS::Restore(keys::recordLvlArena, recordLvlArena);
    GameGPS::Restore(keys::level_count, level_count);
    CallEvery("SaveGame", kFirstSaveSeconds, kSaveEverySeconds, [this] { SaveGame(); });
    isFirstEnter = false;
    SoundManager::PlayMusic();
}

void GameManager::StartBattle(bool isArena) {
    if (auto controls = CharacterControls::instance) controls->firstGoblin = nullptr;
    ++level_count;
    GameGPS::Set(keys::level_count, level_count);
    GameGPS::Save();
    arena = isArena;
    AttackButtons::timerCD = {};
    if (!isArena) {
        ProbabilityArmor::lvlFinal = 0;
        ItemList::ClearPending();
        // Adding nothing through the wallet stores each stock as it stands,
        // so stocks changed without saving reach the record now.
        for (int n = 0; n < kRuneKinds; ++n) Currency::PlusRune(n, 0, true);
    }
    Character4D::notBattleTimer = kTruceSeconds;
    PortalScript::isInPortal = false;
    respawnCount = 0;
    if (isArena) {
        StartEquip();
        ActiveSpellManager::ClearActions();
    }
    LoadManager::LoadThroughLoading(SceneNames::SampleScene);
    SoundManager::PlayMusicBattle();
}

bool GameManager::GrantPendingItems() {
    const auto& types = ItemList::itemType;
    const auto& rarities = ItemList::itemRarity;
    const auto& levels = ItemList::itemLvl;
    const std::size_t count = std::min({types.size(), rarities.size(), levels.size()});
    if (count != types.size() || count != rarities.size() || count != levels.size()) {
        engine::Log::Warning(
            "game flow: the pending item lists differ in length; paying the {} complete ones", count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        lvlArmor = levels[i];
        ArmorAsReward(types[i], rarities[i]);
    }
    return count > 0;
}

void GameManager::LoadSceneHub(bool complete) {
    isActiveRune = {};
    if (complete) {
        if (GrantPendingItems()) UIScript::isNotifInventory = true;
        Currency::PlusGold(ItemList::goldList);
        Currency::PlusSpare(ItemList::sparePartsList);
        Currency::PlusRuneUpgrade(ItemList::runeUpgradeList);
        if (lvlMax == lvlGeneral) lvlMax = lvlGeneral + 1;
    }
    GameGPS::Set(keys::lvlGeneral, lvlGeneral);
    GameGPS::Set(keys::lvlMax, lvlMax);
    LoadManager::LoadThroughLoading(SceneNames::Hub);
    SoundManager::PlayMusic();
}

void GameManager::ExitBattle() {
    AttackButtons::timerCD = {};
    if (arena) {
        CollectEndExitArena();
    } else {
        LoadSceneHub(false);
    }
}

void GameManager::CollectEndExitArena() {
    if (GrantPendingItems()) UIScript::isNotifInventory = true;
    Currency::PlusGold(ItemList::goldList);
    Currency::PlusRuneUpgrade(ItemList::runeUpgradeList);
    // An arena run has no chests, the only source of spare parts, so there are none to pay.
    arena = false;
    // The rune put on the run is spent with it, as any run's is on the way
    // back to the hub; else it would raise the loot of the next run too.
    isActiveRune = {};
    ItemList::ClearPending();
    GameGPS::Set(keys::curHealthArena, 0.0f);
    LoadManager::LoadThroughLoading(SceneNames::Hub);
}

void GameManager::Respawn() {
    const int limit = arena ? kRespawnsArena : kRespawnsNormal;
    if (respawnCount >= limit) return;
    if (!engine::CreateFrom(playerPrefab, Character4D::deathCoord)) {
        // Keep the respawn for when the hero can be made again.
        engine::Log::Error("game flow: cannot respawn, there is no hero template \"{}\"", playerPrefab);
        return;
    }
    Character4D::notBattleTimer = kTruceSeconds;
    StartEquip();
    if (auto controls = CharacterControls::instance) controls->GetPanelLose(false);
    ActiveSpellManager::ClearActions();
    ++respawnCount;
    if (arena) Character4D::afterResp = true;
}

void GameManager::SaveGame() {
    GameGPS::Save();
}

std::string GameManager::GetNameScene() {
    return engine::Scenes::CurrentScene().name;
}

int GameManager::GetMinLength(int lvl) {
    // "[" + digits + "]": 3 below 10, 4 up to 99, 5 up to 999, and one more per
    // digit past that, so a long name is always cut at its "[".
    int digits = 1;
    for (long long bound = 10; lvl >= bound; bound *= 10) ++digits;
    return digits + 2;
}

void GameManager::ArmorFinal() {
    if (lvlGeneral > kFixedRewardLevels) {
        ProbabilityArmor::GetArmor(true);
    } else if (lvlGeneral >= 1) {
        const FinalReward& reward = kFinalRewards[lvlGeneral - 1];
        ArmorAsReward(reward.type, reward.rarity);
    }
}

void GameManager::ResetClassState() {
    lvlGeneral = 1;
    lvlMax = 1;
    respawnCount = 0;
    isFirstEnter = true;
    isActiveRune = {};
    arena = false;
    lvlArmor = 0;
    recordLvlArena = 1;
    curLvlArena = 0;
    level_count = 0;
}
