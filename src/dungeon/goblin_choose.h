#pragma once
/// `GoblinChoose`: which enemy template a level uses. A hand-written table
/// gives, for each of the first 100 levels, the percentage of each enemy
/// class; the level also picks the tier of the chosen class. Levels above 100
/// borrow a row of the table (or draw fresh percentages) from a fixed list.
///
/// Why tiers wrap: every class has ten tiers, one per ten levels after the
/// class first appears. Past the tenth the tier starts again from the weakest,
/// which the enemies' level-based stats make up for. The undead summons limit
/// at the last tier instead.
///
/// The percentages are set once per scene (first use or scene start) from the
/// current level and reused for every enemy of it, later spawns included.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"

class GoblinChoose : public engine::Component {
public:
    static inline constexpr int kTiers = 10;         ///< tiers per enemy class
    static inline constexpr int kUndeadTiers = 3;    ///< entries of the undead arrays
    static inline constexpr int kTableLevels = 100;  ///< levels with a row of their own
    static inline constexpr int kColumns =
        9;  ///< archer, heal, mage, tank, assasin, necromant, magesmart, rare, phantom
    using Tiers = std::array<int, kTiers>;
    using UndeadTiers = std::array<int, kUndeadTiers>;
    using Row = std::array<std::int16_t, kColumns>;

    std::vector<std::string> goblinPrefab;  ///< every enemy template, addressed by index

    // The current level's percentage of each class; whatever they leave below 100 is warriors.
    int archerCent = 20;
    int healCent = 20;
    int mageCent = 20;
    int tankCent = 20;
    int assasinCent = 20;
    int necromantCent = 20;
    int magesmartCent = 20;
    int rareCent = 20;
    int phantomCent = 20;
    bool isInit = false;  ///< the percentages have been set for this level

    // Template indices of each class by tier, tier 0 first.
    Tiers archers = Consecutive(15);
    Tiers assasins = Consecutive(25);
    Tiers bosses = Consecutive(35);
    Tiers heals = Consecutive(45);
    Tiers mages = Consecutive(55);
    Tiers magesmarts = Consecutive(65);
    Tiers necromants = Consecutive(75);
    Tiers phantoms = Consecutive(85);
    Tiers rares = Consecutive(95);
    Tiers tanks = Consecutive(105);
    Tiers warriors = Consecutive(115);
    UndeadTiers uwarriors{125, 125, 125};
    UndeadTiers uarchers{125, 125, 125};
    UndeadTiers umages{125, 125, 125};
    UndeadTiers utanks{125, 125, 125};
    UndeadTiers uassasins{125, 125, 125};

    /// Class percentages per level: row L - 1 is level L.
    std::array<Row, kTableLevels> randomLevel = DefaultRandomLevel();

    /// Sets the percentages for the level when nothing has yet.
    void OnFirstFrame() override;

    /// The enemy template for a level (always asked with the current level): the boss of its tier, or a
    /// class drawn by the level's percentages at the level's tier. "" when the index has no template.
    std::string ChooseCurGoblinByMapNumber(int mapNumber, bool isBoss);
    /// The undead template the necromancers raise on a level.
    std::string ChooseCurUndeadByMapNumber(int mapNumber, bool isBoss);
    /// Any enemy template, uniformly.
    std::string ChooseCurGoblin();
    /// Sets the nine percentages for a level.
    void initLevelProbability(int mapNumber);

    /// For a level above 100, the table row it borrows (0 to 99), or -1 for fresh random percentages.
    static int BorrowedRow(int mapNumber);
    /// The table of the game: percentages of levels 1 to 100.
    static std::array<Row, kTableLevels> DefaultRandomLevel();

private:
    static Tiers Consecutive(int first);
    std::string TemplateAt(int index) const;
    void SetPercentages(const Row& row);
    void DrawRandomPercentages();
};
