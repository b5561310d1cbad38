#include "bot/autoplayer.h"

#include <algorithm>

#include "bot/hub_tour.h"
#include "bot/player_hand.h"
#include "dungeon/level_seed.h"
#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/scene_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"

namespace bot {
namespace {

constexpr const char* kFightButton = "Fight";
constexpr const char* kLevelFightButton = "LevelFightButton";  ///< the level panel's fight
constexpr const char* kLevelPrev = "LevelPrevButton";          ///< the level panel's page back
constexpr std::string_view kLevelCaption = "Lvl. ";  ///< a level button's caption, before its number
constexpr int kLevelButtons = 5;                     ///< level buttons on a page
constexpr int kMostPagesBack = 100000;               ///< bounds the paging back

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

}  // namespace

Autoplayer::Autoplayer(AutoplaySettings settings) : m_settings(std::move(settings)) {}

Autoplayer::~Autoplayer() = default;

double Autoplayer::gameSeconds() const {
    return m_firstStep < 0.0 ? 0.0 : engine::Time::nowPrecise() - m_firstStep;
}

bool Autoplayer::ChooseLevel(int level) {
    const std::string caption = std::string(kLevelCaption) + std::to_string(level);
    for (int page = 0; page < kMostPagesBack; ++page) {
        for (int i = 0; i < kLevelButtons; ++i) {
            if (m_hand.TextOf("LevelCaption" + std::to_string(i)) == caption)
                return m_hand.Tap("LevelButton" + std::to_string(i));
        }
        if (!m_hand.Tap(kLevelPrev)) return false;  // the first page: it is not there
    }
    return false;
}

void Autoplayer::StartNextLevel() {
    StartLevel(m_choice.Next(GameManager::lvlMax));
}

void Autoplayer::StartLevel(int level) {
    // The hub's fight button opens the level panel with the highest open level
    // chosen; its own fight button starts it, after paging back to a lower one
    // when that is the choice. A hub without the panel (a test's bare scene) is
    // started directly.
    const int top = GameManager::lvlMax;
    const bool opened = m_hand.Tap(kFightButton);
    if (opened && level != top) {
        if (ChooseLevel(level))
            engine::Log::Info("bot: level {} chosen on the level panel (the highest open is {})", level, top);
        else
            engine::Log::Warning("bot: level {} is not on the level panel; fighting the one it offers",
                                 level);
    }
    if (!(opened && m_hand.Tap(kLevelFightButton))) {
        GameManager::lvlGeneral = std::clamp(level, 1, std::max(1, GameManager::lvlMax));
        GameManager::StartBattle(false);
    }
}

void Autoplayer::Step() {
    if (m_done) return;
    const double now = engine::Time::nowPrecise();
    if (m_firstStep < 0.0) m_firstStep = now;
    const double limit =
        m_settings.levels * (m_settings.levelTimeLimit + kRunSlackSeconds) + kRunSlackSeconds;
    if (now - m_firstStep > limit) {
        if (m_pilot) {
            m_pilot->LetGo();
            EndLevel(now);  // the level under way is told as given up
        }
        TellPending();
        m_done = m_stopped = true;
        return;
    }

    const std::string& scene = engine::Scenes::CurrentScene().name;
    if (scene != m_scene) {
        m_scene = scene;
        m_sceneSteps = 0;
        m_hand = PlayerHand();  // what it knew of the last scene is gone with it
        m_errands.reset();
    }
    m_hand.NextStep();
    ++m_sceneSteps;
    if (scene == SceneNames::SampleScene) {
        InBattle(now);
        return;
    }
    if (m_pilot) EndLevel(now);  // the battle is over: the loading screen or the hub took its place
    if (scene == SceneNames::Hub) {
        InHub(now);
    } else {
        m_hubSince = -1.0;
        m_startAsked = false;
    }
}

void Autoplayer::InHub(double now) {
    if (m_startAsked) return;  // the loading screen is on its way
    // The panels are built shown and hide themselves on the scene's first frame: a look before
    // that would take them for open.
    if (m_sceneSteps <= kSceneSettleSteps) return;
    if (ReadHubTour(m_hand, now, m_lastTourTap)) {
        m_hubSince = now;
        return;
    }
    if (!Errands()) {
        m_hubSince = now;
        return;
    }
    TellPending();
    const bool cleared = m_settings.clearThrough > 0 && GameManager::lvlMax > m_settings.clearThrough;
    if (cleared || static_cast<int>(m_reports.size()) >= m_settings.levels) {
        m_done = true;
        return;
    }
    if (m_hubSince < 0.0) m_hubSince = now;
    if (now - m_hubSince < m_settings.hubSettleSeconds) return;
    m_startAsked = true;
    StartNextLevel();
}

void Autoplayer::InBattle(double now) {
    if (!m_pilot) {
        PilotSettings pilot;
        pilot.levelTimeLimit = m_settings.levelTimeLimit;
        // The lose panel's respawn (a video) keeps the level and what it has paid so far.
        pilot.respawn = true;
        m_pilot = std::make_unique<BattlePilot>(pilot, now);
        m_level = GameManager::lvlGeneral;
        m_top = GameManager::lvlMax;
        m_leftAt = -1.0;
    }
    m_pilot->Step(now);
    if (m_leftAt < 0.0 && m_pilot->outcome() != BattlePilot::Outcome::Playing) m_leftAt = now;
}

void Autoplayer::EndLevel(double now) {
    LevelReport report;
    report.level = m_level;
    // The level was built by now: its seed is the last one drawn.
    if (LevelSeed::currentLevel == m_level) report.seed = LevelSeed::current;
    report.end = EndOf(m_pilot->outcome());
    report.gameSeconds = (m_leftAt >= 0.0 ? m_leftAt : now) - m_pilot->startedAt();
    report.kills = m_pilot->kills();
    report.deaths = m_pilot->deaths();
    report.respawns = m_pilot->respawns();
    report.videos = report.respawns + m_pilot->potionVideos();  // each respawn is a video watched to its end
    report.stuck = m_pilot->stuckTimes();
    // The run's pending rewards stay as they are until the next battle starts.
    report.gold = ItemList::goldList;
    report.potions = m_pilot->potionsDrunk();
    // What the run has rolled, until the bag in the hub shows what came.
    report.items = static_cast<int>(ItemList::itemType.size()) + (ProbabilityArmor::lvlFinal != 0 ? 1 : 0);
    engine::Log::Debug("bot: the level ended with {} items rolled", report.items);
    m_reports.push_back(report);
    m_choice.Ended(report.level, m_top, report.end == LevelEnd::Won);
    m_reportPending = true;
    m_pilot.reset();  // its scene is gone: nothing it held is touched again
}

bool Autoplayer::Errands() {
    if (!m_errands) m_errands = std::make_unique<HubErrands>(m_upgradeMemory, m_choice.struggling());
    if (m_errands->done()) return true;
    m_errands->Step(m_hand);
    if (!m_errands->done()) return false;
    // The errands have just ended: what they saw and did goes into the report.
    const HubDeeds& deeds = m_errands->deeds();
    if (m_errands->skillsPlaced() > 0) engine::Log::Debug("bot: {} skills placed", m_errands->skillsPlaced());
    if (m_reportPending && !m_reports.empty()) {
        LevelReport& report = m_reports.back();
        report.worn = deeds.worn;
        report.crafts = deeds.crafts;
        report.upgradesTried = deeds.upgradesTried;
        report.upgrades = deeds.upgrades;
        report.disassembled = deeds.disassembled;
        report.claims = deeds.claims;
        report.videos += deeds.videos;
        report.runesBought = deeds.runesBought;
        report.chests = deeds.chests;
    } else {
        m_beforeLevels += deeds;
    }
    if (m_errands->bagRead()) {
        engine::Log::Debug("bot: the bag held {} gear items (the last stay left {}), {} left",
                           m_errands->gearAtStart(), m_gearInBag, m_errands->gearAtEnd());
        // The items the level paid out are the gear the bag gained since the last stay left it,
        // less what the free chest put in before the bag was looked at.
        if (m_reportPending && !m_reports.empty() && m_gearInBag >= 0)
            m_reports.back().items =
                std::max(0, m_errands->gearAtStart() - m_gearInBag - m_errands->chestItemsBeforeBag());
        m_gearInBag = m_errands->gearAtEnd();
    }
    return true;
}

void Autoplayer::TellPending() {
    if (!m_reportPending || m_reports.empty()) return;
    m_reportPending = false;
    if (m_settings.say) m_settings.say(LevelLine(m_reports.back()));
}

std::string Autoplayer::Summary(double realSeconds) const {
    std::string line = SummaryLine(m_reports, gameSeconds(), realSeconds, m_beforeLevels);
    if (m_stopped) line += " (stopped: the run took longer than its time limit)";
    return line;
}

}  // namespace bot
