#include "persistence/persistence_state.h"

#include "persistence/aes.h"
#include "persistence/b64x.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_history.h"
#include "persistence/save_record.h"
#include "persistence/time_manager.h"

void ResetPersistenceClassState() {
    // First: the keeper finishes the copy of the last save before the store goes.
    SaveHistory::ResetClassState();
    GameGPS::ResetClassState();
    GameOptions::ResetClassState();
    B64X::ResetClassState();
    ResetWrittenRecordEntries();
    AES::ResetClassState();
    Currency::ResetClassState();
    TimeManager::ResetClassState();
}
