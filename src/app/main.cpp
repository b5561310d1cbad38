// delve: the game, and the tools that read its saves and dungeons.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/app_options.h"
#include "app/game_app.h"
#include "app/save_command.h"
#include "scenes/dungeon_templates.h"

namespace {

bool ParseWindowSize(const std::string& text, AppOptions& options) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 320 ||
        h < 200 || w > 7680 || h > 4320) {
        return false;
    }
    options.windowWidth = w;
    options.windowHeight = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Delve: a 2D top-down action RPG of generated dungeons, goblins and loot."};
    app.set_version_flag("--version", "delve 0.1");
    AppOptions options;
    std::string window;
    std::uint32_t seed = 0;
    app.add_flag("--headless", options.headless, "run without a window or sound, on the scripted clock");
    app.add_option("--frames", options.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    auto* seedOption = app.add_option("--seed", seed, "seed of the game's random numbers");
    app.add_option("--data-dir", options.dataDir, "folder of the save files");
    app.add_option("--cloud-dir", options.cloudDir,
                   "folder that plays the cloud account (default: cloud/ in the data folder)");
    app.add_option("--window", window, "window size, e.g. 1280x720");
    app.add_option("--screenshot", options.screenshot, "write the last frame as PNG to this file and exit");
    app.add_option("--screenshot-without-text", options.screenshotWithoutText,
                   "also write the last frame drawn without its labels (for checking that text shows)");
    app.add_option("--scene", options.startScene,
                   "begin in this scene (Hub, SampleScene…) instead of start-up");
    app.add_flag("--fps", options.showFps, "show the frame rate");
    app.add_flag("--offline", options.offline, "play as if the network were unreachable");
    app.add_flag("--refuse-sign-in", options.refuseSignIn, "the games service refuses to sign in");
    app.add_flag("--all-skills", options.allSkills, "developer switch: every skill unlocked");
    app.add_flag("--reset-save", options.resetSave,
                 "developer switch: start from an empty store, leaving the save file alone");
    app.add_flag("-v,--verbose", options.verbose, "log debug lines");

    SaveCommand save;
    save.Register(app);

    auto* dungeon = app.add_subcommand("dungeon", "print a generated battle level as text");
    int level = 1;
    std::uint32_t dungeonSeed = 1;
    bool arena = false;
    dungeon->add_option("--level", level, "the level to build")->check(CLI::Range(1, 100000));
    dungeon->add_option("--seed", dungeonSeed, "seed of the layout");
    dungeon->add_flag("--arena", arena, "an arena stage (two rooms)");

    CLI11_PARSE(app, argc, argv);
    if (save.Parsed()) return save.Run(options.dataDir);
    if (dungeon->parsed()) return RunDungeonCommand(level, dungeonSeed, arena, std::cout);
    if (seedOption->count() > 0) options.seed = seed;
    if (!window.empty() && !ParseWindowSize(window, options)) {
        std::fprintf(stderr, "delve: --window wants WIDTHxHEIGHT between 320x200 and 7680x4320, got '%s'\n",
                     window.c_str());
        return 1;
    }
    return GameApp(options).Run();
}
