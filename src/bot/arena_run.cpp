/*
 * Plays an arena run from the hub and back, one Step at a time, choosing its branch by the current
 * scene. In the hub the phases go from Before through Opening to Stages, then After, Reading and
 * Done; in battle a BattlePilot plays the stage. The first step outside the battle scene that
 * still finds a pilot calls EndStage, which files the report and either leaves the phase for a
 * next stage or moves on to After. Milestones on the way refresh m_progressAt, against which the
 * time limit is checked.
 */
#include "bot/arena_run.h"

#include <algorithm>
#include <cstdio>

#include "bot/hub_tour.h"
#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/scene_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "presentation/ui_script.h"

namespace bot {
namespace {

// The hub's arena button and panel, by the names the hub gives them.
constexpr const char* kArenaButton = "Arena";
constexpr const char* kArenaPanel = "ArenaPanel";
constexpr const char* kArenaText = "ArenaText";
constexpr const char* kArenaFight = "ArenaFightButton";
constexpr const char* kArenaClose = "ArenaCloseButton";

LevelEnd EndOf(BattlePilot::Outcome outcome) {
    switch (outcome) {
        case BattlePilot::Outcome::Won:
            return LevelEnd::Won;
        case BattlePilot::Outcome::Died:
            return LevelEnd::Died;
        default:
            return LevelEnd::GaveUp;  // left some other way (the window's Escape): not won
    }
}

/// The items of the run's winnings: the rolled items and the level-end reward once there is one.
int PendingItems() {
    // The reward counts as one item: two rolled items and a waiting reward make 3.
    return static_cast<int>(ItemList::itemType.size()) + (ProbabilityArmor::lvlFinal != 0 ? 1 : 0);
}

}  // namespace

ArenaRun::ArenaRun(ArenaSettings settings) : m_settings(std::move(settings)) {}

ArenaRun::~ArenaRun() = default;

void ArenaRun::Step() {
    if (done()) return;
    const double now = engine::Time::nowPrecise();
    // Negative means not started: both clocks begin at the first step, not at construction.
    if (m_firstStep < 0.0) m_firstStep = m_progressAt = now;
    // Every part of the run (a hub stay, a stage) moves on within a stage's limit and some slack.
    if (now - m_progressAt > m_settings.levelTimeLimit + kSlackSeconds) {
        // A stage cut short still gets its report. EndStage sets a phase and an end of its own, so
        // Stopped and Done must be written after it.
        if (m_pilot) {
            m_pilot->LetGo();
            EndStage(now);
        }
        m_summary.end = ArenaEnd::Stopped;
        // 0 means the panel was not read after the run, so the game's own record stands in.
        if (m_summary.recordAfter == 0) m_summary.recordAfter = GameManager::recordLvlArena;
        m_phase = Phase::Done;
        return;
    }

    const std::string& scene = engine::Scenes::CurrentScene().name;
    if (scene != m_scene) {
        m_scene = scene;
        m_hand = PlayerHand();  // what it knew of the last scene is gone with it
        m_outfitter.reset();
    }
    m_hand.NextStep();
    if (scene == SceneNames::SampleScene) {
        InBattle(now);
        return;
    }
    if (m_pilot) EndStage(now);  // the stage is over: the loading screen or the hub took its place
    if (scene == SceneNames::Hub) {
        InHub(now);
    } else {
        // Leaving the hub voids the settle time; the next stay counts from its own start.
        m_hubSince = -1.0;
    }
}

void ArenaRun::InHub(double now) {
    switch (m_phase) {
        case Phase::Before: {
            // The outfitter gets no step while the tour is being read, as both work through the
            // same hand. Either one at work moves m_hubSince along, so hubSettleSeconds measures
            // the quiet time after them.
            if (ReadHubTour(m_hand, now, m_lastTourTap) || !Outfit()) {
                m_hubSince = now;
                m_progressAt = now;
                return;
            }
            if (m_hubSince < 0.0) m_hubSince = now;
            if (now - m_hubSince < m_settings.hubSettleSeconds) return;
            if (!m_hand.Tap(kArenaButton)) {
                Refuse("the hub shows no arena button");
                return;
            }
            m_phase = Phase::Opening;
            m_waitSteps = kPanelWaitSteps;
            return;
        }
        case Phase::Opening: {
            if (!m_hand.Shown(kArenaPanel)) {
                // A locked arena only shows its alert.
                if (--m_waitSteps > 0) return;
                // The suggested count is the gap to the opening level, at least 1: if the arena
                // opened at level 10 and lvlMax were 7, it would say `--levels 3`.
                Refuse("the arena opens once level " + std::to_string(UIScript::kArenaOpensAtLevel) +
                       " is unlocked, and this save has unlocked up to level " +
                       std::to_string(GameManager::lvlMax) +
                       "; let the bot play the levels first (--autoplay --levels " +
                       std::to_string(std::max(1, UIScript::kArenaOpensAtLevel - GameManager::lvlMax)) + ")");
                return;
            }
            // An unreadable panel does not stop the run: ReadPanel then leaves both fields as they
            // were, and only the summary's figures suffer.
            if (!ReadPanel(m_summary.recordBefore, m_summary.startStage))
                engine::Log::Warning("bot: the arena panel reads \"{}\"", m_hand.TextOf(kArenaText));
            if (!m_hand.Tap(kArenaFight)) {
                Refuse("the arena panel's fight button takes no tap");
                return;
            }
            m_phase = Phase::Stages;
            m_progressAt = now;
            return;
        }
        case Phase::Stages:
            return;  // the loading screen is on its way
        case Phase::After: {
            // The scene changes since Before dropped the old outfitter, so this is a new visit to
            // the bag, and Outfit compares its count with the earlier one.
            if (!Outfit()) {
                m_progressAt = now;
                return;
            }
            if (!m_hand.Tap(kArenaButton)) {
                m_summary.recordAfter = GameManager::recordLvlArena;  // no panel to read it off
                m_phase = Phase::Done;
                return;
            }
            m_phase = Phase::Reading;
            m_waitSteps = kPanelWaitSteps;
            return;
        }
        case Phase::Reading: {
            // Only there to take ReadPanel's second value: the summary keeps the starting stage
            // read before the run.
            int start = 0;
            if (m_hand.Shown(kArenaPanel) && ReadPanel(m_summary.recordAfter, start)) {
                m_hand.Tap(kArenaClose);
                m_phase = Phase::Done;
            } else if (--m_waitSteps <= 0) {
                m_summary.recordAfter = GameManager::recordLvlArena;
                m_phase = Phase::Done;
            }
            return;
        }
        case Phase::Done:
            return;
    }
}

void ArenaRun::InBattle(double now) {
    if (!m_pilot) {
        PilotSettings pilot;
        pilot.levelTimeLimit = m_settings.levelTimeLimit;
        pilot.restHeals = false;  // the arena heals only between stages
        pilot.respawn = true;
        // The stage being played has no report yet, hence the + 1. With `stages` at 3, the third
        // stage sees 2 + 1 < 3 fail and goes home; 0 or less sets no limit, leaving only the
        // health to decide.
        pilot.goOn = [this](float health) {
            const bool stagesLeft =
                m_settings.stages <= 0 || static_cast<int>(m_stages.size()) + 1 < m_settings.stages;
            return stagesLeft && health >= kGoOnHealth;
        };
        m_pilot = std::make_unique<BattlePilot>(pilot, now);
        m_stage = GameManager::curLvlArena;
        m_level = GameManager::lvlGeneral;
        m_leftAt = -1.0;
        m_progressAt = now;
    }
    // Taking the winnings home empties the run's lists at once: they are read before each step.
    m_runGold = ItemList::goldList;
    m_runItems = PendingItems();
    m_pilot->Step(now);
    // Keeps the first moment the outcome was settled, so the wait until the scene changes is not
    // charged to the stage.
    if (m_leftAt < 0.0 && m_pilot->outcome() != BattlePilot::Outcome::Playing) m_leftAt = now;
}

void ArenaRun::EndStage(double now) {
    StageReport report;
    report.stage = m_stage;
    report.level = m_level;
    report.end = EndOf(m_pilot->outcome());
    report.gameSeconds = (m_leftAt >= 0.0 ? m_leftAt : now) - m_pilot->startedAt();
    report.kills = m_pilot->kills();
    // The run's lists hold totals, so a stage's share is the difference to what was already told:
    // 11 gold after the first stage and 25 after the second give the second 14.
    report.gold = m_runGold - m_goldTold;
    report.items = std::max(0, m_runItems - m_itemsTold);
    report.health = m_pilot->health();
    report.respawns = m_pilot->respawns();
    report.wentOn = m_pilot->wentOn();
    m_goldTold = m_runGold;
    m_itemsTold = m_runItems;
    m_stages.push_back(report);
    if (m_settings.say) m_settings.say(StageLine(report));
    if (!report.wentOn) {
        m_phase = Phase::After;
        m_summary.items = m_runItems;  // until the bag shows what came
        switch (report.end) {
            case LevelEnd::Won:
                // The report was added above, so this stage is counted. Won without going on means
                // the limit if enough stages are in, say 3 of 3, and low health otherwise.
                m_summary.end =
                    m_settings.stages > 0 && static_cast<int>(m_stages.size()) >= m_settings.stages
                        ? ArenaEnd::StageLimit
                        : ArenaEnd::LowHealth;
                break;
            case LevelEnd::Died:
                m_summary.end = ArenaEnd::Fell;
                break;
            case LevelEnd::GaveUp:
                m_summary.end = ArenaEnd::GaveUp;
                break;
        }
    }
    m_pilot.reset();  // its scene is gone: nothing it held is touched again
    m_progressAt = now;
}

bool ArenaRun::Outfit() {
    if (!m_outfitter) m_outfitter = std::make_unique<Outfitter>();
    // One outfitter serves a whole hub stay; once it is done, further calls return here and leave
    // the counts alone.
    if (m_outfitter->done()) return true;
    m_outfitter->Step(m_hand);
    // A bag that could not be read leaves the gear counts untouched, yet a finished outfitter
    // still lets the phases go on.
    if (!m_outfitter->done() || !m_outfitter->bagRead()) return m_outfitter->done();
    if (m_phase == Phase::Before) {
        // Taken as the visit ends, to be set against the start of the next one: 12 pieces now and
        // 15 then make 3 items from the run.
        m_gearInBag = m_outfitter->gearAtEnd();
    } else {
        // What the run paid is the gear the bag gained since the visit before it.
        if (m_gearInBag >= 0) m_summary.items = std::max(0, m_outfitter->gearAtStart() - m_gearInBag);
        m_summary.worn = m_outfitter->worn();
    }
    return true;
}

bool ArenaRun::ReadPanel(int& record, int& start) {
    const std::string text = m_hand.TextOf(kArenaText);
    int r = 0, s = 0;
    // A space in the format matches any run of white space, line breaks included, so the label may
    // wrap. Both numbers must be found before the caller's values are touched.
    if (std::sscanf(text.c_str(), "Record passing: Level %d Starting from Level %d", &r, &s) != 2)
        return false;
    record = r;
    start = s;
    return true;
}

// Called from Before and Opening only, so a refused run has no stages to report.
void ArenaRun::Refuse(std::string why) {
    m_refusal = std::move(why);
    m_phase = Phase::Done;
}

std::string ArenaRun::Summary(double realSeconds) const {
    // Works on a copy, as the method is const; the time runs up to the moment of this call.
    ArenaSummary run = m_summary;
    run.gameSeconds = m_firstStep < 0.0 ? 0.0 : engine::Time::nowPrecise() - m_firstStep;
    return ArenaSummaryLine(m_stages, run, realSeconds);
}

}  // namespace bot
