#pragma once
/// `bot::ArenaRun`: the bot plays one arena run from the hub, as a player
/// would. It reads the hub tour through when one shows, visits the bag
/// (`Outfitter`), taps "Arena" and reads the record and the starting stage off
/// the arena panel, and taps its fight button. Each stage is a battle played
/// by a `BattlePilot`; on the next-stage panel it goes on while stages are
/// left to play and its health is worth risking (the health carries over,
/// and the arena heals only a third of it between stages), else it takes the
/// winnings home. A fallen hero takes the respawn the lose panel offers.
/// Home again, it visits the bag (what the run paid, and the better of it
/// put on) and opens the arena panel once more to read the record there.
///
/// A hub whose arena stays locked (the arena opens once level 6 is unlocked)
/// ends the run at once with a refusal. Nothing here reads a clock or draws
/// from the game's Random.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/arena_report.h"
#include "bot/battle_pilot.h"
#include "bot/bot_run.h"
#include "bot/outfitter.h"
#include "bot/player_hand.h"

namespace bot {

struct ArenaSettings {
    int stages = 0;                 ///< stages to play at the most; 0: on until the hero falls or stops
    double levelTimeLimit = 900.0;  ///< game seconds before a stage is given up
    double hubSettleSeconds = 1.5;  ///< a look around the hub before the arena
    /// Each stage's line as it ends (and nothing else); empty: nobody is told.
    std::function<void(const std::string&)> say;
};

class ArenaRun : public BotRun {
public:
    /// Below this share of its health at a stage's end the hero takes the winnings home:
    /// the next stage would start below three quarters, with no potion to drink there.
    static constexpr float kGoOnHealth = 0.4f;
    /// Game seconds one step of the run (a stage, a hub stay) may take beyond a stage's limit.
    static constexpr double kSlackSeconds = 300.0;
    static constexpr int kPanelWaitSteps = 10;  ///< steps the arena panel is given to show after a tap

    explicit ArenaRun(ArenaSettings settings);
    ~ArenaRun() override;

    void Step() override;
    bool done() const override { return m_phase == Phase::Done; }
    std::string Summary(double realSeconds) const override;
    std::string refusal() const override { return m_refusal; }

    /// The run went on past its time limit.
    bool stopped() const { return m_summary.end == ArenaEnd::Stopped; }
    const std::vector<StageReport>& stages() const { return m_stages; }
    /// The start stage and the records as the arena panel showed them, why the run ended.
    const ArenaSummary& summary() const { return m_summary; }

private:
    enum class Phase {
        Before,   // in the hub: the tour, the bag, then the arena panel
        Opening,  // the arena tapped: waiting for its panel
        Stages,   // the run is under way
        After,    // home: the bag, then the record off the panel
        Reading,  // the arena tapped again: waiting for its panel
        Done,
    };

    void InHub(double now);
    void InBattle(double now);
    void EndStage(double now);
    /// The bag visit of this hub stay; true once it is over.
    bool Outfit();
    /// Reads "Record passing: Level R\nStarting from Level S" off the panel; false when it says otherwise.
    bool ReadPanel(int& record, int& start);
    void Refuse(std::string why);

    ArenaSettings m_settings;
    Phase m_phase = Phase::Before;
    std::vector<StageReport> m_stages;
    ArenaSummary m_summary;
    std::string m_refusal;
    std::unique_ptr<BattlePilot> m_pilot;
    std::unique_ptr<Outfitter> m_outfitter;  // this hub stay's bag visit
    PlayerHand m_hand;                       // the hub's buttons; a fresh hand for every scene
    std::string m_scene;
    double m_firstStep = -1.0;
    double m_progressAt = -1.0;  // game time the run last moved on (a stage, a hub step)
    double m_hubSince = -1.0;
    double m_lastTourTap = -1.0;
    double m_leftAt = -1.0;  // game time the pilot asked to leave its stage
    int m_waitSteps = 0;
    int m_stage = 0;  // the stage under way
    int m_level = 0;
    int m_gearInBag = -1;     // gear in the bag when the visit before the run left it
    float m_runGold = 0.0f;   // the run's winnings as last seen in battle
    int m_runItems = 0;       // and its items
    float m_goldTold = 0.0f;  // the winnings the stages before this one were told with
    int m_itemsTold = 0;
};

}  // namespace bot
