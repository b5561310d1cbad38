#pragma once
/// Puts the player's display options in force on the interface: the
/// interface scale on every canvas, the text size on every label, and the
/// colour-blind palette on the rarity colours of labels and the rarity art
/// (item icons and their backgrounds). The options take effect at the next
/// frame's layout, on screens already open as on the next ones.
///
/// `GameOptions` calls this whenever its current options change (read from
/// the store, applied by a page, reloaded after a restore), so nothing else
/// has to.

struct GameOptions;

namespace display {

/// Makes `options`' interface scale, text size and palette the ones drawn.
void ApplyDisplayOptions(const GameOptions& options);

/// Frames a second the window loop aims for, or -1 to leave pacing to the
/// display's sync. The player's cap (30, 60, or the display's own rate,
/// `displayRate`: 0 when unknown) stands in for the game's designed 60; an
/// idle hub (nothing moved for a while) drops to `idleRate` whatever the cap.
int FrameRateTarget(int frameCap, int displayRate, bool idle, int idleRate);

}  // namespace display
