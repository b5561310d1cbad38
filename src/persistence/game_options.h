#pragma once
/// `GameOptions`: the player's choices beyond the sound sliders (interface
/// and text size, the colour-blind palette, what the HUD shows, the frame-rate
/// cap, changed key and pad bindings), kept in the save store next to the
/// sound settings so they travel with the saved game.
///
/// Readers take `GameOptions::Current()` (cheap: a copy in memory, read from
/// the store on first use). A page of the settings screen changes a copy and
/// hands it to `Apply`, which stores every field and saves. Whoever replaces
/// the store's contents (restoring an earlier record) calls `Reload`.

#include <string>

struct GameOptions {
    static constexpr float kMinUiScale = 0.75f;
    static constexpr float kMaxUiScale = 2.0f;
    static constexpr float kMinTextScale = 0.8f;
    static constexpr float kMaxTextScale = 1.6f;
    static constexpr float kMinLowHealth = 0.1f;
    static constexpr float kMaxLowHealth = 0.6f;
    static constexpr int kMinimapHidden = 0;
    static constexpr int kMinimapSmall = 1;
    static constexpr int kMinimapLarge = 2;
    static constexpr int kDisplayRate = 0;  ///< `frameCap` value: the display's own rate

    // ---- display
    float uiScale = 1.0f;    ///< interface scale, 1 the designed size
    float textScale = 1.0f;  ///< text size on top of the interface scale
    bool colorBlindPalette = false;
    bool floatingNumbers = true;
    bool screenFlashes = true;
    int frameCap = 60;  ///< frames a second at most: 30, 60 or kDisplayRate
    // ---- the HUD
    bool heroHealth = true;
    bool enemyHealth = true;
    bool lowHealthWarning = true;
    float lowHealthThreshold = 0.3f;  ///< share of full health
    int minimap = kMinimapSmall;
    bool tooltips = true;
    bool messageLine = true;
    // ---- controls: only the bindings changed from the defaults, "Action=Key" a line
    std::string keyBindings;
    std::string padBindings;

    /// The options in force; read from the store on first use after a reset.
    static const GameOptions& Current();
    /// Makes `options` current (out-of-range values brought into range),
    /// stores every field and saves the store.
    static void Apply(const GameOptions& options);
    /// Reads the options from the store again (after the store was replaced).
    static void Reload();
    /// Counts changes of the current options, so a reader can notice one cheaply.
    static unsigned Generation();

    static void ResetClassState();

    bool operator==(const GameOptions&) const = default;
};
