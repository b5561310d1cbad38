/*
 * Runs one visit to the quest panel as a state machine that moves on a little with each Step. Once
 * the door reports the panel open, Look taps a ready quest and Check waits for the effect, and the
 * two alternate until nothing more is ready; then the panel is closed. Both count in m_wait, so
 * each change between them sets it back to zero.
 */
#include "bot/quest_claimer.h"

#include "bot/player_hand.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

constexpr const char* kQuestsButton = "Quests";  ///< the hub's button
constexpr const char* kPanel = "QuestsPanel";
constexpr const char* kClose = "QuestsCloseButton";
constexpr int kSettleSteps = 2;  // the panel's rows are written as it opens; a tap lands a frame later

std::string Claim(int n) {
    return "QuestClaimButton" + std::to_string(n);
}

std::string Progress(int n) {
    return "QuestProgress" + std::to_string(n);
}

}  // namespace

QuestClaimer::QuestClaimer() : m_door(kQuestsButton, kPanel) {}

void QuestClaimer::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    // Out of steps, the visit still goes through Closing, so the panel is not simply left open.
    if (++m_steps > kMostSteps && m_phase != Phase::Closing) m_phase = Phase::Closing;
    if ((m_phase == Phase::Looking || m_phase == Phase::Checking) && !hand.Shown(kPanel)) {
        m_phase = Phase::Closing;  // closed under the bot's hand
    }
    switch (m_phase) {
        case Phase::Opening:
            switch (m_door.Open(hand)) {
                case PanelDoor::State::Open:
                    m_phase = Phase::Looking;
                    m_wait = 0;
                    break;
                case PanelDoor::State::Shut:
                    // The panel did not open, so there is nothing to close.
                    m_phase = Phase::Done;
                    break;
                case PanelDoor::State::Opening:
                    break;
            }
            return;
        case Phase::Looking:
            Look(hand);
            return;
        case Phase::Checking:
            Check(hand);
            return;
        case Phase::Closing:
            // Closing has a limit too: 400 + 2 * 10 = 420, so step 421 ends the visit even if the
            // door never reports it closed.
            if (m_door.Close(hand, kClose) || m_steps > kMostSteps + 2 * kWaitSteps) m_phase = Phase::Done;
            return;
        case Phase::Done:
            return;
    }
}

void QuestClaimer::Look(PlayerHand& hand) {
    if (++m_wait < kSettleSteps) return;
    // Taps are counted rather than claims, so a tap that brings nothing also uses up the
    // allowance.
    if (m_taps >= kMostClaims) {
        m_phase = Phase::Closing;
        return;
    }
    for (int n = 0; n < kQuests; ++n) {
        // The scan restarts at quest 0 each time, so a quest that stays ready is claimed again
        // before later ones get their turn.
        if (m_stuck[static_cast<std::size_t>(n)] || !hand.CanTap(Claim(n))) continue;
        m_quest = n;
        // This must be read before the tap, because Check recognises a claim by the text having
        // changed since.
        m_progressWas = hand.TextOf(Progress(n));
        ++m_taps;
        hand.Tap(Claim(n));
        m_wait = 0;
        m_phase = Phase::Checking;
        return;
    }
    m_phase = Phase::Closing;  // nothing more is ready
}

void QuestClaimer::Check(PlayerHand& hand) {
    ++m_wait;
    // The goal grows with the claim; a quest not ready any more shows it by its button too.
    if (hand.TextOf(Progress(m_quest)) != m_progressWas || !hand.CanTap(Claim(m_quest))) {
        ++m_claims;
        engine::Log::Debug("bot: claimed quest {} ({} now)", m_quest, hand.TextOf(Progress(m_quest)));
        m_wait = 0;
        m_phase = Phase::Looking;
        return;
    }
    // Ten checks may pass without a sign of the claim; the eleventh gives up.
    if (m_wait <= kWaitSteps) return;
    engine::Log::Warning("bot: quest {} took the tap but claimed nothing", m_quest);
    // Without this mark Look would find the same button again and spend the remaining taps on it.
    m_stuck[static_cast<std::size_t>(m_quest)] = true;
    m_wait = 0;
    m_phase = Phase::Looking;
}

}  // namespace bot
