#pragma once
/// The rewarded-video offers on screen and the confirmation before one.
/// Object names, for tests and the bot:
///
///   hub: "AdOfferRunes", "AdOfferGems", "AdOfferGold" (buttons that come and go);
///   battle: "AdOfferPotion" (never in the arena);
///   both: "AskForAdsPanel", "AskForAdsText", "AskForAdsImage",
///   "AskForAdsWatchButton", "AskForAdsCloseButton".
///
/// The lose panel's "RespawnButton" and the shop's "ShopAdChestButton" start
/// their videos through `AdsOnScene::ButtonClick` (4 and 5).

namespace hud {
/// The offer buttons of the scene (`inHub`: the three hub offers, else the
/// potion offer), bound to the scene's `AdsOnScene`, and the confirmation panel.
void BuildAdOffers(bool inHub);
}  // namespace hud
