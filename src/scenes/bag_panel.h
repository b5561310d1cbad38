#pragma once
/// The bag's list panel, in the hub and in battle: a framed scrolling list
/// of item rows (icon, count badge), the money counter, a close button, and
/// the `Inventory` component that runs it. Object names the game, the tests
/// and the bot rely on:
///
///   "InventoryPanel"        the panel (`Inventory::inventory`), hidden at start
///   "InventoryList"         the list view; rows under "InventoryGrid", each
///                           named after its stack's long name, with an
///                           `InventoryIcon` and a button
///   "InventoryCloseButton"  closes the panel (I and Esc close it too)
///   "InventoryMoney"        the money counter
///   "overlapBG"             the hub's backdrop behind the item panels: dim
///                           sides, the hall's middle clear; it takes the taps
///   "BagButton"             the battle menu's bag button (the hub's is "Bag")
///
/// The bag's canvas draws just under `hud::kPanelLayer` and the backdrop's
/// under it, so the equipment panel and the item info popup, on that layer,
/// stand over both whatever order the scene builds them in.

class InventoryShop;

/// Builds the bag panel of the scene (`inHub`: the hub's layout, with its
/// backdrop and the hub's "Bag" button wired; else the battle's, with a
/// "BagButton" in the battle menu), run by `shop`'s equipment panel.
void BuildBagPanel(InventoryShop& shop, bool inHub);
