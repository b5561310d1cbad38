#pragma once
/// `LevelSeed`: every battle level is built from a seed of its own, so a level
/// a player reports can be built again exactly: the same rooms, chests and
/// enemies. Before the level is set up the shared Random is restarted from
/// that seed; the seed itself is drawn from the run's Random, so a whole run
/// started with `--seed` still plays the same game.
///
/// The seeds of the last battles are kept in the save store ("L:S" a line,
/// newest last) and each is logged as the level starts ("level 7 seed
/// 123456"), which is what a bug report carries. `--seed-level L:S` makes
/// the battles of level L in this run use seed S.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelSeed {
public:
    /// Battles whose seeds the store keeps, newest last.
    static constexpr std::size_t kKept = 10;

    /// One battle's level and seed.
    struct Entry {
        int level = 0;
        std::uint32_t seed = 0;
    };

    /// The seed the level being set up now is built from; the previous level's before then.
    static inline std::uint32_t current = 0;
    /// The level `current` belongs to; 0 before the first battle of the run.
    static inline int currentLevel = 0;
    /// `--seed-level`: the battles of this level use this seed instead of a drawn one.
    static inline std::optional<Entry> replay;

    /// Draws (or takes the replayed) seed for `level`, restarts the shared
    /// Random from it, records it in the store and the log. Called right
    /// before a battle level is set up.
    static std::uint32_t Begin(int level);

    /// "L:S" read into an entry: L from 1, S from 0 to 4294967295; none when the text is not that.
    static std::optional<Entry> Parse(std::string_view text);
    /// The recorded seeds, oldest first (from the store; lines that do not read are skipped).
    static std::vector<Entry> Recorded();

    static void ResetClassState() {
        current = 0;
        currentLevel = 0;
        replay.reset();
    }
};
