/*
 * Runs one rune visit as a state machine that Step moves on a little with each call. ReadRunes
 * decides from the open rune panel whether to leave, put a rune on or try the shop, and Buy picks
 * one there; a purchase leads back to the rune panel for a second reading. Closing the rune panel
 * is shared by several routes, so m_afterRunes must be set before ClosingRunes is entered.
 */
#include "bot/rune_keeper.h"

#include "bot/player_hand.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

constexpr const char* kRunesButton = "Runes";  ///< the hub's buttons
constexpr const char* kShopButton = "Shop";
constexpr const char* kRunePanel = "RunePanel";
constexpr const char* kRuneClose = "RuneCloseButton";
constexpr const char* kShopPanel = "ShopPanel";
constexpr const char* kShopClose = "ShopCloseButton";
constexpr const char* kRuneTab = "ShopTab3";
constexpr const char* kNewItemPanel = "NewItemPanel";
constexpr const char* kNewItemClose = "NewItemCloseButton";
constexpr const char* kNewItemText = "NewItemText";
// Compared for equality with the button's text, so it must match the caption to the letter.
constexpr std::string_view kTakeAway = "Take away";  ///< the caption of the rune put on

std::string RuneButton(int n) {
    return "RuneButton" + std::to_string(n);
}

std::string ShopRuneButton(int n) {
    return "ShopRuneButton" + std::to_string(n);
}

}  // namespace

RuneKeeper::RuneKeeper() : m_runes(kRunesButton, kRunePanel), m_shop(kShopButton, kShopPanel) {}

// Clears the wait count along with the change, so that each phase counts its own steps from zero.
void RuneKeeper::Go(Phase phase) {
    m_phase = phase;
    m_wait = 0;
}

void RuneKeeper::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    ++m_steps;
    // The hard end: 400 steps plus 40 for closing, so call 441 finishes the visit even if a panel
    // still shows.
    if (m_steps > kMostSteps + 4 * kWaitSteps) {
        m_phase = Phase::Done;
        return;
    }
    // From call 401 on, the visit only closes what is open. The closing phases are left out of the
    // test so that they are not started again on every step, and m_afterRunes becomes Done so that
    // closing the runes does not lead on to the shop.
    if (m_steps > kMostSteps && m_phase != Phase::ClosingRunes && m_phase != Phase::ClosingShop) {
        m_afterRunes = Phase::Done;
        Go(hand.Shown(kShopPanel) ? Phase::ClosingShop : Phase::ClosingRunes);
    }
    switch (m_phase) {
        case Phase::OpeningRunes:
            switch (m_runes.Open(hand)) {
                case PanelDoor::State::Open:
                    Go(Phase::ReadingRunes);
                    break;
                case PanelDoor::State::Shut:
                    Go(Phase::Done);
                    break;
                case PanelDoor::State::Opening:
                    break;
            }
            return;
        case Phase::ReadingRunes:
            // Reads on the second step in this phase, not on the step that found the panel open,
            // since the captions may not be written yet.
            if (++m_wait >= kSettleSteps) ReadRunes(hand);
            return;
        case Phase::PuttingOn:
            // Putting a rune on closes the panel.
            if (!hand.Shown(kRunePanel)) {
                m_putOn = m_tapped;
                engine::Log::Debug("bot: rune {} put on the next level", m_putOn);
                Go(Phase::Done);
            } else if (++m_wait > kWaitSteps) {
                engine::Log::Warning("bot: rune {} would not go on", m_tapped);
                m_afterRunes = Phase::Done;
                Go(Phase::ClosingRunes);
            }
            return;
        case Phase::ClosingRunes:
            if (m_runes.Close(hand, kRuneClose)) Go(m_afterRunes);
            return;
        case Phase::OpeningShop:
            switch (m_shop.Open(hand)) {
                case PanelDoor::State::Open:
                    // A tab that takes no tap means nothing can be bought, so the shop is closed
                    // again.
                    Go(hand.Tap(kRuneTab) ? Phase::ChoosingTab : Phase::ClosingShop);
                    break;
                case PanelDoor::State::Shut:
                    Go(Phase::Done);
                    break;
                case PanelDoor::State::Opening:
                    break;
            }
            return;
        case Phase::ChoosingTab:
            // The tab's buttons say what the gems pay for once the shop has looked at them.
            if (++m_wait >= kSettleSteps) Buy(hand);
            return;
        case Phase::Buying:
            // The purchase closes the shop and tells the rune in the new-item panel.
            if (hand.Shown(kNewItemPanel)) {
                // Counted when the new-item panel shows rather than at the tap, because m_bought
                // later decides whether the rune panel is opened again.
                ++m_bought;
                engine::Log::Debug("bot: bought {}", hand.TextOf(kNewItemText));
                Go(Phase::Bought);
            } else if (++m_wait > kWaitSteps) {
                engine::Log::Warning("bot: rune {} was not sold", m_tapped);
                Go(Phase::ClosingShop);
            }
            return;
        case Phase::Bought:
            // The wait count rises only while the panel shows. The close button is tapped on up to
            // 10 steps, then the visit goes on to close the shop either way.
            if (hand.Shown(kNewItemPanel) && m_wait++ < kWaitSteps) {
                hand.Tap(kNewItemClose);
                return;
            }
            Go(Phase::ClosingShop);
            return;
        case Phase::ClosingShop:
            if (!m_shop.Close(hand, kShopClose)) return;
            // This cannot go round in circles: m_shopped is set by now, so a second reading that
            // finds no stock ends the visit.
            if (m_bought > 0 && m_steps <= kMostSteps) {
                m_runes.Reset();  // the rune just bought goes on
                Go(Phase::OpeningRunes);
            } else {
                Go(Phase::Done);
            }
            return;
        case Phase::Done:
            return;
    }
}

// Every way out of here changes the phase, so one reading leads to exactly one decision. A rune
// already on is looked for first, before any button is tapped.
void RuneKeeper::ReadRunes(PlayerHand& hand) {
    for (int n = 0; n < kRunes; ++n) {
        if (hand.TextOf(RuneButton(n)) == kTakeAway) {
            m_putOn = n;  // one is on already
            m_afterRunes = Phase::Done;
            Go(Phase::ClosingRunes);
            return;
        }
    }
    // Goes from the highest number down, so with runes 0 and 2 in stock, 2 is tapped.
    for (int n = kRunes - 1; n >= 0; --n) {
        if (!hand.CanTap(RuneButton(n))) continue;  // none of it in stock
        m_tapped = n;
        hand.Tap(RuneButton(n));
        Go(Phase::PuttingOn);
        return;
    }
    // The stock is empty: the shop, once a stay.
    m_afterRunes = m_shopped || !hand.Exists(kShopPanel) ? Phase::Done : Phase::OpeningShop;
    // Set before the shop is entered, which keeps it to one trip a visit whether or not something
    // is bought.
    m_shopped = true;
    m_shop.Reset();
    Go(Phase::ClosingRunes);
}

// Tries the best rune first and taps one at the most. The number is kept in m_tapped for the
// warning, should the sale not come through.
void RuneKeeper::Buy(PlayerHand& hand) {
    for (int n = kRunes - 1; n >= 0; --n) {
        if (!hand.CanTap(ShopRuneButton(n))) continue;  // the gems do not pay for it
        m_tapped = n;
        hand.Tap(ShopRuneButton(n));
        Go(Phase::Buying);
        return;
    }
    engine::Log::Debug("bot: the gems pay for no rune");
    Go(Phase::ClosingShop);
}

}  // namespace bot
