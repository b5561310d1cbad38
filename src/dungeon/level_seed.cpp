/*
 * Turns the stored text into entries and back, and restarts the shared Random for a level.
 * Recorded runs Parse over each stored line; Begin adds the new seed to that list and writes the
 * whole text back.
 */
#include "dungeon/level_seed.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

// Succeeds only if the number fills the whole text: "7x", " 7" and a value too large for T all
// fail.
template <class T>
bool ReadWhole(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end;
}

}  // namespace

std::optional<LevelSeed::Entry> LevelSeed::Parse(std::string_view text) {
    // Splits at the first colon, so "7:1:2" leaves "1:2" as the seed and is refused.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Entry entry;
    if (!ReadWhole(text.substr(0, colon), entry.level) || entry.level < 1) return std::nullopt;
    if (!ReadWhole(text.substr(colon + 1), entry.seed)) return std::nullopt;
    return entry;
}

std::vector<LevelSeed::Entry> LevelSeed::Recorded() {
    std::vector<Entry> entries;
    std::istringstream lines(GameGPS::Get(keys::levelSeeds));
    for (std::string line; std::getline(lines, line);) {
        if (auto entry = Parse(line)) entries.push_back(*entry);
    }
    return entries;
}

std::uint32_t LevelSeed::Begin(int level) {
    // Drawn even when replaying, so the rest of a seeded run goes on as it would.
    std::uint32_t seed = engine::Random::NextUInt();
    const bool replayed = replay && replay->level == level;
    if (replayed) seed = replay->seed;
    engine::Random::InitState(seed);
    current = seed;
    currentLevel = level;

    // The text is rebuilt from parsed entries, so unreadable lines vanish from the store here.
    std::vector<Entry> kept = Recorded();
    kept.push_back({level, seed});
    // With ten kept, the eleventh pushes out the oldest. The size check keeps end() - kKept from
    // pointing before begin().
    if (kept.size() > kKept) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kKept));
    std::string text;
    for (const Entry& entry : kept) text += fmt::format("{}:{}\n", entry.level, entry.seed);
    GameGPS::Set(keys::levelSeeds, text);

    engine::Log::Info("level {} seed {}{} (replay it with --seed-level {}:{})", level, seed,
                      replayed ? ", replayed" : "", level, seed);
    return seed;
}
