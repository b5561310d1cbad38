#pragma once
/// The hub's crafting panel, gear upgrade panel and the disassembly
/// question over the item info panel. Object names, for the hub's buttons,
/// tests and the bot:
///
///   "CraftPanel" (the window; its backdrop "CraftPanelBackdrop" or itself),
///   "CraftSlotButton0" .. "CraftSlotButton4" (Helmet, Armor, Sword, Bow,
///   Shield; each with its tick "CraftSlotTick<n>"), "CraftRarityButton0" ..
///   "CraftRarityButton3" (Common … Legendary; frames "CraftRarityFrame<n>"),
///   "CraftDescr" (the offer or the prompt), "CraftButton" (price labels
///   "CraftPrice", "CraftGold"), "CraftLegButton" ("CraftLegPriceParts",
///   "CraftLegPriceEssence", "CraftLegGold"), the balances "CraftParts" and
///   "CraftEssence", "CraftCloseButton";
///   "UpgradePanel", "UpgradeIcon", "UpgradeTitle", "UpgradeInfo",
///   "UpgradePrice", "UpgradePriceGold", "UpgradeButton", "UpgradeCloseButton";
///   "DisassemblePanel", "DisassembleIcon", "DisassembleConfirmButton",
///   "DisassembleCancelButton".
///
/// Any window: sized for the narrowest canvas (a 4:3 window's 1440 units)
/// and the lowest (a 21:9 window's 935).

class GearUpgrade;
class InventoryShop;
class PanelCraft;
class PanelDisassemble;

namespace hud {
struct CraftPanels {
    PanelCraft* craft = nullptr;
    GearUpgrade* upgrade = nullptr;
};
/// The crafting and gear upgrade panels, hidden (the hub only).
CraftPanels BuildCraftPanels();
/// The disassembly question, hidden, over the item info panel of `shop`
/// (the hub and battle scenes; battle never shows it).
PanelDisassemble& BuildDisassembleQuestion(InventoryShop& shop);
}  // namespace hud
