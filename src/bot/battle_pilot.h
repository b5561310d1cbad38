#pragma once
/// `bot::BattlePilot`: plays one battle level as a careful player would.
///
/// Each step, before a frame, it looks at the level and decides:
/// - the panels first: the tour's next button, the lose panel (its respawn,
///   a video first, when the run takes respawns and one is left; else back
///   to the hub), a service's video over the battle (waited out), the items-received panel (closed), the win
///   panel (continue);
/// - a potion below about a third of its health when the button takes one,
///   and with none left the potion offer's video when it is up;
///   below two fifths it runs out of the enemies' sight by a way that
///   keeps clear of them (they walk at less than half its speed) and stands
///   until it has healed;
/// - the nearest living enemy by the walk (not through walls; healers and
///   shooters first, a necromancer with its risen about before them, the
///   very strong last), chased over
///   the floor grid and struck with the basic attack held down while one is
///   in reach (a blade reaches farther than an enemy's fist, so it steps
///   back from any that come closer; it strikes only over open floor, an
///   archer shoots from afar and closes in on a target its arrows leave
///   unharmed, and one left unharmed close up is set aside for a while),
///   the slotted skills fired when enemies
///   crowd it; when three or more come at it together it runs ahead of them
///   towards a spot out of their sight (they walk at less than half its
///   speed, each at its own) and turns on the first to catch up (shooters
///   and casters stand off, so only those that fight with their fists
///   count, and only from those it steps back); the risen
///   of a standing necromancer are neither run from nor stepped back from,
///   since it raises them again as fast as they fall: the hero cuts its way
///   through to the necromancer;
/// - chests and barrels a short detour away when no enemy is close;
/// - once the level is clear, the reward chest (standing on it until it has
///   landed and opened), then the portal, and the exit button inside it.
/// It gives up a level after a generous time, leaving by the exit panel, so
/// a long run never hangs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/path_planner.h"
#include "bot/player_hand.h"
#include "bot/route_follower.h"
#include "bot/tile_grid.h"
#include "bot/video_watcher.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Character4D;
namespace engine {
class SceneObject;
}

namespace bot {

struct PilotSettings {
    double levelTimeLimit = 900.0;  ///< game seconds before the level is given up
    /// Whether standing out of sight heals; where it does not (the arena), the hero never backs
    /// off to rest, since it would wait for nothing.
    bool restHeals = true;
    /// Whether a fallen hero is brought back through the lose panel's respawn while it offers one.
    bool respawn = false;
    /// Asked on the next-stage panel with the hero's share of its health (0 to 1): true goes
    /// on to the next stage, false takes the winnings home. Empty: always home.
    std::function<bool(float health)> goOn;
};

class BattlePilot {
public:
    enum class Outcome {
        Playing,  ///< still in the level
        Won,      ///< left through the portal and the win panel
        Died,     ///< left from the lose panel
        GaveUp,   ///< left through the exit panel when the time ran out
    };

    static constexpr float kLowHealth = 0.35f;       ///< share of health that calls for a potion
    static constexpr float kRetreatHealth = 0.3f;    ///< without a potion, back off below this share
    static constexpr float kHealedHealth = 0.9f;     ///< and come back at this share
    static constexpr float kMeleeStand = 1.8f;       ///< a melee hero closes to this distance, world units
    static constexpr float kArmsLength = 1.4f;       ///< nearer than this a melee enemy's blow lands
    static constexpr float kTouching = 1e-3f;        ///< world units: as good as the same spot
    static constexpr float kArcherStand = 5.0f;      ///< an archer keeps this far
    static constexpr float kPropDetour = 8.0f;       ///< cells of walk a chest or barrel is worth
    static constexpr float kEnemyNear = 6.0f;        ///< cells of walk within which an enemy comes first
    static constexpr float kPropReached = 0.5f;      ///< world units from a prop that count as on it
    static constexpr double kSettleSeconds = 0.3;    ///< the level's colliders settle before the grid is read
    static constexpr double kPropScanSeconds = 1.0;  ///< how often the props are looked for
    static constexpr double kLeftLogSeconds = 30.0;  ///< how often the enemies left are logged
    static constexpr int kStuckGiveUpGoal = 3;       ///< stuck this often, a goal is set aside
    static constexpr double kSetAsideSeconds = 15.0;  ///< for this long
    static constexpr float kSafeManhattan = 16.0f;    ///< world units an enemy must be from a resting spot
    static constexpr int kFleeClearance = 1;          ///< cells around an enemy a way out keeps off
    static constexpr int kFleeClearanceRanged = 3;    ///< cells around a shooter
    static constexpr float kCrowdRadius = 3.0f;  ///< world units: enemies coming this close crowd the hero
    static constexpr int kCrowd = 3;             ///< this many crowding are too many (two it takes on)
    static constexpr double kKiteSeconds = 1.0;  ///< a run ahead lasts at least this long
    static constexpr int kPotionWatchSteps = 5;  ///< steps the count is watched after a potion tap
    static constexpr double kNoHarmSeconds =
        4.0;  ///< striking this long for no harm, the hero tries otherwise
    static constexpr int kRespawnWaitSteps =
        60;  ///< steps a respawn (its video over) is given to bring the hero back
    static constexpr int kMostRespawnTries =
        2;  ///< respawns in a row that bring no one back before the bot leaves

    BattlePilot(PilotSettings settings, double now);

    /// One look and one decision, before a frame of the battle scene.
    void Step(double now);

    Outcome outcome() const { return m_outcome; }
    int kills() const { return m_kills; }
    int deaths() const { return m_deaths; }
    /// Potions drunk: each fall of the potion button's count after a tap.
    int potionsDrunk() const { return m_potions; }
    int stuckTimes() const { return m_route.stuckTotal(); }
    /// Respawns taken on the lose panel: the hero stood again after the tap (and its video).
    int respawns() const { return m_respawns; }
    /// Videos of the potion offer watched to their reward.
    int potionVideos() const { return m_videos; }
    /// The level was won and the next-stage panel sent the hero on to the next stage.
    bool wentOn() const { return m_wentOn; }
    /// The hero's share of its health (0 to 1) when it was last seen standing.
    float health() const { return m_health; }
    double startedAt() const { return m_startedAt; }
    /// Lets go of the stick and the attack (the scene is ending).
    void LetGo() { m_hand.LetGo(); }

private:
    struct Foe {
        Character4D* who;
        engine::Vector2 at;
        float walk;  // cells of walk to it; a large number when the grid does not reach it
        bool risen;  // raised by a necromancer still standing, which raises another as it falls
        bool fists;  // walks at the hero to strike what it touches (shooters and casters keep off)
    };

    bool HandlePanels(double now);
    bool EnsureGrid(double now);
    void CountKills();
    /// Taps the potion button when health is low; counts the potions the button's count shows gone.
    void DrinkWhenLow(const Character4D& hero);
    /// Low on health with no potion left, the potion offer's video; true while it has the hand.
    bool TakePotionOffer(const Character4D& hero);
    int PotionsShown();
    /// Notes whether the target standing in reach is being harmed. Unharmed for a while,
    /// an archer closes in to a blade's distance; unharmed close up, the target is set aside.
    void WatchHarm(Character4D& target, bool archer, double now);
    void ScanProps(double now);
    std::vector<Foe> LivingFoes(engine::Vector2 hero) const;
    void Fight(Character4D& hero, const std::vector<Foe>& foes);
    void UseSkills(bool crowded, bool walkingFar);
    void WalkTo(engine::Vector2 hero, engine::Vector2 goal, double now, const TileGrid* grid = nullptr);
    bool Retreat(Character4D& hero, engine::Vector2 heroAt, const std::vector<Foe>& foes, double now);
    bool SetAside(const void* goal, double now) const;
    /// The floor less the cells by the enemies, and the walks over it from the hero.
    void RefreshFleeField(engine::Vector2 heroAt, const std::vector<Foe>& foes, double now);
    /// Whether the walks reach a spot no enemy can see from.
    bool HasSafeSpot(const DistanceField& field, const std::vector<Foe>& foes) const;
    /// Steps back from melee enemies that come within their reach; false when none is that close.
    bool KeepArmsLength(engine::Vector2 heroAt, const std::vector<Foe>& foes, double now);
    /// Runs ahead of a crowd coming at the hero; false when fewer are close.
    bool Kite(engine::Vector2 heroAt, const std::vector<Foe>& foes, double now);
    /// The nearest cell by the walk that no enemy can see from, or the one farthest from them.
    Cell SafeSpot(const std::vector<Foe>& foes, Cell fallback) const;
    /// Logs (at debug level) every while the enemies left, where and how far by the walk.
    void LogWhatIsLeft(engine::Vector2 heroAt, const std::vector<Foe>& foes, double now);
    /// Logs (at debug level) what the pilot is about when that changes.
    void Doing(const char* what, engine::Vector2 hero, engine::Vector2 goal);

    PilotSettings m_settings;
    PlayerHand m_hand;
    RouteFollower m_route;
    TileGrid m_grid;
    DistanceField m_field;  // walks from the hero's cell, measured every half second
    double m_fieldAt = -1.0;
    double m_startedAt = 0.0;
    double m_now = 0.0;  // the step's time, for the log
    Outcome m_outcome = Outcome::Playing;
    bool m_leaving = false;  // a leave was asked; wait for the scene to change
    bool m_deathCounted = false;
    bool m_retreating = false;
    bool m_backingOff = false;  // stepping back from a melee enemy
    int m_kills = 0;
    int m_deaths = 0;
    int m_potions = 0;
    int m_respawns = 0;
    int m_videos = 0;                             // potion offer videos watched
    std::unique_ptr<VideoWatcher> m_potionVideo;  // the potion offer under way
    bool m_respawnAsked = false;                  // the respawn was tapped; the hero is not back yet
    int m_respawnWait = 0;                        // steps since, the video's own excepted
    int m_respawnsFailed = 0;                     // respawns in a row that brought no one back
    bool m_wentOn = false;
    float m_health = 1.0f;
    int m_potionsBefore = 0;                 // the button's count before the last tap
    int m_potionWatch = 0;                   // steps left to see that count fall
    engine::Ref<Character4D> m_standTarget;  // the target fought standing, and since when unharmed
    double m_standSince = 0.0;
    float m_standHealth = 0.0f;
    engine::Ref<Character4D> m_closeInOn;  // the target an archer closes in on, until then
    double m_closeInUntil = -1.0;
    double m_nextPropScan = 0.0;
    double m_nextLeftLog = 0.0;
    double m_nextRestPlan = 0.0;
    Cell m_restSpot;
    TileGrid m_fleeGrid;  // the floor less the cells by an enemy, for the way out
    DistanceField m_fleeField;
    double m_fleeAt = -1.0;
    double m_kitingUntil = -1.0;  // running ahead of a crowd until then
    Cell m_kiteSpot;
    bool m_hasKiteSpot = false;
    bool m_hasRestSpot = false;

    std::vector<engine::Ref<Character4D>> m_alive;            // enemies seen alive, to count their deaths
    std::vector<engine::Ref<engine::SceneObject>> m_props;    // unvisited chests and barrels
    std::vector<engine::Ref<engine::SceneObject>> m_visited;  // props walked onto (or given up)
    const void* m_goal = nullptr;                             // what the walk is after
    const char* m_doing = "";                                 // the last thing logged
    int m_stuckLogged = 0;
    struct SetAsideGoal {
        const void* goal;
        double until;
    };
    std::vector<SetAsideGoal> m_setAside;
};

}  // namespace bot
