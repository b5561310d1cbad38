/*
 * Ends the hub tour: it waits while the blocker shows, then taps the skip button, spacing repeated
 * taps by the time kept in the caller's `lastTap`.
 */
#include "bot/hub_tour.h"

namespace bot {
namespace {

constexpr const char* kTourBlocker = "NonTouch";
constexpr const char* kTourSkip = "TutorialSkip";

}  // namespace

bool ReadHubTour(PlayerHand& hand, double now, double& lastTap) {
    if (hand.Shown(kTourBlocker)) return true;  // its first second takes no touch
    if (!hand.CanTap(kTourSkip)) return false;
    if (lastTap < 0.0 || now - lastTap >= kTourTapSeconds) {
        hand.Tap(kTourSkip);
        lastTap = now;
    }
    return true;
}

}  // namespace bot
