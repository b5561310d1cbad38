#include "flow/save_restore.h"

#include <algorithm>

#include "combat/active_spell_manager.h"
#include "combat/passive_spell.h"
#include "economy/quests.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/item_list.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_history.h"
#include "persistence/save_record.h"
#include "persistence/scene_names.h"
#include "platform/engine/log.h"

bool RestoreKeptSave(const SaveHistoryEntry& entry, std::string& error) {
    auto opened = SaveHistory::Open(entry, AES::Settings());
    if (!opened) {
        error = opened.Error();
        return false;
    }
    DataState record = std::move(opened).Value();
    record.realtimeSinceStartup = std::max(record.realtimeSinceStartup, GameGPS::data.realtimeSinceStartup);
    MaskValues(record);
    GameGPS::data = std::move(record);

    // What lives between scenes goes back to a fresh start's: the next hub reads
    // it all from the restored record. The bag's list above all, or the next
    // save would write the bag of the later game into the restored record.
    GameManager::ResetClassState();
    Currency::ResetClassState();
    Inventory::ResetClassState();
    InventoryShop::ResetClassState();
    ItemList::ResetClassState();
    ActiveSpellManager::ResetClassState();
    PassiveSpell::ResetClassState();
    Quests::ResetClassState();
    GameOptions::Reload();

    GameGPS::Save();
    engine::Log::Info("save store: restored the save of {} ({})", entry.TimeText(), entry.Summary());
    LoadManager::LoadThroughLoading(SceneNames::Hub);
    return true;
}
