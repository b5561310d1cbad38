// The pilot's fighting moves, by the enemies' rules: they walk straight at the
// hero through each other at less than half its speed, a melee enemy strikes
// only what touches it, and it gives up the chase beyond about eleven units.
// So the hero steps back out of a fist's reach while its blade still reaches,
// outruns a crowd so they string out, and heals where none can see it.
#include <algorithm>
#include <cmath>

#include "bot/battle_pilot.h"
#include "combat/active_spell_manager.h"
#include "combat/character4d.h"

namespace bot {

using engine::Vector2;

namespace {

constexpr float kFarWalk = 1.0e6f;      // cells: farther than any walk
constexpr double kFieldSeconds = 0.5;   // the walks are measured again this often
constexpr float kRestSpot = 0.3f;       // world units from a spot that count as on it
constexpr float kWallProbe = 0.7f;      // world units ahead a step back looks for a wall
constexpr float kStrikeSeconds = 0.2f;  // a slash strikes 0.17 s into its swing

// Tags for the walk's goal that are not objects.
constexpr char kRestGoal = 0;
constexpr char kKiteGoal = 0;

float Manhattan(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
}

}  // namespace

bool BattlePilot::Retreat(Character4D& hero, Vector2 heroAt, const std::vector<Foe>& foes, double now) {
    if (!m_settings.restHeals) return false;
    const float health = hero.StartHealth > 0.0f ? hero.curHealth / hero.StartHealth : 1.0f;
    // A potion, when the button is usable, is drunk as well; backing off does not wait for it.
    if (!m_retreating && health < kRetreatHealth) m_retreating = true;
    if (m_retreating && health >= kHealedHealth) {
        m_retreating = false;
        m_hasRestSpot = false;
    }
    if (!m_retreating) return false;

    if (now >= m_nextRestPlan) {
        m_nextRestPlan = now + kFieldSeconds;
        // A spot keeps while it stays out of sight, so the hero does not pace between two.
        const Vector2 spot = m_grid.Centre(m_restSpot);
        const bool stillSafe = m_hasRestSpot && std::all_of(foes.begin(), foes.end(), [spot](const Foe& foe) {
                                   return Manhattan(spot, foe.at) >= kSafeManhattan;
                               });
        RefreshFleeField(heroAt, foes, now);
        const Cell here = m_grid.CellOf(heroAt);
        if (!stillSafe) m_restSpot = SafeSpot(foes, here);
        m_hasRestSpot = true;
    }
    const Vector2 spot = m_grid.Centre(m_restSpot);
    if (Vector2::Distance(heroAt, spot) < kRestSpot) {
        Doing("resting", heroAt, spot);
        m_hand.ReleaseStick();
        m_route.Idle(now);
        return true;
    }
    m_goal = &kRestGoal;
    Doing("backing off", heroAt, spot);
    WalkTo(heroAt, spot, now, &m_fleeGrid);
    return true;
}

void BattlePilot::RefreshFleeField(Vector2 heroAt, const std::vector<Foe>& foes, double now) {
    if (m_fleeAt >= 0.0 && now - m_fleeAt < kFieldSeconds / 2.0) return;
    m_fleeAt = now;
    // The way out keeps off the cells around every enemy; hemmed in, it only keeps off
    // the cells they stand on, and failing that any way will do.
    const Cell here = m_grid.CellOf(heroAt);
    for (int wide = 1; wide >= 0; --wide) {
        m_fleeGrid = m_grid;
        for (const Foe& foe : foes) {
            // Shooters are given a wider berth: they hit from afar.
            const int clearance = wide * (foe.who->isRange ? kFleeClearanceRanged : kFleeClearance);
            const Cell c = m_grid.CellOf(foe.at);
            for (int dy = -clearance; dy <= clearance; ++dy)
                for (int dx = -clearance; dx <= clearance; ++dx)
                    if (!(Cell{c.x + dx, c.y + dy} == here))
                        m_fleeGrid.SetWalkable({c.x + dx, c.y + dy}, false);
        }
        m_fleeField = DistanceField(m_fleeGrid, here);
        if (HasSafeSpot(m_fleeField, foes)) return;
    }
    m_fleeGrid = m_grid;
    m_fleeField = m_field;
}

bool BattlePilot::HasSafeSpot(const DistanceField& field, const std::vector<Foe>& foes) const {
    const std::size_t cells =
        static_cast<std::size_t>(m_grid.width()) * static_cast<std::size_t>(m_grid.height());
    for (std::size_t i = 0; i < cells; ++i) {
        const Cell c = m_grid.CellAt(i);
        if (!field.Reaches(c)) continue;
        const Vector2 at = m_grid.Centre(c);
        if (std::all_of(foes.begin(), foes.end(),
                        [at](const Foe& f) { return Manhattan(at, f.at) >= kSafeManhattan; }))
            return true;
    }
    return false;
}

bool BattlePilot::KeepArmsLength(Vector2 heroAt, const std::vector<Foe>& foes, double now) {
    // A melee enemy strikes what touches it; the hero's blade reaches farther. Stepping
    // back from any that come too close keeps the hero hitting and out of their reach.
    // Once stepping back it goes on to the striking distance, or it would only dither at the edge.
    const float keep = m_backingOff ? kMeleeStand : kArmsLength;
    Vector2 away{};
    for (const Foe& foe : foes) {
        if (!foe.fists || foe.risen || !foe.who->IsTargetable()) continue;
        const Vector2 gap = heroAt - foe.at;
        const float d = gap.magnitude();
        if (d >= keep) continue;
        away = away + (d > kTouching ? gap * (1.0f / d) : Vector2{1.0f, 0.0f}) * (keep - d);
    }
    m_backingOff = away.magnitude() > kTouching;
    if (!m_backingOff) return false;
    // A swing lands a moment after it starts, on whoever is in reach then: stepping back
    // meanwhile would carry the blade out of reach, so the hero holds still until it lands.
    if (const ActiveSpellManager* manager = ActiveSpellManager::instance.Get()) {
        if (manager->specialTimer[0] > ActiveSpellManager::specialCD[0] - kStrikeSeconds) {
            Doing("striking", heroAt, heroAt + away);
            m_hand.ReleaseStick();
            m_route.Idle(now);
            return true;
        }
    }
    // Against a wall, straight back goes nowhere and the enemy closes in: slip along it instead.
    auto open = [&](Vector2 way) {
        return m_grid.Walkable(m_grid.CellOf(heroAt + way.normalized() * kWallProbe));
    };
    if (!open(away)) {
        const Vector2 left{-away.y, away.x}, right{away.y, -away.x};
        const Vector2 halfLeft = away.normalized() + left.normalized(),
                      halfRight = away.normalized() + right.normalized();
        for (const Vector2 way : {halfLeft, halfRight, left, right}) {
            if (open(way)) {
                away = way;
                break;
            }
        }
    }
    Doing("keeping at arm's length", heroAt, heroAt + away);
    m_hand.Push(away);
    m_route.Idle(now);
    return true;
}

bool BattlePilot::Kite(Vector2 heroAt, const std::vector<Foe>& foes, double now) {
    int close = 0;
    for (const Foe& foe : foes)
        close += foe.fists && !foe.risen && foe.who->IsTargetable() && foe.who->needFindPlayer &&
                 Vector2::Distance(heroAt, foe.at) < kCrowdRadius;
    // Once running, it runs on a while: turning at the edge of the crowd would only dither.
    if (close < kCrowd && now >= m_kitingUntil) {
        m_hasKiteSpot = false;
        return false;
    }
    const bool replan = close >= kCrowd || m_kitingUntil < 0.0;
    if (close >= kCrowd) m_kitingUntil = now + kKiteSeconds;
    if (!replan) {
        if (Vector2::Distance(heroAt, m_grid.Centre(m_kiteSpot)) < kRestSpot) {
            m_kitingUntil = -1.0;
            return false;
        }
        Doing("running ahead of them", heroAt, m_grid.Centre(m_kiteSpot));
        WalkTo(heroAt, m_grid.Centre(m_kiteSpot), now, &m_fleeGrid);
        return true;
    }
    RefreshFleeField(heroAt, foes, now);
    // Ahead of them, towards a spot out of their sight: on the way they string out by their
    // speeds, and the first to catch up comes alone. Those left behind lose the hero and
    // walk back, to be drawn one by one the next time.
    const Cell here = m_grid.CellOf(heroAt);
    // The spot keeps while it stays out of their sight: turning for another would run back through them.
    const Vector2 kept = m_grid.Centre(m_kiteSpot);
    const bool keep = m_hasKiteSpot && Vector2::Distance(heroAt, kept) >= kRestSpot &&
                      std::all_of(foes.begin(), foes.end(), [kept](const Foe& foe) {
                          return Manhattan(kept, foe.at) >= kSafeManhattan;
                      });
    const Cell best = keep ? m_kiteSpot : SafeSpot(foes, here);
    m_hasKiteSpot = true;
    if (best == here) {
        m_kitingUntil = -1.0;
        return false;  // nowhere to run: stand and fight
    }
    m_kiteSpot = best;
    m_goal = &kKiteGoal;
    Doing("running ahead of them", heroAt, m_grid.Centre(best));
    WalkTo(heroAt, m_grid.Centre(best), now, &m_fleeGrid);
    return true;
}

Cell BattlePilot::SafeSpot(const std::vector<Foe>& foes, Cell fallback) const {
    // Out of every enemy's sight by the shortest walk; where no spot is, the one farthest from them.
    // The enemies walk at less than half the hero's speed, so it gets there first.
    Cell best = fallback, farthest = fallback;
    int bestWalk = kUnreachable;
    const DistanceField& field = m_fleeField.empty() ? m_field : m_fleeField;
    float bestMargin = -1.0f;
    const std::size_t cells =
        static_cast<std::size_t>(m_grid.width()) * static_cast<std::size_t>(m_grid.height());
    for (std::size_t i = 0; i < cells; ++i) {
        const Cell c = m_grid.CellAt(i);
        const int walk = field.To(c);
        if (walk == kUnreachable) continue;
        const Vector2 at = m_grid.Centre(c);
        float margin = kFarWalk;
        for (const Foe& foe : foes) margin = std::min(margin, Manhattan(at, foe.at));
        if (margin >= kSafeManhattan) {
            if (bestWalk == kUnreachable || walk < bestWalk) {
                bestWalk = walk;
                best = c;
            }
        } else if (margin > bestMargin) {
            bestMargin = margin;
            farthest = c;
        }
    }
    return bestWalk != kUnreachable ? best : farthest;
}

}  // namespace bot
