#pragma once
/// The hub tour, skipped as a player who knows the game does: ending it is
/// what lets the game save. Both of the bot's runs start in a hub that may show it.

#include "bot/player_hand.h"

namespace bot {

/// Seconds between taps on the tour's skip button (a tap that did not take is tried again).
inline constexpr double kTourTapSeconds = 0.3;

/// One step of ending the tour: true while it is showing (the step is taken),
/// false when there is no tour to read. `lastTap` is the game time of the last
/// tap, below 0 before the first.
bool ReadHubTour(PlayerHand& hand, double now, double& lastTap);

}  // namespace bot
