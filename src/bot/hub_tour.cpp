#include "bot/hub_tour.h"

namespace bot {
namespace {

constexpr const char* kTourBlocker = "NonTouch";
constexpr const char* kTourNext = "TutorialNext";

}  // namespace

bool ReadHubTour(PlayerHand& hand, double now, double& lastTap) {
    if (hand.Shown(kTourBlocker)) return true;  // its first second takes no touch
    if (!hand.CanTap(kTourNext)) return false;
    if (lastTap < 0.0 || now - lastTap >= kTourTapSeconds) {
        hand.Tap(kTourNext);
        lastTap = now;
    }
    return true;
}

}  // namespace bot
