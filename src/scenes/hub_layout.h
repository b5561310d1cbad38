#pragma once
/// The hub's screen, laid out for a landscape phone: the background, a top
/// bar with the player's level, gold and gems and the settings button, a
/// column of feature buttons on the left (skills, bag, character stats,
/// runes), a dock along the bottom (shop, crafting, gear upgrade, quests)
/// and the big fight and arena buttons in the lower-right corner. Every
/// feature button carries its notification dot and opens its panel: Fight
/// the level panel and Arena the arena panel (scenes/level_panels.h), Stats
/// and Runes theirs (scenes/item_small_panels.h), Skills the skill panel,
/// Crafting and Upgrade the crafting panels, Shop and Quests theirs. The tour of the hub rings the buttons in
/// the order it talks about them.
///
/// Any window: the hall picture covers the screen in its own shape, cropped at
/// the edges; on a narrow window the bottom row shrinks as one so the dock
/// never runs under the arena button, and on a low one the left column
/// shrinks to fit under the top bar. Wide windows keep every group in its
/// corner at full size.
///
/// Object names, for the panels that bind to them and for tests: "Skills",
/// "Bag", "Stats", "Runes", "Shop", "Crafting", "Upgrade", "Quests",
/// "Fight", "Arena", "SettingsButton"; "GoldValue", "GemsValue", "LevelValue".

void BuildHubLayout();
