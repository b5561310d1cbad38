#include "bot/panel_door.h"

#include "bot/player_hand.h"

namespace bot {
namespace {

constexpr const char* kVideoOverlay = "AdVideoOverlay";
constexpr const char* kVideoClose = "AdVideoCloseButton";
constexpr const char* kPurchaseDialog = "PurchaseDialog";
constexpr const char* kPurchaseCancel = "PurchaseCancelButton";

}  // namespace

PanelDoor::PanelDoor(std::string button, std::string panel)
    : m_button(std::move(button)), m_panel(std::move(panel)) {}

PanelDoor::State PanelDoor::Open(PlayerHand& hand) {
    if (!hand.Exists(m_panel)) return State::Shut;  // no such panel in this hub
    if (hand.Shown(m_panel)) return State::Open;
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        return hand.Tap(m_button) ? State::Opening : State::Shut;
    }
    return ++m_wait > kWaitSteps ? State::Shut : State::Opening;  // the button did not open it
}

bool PanelDoor::Close(PlayerHand& hand, std::string_view closeButton) {
    if (!hand.Shown(m_panel)) return true;
    if (m_closeWait++ > kWaitSteps) return true;  // it would not close: leave it
    hand.Tap(closeButton);
    return false;
}

void PanelDoor::Reset() {
    m_tapped = false;
    m_wait = 0;
    m_closeWait = 0;
}

bool ServiceOverlayUp(PlayerHand& hand) {
    if (hand.Shown(kVideoOverlay)) {
        // "Close" takes the tap once the video has run; "Skip" before it would pay nothing.
        if (hand.CanTap(kVideoClose)) hand.Tap(kVideoClose);
        return true;
    }
    if (hand.Shown(kPurchaseDialog)) {
        hand.Tap(kPurchaseCancel);
        return true;
    }
    return false;
}

}  // namespace bot
