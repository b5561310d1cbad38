/*
 * Runs the visit as a state machine with one small action per Step: open the shop, let it settle,
 * look at the chest, watch its video, close. Once the shop has opened, the way to Done leads
 * through Closing, and one step counter over the whole visit forces it there when things take too
 * long.
 */
#include "bot/ad_chest_visit.h"

#include <algorithm>

#include "bot/player_hand.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

constexpr const char* kShopButton = "Shop";  ///< the hub's button
constexpr const char* kPanel = "ShopPanel";
constexpr const char* kClose = "ShopCloseButton";
constexpr const char* kAdChest = "ShopAdChestButton";
constexpr const char* kAdChestTimer = "ShopAdChestTimer";

}  // namespace

AdChestVisit::AdChestVisit() : m_door(kShopButton, kPanel) {}

void AdChestVisit::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    // Step 5401 is the first past the limit (60 * 90 = 5400). It leads to Closing, not Done, so
    // that an open shop is not simply left up.
    if (++m_steps > kMostSteps && m_phase != Phase::Closing) m_phase = Phase::Closing;
    switch (m_phase) {
        case Phase::Opening:
            switch (m_door.Open(hand)) {
                case PanelDoor::State::Open:
                    m_phase = Phase::Looking;
                    break;
                case PanelDoor::State::Shut:
                    m_phase = Phase::Done;
                    break;
                case PanelDoor::State::Opening:
                    break;
            }
            return;
        case Phase::Looking: {
            // With kSettleSteps at 2, the first look returns and the second reads: a countdown not
            // yet written would be empty and pass for a chest that is ready.
            if (++m_wait < kSettleSteps) return;
            const std::string timer = hand.TextOf(kAdChestTimer);
            if (!timer.empty() || !hand.CanTap(kAdChest)) {
                engine::Log::Debug("bot: the free chest is not there yet{}{}",
                                   timer.empty() ? "" : ", back in ", timer);
                m_phase = Phase::Closing;
                return;
            }
            m_watcher = std::make_unique<VideoWatcher>(kAdChest);
            m_phase = Phase::Watching;
            return;
        }
        case Phase::Watching:
            m_watcher->Step(hand);
            if (!m_watcher->done()) return;
            m_opened = m_watcher->watched();
            // The free chest is the common one: one item, also when its layout could not be read.
            if (m_opened) m_items = std::max(1, m_watcher->chestItems());
            m_phase = Phase::Closing;
            return;
        case Phase::Closing:
            // Bounds the closing too, for a shop that never shuts. The count runs from the start
            // of the visit, not from the start of Closing.
            if (m_door.Close(hand, kClose) || m_steps > kMostSteps + 2 * PanelDoor::kWaitSteps) {
                m_phase = Phase::Done;
            }
            return;
        case Phase::Done:
            return;
    }
}

}  // namespace bot
