#pragma once
/// `bot::RuneKeeper`: a rune put on the next level, bought in the shop when
/// the stock has none.
///
/// A rune raises the loot of one run and is used up by it; gems buy nothing
/// else the bot wants (a chest for gems gives one or two items, a rune raises
/// the drops of every enemy of a level), so the bot keeps no gems back: each
/// level gets a rune while the gems pay for one. Which rune: the best the
/// gems pay for, bought only when the stock is empty (one a stay).
///
/// The rune panel ("Runes") shows the stock: a rune's button
/// ("RuneButton<n>") takes a tap while the stock holds one, and its caption
/// says "Take away" once it is put on. If none is put on, the best one in
/// stock is ("Legendary" over "Epic" over "Rare", the panel closes itself).
/// With none in stock, the shop's rune tab ("Shop", "ShopTab3") is tried:
/// a rune's button ("ShopRuneButton<n>") takes a tap when the gems pay for
/// it, the best is bought, the new-item panel tells it and is closed, and the
/// rune panel is opened again to put it on. Every wait is bounded; a hub
/// without the rune panel ends the visit at once, one without a shop only
/// puts on what is in stock.

#include <string>

#include "bot/panel_door.h"

namespace bot {

class PlayerHand;

class RuneKeeper {
public:
    static constexpr int kRunes = 3;        ///< 0 "Rare Rune", 1 "Epic Rune", 2 "Legendary Rune"
    static constexpr int kMostSteps = 400;  ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;   ///< steps a tap is given to answer
    static constexpr int kSettleSteps = 2;  ///< steps a panel or tab is given to write its buttons

    RuneKeeper();

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// Runes bought in the shop in this visit.
    int bought() const { return m_bought; }
    /// The rune put on the next level (0 to 2), -1 when none is.
    int putOn() const { return m_putOn; }

private:
    enum class Phase {
        OpeningRunes,
        ReadingRunes,
        PuttingOn,
        ClosingRunes,
        OpeningShop,
        ChoosingTab,
        Buying,
        Bought,
        ClosingShop,
        Done
    };

    void ReadRunes(PlayerHand& hand);
    void Buy(PlayerHand& hand);
    void Go(Phase phase);

    PanelDoor m_runes;
    PanelDoor m_shop;
    Phase m_phase = Phase::OpeningRunes;
    Phase m_afterRunes = Phase::Done;  // where closing the rune panel leads
    int m_steps = 0;
    int m_wait = 0;
    int m_tapped = -1;  // the rune whose button was tapped
    bool m_shopped = false;
    int m_bought = 0;
    int m_putOn = -1;
};

}  // namespace bot
