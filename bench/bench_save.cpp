// What the save store costs on the main thread. A save runs after most
// player actions and every six seconds: it unmasks every value into the
// record's JSON, encrypts it, hands it to the preference store (whose writer
// thread does the disk work) and, with cloud saves on, wraps it for the
// cloud. Goal: under 0.2 ms for a large player's store (150 entries and a
// bag of 100 stacks). The local load runs once per start-up: decrypt, parse,
// mask. Goal: under 0.5 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "flow/tutorial.h"
#include "persistence/aes.h"
#include "persistence/game_gps.h"
#include "persistence/persistence_state.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/prefs/store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 150;  ///< entries of a player far into the game
constexpr int kStacks = 100;   ///< bag stacks in the "Inventory" entry

/// The bag's record with `kStacks` stacks, as the inventory writes it.
std::string InventoryRecord() {
    std::string json = "{\"items\":[";
    for (int i = 0; i < kStacks; ++i) {
        if (i) json += ',';
        json += fmt::format(
            "{{\"Item\":\"{}{}[{}]\",\"Size\":0,\"Counter\":{},\"Position\":{{\"x\":0.0,\"y\":0.0}},\"Lvl\":{"
            "},"
            "\"Agility\":{:.2f},\"Def\":{:.2f},\"Intellect\":{:.2f},\"Damage\":{:.2f},\"isNew\":{}}}",
            i % 4 == 0   ? "Sword"
            : i % 4 == 1 ? "Helmet"
            : i % 4 == 2 ? "Armor"
                         : "Shield",
            i % 9, i + 1, i % 7 + 1, i + 1, 3.5 * i, 2.25 * i, 1.75 * i, 12.5 * i,
            i % 3 == 0 ? "true" : "false");
    }
    json += "],\"Field\":[],\"Money\":\"10000\"}";
    return json;
}

/// A store of `kEntries` entries: the key table's families filled out, and the bag.
void FillStore() {
    GameGPS::data = DataState{};
    GameGPS::SetString("Inventory", InventoryRecord());
    const char* floats[] = {"gold", "curHealthArena", "timeToSave", "curTime", "currentTime"};
    for (const char* key : floats) GameGPS::SetFloat(key, 1234.5678f);
    int n = 0;
    while (static_cast<int>(GameGPS::data.items.size()) < kEntries) {
        GameGPS::SetInt(fmt::format("{}{}", n % 2 ? "lvlSpell" : "isClick", n), n * 7);
        ++n;
    }
}

class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "delve-bench-save-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

/// The engine, a store opened on a scratch folder, and the save gate open.
class SaveBench {
public:
    explicit SaveBench(bool cloudSaves) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::Engine::Init();
        ResetPersistenceClassState();
        prefs::Store::Open(m_scratch.path());
        Tutorial::isOverTut = true;
        GameGPS::enableSavedGames =
            cloudSaves;  // the client is signed out: the record is wrapped, then dropped
        FillStore();
        GameGPS::Save();  // the key is derived once per process, not per save
    }
    ~SaveBench() {
        prefs::Store::Close();
        engine::Engine::Shutdown();
    }

private:
    Scratch m_scratch;
};

void BM_Save(benchmark::State& state) {
    SaveBench bench(false);
    for (auto _ : state) GameGPS::Save();
    state.counters["recordBytes"] = static_cast<double>(prefs::Store::GetString("profile").size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_SaveWithCloudMirror(benchmark::State& state) {
    SaveBench bench(true);
    for (auto _ : state) GameGPS::Save();
}
BENCHMARK(BM_SaveWithCloudMirror)->Unit(benchmark::kMicrosecond);

void BM_LocalLoad(benchmark::State& state) {
    SaveBench bench(false);
    prefs::Store::Flush();
    for (auto _ : state) {
        bool ok = GameGPS::LoadLocal();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["entries"] = static_cast<double>(GameGPS::data.items.size());
}
BENCHMARK(BM_LocalLoad)->Unit(benchmark::kMicrosecond);

// Why the key is kept: deriving it costs this much on every save otherwise.
void BM_KeyDerivation(benchmark::State& state) {
    const auto& settings = AES::Settings();
    for (auto _ : state) {
        auto key =
            crypto::Pbkdf2HmacSha1(crypto::AsBytes(settings.password), crypto::AsBytes(settings.saltKey),
                                   AES::kIterations, AES::KeyLength / 8);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
