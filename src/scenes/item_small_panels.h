#pragma once
/// The hub's three small item panels: the rune panel (a rune from the stock
/// put on the next run), the character stats panel and the new-item panel
/// that announces what the player just got. Each is a framed window on a
/// dim backdrop that takes the taps beside it; the new-item panel draws over
/// every other panel and pops in. Esc closes the top one (the new-item panel
/// before the stats panel before the rune panel). The hub's "Runes" and
/// "Stats" buttons open the first two.
///
/// Any window: the windows are sized for the narrowest canvas (a 4:3
/// window's 1440 units) and the lowest (a 21:9 window's 935).
///
/// Object names, for the hub's buttons, tests and the bot:
///   "RunePanel", "RuneButton0" .. "RuneButton2" (captions "RuneButton<n>Text"),
///   "RuneName0" .. "RuneName2", "RuneCount0" .. "RuneCount2", "RuneCloseButton";
///   "StatsPanel", "StatsTitle", "StatsHealth", "StatsDamage", "StatsStrength",
///   "StatsDefense", "StatsAgility", "StatsIntelligence", "StatsArmor",
///   "StatsDodge", the slot copies "StatsHelmetIcon", "StatsArmorIcon",
///   "StatsShieldIcon", "StatsWeaponIcon", "StatsCloseButton";
///   "NewItemPanel" (the window that pops in, over "NewItemPanelBackdrop"), its
///   layouts "1Chest", "2Chest", "3Chest", "Default" (chest icons
///   "Image1" .. "Image5", each with its caption "Text1"), "NewItemText",
///   "NewItemImage", "NewItemCloseButton".

class CharStats;
class PanelModifiers;
class PanelNewItem;

namespace hud {

/// The three panels' components, for the hub buttons that open them.
struct ItemSmallPanels {
    PanelModifiers* runes = nullptr;
    CharStats* stats = nullptr;
    PanelNewItem* newItem = nullptr;
};

/// Builds the three panels, hidden, on their canvases.
ItemSmallPanels BuildItemSmallPanels();

}  // namespace hud
