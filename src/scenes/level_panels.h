#pragma once
/// The hub's battle panels, on one canvas over the hub's own panels: the
/// level panel (pages of five levels, the enemies' strength, the boss's
/// ability, the fight button), the arena panel and the boss panel, which
/// opens over the level panel. Each sits on a dim backdrop that takes the
/// taps beside it. Esc closes the top one (the boss panel before the level
/// panel under it); the left and right arrow keys turn the level pages.
///
/// Any window: the level panel is sized for the narrowest canvas (a 4:3
/// window's 1440 units) and the lowest (a 21:9 window's 935), so it shows
/// whole everywhere at its full size.
///
/// Object names, for the hub's buttons, tests and the bot: "LevelPanel",
/// "LevelButton0" .. "LevelButton4" (each on its background "LevelSelect<n>",
/// with "LevelCaption<n>" and the mark "LevelMark<n>"), "LevelPrevButton", "LevelNextButton",
/// "LevelFightButton", "LevelClassicButton", "LevelInfoText",
/// "BossInfoButton", "LevelRuneNotif", "LevelRuneIcon", "LevelCloseButton";
/// "ArenaPanel", "ArenaText", "ArenaFightButton", "ArenaCloseButton";
/// "BossPanel", "BossText", "BossCloseButton".

class PanelAboutBoss;
class PanelArena;
class PanelSelectDiff;

namespace hud {

/// The three panels' components, for the hub buttons that open them.
struct LevelPanels {
    PanelSelectDiff* levels = nullptr;
    PanelArena* arena = nullptr;
    PanelAboutBoss* boss = nullptr;
};

/// Builds the three panels, hidden, on their own canvas.
LevelPanels BuildLevelPanels();

}  // namespace hud
