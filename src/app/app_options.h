#pragma once
/// Everything the command line can set for a run of the game.

#include <cstdint>
#include <optional>
#include <string>

/// What a real-money purchase does (`--purchases`). The window always asks
/// the player first; this is what "Buy" then does. Headless nobody is asked.
enum class PurchasesSetting {
    Default,  ///< succeed
    Succeed,  ///< paid and delivered
    Fail,     ///< the payment is declined
    Pending,  ///< paid and owed, delivered only at the next start
};

/// How rewarded videos play (`--ads`).
enum class AdsSetting {
    Default,  ///< the overlay in the window, instant headless
    Video,    ///< the window's overlay: a countdown to watch or skip
    Instant,  ///< watched to the end at once
    Fail,     ///< every video fails to show
};

struct AppOptions {
    bool headless = false;  ///< null back ends, scripted clock, as fast as the machine runs
    bool autoplay = false;  ///< the bot plays (at full speed headless, at normal speed in the window)
    int levels = 1;         ///< levels the bot plays
    bool arena = false;     ///< with autoplay: the bot plays one arena run instead of levels
    /// With `arena`: the most stages the bot plays (--levels); 0 goes on until it falls or
    /// its health is too low to risk another stage.
    int arenaStages = 0;
    int frames = -1;                    ///< stop after this many frames; -1 runs until the window closes
    std::optional<std::uint32_t> seed;  ///< seed of the shared Random; a fresh one per run when unset
    /// `--seed-level L:S`: the battles of level L are built from seed S (and the level panel opens at L).
    std::optional<int> seedLevel;
    std::uint32_t seedLevelSeed = 0;  ///< the seed of `seedLevel`
    std::string dataDir;  ///< save folder; empty: $DELVE_DATA_DIR, $XDG_DATA_HOME/delve, ~/.local/share/delve
    std::string cloudDir;    ///< the local cloud account's folder; empty: "cloud" in the data folder
    int windowWidth = 1280;  ///< pixels
    int windowHeight = 720;
    std::string screenshot;             ///< write the last frame here as PNG and exit
    std::string screenshotWithoutText;  ///< the same last frame drawn again without its labels (tests)
    std::string startScene;             ///< begin in this scene instead of the start-up scene (development)
    bool showFps = false;
    bool offline = false;       ///< the network counts as unreachable
    bool refuseSignIn = false;  ///< the games service refuses sign-in
    bool verbose = false;
    /// Run until the hub's first frame is drawn, say how long the start took and end (benchmarks).
    bool startupTime = false;
    PurchasesSetting purchases = PurchasesSetting::Default;
    AdsSetting ads = AdsSetting::Default;
    bool allSkills = false;  ///< developer switch: every skill unlocked
    /// developer switch: start from an empty store (the first save keeps the old record aside)
    bool resetSave = false;
};
