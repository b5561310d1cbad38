#pragma once
/// `BossTypeData`: what the boss of each level resists, by level number.
/// `BossTypeItem` is one level's entry: the resisted kind and by how much.
///
/// The table is data/bosses.json, built into the program when the build is
/// configured (see data/README.md). Its entries are numbered by level from 1;
/// `item[0]` stands for no level and is never shown. A level past the table's
/// end repeats the kinds of the table from its start, and its value grows
/// from the last entry's by one every `growEvery` levels up to `cap`, so the
/// level panel has a boss for every level a player can reach.
///
/// A broken file is refused whole with one line naming the file, the entry
/// and the fault; the game then logs that line and plays every boss with no
/// resistance rather than with half a table.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One level's boss: `id` the resisted kind (0 magic, 1 physical, 2 poison),
/// `value` the resistance in percent.
struct BossTypeItem {
    int id = 0;     ///< 0 magic, 1 physical, 2 poison
    int value = 0;  ///< percent of that kind's damage the boss shrugs off
};

struct BossTypeDataResult;

class BossTypeData {
public:
    static constexpr int kKinds = 3;         ///< resistance kinds 0, 1, 2
    static constexpr int kMaxPercent = 100;  ///< a resistance above this would heal the boss

    using Result = BossTypeDataResult;

    std::vector<BossTypeItem> item;  ///< by level number; entry 0 unused
    int growEvery = 1;               ///< levels past the table per extra percent
    int cap = 0;                     ///< the highest value a level past the table reaches, percent

    /// The boss of level `lvl`: the table's entry, or past its end the rule
    /// above; a level below 1 (or an empty table) gives no resistance.
    BossTypeItem At(int lvl) const;
    /// The last level the table lists.
    int LastLevel() const { return item.empty() ? 0 : static_cast<int>(item.size()) - 1; }

    /// Checks a table's text; `source` names it in errors.
    static Result Parse(std::string_view json, std::string_view source);
    /// The built-in table, loaded on first use; an empty table (after the
    /// error is logged) when the built-in copy does not load.
    static const BossTypeData& Shared();
    /// The text of data/bosses.json as built in.
    static std::string_view BuiltInJson();

    /// Forgets the loaded table, so the next use loads it again.
    static void ResetClassState() { s_shared.reset(); }

private:
    static inline std::unique_ptr<BossTypeData> s_shared;
};

/// What `Parse` gives: the table, or one line saying what is wrong.
struct BossTypeDataResult {
    std::unique_ptr<BossTypeData> data;  ///< set when the text is sound
    std::string error;                   ///< otherwise one line: file, entry, fault
    bool ok() const { return data != nullptr; }
};
