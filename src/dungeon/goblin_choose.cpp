/*
 * Turns a level number into the name of an enemy template in two steps: a class is drawn by
 * percentage, then the level picks one of that class's tiers, whose array entry is an index into
 * goblinPrefab. The nine percentages live on the component and are kept once isInit is set. They
 * must be filled before the first draw, so either OnFirstFrame or ChooseCurGoblinByMapNumber does
 * it, whichever runs first. The undead choice leaves them alone and works out four shares of its
 * own on each call. Choices by level end in TemplateAt, which answers a bad index with an empty
 * string.
 */
#include "dungeon/goblin_choose.h"

#include <algorithm>

#include "dungeon/subtractive_random.h"
#include "flow/game_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

// Columns: archer, heal, mage, tank, assasin, necromant, magesmart, rare, phantom.
// clang-format off
constexpr std::int16_t kTable[GoblinChoose::kTableLevels][GoblinChoose::kColumns] = {
    { 0,  0,  0,  0,  0,  0,  0,  0,  0},  // 1
    {50,  0,  0,  0,  0,  0,  0,  0,  0},  // 2
    { 0, 50,  0,  0,  0,  0,  0,  1,  0},  // 3
    {33, 32,  0,  0,  0,  0,  0,  1,  0},  // 4
    {50, 49,  0,  0,  0,  0,  0,  1,  0},  // 5
    { 0,  0,  0, 20,  0,  0,  0,  1,  0},  // 6
    {70,  0,  0, 29,  0,  0,  0,  1,  0},  // 7
    { 0, 70,  0, 29,  0,  0,  0,  1,  0},  // 8
    {25, 25,  0, 24,  0,  0,  0,  1,  0},  // 9
    { 0,  0, 30, 70,  0,  0,  0,  1,  0},  // 10
    { 0,  0,  0, 50,  0,  0,  0,  1,  0},  // 11
    {20,  0, 20, 20,  0,  0,  0,  1,  0},  // 12
    { 0, 20, 20, 20,  0,  0,  0,  1,  0},  // 13
    { 0,  0,  0,  0, 99,  0,  0,  1,  0},  // 14
    { 0, 33, 33, 32,  0,  0,  0,  1,  0},  // 15
    { 0,  0,  0,  0, 69,  0, 30,  1,  0},  // 16
    { 0, 33,  0, 32,  0,  0, 30,  1,  0},  // 17
    { 0,  0,  0,  0, 20,  0, 20,  1,  0},  // 18
    {10, 10, 10, 10,  0,  0, 10,  1,  0},  // 19
    { 5,  5,  5,  5,  5,  0,  5,  1,  0},  // 20
    { 0,  0,  0,  0,  0, 99,  0,  1,  0},  // 21
    {20,  0,  0,  0,  0, 40,  0,  1,  0},  // 22
    { 0, 20,  0, 20,  0, 40,  0,  1,  0},  // 23
    {20,  0,  0,  0, 20, 20,  0,  1,  0},  // 24
    { 5,  5,  5,  5,  5,  5,  5,  1,  0},  // 25
    {10, 10, 10, 10, 10, 10, 10,  1,  0},  // 26
    { 0,  0,  0,  0,  0,  0,  0,  1, 60},  // 27
    {24,  0, 25, 25, 25,  0,  0,  1,  0},  // 28
    { 0, 24, 25, 25,  0, 25,  0,  1,  0},  // 29
    {25,  0,  0,  0, 25,  0,  0,  1, 25},  // 30
    { 0, 33,  0,  0,  0, 32, 33,  1,  0},  // 31
    { 0,  0,  0,  0, 50, 49,  0,  1,  0},  // 32
    { 0, 85,  0,  0,  0,  0,  0, 15,  0},  // 33
    {25, 24,  0,  0,  0,  0, 25,  1, 25},  // 34
    { 0,  0, 50, 49,  0,  0,  0,  1,  0},  // 35
    { 0,  0,  0,  0,  0, 50,  0,  1, 49},  // 36
    { 0, 33,  0,  0, 33,  0,  0,  1,  0},  // 37
    {33,  0, 33,  0,  0,  0, 32,  1,  0},  // 38
    { 0, 33,  0,  0,  0, 33,  0,  1, 32},  // 39
    { 0,  0,  0, 49,  0,  0, 50,  1,  0},  // 40
    {25, 25,  0, 25,  0,  0,  0,  1,  0},  // 41
    { 0,  0,  0,  0, 49, 50,  0,  1,  0},  // 42
    {32,  0,  0,  0,  0,  0, 33,  1, 33},  // 43
    { 0, 25, 25,  0,  0,  0,  0,  1, 25},  // 44
    { 0,  0,  0, 49, 50,  0,  0,  1,  0},  // 45
    {25,  0, 25, 24,  0, 25,  0,  1,  0},  // 46
    { 0, 33,  0,  0,  0,  0, 33,  1,  0},  // 47
    {25, 24,  0,  0, 25,  0, 25,  1,  0},  // 48
    { 0, 32, 33, 33,  0,  0,  0,  1,  0},  // 49
    { 0, 25,  0, 25,  0, 25,  0,  1,  0},  // 50
    { 0,  0,  0, 32,  0,  0, 33,  1, 33},  // 51
    {32, 33,  0,  0, 33,  0,  0,  1,  0},  // 52
    {25, 25,  0,  0,  0, 25,  0,  1,  0},  // 53
    {25, 25,  0, 24,  0, 25,  0,  1,  0},  // 54
    {25, 25,  0,  0,  0, 25, 24,  1,  0},  // 55
    {32,  0, 33,  0, 33,  0,  0,  1,  0},  // 56
    { 0, 50,  0,  0,  0,  0,  0,  1,  0},  // 57
    { 0,  0,  0,  0,  0, 50, 49,  1,  0},  // 58
    {99,  0,  0,  0,  0,  0,  0,  1,  0},  // 59
    { 0,  0,  0,  0, 25, 25, 25,  1,  0},  // 60
    { 0, 33,  0, 33,  0,  0,  0,  1,  0},  // 61
    {50,  0,  0,  0,  0,  0,  0,  1, 49},  // 62
    {33, 32,  0,  0,  0,  0, 33,  1,  0},  // 63
    { 0, 33,  0, 33,  0,  0,  0,  1,  0},  // 64
    { 0,  0, 99,  0,  0,  0,  0,  1,  0},  // 65
    { 0,  0, 50,  0,  0,  0, 49,  1,  0},  // 66
    { 0,  0, 33,  0,  0, 32, 33,  1,  0},  // 67
    { 0, 24, 25,  0,  0, 25, 25,  1,  0},  // 68
    { 0,  0,  0, 33,  0,  0,  0,  1, 33},  // 69
    { 0,  0,  0,  0, 99,  0,  0,  1,  0},  // 70
    { 0, 49,  0,  0, 50,  0,  0,  1,  0},  // 71
    {50,  0,  0, 49,  0,  0,  0,  1,  0},  // 72
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 73
    { 0,  0,  0,  0,  0,  0,  0,  1,  0},  // 74
    { 0,  0,  0, 99,  0,  0,  0,  1,  0},  // 75
    { 0,  0,  0, 49,  0, 50,  0,  1,  0},  // 76
    {33, 32, 33,  0,  0,  0,  0,  1,  0},  // 77
    { 0, 33, 32, 33,  0,  0,  0,  1,  0},  // 78
    { 0,  0, 33, 33,  0,  0,  0,  1, 32},  // 79
    { 0,  0,  0,  0,  0, 50,  0,  1,  0},  // 80
    { 0,  0, 49,  0,  0, 50,  0,  1,  0},  // 81
    {99,  0,  0,  0,  0,  0,  0,  1,  0},  // 82
    {33,  0,  0, 33,  0, 32,  0,  1,  0},  // 83
    { 0,  0,  0,  0,  0,  0,  0,  1, 99},  // 84
    {33,  0, 33,  0, 32,  0,  0,  1,  0},  // 85
    { 0,  0,  0,  0, 55,  0,  0,  1,  0},  // 86
    { 0, 50,  0, 49,  0,  0,  0,  1,  0},  // 87
    { 0,  0,  0,  0,  0,  0, 99,  1,  0},  // 88
    { 0,  0, 49,  0,  0,  0, 50,  1,  0},  // 89
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 90
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 91
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 92
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 93
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 94
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 95
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 96
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 97
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 98
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 99
    {10, 10, 10, 10, 10, 10, 10,  1, 10},  // 100
};
// clang-format on

/// Levels above 100 borrow rows from a fixed list that repeats every 100
/// levels: entry k is output k of the subtractive generator seeded so, taken
/// modulo 110 (outputs 100 to 109 mean fresh random percentages).
constexpr std::int32_t kBorrowSeed = 1539;
constexpr int kBorrowChoices = 110;

/// The tier offset of each class: levels before the class's first tier step.
constexpr int kArcherOffset = 3;
// Heal leaves tier 0 when m reaches its offset plus 10: m = 14, which is level 15.
constexpr int kHealOffset = 4;
constexpr int kMageOffset = 7;
constexpr int kTankOffset = 4;
constexpr int kAssasinOffset = 14;
constexpr int kNecromantOffset = 4;
constexpr int kMagesmartOffset = 21;
constexpr int kPhantomOffset = 17;
constexpr int kWarriorOffset = 1;
constexpr int kRareOffset = 0;
constexpr int kUndeadArcherOffset = 3;
constexpr int kUndeadAssasinOffset = 4;
constexpr int kUndeadMageOffset = 7;
constexpr int kUndeadTankOffset = 4;
constexpr int kUndeadWarriorOffset = 1;

// Only rareCent can still hold this value after initLevelProbability; the other eight are
// overwritten on every path.
constexpr int kStartPercent = 20;
constexpr int kRareWhenRandom = 1;
constexpr int kRareRestMinimum = 2;  // rare takes its 1 % only when more than this is left

/// A class's tier on a level (m = level - 1): a step every ten levels after its offset, never below 0.
int TierOf(int m, int offset) {
    // Integer division drops the fraction: with archer's offset 3, m = 12 gives 0 and m = 13 gives
    // 1. The max is needed for large offsets on early levels: magesmart at m = 0 gives -21 / 10 =
    // -2, which is no array position.
    return std::max(0, (m - offset) / 10);
}

/// Past the last tier the tiers start again from the weakest.
int Wrapped(int tier) {
    // Tier 9 passes unchanged, 10 becomes 0 and 23 becomes 3, so a tier of 0 or more always ends
    // inside a Tiers array.
    return tier > GoblinChoose::kTiers - 1 ? tier % GoblinChoose::kTiers : tier;
}

}  // namespace

// Copies the constant table into an array that each component holds as randomLevel, so changing a
// row there affects that chooser alone.
std::array<GoblinChoose::Row, GoblinChoose::kTableLevels> GoblinChoose::DefaultRandomLevel() {
    std::array<Row, kTableLevels> rows{};
    for (int l = 0; l < kTableLevels; ++l) {
        for (int c = 0; c < kColumns; ++c)
            rows[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] = kTable[l][c];
    }
    return rows;
}

// Consecutive(15) gives 15 to 24. The default blocks start ten apart, so each class's templates
// end right before the next class's begin.
GoblinChoose::Tiers GoblinChoose::Consecutive(int first) {
    Tiers tiers{};
    for (int i = 0; i < kTiers; ++i) tiers[static_cast<std::size_t>(i)] = first + i;
    return tiers;
}

int GoblinChoose::BorrowedRow(int mapNumber) {
    // Worked out once: 100 outputs of a fresh generator.
    static const std::array<int, kTableLevels> list = [] {
        std::array<int, kTableLevels> out{};
        SubtractiveRandom generator(kBorrowSeed);
        for (int k = 0; k < kTableLevels; ++k) {
            // Each entry uses exactly one output, in order; an extra or missing draw would shift
            // every later entry. A remainder of 100 to 109 has no table row and is stored as -1.
            const int row = generator.Next() % kBorrowChoices;
            out[static_cast<std::size_t>(k)] = row < kTableLevels ? row : -1;
        }
        return out;
    }();
    const int m = std::max(mapNumber - 1, 0);
    // Level 101 gives entry 0, as does 201, and level 250 gives 149 % 100 = 49. Adding
    // kTableLevels before the second remainder keeps k from going negative when m is below 100: m
    // = 5 gives -95, then 5.
    const int k = ((m - kTableLevels) % kTableLevels + kTableLevels) % kTableLevels;
    return list[static_cast<std::size_t>(k)];
}

void GoblinChoose::OnFirstFrame() {
    // An enemy may already have been chosen and the percentages set. Running again could draw a
    // different random mix in the middle of the level.
    if (isInit) return;
    initLevelProbability(GameManager::lvlGeneral);
    isInit = true;
}

// The positions must match the column order of kTable; two swapped lines would hand one class
// another's share.
void GoblinChoose::SetPercentages(const Row& row) {
    archerCent = row[0];
    healCent = row[1];
    mageCent = row[2];
    tankCent = row[3];
    assasinCent = row[4];
    necromantCent = row[5];
    magesmartCent = row[6];
    rareCent = row[7];
    phantomCent = row[8];
}

void GoblinChoose::DrawRandomPercentages() {
    // Each class draws from what the earlier ones left, so the order favours the first. The upper
    // bound is exclusive, as ChooseCurGoblin's indexing relies on, so at least 1 % remains after
    // each step and no range is empty. With archer 40 and heal 30, mage gets 0 to 29.
    archerCent = engine::Random::Range(0, 100);
    healCent = engine::Random::Range(0, 100 - archerCent);
    mageCent = engine::Random::Range(0, 100 - archerCent - healCent);
    tankCent = engine::Random::Range(0, 100 - archerCent - healCent - mageCent);
    assasinCent = engine::Random::Range(0, 100 - archerCent - healCent - mageCent - tankCent);
    necromantCent = engine::Random::Range(0, 100 - archerCent - healCent - mageCent - tankCent - assasinCent);
    magesmartCent = engine::Random::Range(
        0, 100 - archerCent - healCent - mageCent - tankCent - assasinCent - necromantCent);
    // With 12 left, rare takes 1 and phantoms draw 0 to 10; what they leave goes to warriors.
    const int rest =
        100 - archerCent - healCent - mageCent - tankCent - assasinCent - necromantCent - magesmartCent;
    // With 2 left the seven classes hold 98, so rare's 20 catches rolls 98 and 99 and warriors get
    // none.
    if (rest > kRareRestMinimum) rareCent = kRareWhenRandom;
    // With 2 % or less left, rare keeps its 20 and nothing is left for phantoms.
    phantomCent = rest - rareCent > 0 ? engine::Random::Range(0, rest - rareCent) : 0;
}

// Does not set isInit; both callers here do that after it returns.
void GoblinChoose::initLevelProbability(int mapNumber) {
    // This has to come before DrawRandomPercentages, which leaves rareCent untouched when little
    // is left. Without it rare would keep whatever share an earlier call gave it.
    archerCent = healCent = mageCent = tankCent = assasinCent = kStartPercent;
    necromantCent = magesmartCent = rareCent = phantomCent = kStartPercent;
    // Level 0 or below counts as level 1, so the row index cannot be negative.
    const int m = std::max(mapNumber - 1, 0);
    if (m < kTableLevels) {
        SetPercentages(randomLevel[static_cast<std::size_t>(m)]);
        return;
    }
    // The same level always borrows the same row, so repeated calls agree, but for -1 every call
    // draws a new mix.
    const int row = BorrowedRow(mapNumber);
    if (row >= 0)
        SetPercentages(randomLevel[static_cast<std::size_t>(row)]);
    else
        DrawRandomPercentages();
}

std::string GoblinChoose::TemplateAt(int index) const {
    // GoblinSpawn takes the empty name as nothing to create. The default indices reach 125, so
    // goblinPrefab needs 126 entries to serve them all.
    if (index < 0 || index >= static_cast<int>(goblinPrefab.size())) {
        engine::Log::Error("GoblinChoose: no enemy template at index {} (of {})", index, goblinPrefab.size());
        return {};
    }
    return goblinPrefab[static_cast<std::size_t>(index)];
}

std::string GoblinChoose::ChooseCurGoblinByMapNumber(int mapNumber, bool isBoss) {
    // The percentages follow GameManager::lvlGeneral while the tier below follows mapNumber; the
    // two match only when the caller passes the current level.
    if (!isInit) {
        initLevelProbability(GameManager::lvlGeneral);
        isInit = true;
    }
    const int m = std::max(mapNumber - 1, 0);
    // Bosses have no offset: levels 1 to 10 use bosses[0], 91 to 100 use bosses[9], and 101 is
    // back at bosses[0].
    if (isBoss) return TemplateAt(bosses[static_cast<std::size_t>(Wrapped(m / 10))]);

    // On level 17 the row gives heal 33, tank 32, magesmart 30 and rare 1: rolls 0 to 32 are heal,
    // 33 to 64 tank, 65 to 94 magesmart, 95 rare and 96 to 99 warriors. Heal's tier is (16 - 4) /
    // 10 = 1, which is index 46 by default.
    const int r = engine::Random::Range(0, 100);
    struct Pick {
        int percent;
        const Tiers* tiers;
        int offset;
    };
    const Pick picks[] = {
        {archerCent, &archers, kArcherOffset},
        {healCent, &heals, kHealOffset},
        {mageCent, &mages, kMageOffset},
        {tankCent, &tanks, kTankOffset},
        {assasinCent, &assasins, kAssasinOffset},
        {necromantCent, &necromants, kNecromantOffset},
        {magesmartCent, &magesmarts, kMagesmartOffset},
        {rareCent, &rares, kRareOffset},
        {phantomCent, &phantoms, kPhantomOffset},
    };
    // The classes own adjacent ranges of the roll. A class at 0 leaves sum unchanged and cannot be
    // picked. If the shares pass 100, the later classes are cut short, so the order of picks
    // matters.
    int sum = 0;
    for (const Pick& pick : picks) {
        sum += pick.percent;
        if (r < sum)
            return TemplateAt((*pick.tiers)[static_cast<std::size_t>(Wrapped(TierOf(m, pick.offset)))]);
    }
    // Level 1 has nine zeros, so every roll lands here and gives warriors[0], index 115 by
    // default.
    return TemplateAt(warriors[static_cast<std::size_t>(Wrapped(TierOf(m, kWarriorOffset)))]);
}

std::string GoblinChoose::ChooseCurUndeadByMapNumber(int mapNumber, bool isBoss) {
    const int m = std::max(mapNumber - 1, 0);
    // From level 101 on this stays at bosses[9] instead of wrapping.
    if (isBoss) return TemplateAt(bosses[static_cast<std::size_t>(std::min(m / 10, kTiers - 1))]);

    // The first four percentages of the level, without touching the level's own.
    int archer, heal, mage, tank;
    if (m < kTableLevels) {
        const Row& row = randomLevel[static_cast<std::size_t>(m)];
        archer = row[0];
        heal = row[1];
        mage = row[2];
        tank = row[3];
    } else {
        // Levels past the table do not use BorrowedRow here: each call draws its own mix, so two
        // summons on one level can follow different shares.
        archer = engine::Random::Range(0, 100);
        heal = engine::Random::Range(0, 100 - archer);
        mage = engine::Random::Range(0, 100 - archer - heal);
        tank = engine::Random::Range(0, 100 - archer - heal - mage);
    }
    const int r = engine::Random::Range(0, 100);
    // The undead arrays are shorter than the tiers of a level: the last entry serves the rest.
    auto pick = [m](const UndeadTiers& tiers, int offset) {
        // The highest tier is 2: undead archers, with offset 3, reach it at m = 23, level 24, and
        // stay there.
        const int tier = std::min(std::min(TierOf(m, offset), kTiers - 1), kUndeadTiers - 1);
        return tiers[static_cast<std::size_t>(tier)];
    };
    // The heal share goes to uassasins, as there is no undead healer array. The shares of the
    // other five columns fall to uwarriors: level 14 has zeros in the first four, so every roll
    // gives one.
    int index;
    if (r < archer)
        index = pick(uarchers, kUndeadArcherOffset);
    else if (r < archer + heal)
        index = pick(uassasins, kUndeadAssasinOffset);
    else if (r < archer + heal + mage)
        index = pick(umages, kUndeadMageOffset);
    else if (r < archer + heal + mage + tank)
        index = pick(utanks, kUndeadTankOffset);
    else
        index = pick(uwarriors, kUndeadWarriorOffset);
    return TemplateAt(index);
}

std::string GoblinChoose::ChooseCurGoblin() {
    // An empty list has no element to draw, so it must return before the index is rolled; unlike
    // TemplateAt, this logs nothing.
    if (goblinPrefab.empty()) return {};
    return goblinPrefab[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(goblinPrefab.size())))];
}
