#pragma once
/// `bot::QuestClaimer`: one visit to the quest panel in the hub, to claim
/// every reward that is ready.
///
/// "Quests" opens the panel; a quest is ready when its claim button
/// ("QuestClaimButton<n>") takes a tap. A claim counts once the quest's
/// progress ("QuestProgress<n>", "n/goal") shows the new goal, or its button
/// no longer takes a tap; the same
/// quest is claimed again while it stays ready (a counter far above its goal
/// pays more than once). A button that takes the tap but claims nothing is
/// left alone for the rest of the visit. Then "QuestsCloseButton". Claims
/// and steps are bounded, and a hub without the panel ends the visit at once.

#include <array>
#include <string>

#include "bot/panel_door.h"

namespace bot {

class PlayerHand;

class QuestClaimer {
public:
    static constexpr int kQuests = 7;
    static constexpr int kMostClaims = 40;  ///< claims in one visit at the most
    static constexpr int kMostSteps = 400;  ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;   ///< steps a claim is given to show

    QuestClaimer();

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// Rewards claimed in this visit.
    int claims() const { return m_claims; }

private:
    enum class Phase { Opening, Looking, Checking, Closing, Done };

    void Look(PlayerHand& hand);
    void Check(PlayerHand& hand);

    PanelDoor m_door;
    Phase m_phase = Phase::Opening;
    int m_steps = 0;
    int m_wait = 0;
    int m_quest = 0;            // the quest being claimed
    std::string m_progressWas;  // its progress before the tap
    std::array<bool, kQuests> m_stuck{};
    int m_claims = 0;
    int m_taps = 0;
};

}  // namespace bot
