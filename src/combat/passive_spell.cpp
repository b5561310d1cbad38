// The passives: their levels and powers live in the store, so an upgrade
// bought once counts in every later battle.
#include "combat/passive_spell.h"

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"

void PassiveSpell::SetStartPassSpell() {
    nameSpell[0] = "Extra Health";
    for (int i = 0; i < kPassives; ++i) {
        GameGPS::Restore(keys::lvlPassSpell[i], lvlSpell[static_cast<std::size_t>(i)]);
        GameGPS::Restore(keys::powerPassSpell[i], powerSpell[static_cast<std::size_t>(i)]);
    }
}

void PassiveSpell::UpgradePassiveSpell(int _id) {
    if (_id < 0 || _id >= kPassives) {
        engine::Log::Warning("PassiveSpell: no passive skill {}", _id);
        return;
    }
    lvlSpell[static_cast<std::size_t>(_id)] += 1;
    GameGPS::Set(keys::lvlPassSpell[_id], lvlSpell[static_cast<std::size_t>(_id)]);
    RefreshPower(_id);
}

void PassiveSpell::RefreshPower(int id) {
    if (id < 0 || id >= kPassives) {
        engine::Log::Warning("PassiveSpell: no passive skill {}", id);
        return;
    }
    // Only the first passive has an effect: more maximum health.
    if (id == 0) powerSpell[0] += kExtraHealthPerLevel;
    GameGPS::Set(keys::powerPassSpell[id], powerSpell[static_cast<std::size_t>(id)]);
    GameGPS::Save();
}

void PassiveSpell::ResetClassState() {
    instance = nullptr;
    nameSpell = {"Extra Health", ""};
    idSpell = {};
    powerSpell = {};
    lvlSpell = {};
}
