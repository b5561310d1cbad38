#pragma once
/// The hub's shop window: four tabs (chests, gold, gems, runes), the chests'
/// description pages, the free ad chest with its countdown, and the gem and
/// gold balances. Object names, for the hub's button, tests and the bot:
///
///   "ShopPanel" (the window), "ShopTab0" .. "ShopTab3" (tab buttons: 0 chests,
///   1 gold, 2 gems, 3 runes; captions "ShopTabText<n>"), "ShopTabContent<n>",
///   "ShopChestButton0" .. "ShopChestButton2" (buy with gems), "ShopChestInfo0"
///   .. "ShopChestInfo2" (open the description), "ShopAboutPanel",
///   "ShopAboutCloseButton", "ShopAdChestButton", "ShopAdChestTimer",
///   "ShopRuneButton0" .. "ShopRuneButton2", "ShopProduct0" .. "ShopProduct5"
///   (the money products in `Shop::kProducts` order), "ShopGems", "ShopGold",
///   "ShopCloseButton".

class Shop;

namespace hud {
/// Builds the shop, hidden (the hub only).
Shop& BuildShopPanel();
}  // namespace hud
