#include "bot/battle_pilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "bot/item_reading.h"
#include "bot/panel_door.h"
#include "bot/path_planner.h"
#include "bot/video_watcher.h"
#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "dungeon/chest_script.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/portal_script.h"
#include "flow/character_controls.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "scenes/dungeon_templates.h"

namespace bot {

using engine::Vector2;

namespace {

// The battle's buttons and panels, by the names the scene gives them.
constexpr const char* kTourBlocker = "NonTouch";
constexpr const char* kTourSkip = "TutorialSkip";
constexpr const char* kPanelLose = "PanelLose";
constexpr const char* kLoseExit = "LoseExitButton";
constexpr const char* kRespawnButton = "RespawnButton";
constexpr const char* kPanelItems = "PanelItemsRec";
constexpr const char* kItemsClose = "ItemsRecCloseButton";
constexpr const char* kPanelWin = "PanelWin";
constexpr const char* kWinContinue = "WinContinueButton";
constexpr const char* kPanelNextStage = "PanelNextStage";
constexpr const char* kArenaCollect = "ArenaCollectButton";
constexpr const char* kNextStage = "NextStageButton";
constexpr const char* kExitPanel = "ExitPanel";
constexpr const char* kExitConfirm = "ExitConfirmButton";
constexpr const char* kExitCancel = "ExitCancelButton";
constexpr const char* kLeaveButton = "LeaveButton";
constexpr const char* kExitButton = "ExitButton";
constexpr const char* kPotionButton = "PotionButton";
constexpr const char* kPotionCount = "PotionCount";
constexpr const char* kPotionOffer = "AdOfferPotion";  ///< the video offer of potions
constexpr const char* kPausePanel = "PausePanel";      ///< the battle paused itself (the window lost focus)
constexpr const char* kPauseResume = "PauseResumeButton";
constexpr const char* kPauseCountdown = "PauseCountdown";  ///< the 3-2-1 before the battle goes on

constexpr float kFarWalk = 1.0e6f;               // cells: the walk to something the grid does not reach
constexpr float kReachMargin = 0.15f;            // world units kept inside the aim's reach
constexpr int kSprintWalkCells = 12;             // a walk this long is worth a sprint
constexpr int kSprintKind = 6;                   // skill kinds by id modulo 10
constexpr double kFieldSeconds = 0.5;            // the walking distances are measured again this often
constexpr float kUntargetablePenalty = 1000.0f;  // cells: an invisible enemy is gone to after all others
constexpr float kHealerBonus = 4.0f;             // cells a healer or a raiser is worth going out of the way
constexpr float kShooterBonus = 4.0f;            // cells an archer or a mage is worth going out of the way
constexpr float kRaiserBonus = 30.0f;            // cells a necromancer with its risen about is worth
constexpr float kStrongPenalty = 30.0f;          // cells: the very strong are left for last
constexpr float kStrongHealth = 2.0f;            // health, in the hero's full health, of the very strong
                                                 // units from the resting spot that count as on it

// Tags for the walk's goal that are not objects.
constexpr char kPortalGoal = 0;
constexpr char kRewardChestGoal = 0;
constexpr float kOnChestReach = 0.3f;  // world units from the landing point: standing on the chest

/// The level's reward chest while it is still closed, or nullptr.
const ChestScript* ClosedRewardChest() {
    for (const ChestScript* chest : engine::SceneObject::FindComponents<ChestScript>())
        if (chest->finalChest && !chest->isOpen && chest->object().isActiveInTree()) return chest;
    return nullptr;
}

/// Whether a necromancer has any of its risen still standing.
bool RaisesAny(const Character4D& necromancer) {
    return std::any_of(necromancer.SpawnList.begin(), necromancer.SpawnList.end(), [](const auto& ref) {
        const Character4D* risen = ref.Get();
        return risen && risen->object().isActiveInTree() && risen->IsAlive();
    });
}

/// The name a template's objects get: the last part of its path.
std::string_view TemplateName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

Character4D* FindHero() {
    if (auto* controls = CharacterControls::instance.Get()) {
        if (Character4D* hero = controls->Character.Get()) return hero;
    }
    engine::SceneObject* object = engine::SceneObject::FindWithTag("Player");
    return object ? object->GetComponent<Character4D>() : nullptr;
}

/// The hero's share of its full health, 0 to 1, as its health bar shows it.
float HealthShare(const Character4D& hero) {
    return hero.StartHealth > 0.0f ? std::clamp(hero.curHealth / hero.StartHealth, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

BattlePilot::BattlePilot(PilotSettings settings, double now) : m_settings(settings), m_startedAt(now) {}

void BattlePilot::Step(double now) {
    if (m_outcome != Outcome::Playing) return;  // leaving: the scene changes at the end of the frame
    m_now = now;
    m_hand.NextStep();
    if (HandlePanels(now)) return;
    Character4D* hero = FindHero();
    if (!hero || !hero->IsAlive() || !EnsureGrid(now)) {
        m_hand.LetGo();  // no hero yet, or it is dying: hands off until the lose panel says more
        return;
    }
    m_deathCounted = false;
    if (m_respawnAsked) {
        m_respawnAsked = false;  // standing again: the respawn took
        m_respawnsFailed = 0;
        ++m_respawns;
    }
    m_health = HealthShare(*hero);
    CountKills();
    if (TakePotionOffer(*hero)) return;

    if (now - m_startedAt > m_settings.levelTimeLimit) {
        m_leaving = true;  // the exit panel opens; the next step confirms it
        m_hand.LetGo();
        m_hand.Tap(kLeaveButton);
        return;
    }

    const Vector2 heroAt = Flat(hero->transform().position());
    if (m_route.wantsFreshGrid) {
        m_route.wantsFreshGrid = false;
        m_grid = TileGrid::FromMap(Dungeon::map, m_grid.tileSize(), false);
        m_grid.MarkSolidColliders();
        m_fieldAt = -1.0;
    }
    if (m_fieldAt < 0.0 || now - m_fieldAt >= kFieldSeconds) {
        Cell from;
        if (m_grid.NearestWalkable(m_grid.CellOf(heroAt), RouteFollower::kSearchRadius, from)) {
            m_field = DistanceField(m_grid, from);
        }
        m_fieldAt = now;
    }
    ScanProps(now);
    const std::vector<Foe> foes = LivingFoes(heroAt);
    LogWhatIsLeft(heroAt, foes, now);

    DrinkWhenLow(*hero);
    Fight(*hero, foes);

    CharacterControls* controls = CharacterControls::instance.Get();
    if (controls && controls->isSpawnChest) {
        // The level is clear: to the portal, and the exit button inside it.
        if (PortalScript::isInPortal) {
            Doing("in the portal", heroAt, heroAt);
            m_hand.ReleaseStick();
            m_route.Idle(now);
            m_hand.Tap(kExitButton);
            return;
        }
        DungeonizerStarter* starter = DungeonizerStarter::instance.Get();
        if (!m_hand.Shown(kExitButton) || !starter || !starter->portalPoint) {
            m_hand.ReleaseStick();  // the portal opens a moment after the last death
            return;
        }
        // The reward chest drops where the hero stood as the level cleared;
        // the hero steps onto it once it lands and waits there until it opens.
        if (const ChestScript* reward = ClosedRewardChest()) {
            m_goal = &kRewardChestGoal;
            if (!SetAside(m_goal, now)) {
                const Vector2 at = Flat(ChestScript::finalChestCoord);
                Doing("to the reward chest", heroAt, at);
                if (!reward->isGrounded || (at - heroAt).magnitude() < kOnChestReach) {
                    m_hand.ReleaseStick();
                    m_route.Idle(now);
                } else {
                    WalkTo(heroAt, at, now);
                }
                return;
            }
        }
        m_goal = &kPortalGoal;
        if (SetAside(m_goal, now)) {
            // Walking there failed: the exit button outside the portal puts the hero into it.
            m_hand.Tap(kExitButton);
            return;
        }
        Doing("to the portal", heroAt, Flat(starter->portalPoint->transform().position()));
        WalkTo(heroAt, Flat(starter->portalPoint->transform().position()), now);
        return;
    }

    if (Retreat(*hero, heroAt, foes, now)) return;
    if (Kite(heroAt, foes, now)) return;

    // The nearest by the walk, but healers and raisers first and the very strong last:
    // a strong one is worn down alone, once the others cannot heal it.
    const Foe* target = nullptr;
    float bestScore = 0.0f;
    for (const Foe& foe : foes) {
        if (SetAside(foe.who, now)) continue;
        float score = foe.walk;
        if (!foe.who->IsTargetable()) score += kUntargetablePenalty;
        if (foe.who->curSubClass == SubClassChar::Heal || foe.who->curSubClass == SubClassChar::Necromant)
            score -= kHealerBonus;
        // The risen fall and rise again while their necromancer stands: it goes first, or the
        // level never ends.
        if (foe.who->curSubClass == SubClassChar::Necromant && RaisesAny(*foe.who)) score -= kRaiserBonus;
        if (foe.who->isRange)
            score -= kShooterBonus;  // they do the harm from afar; the fists can be kept off
        if (foe.who->curHealth > kStrongHealth * hero->StartHealth) score += kStrongPenalty;
        if (!target || score < bestScore) {
            target = &foe;
            bestScore = score;
        }
    }
    const bool foeNear = target && target->walk <= kEnemyNear;
    if (!foeNear) {
        engine::SceneObject* prop = nullptr;
        float best = kPropDetour;
        for (const auto& ref : m_props) {
            engine::SceneObject* p = ref.Get();
            if (!p || SetAside(p, now)) continue;
            const int walk = m_field.To(m_grid.CellOf(Flat(p->transform().position())));
            if (walk == kUnreachable) continue;
            const float cells = static_cast<float>(walk) / static_cast<float>(kStraightCost);
            if (cells <= best) {
                best = cells;
                prop = p;
            }
        }
        if (prop) {
            const Vector2 at = Flat(prop->transform().position());
            if (Vector2::Distance(heroAt, at) < kPropReached) {
                m_visited.emplace_back(prop);
                std::erase_if(m_props, [prop](const auto& r) { return r.Get() == prop; });
            } else {
                m_goal = prop;
                Doing("to a prop", heroAt, at);
                WalkTo(heroAt, at, now);
                // As near as the floor goes and not on it: one that cannot be reached.
                if (m_route.arrived()) m_visited.emplace_back(prop);
                return;
            }
        }
    }
    if (!target) {
        Doing("waiting", heroAt, heroAt);
        m_hand.ReleaseStick();
        m_route.Idle(now);
        return;
    }
    if (target && target->fists && KeepArmsLength(heroAt, foes, now)) return;
    const bool archer = hero->curClass == ClassChar::Archer;
    // A blow or an arrow needs open floor between; an archer shoots from afar, and closes in
    // on one its arrows do not harm.
    const bool closingIn = archer && m_closeInOn.Get() == target->who && now < m_closeInUntil;
    const float stand = archer && !closingIn ? kArcherStand : kMeleeStand;
    if (target->who->IsTargetable() && Vector2::Distance(heroAt, target->at) <= stand &&
        (closingIn || m_grid.ClearLine(heroAt, target->at))) {
        Doing("fighting", heroAt, target->at);
        WatchHarm(*target->who, archer, now);  // may set it aside for the next step
        m_hand.ReleaseStick();
        m_route.Idle(now);
        return;
    }
    m_standTarget = nullptr;
    m_goal = target->who;
    Doing("chasing", heroAt, target->at);
    WalkTo(heroAt, target->at, now);
    // As near as the floor goes and still out of reach (it stands in a wall): the others first.
    if (m_route.arrived()) m_setAside.push_back({target->who, now + kSetAsideSeconds});
    UseSkills(false, m_route.cellsLeft() > static_cast<std::size_t>(kSprintWalkCells) && !foeNear);
}

bool BattlePilot::HandlePanels(double now) {
    (void)now;
    if (m_hand.Shown(kTourBlocker)) {
        m_hand.LetGo();  // the tour's first second takes no touch
        return true;
    }
    if (m_hand.CanTap(kTourSkip)) {
        m_hand.LetGo();
        m_hand.Tap(kTourSkip);  // the bot knows the controls
        return true;
    }
    // Paused without being asked (the window lost focus): go on, and wait out the 3-2-1.
    if (m_hand.Shown(kPausePanel)) {
        m_hand.LetGo();
        m_hand.Tap(kPauseResume);
        return true;
    }
    if (m_hand.Shown(kPauseCountdown)) {
        m_hand.LetGo();
        return true;
    }
    if (m_hand.Shown(kPanelLose)) {
        m_hand.LetGo();
        if (!m_deathCounted) {
            ++m_deaths;
            m_deathCounted = true;
        }
        m_health = 0.0f;
        // The respawn plays a video first; the hero stands again where it fell once it has run.
        if (ServiceOverlayUp(m_hand)) return true;
        if (m_respawnAsked) {
            if (++m_respawnWait <= kRespawnWaitSteps) return true;
            // Nothing came of it: a video that failed or was cut short brings no one back.
            m_respawnAsked = false;
            ++m_respawnsFailed;
            engine::Log::Debug("bot: the respawn did not take");
        }
        // The panel offers a respawn while the battle has one left.
        if (m_settings.respawn && m_respawnsFailed < kMostRespawnTries && m_hand.Tap(kRespawnButton)) {
            m_respawnAsked = true;
            m_respawnWait = 0;
            return true;
        }
        if (m_hand.Tap(kLoseExit)) m_outcome = Outcome::Died;
        return true;
    }
    if (ServiceOverlayUp(m_hand)) {
        m_hand.LetGo();  // a video over the battle takes every touch
        return true;
    }
    if (m_hand.Shown(kPanelItems)) {
        m_hand.Tap(kItemsClose);
        return true;
    }
    if (m_hand.Shown(kPanelWin)) {
        m_hand.LetGo();
        if (m_hand.Tap(kWinContinue)) m_outcome = Outcome::Won;
        return true;
    }
    if (m_hand.Shown(kPanelNextStage)) {
        m_hand.LetGo();  // an arena stage won: on to the next, or home with the winnings
        if (const Character4D* hero = FindHero(); hero && hero->IsAlive()) m_health = HealthShare(*hero);
        if (m_settings.goOn && m_settings.goOn(m_health) && m_hand.Tap(kNextStage)) {
            m_outcome = Outcome::Won;
            m_wentOn = true;
        } else if (m_hand.Tap(kArenaCollect)) {
            m_outcome = Outcome::Won;
        }
        return true;
    }
    if (m_hand.Shown(kExitPanel)) {
        m_hand.LetGo();
        if (m_leaving) {
            if (m_hand.Tap(kExitConfirm)) m_outcome = Outcome::GaveUp;
        } else {
            m_hand.Tap(kExitCancel);  // not ours: someone else opened it
        }
        return true;
    }
    return false;
}

bool BattlePilot::EnsureGrid(double now) {
    if (!m_grid.empty()) return true;
    if (now - m_startedAt < kSettleSeconds || Dungeon::map.empty()) return false;
    float tileSize = 1.0f;
    if (DungeonizerStarter* starter = DungeonizerStarter::instance.Get()) {
        if (Dungeonizer* builder = starter->dungeonizer.Get()) tileSize = builder->tileScaling;
    }
    m_grid = TileGrid::FromMap(Dungeon::map, tileSize, false);
    m_grid.MarkSolidColliders();
    m_fieldAt = -1.0;
    return !m_grid.empty();
}

void BattlePilot::CountKills() {
    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) return;
    // A death counts once: seen alive, then at 0 health or gone.
    std::erase_if(m_alive, [this](const engine::Ref<Character4D>& ref) {
        const Character4D* enemy = ref.Get();
        if (enemy && enemy->IsAlive()) return false;
        ++m_kills;
        return true;
    });
    for (const auto& ref : controls->AllChars) {
        Character4D* enemy = ref.Get();
        if (!enemy || !enemy->IsAlive()) continue;
        if (std::none_of(m_alive.begin(), m_alive.end(), [enemy](const auto& r) { return r.Get() == enemy; }))
            m_alive.emplace_back(enemy);
    }
}

void BattlePilot::ScanProps(double now) {
    if (now < m_nextPropScan) return;
    m_nextPropScan = now + kPropScanSeconds;
    static const std::string_view chest = TemplateName(kChestTemplate);
    static const std::string_view barrel = TemplateName(kBarrelTemplate);
    m_props.clear();
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (!object->isActiveInTree() || (object->name != chest && object->name != barrel)) continue;
        engine::SceneObject* prop = object.get();
        if (std::any_of(m_visited.begin(), m_visited.end(),
                        [prop](const auto& r) { return r.Get() == prop; }))
            continue;
        m_props.emplace_back(prop);
    }
}

std::vector<BattlePilot::Foe> BattlePilot::LivingFoes(Vector2 hero) const {
    std::vector<Foe> foes;
    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) return foes;
    for (const auto& ref : controls->AllChars) {
        Character4D* enemy = ref.Get();
        if (!enemy || !enemy->object().isActiveInTree() || !enemy->IsAlive()) continue;
        const Vector2 at = Flat(enemy->transform().position());
        const int walk = m_field.To(m_grid.CellOf(at));
        // Off the grid (shoved against a wall): the straight distance stands in for the walk.
        const float cells = walk == kUnreachable
                                ? Vector2::Distance(hero, at) + kFarWalk
                                : static_cast<float>(walk) / static_cast<float>(kStraightCost);
        // Shooters and casters (healers, necromancers) keep their distance; the rest come to strike.
        const bool fists = enemy->curClass == ClassChar::Warrior &&
                           enemy->curSubClass != SubClassChar::Heal &&
                           enemy->curSubClass != SubClassChar::Necromant;
        foes.push_back({enemy, at, cells, false, fists});
    }
    std::stable_sort(foes.begin(), foes.end(), [](const Foe& a, const Foe& b) { return a.walk < b.walk; });
    for (Foe& foe : foes) {
        if (foe.walk >= kFarWalk) foe.walk -= kFarWalk;
    }
    for (const Foe& raiser : foes) {
        if (raiser.who->curSubClass != SubClassChar::Necromant) continue;
        for (const auto& ref : raiser.who->SpawnList) {
            for (Foe& foe : foes)
                if (foe.who == ref.Get()) foe.risen = true;
        }
    }
    return foes;
}

void BattlePilot::Fight(Character4D& hero, const std::vector<Foe>& foes) {
    const Vector2 at = Flat(hero.transform().position());
    const float reach = (hero.curClass == ClassChar::Warrior ? ActiveSpellManager::kWarriorReach
                                                             : ActiveSpellManager::kArcherReach) -
                        kReachMargin;
    bool inReach = false, crowded = false;
    for (const Foe& foe : foes) {
        if (!foe.who->IsTargetable()) continue;
        if (Vector2::Distance(at, foe.at) <= reach) inReach = true;
        if (std::fabs(foe.at.x - at.x) < ActiveSpellManager::kAreaReach &&
            std::fabs(foe.at.y - at.y) < ActiveSpellManager::kAreaReach)
            crowded = true;
    }
    m_hand.HoldAttack(inReach);
    if (crowded) UseSkills(true, false);
}

void BattlePilot::WatchHarm(Character4D& target, bool archer, double now) {
    if (m_standTarget.Get() != &target) {
        m_standTarget = &target;
        m_standSince = now;
        m_standHealth = target.curHealth;
        return;
    }
    if (target.curHealth < m_standHealth) {
        m_standHealth = target.curHealth;
        m_standSince = now;
        return;
    }
    if (now - m_standSince <= kNoHarmSeconds) return;
    m_standSince = now;
    if (archer && m_closeInOn.Get() != &target) {
        m_closeInOn = &target;
        m_closeInUntil = now + kSetAsideSeconds;
        return;
    }
    // Close up and still unharmed (something the grid does not show stands between, or it
    // is healed as fast): the others first, and this one again from another side later.
    m_setAside.push_back({&target, now + kSetAsideSeconds});
    m_standTarget = nullptr;
}

void BattlePilot::DrinkWhenLow(const Character4D& hero) {
    if (m_potionWatch > 0) {
        const int shown = PotionsShown();
        if (shown < m_potionsBefore) {
            m_potions += m_potionsBefore - shown;
            m_potionWatch = 0;
        } else {
            --m_potionWatch;
        }
    }
    const float health = hero.StartHealth > 0.0f ? hero.curHealth / hero.StartHealth : 1.0f;
    if (health >= kLowHealth || !m_hand.CanTap(kPotionButton)) return;
    const int before = PotionsShown();
    if (!m_hand.Tap(kPotionButton)) return;
    m_potionsBefore = before;
    m_potionWatch = kPotionWatchSteps;
}

bool BattlePilot::TakePotionOffer(const Character4D& hero) {
    if (m_potionVideo) {
        m_potionVideo->Step(m_hand);
        if (!m_potionVideo->done()) {
            m_hand.LetGo();  // the offer's question and its video take the hand
            return true;
        }
        if (m_potionVideo->watched()) ++m_videos;
        m_potionVideo.reset();
        return false;
    }
    // Low, and the bag out of potions: the offer's two to four are worth a video.
    if (HealthShare(hero) >= kLowHealth || PotionsShown() > 0 || !m_hand.CanTap(kPotionOffer)) return false;
    m_hand.LetGo();
    m_potionVideo = std::make_unique<VideoWatcher>(kPotionOffer, [this] { return PotionsShown() > 0; });
    m_potionVideo->Step(m_hand);
    return true;
}

int BattlePilot::PotionsShown() {
    // The button shows nothing for none.
    const auto shown = ReadAmount(m_hand.TextOf(kPotionCount));
    return shown ? static_cast<int>(*shown) : 0;
}

void BattlePilot::UseSkills(bool crowded, bool walkingFar) {
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    if (!manager) return;
    for (int slot = 1; slot < ActiveSpellManager::kButtons; ++slot) {
        const int id = ActiveSpellManager::skillId[static_cast<std::size_t>(slot)];
        if (id <= 0 || id >= ActiveSpellManager::humanSpellCount) continue;
        const bool sprint = id % 10 == kSprintKind;
        if (sprint ? !walkingFar : !crowded) continue;
        if (manager->specialTimer[static_cast<std::size_t>(id)] > 0.0f) continue;
        const std::string button = "SkillButton" + std::to_string(slot);
        if (m_hand.Shown(button)) {
            if (!m_hand.Tap(button)) continue;  // locked or resting: the next slot may do
        } else {
            manager->StartAnim(slot);  // without the panel the number keys reach the same slots
        }
        return;  // one skill a step, as one thumb would
    }
}

void BattlePilot::WalkTo(Vector2 hero, Vector2 goal, double now, const TileGrid* grid) {
    Vector2 push = m_route.Steer(grid ? *grid : m_grid, hero, goal, now);
    if (m_route.noPath()) push = goal - hero;  // off the grid: straight at it, the walls will tell
    m_hand.Push(push);
    if (m_route.stuckOnGoal() >= kStuckGiveUpGoal && m_goal) {
        m_setAside.push_back({m_goal, now + kSetAsideSeconds});
        m_route.Replan();
    }
}

bool BattlePilot::SetAside(const void* goal, double now) const {
    return std::any_of(m_setAside.begin(), m_setAside.end(),
                       [goal, now](const SetAsideGoal& g) { return g.goal == goal && now < g.until; });
}

void BattlePilot::LogWhatIsLeft(Vector2 heroAt, const std::vector<Foe>& foes, double now) {
    if (now < m_nextLeftLog || engine::Log::Level() > engine::LogLevel::Debug) return;
    m_nextLeftLog = now + kLeftLogSeconds;
    std::string left;
    for (const Foe& foe : foes) {
        left += fmt::format(" {}{}@({:.1f}, {:.1f}) walk {:.0f} health {:.0f};",
                            foe.who->isSpawn ? "risen " : "", SubClassCharName(foe.who->curSubClass),
                            foe.at.x, foe.at.y, foe.walk, foe.who->curHealth);
    }
    engine::Log::Debug("bot: {:.0f} s in, {} at ({:.1f}, {:.1f}) (route: {} cells left{}{}), left:{}",
                       now - m_startedAt, m_doing, heroAt.x, heroAt.y, m_route.cellsLeft(),
                       m_route.arrived() ? ", arrived" : "", m_route.noPath() ? ", no path" : "", left);
}

void BattlePilot::Doing(const char* what, Vector2 hero, Vector2 goal) {
    if (m_route.stuckTotal() != m_stuckLogged) {
        m_stuckLogged = m_route.stuckTotal();
        engine::Log::Debug("bot: stuck at ({:.2f}, {:.2f}) on the way to ({:.2f}, {:.2f})", hero.x, hero.y,
                           goal.x, goal.y);
    }
    if (std::string_view(what) == m_doing) return;
    m_doing = what;
    const Character4D* me = FindHero();
    engine::Log::Debug("bot: {:.1f} s in, {} from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}), health {:.0f}",
                       m_now - m_startedAt, what, hero.x, hero.y, goal.x, goal.y, me ? me->curHealth : 0.0f);
}

}  // namespace bot
