#pragma once
// Persistence on the game harness: a fresh game, a scripted device and games
// services, and the preference store opened on the harness's folder.

#include <gtest/gtest.h>

#include <string>

#include "flow/tutorial.h"
#include "persistence/aes.h"
#include "persistence/game_gps.h"
#include "persistence/persistence_state.h"
#include "persistence/save_record.h"
#include "platform/device/scripted_device.h"
#include "platform/prefs/store.h"
#include "platform/services/scripted_games_services.h"
#include "testing/game_harness.h"

namespace delvetest {

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = harness.device();
        cloud = harness.gamesServices();
        ASSERT_TRUE(prefs::Store::IsOpen());
    }

    /// The hub tour is over, so saves write.
    static void OpenSaveGate() { Tutorial::isOverTut = true; }

    /// The JSON text inside the stored record ("" when there is none).
    static std::string StoredJson() {
        const std::string stored = prefs::Store::GetString(GameGPS::currentProfile);
        if (stored.empty()) return {};
        auto json = AES::Decrypt(stored, AES::Settings().password);
        EXPECT_TRUE(json.IsOk()) << json.Error();
        return json ? json.Value() : std::string();
    }

    /// The stored record, values plain.
    static DataState StoredRecord() {
        auto record = DecodeRecord(prefs::Store::GetString(GameGPS::currentProfile), AES::Settings());
        EXPECT_TRUE(record.IsOk()) << record.Error();
        return record ? record.Value() : DataState{};
    }

    /// Puts `data` (values plain) into the preference store as the record.
    static void StoreRecord(const DataState& data) {
        prefs::Store::SetString(GameGPS::currentProfile,
                                EncodeRecord(data, ValueForm::Plain, AES::Settings()));
    }

    GameHarness harness;
    device::ScriptedDevice* device = nullptr;
    services::ScriptedGamesServices* cloud = nullptr;
};

}  // namespace delvetest
