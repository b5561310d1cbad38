#pragma once
/// The equipment panel beside the bag, the item info panel it drives, and
/// the hub's hero, in the hub and in battle. Object names the game, the
/// tests and the bot rely on:
///
///   "EquipPanel"            the equipment panel (`Inventory::PersEquip`), hidden at start
///   "IconHelmet", "IconArmor", "IconShield", "IconWeapon"
///                           the four slot icons (each an image with an
///                           `EquipIcon` and a button → `Click(slot word)`)
///   "ItemInfoPanel"         the item info panel (`parentDrop`), hidden at start
///   "ItemInfoTitle"         its title (display name)
///   "ItemInfoText"          its text: rarity, level and the four stat lines
///   "ItemInfoCount"         the bag count
///   "EquipButton", "UnequipButton", "DisassembleButton", "DisassembleLegButton",
///   "ItemInfoCloseButton"
///   "HubHero"               the hub's hero (tag "Player"), standing in the hall

class InventoryShop;

/// Builds the equipment and item info panels (`inHub`: the hub's layout,
/// and the hero standing in the hall). The bag panel is built after it.
InventoryShop& BuildEquipPanel(bool inHub);
