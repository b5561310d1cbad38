#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/window_events.h"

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

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    AppOptions& options = line.options;
    CLI::App app{"Delve: a 2D top-down action RPG of generated dungeons, goblins and loot."};
    app.set_version_flag("--version", "delve 0.1");
    if (!WindowBuilt()) {
        app.footer(
            "This build has no window (configured with DELVE_WINDOW=OFF): the game always runs headless,\n"
            "saying so in one line when --headless is not given, and --screenshot is refused.");
    }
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

    auto* save = app.add_subcommand("save", "read and write the save record as plain JSON");
    save->require_subcommand(1);
    save->fallthrough();  // --data-dir may follow the subcommand
    auto* dump = save->add_subcommand("dump", "print the decrypted store, the bag expanded");
    auto* exportTo = save->add_subcommand("export", "write the store as plain JSON to a file");
    dump->fallthrough();
    exportTo->fallthrough();
    exportTo->add_option("FILE", line.save.file, "the JSON file to write")->required();
    auto* importFrom =
        save->add_subcommand("import", "replace the store with a checked JSON file (the old one is kept)");
    importFrom->fallthrough();
    importFrom->add_option("FILE", line.save.file, "the JSON file to read")->required();

    auto* dungeon = app.add_subcommand("dungeon", "print a generated battle level as text");
    dungeon->add_option("--level", line.dungeon.level, "the level to build")->check(CLI::Range(1, 100000));
    dungeon->add_option("--seed", line.dungeon.seed, "seed of the layout");
    dungeon->add_flag("--arena", line.dungeon.arena, "an arena stage (two rooms)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        line.exitCode = app.exit(e);  // prints the help, the version or what is wrong
        return line;
    }

    if (save->parsed()) {
        line.command = CommandLine::Command::Save;
        line.save.action = dump->parsed()       ? SaveCommand::Action::Dump
                           : exportTo->parsed() ? SaveCommand::Action::Export
                                                : SaveCommand::Action::Import;
        return line;
    }
    if (dungeon->parsed()) {
        line.command = CommandLine::Command::Dungeon;
        return line;
    }
    if (seedOption->count() > 0) options.seed = seed;
    if (!window.empty() && !ParseWindowSize(window, options)) {
        std::fprintf(stderr, "delve: --window wants WIDTHxHEIGHT between 320x200 and 7680x4320, got '%s'\n",
                     window.c_str());
        line.exitCode = 1;
    }
    return line;
}
