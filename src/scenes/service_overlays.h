#pragma once
/// What the local outside services show in the window, over everything
/// else: the purchase confirmation (the product, its price, "Buy" and
/// "Cancel") and the stand-in rewarded video (a countdown, "Skip" while it
/// runs, "Close" once it has run). Each shows only while its service asks.
/// Object names: "PurchaseDialog", "PurchaseDialogText", "PurchaseBuyButton",
/// "PurchaseCancelButton"; "AdVideoOverlay", "AdVideoCountdown",
/// "AdVideoSkipButton", "AdVideoCloseButton".

namespace hud {
/// Both overlays, hidden until a service asks (every playable scene).
void BuildServiceOverlays();
}  // namespace hud
