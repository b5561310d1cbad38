#pragma once
/// `bot::Autoplayer`: the bot that plays the game by itself, level after
/// level. The program calls `Step` before every frame; the bot looks at the
/// scene as a player would and touches the screen through `PlayerHand`.
///
/// In the hub it finishes the hub tour when one is showing, runs its errands
/// (`HubErrands`: the skills, the quests, the free chest, the bag, crafting,
/// gear upgrade, the video offers, a rune) and starts the next level; in a
/// battle a `BattlePilot` plays the level, taking the lose panel's respawn
/// while it offers one; between them it waits for the loading screen. Each level ends in a line of its
/// report, told once the hub's bag has shown what the level brought and what of it was put on. Nothing here
/// reads a clock or draws from the game's Random, so a headless run with a seed plays the same game every
/// time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/battle_pilot.h"
#include "bot/bot_run.h"
#include "bot/hub_errands.h"
#include "bot/level_choice.h"
#include "bot/player_hand.h"
#include "bot/run_report.h"

namespace bot {

struct AutoplaySettings {
    int levels = 1;  ///< levels to play (the most, with `clearThrough`)
    /// With a value above 0, the run ends as soon as this level is cleared (`lvlMax` is past it);
    /// a level lost is played again, as a player would.
    int clearThrough = 0;
    double levelTimeLimit = 900.0;  ///< game seconds before a level is given up
    double hubSettleSeconds = 1.5;  ///< a look around the hub before the next fight
    /// Each level's line (and nothing else), once the hub's bag visit after it has counted
    /// what it brought; empty: nobody is told.
    std::function<void(const std::string&)> say;
};

class Autoplayer : public BotRun {
public:
    /// Game seconds the whole run may take beyond its levels' limits before it stops.
    static constexpr double kRunSlackSeconds = 300.0;
    /// Steps a new hub is left to settle (its panels to hide themselves) before the bot looks.
    static constexpr int kSceneSettleSteps = 5;

    explicit Autoplayer(AutoplaySettings settings);
    ~Autoplayer() override;

    /// One look and one decision, before a frame.
    void Step() override;
    /// Every level played and the hero back in the hub (or the run ran out of time).
    bool done() const override { return m_done; }
    /// The run ran past its whole time limit.
    bool stopped() const { return m_stopped; }
    const std::vector<LevelReport>& reports() const { return m_reports; }
    /// Items put on in the hub before the first level (the levels' own are in their reports).
    int wornBeforeLevels() const { return m_beforeLevels.worn; }
    /// What the hub stay before the first level did.
    const HubDeeds& beforeLevels() const { return m_beforeLevels; }
    /// Gear items the bot counted in the bag when it last left it; -1 when it never read the bag.
    int gearInBag() const { return m_gearInBag; }
    /// Game seconds since the bot first stepped.
    double gameSeconds() const;
    /// The summary line; `realSeconds` is the run's length on the wall clock, 0 if unknown.
    std::string Summary(double realSeconds) const override;

    /// Starts the next level from the hub: the highest level unlocked, or a few below it after
    /// losing there again and again (`LevelChoice`).
    void StartNextLevel();
    /// Starts open level `level` from the hub's level panel (the one it offers when `level` is not there).
    void StartLevel(int level);

private:
    void InHub(double now);
    void InBattle(double now);
    void EndLevel(double now);
    /// The errands of this hub stay; true once they are over.
    bool Errands();
    /// Tells the last level's line, with what the bag visit saw.
    void TellPending();
    /// Chooses `level` on the open level panel, paging back to it; false when it is not there.
    bool ChooseLevel(int level);

    AutoplaySettings m_settings;
    std::vector<LevelReport> m_reports;
    std::unique_ptr<BattlePilot> m_pilot;
    PlayerHand m_hand;          // the hub's buttons; a fresh hand for every scene
    std::string m_scene;        // the scene of the last step
    int m_sceneSteps = 0;       // steps in it so far
    int m_level = 0;            // lvlGeneral of the battle under way
    int m_top = 0;              // the highest open level when it began
    LevelChoice m_choice;       // which level comes next
    double m_firstStep = -1.0;  // game time of the first step
    double m_hubSince = -1.0;   // game time the hub last needed nothing
    double m_lastTourTap = -1.0;
    double m_leftAt = -1.0;                 // game time the pilot asked to leave
    bool m_startAsked = false;              // a level was started from this hub visit
    std::unique_ptr<HubErrands> m_errands;  // this hub stay's errands
    UpgradeMemory m_upgradeMemory;          // what the upgrade visits keep between stays
    bool m_reportPending = false;           // the last level's line waits for the hub's errands
    int m_gearInBag = -1;                   // gear items in the bag when the last stay left, -1 unknown
    HubDeeds m_beforeLevels;
    bool m_done = false;
    bool m_stopped = false;
};

}  // namespace bot
