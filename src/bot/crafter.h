#pragma once
/// `bot::Crafter`: one visit to the crafting panel in the hub, to craft a
/// piece better than the one worn when the balances allow it.
///
/// It works the panel as a player does, one tap a step: "Crafting" opens
/// it; for each slot worth a look (spend_judge.h: the weakest worn item
/// first) it taps the slot button ("CraftSlotButton<n>") and the rarities
/// from Legendary down ("CraftRarityButton<n>"), reads the offer off
/// "CraftDescr" (its rarity and level range) and crafts the first one that
/// beats the worn piece and whose button ("CraftButton", or "CraftLegButton"
/// for a legendary one) takes a tap. A rarity that does not beat the worn
/// piece ends the slot (a lower one cannot either); one that is not
/// affordable tries the next lower. The craft counts once the new-item panel
/// shows; then "NewItemCloseButton", and "CraftCloseButton" if the panel is
/// still up. At most one craft a visit; the visit's steps are bounded, and a
/// hub without the panel ends it at once.

#include <vector>

#include "bot/outfit_judge.h"

namespace bot {

class PlayerHand;

class Crafter {
public:
    static constexpr int kMostSteps = 400;  ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;   ///< steps a panel or an offer is given to show

    /// `worn`: what the bag visit before saw worn.
    explicit Crafter(const WornOutfit& worn);

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// An item was crafted (the new-item panel showed it).
    bool crafted() const { return m_crafted; }

private:
    enum class Phase { Opening, ChoosingSlot, ChoosingRarity, Reading, Crafting, Closing, Done };

    void Open(PlayerHand& hand);
    void Read(PlayerHand& hand);
    void NextSlot();
    void Close(PlayerHand& hand);
    void StartClosing();

    WornOutfit m_worn;
    std::vector<int> m_order;  // the craft slot buttons to look at, in turn
    std::size_t m_slot = 0;    // the one being looked at
    int m_rarity = 3;          // the rarity being read, Legendary down
    Phase m_phase = Phase::Opening;
    int m_steps = 0;
    int m_wait = 0;
    bool m_tapped = false;
    bool m_crafted = false;
};

}  // namespace bot
