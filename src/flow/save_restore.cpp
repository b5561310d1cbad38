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
#include "persistence/record_copy.h"
#include "persistence/save_history.h"
#include "persistence/save_record.h"
#include "persistence/scene_names.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/prefs/store.h"

namespace {

/// The kind word of the copy of the game a restore replaces (the import's word).
constexpr std::string_view kReplacedTag = "backup";

}  // namespace

bool RestoreKeptSave(const SaveHistoryEntry& entry, std::string& error) {
    auto opened = SaveHistory::Open(entry, AES::Settings());
    if (!opened) {
        error = opened.Error();
        return false;
    }
    DataState record = std::move(opened).Value();

    // The game being replaced is kept first in the export's form, as an import
    // keeps it: `delve save import` brings it back whatever the list holds by then.
    const prefs::StoreFile& store = prefs::Store::File();
    if (store.IsFileBacked()) {
        std::string keepError;
        const auto kept = KeepRecordCopy(store.StorePath().parent_path(), GameGPS::currentProfile,
                                         kReplacedTag, RecordJson(GameGPS::data, ValueForm::Masked),
                                         device::Device::Current().UnixSeconds(), keepError);
        if (kept.empty()) {
            error = "the game you have now cannot be kept aside first (" + keepError + ")";
            return false;
        }
        engine::Log::Info("save store: the game a restore replaces is kept as {}", kept.string());
    }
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
    engine::Time::scale = 1.0f;  // a restore from a paused battle: the hub runs
    engine::Log::Info("save store: restored the save of {} ({})", entry.TimeText(), entry.Summary());
    LoadManager::LoadThroughLoading(SceneNames::Hub);
    return true;
}
