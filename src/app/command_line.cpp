// The command line.
//
// Why numbers and sizes are read here rather than by the library: its own
// conversions and range checks speak its words ("Value abc not in range",
// a bound of 309 digits for "from 0 up") in two lines with exit codes of its
// own. The options are taken as text and read strictly below, so every
// mistake is one plain line that says what the option wants and what it got,
// and every refusal exits with the same code.
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "app/window_events.h"

namespace {

constexpr int kRefused = 1;  ///< the exit code of every refusal (--help documents it)

// Both ends of each range are allowed, and width and height are checked apart from each other, so
// 320x4320 passes. The refusal line of --window prints these constants, so it follows a change
// here.
constexpr int kMinWindowWidth = 320;  ///< pixels
constexpr int kMinWindowHeight = 200;
constexpr int kMaxWindowWidth = 7680;
constexpr int kMaxWindowHeight = 4320;
// Bounds the level of --seed-level as well. The help text of `dungeon --level` spells 100000 out
// by hand, so a new value has to be written there too.
constexpr int kMaxLevel = 100000;           ///< the deepest level `delve dungeon` builds
// The help text of --levels repeats this number by hand. With --arena the same option counts
// stages, so this is also the highest stage limit that can be asked for.
constexpr int kMaxAutoplayLevels = 100000;  ///< levels one bot run may play
constexpr int kMaxKeptSaves = 100;          ///< beyond any history `delve save restore` can find

constexpr const char* kExitCodes =
    "Exit codes: 0 done; 1 refused or failed, with one line on stderr that says why.";

/// A whole decimal number from `min` to `max`: digits only, no sign, space or point.
template <typename T>
bool ReadWhole(std::string_view text, T min, T max, T& value) {
    // from_chars alone would take a leading minus for a signed type and stop quietly at the first
    // odd character, so the whole text is tested for digits first. Leading zeros pass: "007" reads
    // as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // Read into a local, so `value` keeps what it held (often the option's default) whenever the
    // text is refused.
    T read{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // Digits that do not fit T come back as an error instead of wrapping: 4294967296 is refused
    // for a 32-bit seed. Both `min` and `max` are themselves accepted.
    if (error != std::errc() || end != text.data() + text.size() || read < min || read > max) return false;
    value = read;
    return true;
}

/// Reads `text` as option `name` into `value`; false with the one line on stderr.
/// An `openEnded` option is told as "from MIN up", its bound named only to a number past it.
template <typename T>
bool ReadWholeOption(const char* name, const std::string& text, T min, T max, T& value,
                     bool openEnded = false) {
    if (ReadWhole(text, min, max, value)) return true;
    // Tells a text that is no number from a number outside the range, since the two get different
    // wording when the option is open-ended.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // For --frames, 'abc' is told "from 0 up", while 99999999999 is told "from 0 up to
    // 2147483647", because only there does the bound explain the refusal.
    if (openEnded && !digitsOnly) {
        std::fprintf(stderr, "delve: %s wants a whole number from %lld up, got '%s'\n", name,
                     static_cast<long long>(min), text.c_str());
    } else {
        // The casts to long long let one format string serve both int and 32-bit unsigned options
        // without losing any value.
        std::fprintf(stderr, "delve: %s wants a whole number from %lld %s %lld, got '%s'\n", name,
                     static_cast<long long>(min), openEnded ? "up to" : "to", static_cast<long long>(max),
                     text.c_str());
    }
    return false;
}

bool ReadWindowSize(const std::string& text, AppOptions& options) {
    // Splits at the first x of either case. In "1280x720x2" the height is then "720x2", which
    // fails the digits test, so trailing parts are refused and not dropped.
    const auto x = text.find_first_of("xX");
    int w = 0, h = 0;
    // The npos test has to come first. Without a separator, x + 1 wraps to 0 and both halves
    // become the whole text, so "500" would pass as 500x500.
    if (x == std::string::npos ||
        !ReadWhole<int>(std::string_view(text).substr(0, x), kMinWindowWidth, kMaxWindowWidth, w) ||
        !ReadWhole<int>(std::string_view(text).substr(x + 1), kMinWindowHeight, kMaxWindowHeight, h)) {
        std::fprintf(stderr, "delve: --window wants WIDTHxHEIGHT between %dx%d and %dx%d, got '%s'\n",
                     kMinWindowWidth, kMinWindowHeight, kMaxWindowWidth, kMaxWindowHeight, text.c_str());
        return false;
    }
    // Stored only once both halves have passed, so a bad height never leaves a new width beside
    // the default height.
    options.windowWidth = w;
    options.windowHeight = h;
    return true;
}

/// "L:S": a level from 1 to kMaxLevel and a seed from 0 to 4294967295.
bool ReadSeedLevel(const std::string& text, AppOptions& options) {
    // "3:42" gives level 3 and seed 42. Only the first colon splits, so "3:4:2" leaves "4:2" as
    // the seed and is refused.
    const auto colon = text.find(':');
    int level = 0;
    std::uint32_t seed = 0;
    // As with the window size, the npos test guards the + 1: a lone "7" would otherwise read as
    // level 7 with seed 7. The seed's type is named outright because the literal 0 is an int and
    // would clash with the unsigned maximum when T is deduced.
    if (colon == std::string::npos ||
        !ReadWhole<int>(std::string_view(text).substr(0, colon), 1, kMaxLevel, level) ||
        !ReadWhole<std::uint32_t>(std::string_view(text).substr(colon + 1), 0,
                                  std::numeric_limits<std::uint32_t>::max(), seed)) {
        std::fprintf(stderr,
                     "delve: --seed-level wants LEVEL:SEED, a level from 1 to %d and a seed from 0 to "
                     "4294967295, got '%s'\n",
                     kMaxLevel, text.c_str());
        return false;
    }
    // A set `seedLevel` is what marks the option as given; `seedLevelSeed` is a plain number whose
    // 0 is also a valid seed, so it cannot show that by itself.
    options.seedLevel = level;
    options.seedLevelSeed = seed;
    return true;
}

/// One of the words `names` (in the order of `values`); false with the one line on stderr.
template <typename T>
bool ReadWord(const char* name, const std::string& text, std::initializer_list<const char*> names,
              std::initializer_list<T> values, T& value) {
    // Walks `values` in step with `names`, so the two lists must be equally long and in the same
    // order; a shorter `values` would be read past its end. Words match exactly, case included.
    auto v = values.begin();
    std::string wanted;
    for (const char* word : names) {
        if (text == word) {
            value = *v;
            return true;
        }
        // Collects the words passed over so far. By the time no word has matched, it holds the
        // full list for the message, such as "succeed, fail, pending".
        wanted += wanted.empty() ? word : std::string(", ") + word;
        ++v;
    }
    std::fprintf(stderr, "delve: %s wants one of %s, got '%s'\n", name, wanted.c_str(), text.c_str());
    return false;
}

/// The deepest command the parse reached: the program, `save`, `save export`...
const CLI::App& DeepestCommand(const CLI::App& app, std::string& path) {
    path = "delve";
    const CLI::App* at = &app;
    // Called without a filter, get_subcommands() gives the subcommands the parse met, not the ones
    // defined, so this follows what was typed. For `delve save export` the path grows to "delve
    // save export". The reference returned belongs to `app` and lives no longer than it.
    for (auto chosen = at->get_subcommands(); !chosen.empty(); chosen = at->get_subcommands()) {
        at = chosen.front();
        path += " " + at->get_name();
    }
    return *at;
}

/// The library's message as one line of ours: "delve: <what is wrong> (see delve save --help)".
void PrintRefusal(const CLI::App& app, const CLI::ParseError& error) {
    std::string path;
    const CLI::App& command = DeepestCommand(app, path);
    std::string what = error.what();
    // The filter that accepts everything yields all defined subcommands, in contrast to the
    // unfiltered call below, which yields those typed.
    const auto actions = command.get_subcommands([](const CLI::App*) { return true; });
    // A missing FILE or NUMBER raises RequiredError too, but `export`, `import` and `restore` have
    // no subcommands of their own, so `actions` is empty there and the library's message stays.
    if (dynamic_cast<const CLI::RequiredError*>(&error) && !actions.empty() &&
        command.get_subcommands().empty()) {
        // "A subcommand is required" does not say which there are, nor what was typed instead.
        what = "`" + path + "` wants one of:";
        for (const CLI::App* action : actions) what += " " + action->get_name();
        // Passing true also gathers leftover words from the subcommands, so the first unknown word
        // is found whichever level kept it.
        const auto typed = app.remaining(true);
        if (!typed.empty()) what += ", got '" + typed.front() + "'";
    }
    // Cuts the message at the colon, so the example below comes out as "--level wants a value".
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && what.ends_with(" missing")) {
        what = what.substr(0, what.find(':')) + " wants a value";  // not "--level: 1 required TEXT missing"
    }
    // The message can quote what was typed, and an argument may contain a line break; turning it
    // into a space keeps the promise of one line on stderr.
    for (char& c : what) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    // "The following argument..." reads as the middle of our sentence; "FILE is required" stays.
    if (what.size() > 1 && what[0] >= 'A' && what[0] <= 'Z' &&
        (what[1] == ' ' || (what[1] >= 'a' && what[1] <= 'z'))) {
        // The size test above makes reading the second character valid. Messages that begin with a
        // dash or a backquote are not capitals and stay as they are.
        what[0] = static_cast<char>(what[0] - 'A' + 'a');
    }
    std::fprintf(stderr, "delve: %s (see %s --help)\n", what.c_str(), path.c_str());
}

}  // namespace

// Works in three steps: declare the options, let the library parse, then read the numbers and
// words that were taken as text. Help, version and every refusal set `exitCode`; a refusal has
// already printed its line by then. Without a subcommand `command` keeps its initial value and the
// result describes a run of the game.
CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    // The library writes flags and plain strings straight through this reference while parsing, so
    // `line` has to exist before the options are declared.
    AppOptions& options = line.options;
    CLI::App app{"Delve: a 2D top-down action RPG of generated dungeons, goblins and loot."};
    app.set_version_flag("--version", "delve 0.1");
    std::string footer = kExitCodes;
    if (!WindowBuilt()) {
        footer +=
            "\nThis build has no window (configured with DELVE_WINDOW=OFF): the game always runs headless,\n"
            "saying so in one line when --headless is not given, and --screenshot is refused.";
    }
    app.footer(footer);
    // The library keeps references to these strings and fills them in app.parse(), so they must
    // stay in scope until the checks at the end have read them.
    std::string window, frames, seed, seedLevel, level, dungeonSeed, levels, purchases, ads;
    app.add_flag("--headless", options.headless, "run without a window or sound, on the scripted clock");
    app.add_flag("--autoplay", options.autoplay,
                 "the bot plays: headless as fast as it can, in the window at normal speed to watch");
    // The option pointers are kept for count(), which tells an option left out from one given with
    // an empty text; the first keeps its default, the second is refused.
    auto* levelsOption =
        app.add_option("--levels", levels,
                       "levels the bot plays with --autoplay (1 to 100000, default 1); with --arena, the "
                       "most arena stages it plays")
            ->type_name("N");
    app.add_flag("--arena", options.arena,
                 "with --autoplay: the bot plays one arena run from the hub instead of levels, stage "
                 "after stage until --levels stages are won, it falls, or its health (carried over) is "
                 "below 40% at a stage's end; a save that has not unlocked level 6 is refused (exit 1)");
    auto* framesOption =
        app.add_option("--frames", frames, "stop after this many frames (0 and up)")->type_name("N");
    auto* seedOption =
        app.add_option("--seed", seed, "seed of the game's random numbers (0 to 4294967295)")->type_name("N");
    auto* seedLevelOption =
        app.add_option("--seed-level", seedLevel,
                       "build battles of level L from seed S (a level's seed is in the log as it starts, "
                       "and in a bug report); the level panel opens at L when it is unlocked")
            ->type_name("L:S");
    app.add_option("--data-dir", options.dataDir, "folder of the save files");
    app.add_option("--cloud-dir", options.cloudDir,
                   "folder that plays the cloud account (default: cloud/ in the data folder)");
    auto* windowOption = app.add_option("--window", window, "window size, e.g. 1280x720")->type_name("WxH");
    // Kept so that --screenshot-without-text can name it in needs(), which makes the parse refuse
    // that option when --screenshot is absent.
    auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                      "write the last frame as PNG to this file and exit");
    app.add_option("--screenshot-without-text", options.screenshotWithoutText,
                   "also write the last frame drawn without its labels (for checking that text shows)")
        ->needs(screenshot);
    app.add_option("--scene", options.startScene,
                   "begin in this scene (Hub, SampleScene…) instead of start-up");
    app.add_flag("--fps", options.showFps, "show the frame rate");
    app.add_flag("--offline", options.offline, "play as if the network were unreachable");
    app.add_flag("--refuse-sign-in", options.refuseSignIn, "the games service refuses to sign in");
    auto* purchasesOption =
        app.add_option(
               "--purchases", purchases,
               "what buying a gold or gem pack does: succeed, fail (declined) or pending (paid, "
               "granted only at the next start); the window asks first (not with --autoplay), then does "
               "this (default succeed); our own store, nothing is ever charged")
            ->type_name("WHAT");
    auto* adsOption = app.add_option("--ads", ads,
                                     "how rewarded videos play: video (a 5-second countdown to watch or "
                                     "skip; the window's default), instant (watched at once; the default "
                                     "headless and with --autoplay) or fail (none ever shows)")
                          ->type_name("HOW");
    app.add_flag("--all-skills", options.allSkills, "developer switch: every skill unlocked");
    app.add_flag("--reset-save", options.resetSave,
                 "developer switch: start from an empty store; the first save replaces the saved game, "
                 "which is kept first as profile.before-reset-<date> (`delve save import` puts it back)");
    app.add_flag("-v,--verbose", options.verbose, "log debug lines");
    app.add_flag("--startup-time", options.startupTime,
                 "end once the hub's first frame is drawn and print how long the start took, in "
                 "seconds from the program's start (the loading screen's two seconds included)");

    auto* save = app.add_subcommand("save", "read and write the save record as plain JSON");
    // Exactly one action must follow. A bare `delve save` raises the RequiredError that
    // PrintRefusal rewords, and the choice of action after the parse relies on one being there.
    save->require_subcommand(1);
    save->fallthrough();  // --data-dir may follow the subcommand
    auto* dump = save->add_subcommand("dump", "print the decrypted store, the bag expanded");
    auto* exportTo = save->add_subcommand("export", "write the store as plain JSON to a file");
    // An option `dump` does not know climbs through `save` to the program, so `delve save dump
    // --data-dir X` still fills options.dataDir.
    dump->fallthrough();
    exportTo->fallthrough();
    exportTo->add_option("FILE", line.save.file, "the JSON file to write")->required();
    auto* importFrom =
        save->add_subcommand("import", "replace the store with a checked JSON file (the old one is kept)");
    importFrom->fallthrough();
    // Shares its target with `export`; only one action runs per command line, so the two never
    // compete for it.
    importFrom->add_option("FILE", line.save.file, "the JSON file to read")->required();
    auto* list =
        save->add_subcommand("list", "the earlier saves the game kept, newest first, with time and summary");
    list->fallthrough();
    auto* restore = save->add_subcommand(
        "restore", "put back the earlier save NUMBER of `delve save list` (the record it replaces is kept)");
    restore->fallthrough();
    std::string restoreNumber;
    restore->add_option("NUMBER", restoreNumber, "the save's number in the list (1 is the newest)")
        ->required();

    // Does not fall through, unlike `save`. The program has a --seed and an --arena too, so the
    // position decides: after the word `dungeon` they describe the layout, before it they belong
    // to the run.
    auto* dungeon = app.add_subcommand("dungeon", "print a generated battle level as text");
    auto* levelOption =
        dungeon->add_option("--level", level, "the level to build (1 to 100000)")->type_name("N");
    auto* dungeonSeedOption =
        dungeon->add_option("--seed", dungeonSeed, "seed of the layout (0 to 4294967295)")->type_name("N");
    dungeon->add_flag("--arena", line.dungeon.arena, "an arena stage (two rooms)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The library reports --help and --version as errors with exit code 0, so they land in
        // this handler without being mistakes.
        if (e.get_exit_code() == 0) {
            line.exitCode = app.exit(e);  // --help or --version: their text on stdout
        } else {
            // app.exit() would print the library's own wording and return its own code, so
            // refusals go round it.
            PrintRefusal(app, e);
            line.exitCode = kRefused;
        }
        return line;
    }

    constexpr auto kSeedMax = std::numeric_limits<std::uint32_t>::max();
    if (save->parsed()) {
        line.command = CommandLine::Command::Save;
        // Import is what remains when no other action was parsed. A new action needs its own arm
        // here, or it would be carried out as an import.
        line.save.action = dump->parsed()       ? SaveCommand::Action::Dump
                           : exportTo->parsed() ? SaveCommand::Action::Export
                           : list->parsed()     ? SaveCommand::Action::List
                           : restore->parsed()  ? SaveCommand::Action::Restore
                                                : SaveCommand::Action::Import;
        // Checks the number's form and range only; whether the list holds a save with that number
        // is not known here.
        if (restore->parsed() &&
            !ReadWholeOption("NUMBER", restoreNumber, 1, kMaxKeptSaves, line.save.number))
            line.exitCode = kRefused;
        return line;
    }
    if (dungeon->parsed()) {
        line.command = CommandLine::Command::Dungeon;
        // An option left out is skipped and keeps the default in `line.dungeon`. The first failure
        // ends the condition, so a bad level and a bad seed together still print one line.
        if ((levelOption->count() > 0 &&
             !ReadWholeOption("--level", level, 1, kMaxLevel, line.dungeon.level)) ||
            (dungeonSeedOption->count() > 0 &&
             !ReadWholeOption<std::uint32_t>("--seed", dungeonSeed, 0, kSeedMax, line.dungeon.seed))) {
            line.exitCode = kRefused;
        }
        return line;
    }
    // options.seed is an optional and the reader needs a plain number to write to, so the seed
    // passes through here.
    std::uint32_t runSeed = 0;
    // One chain of else-ifs, so the first mistake prints its line and the rest are not looked at.
    // The conditions also store the values they read, which is why the checks between options come
    // last: they need `ads` and `levels` already read. A frame count of 0 is accepted and differs
    // from the default of -1.
    if (framesOption->count() > 0 &&
        !ReadWholeOption("--frames", frames, 0, std::numeric_limits<int>::max(), options.frames, true)) {
        line.exitCode = kRefused;
    } else if (seedOption->count() > 0 &&
               !ReadWholeOption<std::uint32_t>("--seed", seed, 0, kSeedMax, runSeed)) {
        line.exitCode = kRefused;
    } else if (seedLevelOption->count() > 0 && !ReadSeedLevel(seedLevel, options)) {
        line.exitCode = kRefused;
    } else if (windowOption->count() > 0 && !ReadWindowSize(window, options)) {
        line.exitCode = kRefused;
    } else if (levelsOption->count() > 0 &&
               !ReadWholeOption("--levels", levels, 1, kMaxAutoplayLevels, options.levels)) {
        line.exitCode = kRefused;
    } else if (purchasesOption->count() > 0 &&
               !ReadWord("--purchases", purchases, {"succeed", "fail", "pending"},
                         {PurchasesSetting::Succeed, PurchasesSetting::Fail, PurchasesSetting::Pending},
                         options.purchases)) {
        line.exitCode = kRefused;
    } else if (adsOption->count() > 0 &&
               !ReadWord("--ads", ads, {"video", "instant", "fail"},
                         {AdsSetting::Video, AdsSetting::Instant, AdsSetting::Fail}, options.ads)) {
        line.exitCode = kRefused;
    } else if (options.ads == AdsSetting::Video && options.headless) {
        // Only an explicit "video" is refused. With --headless and no --ads the setting stays
        // Default and passes.
        std::fprintf(stderr, "delve: --ads video needs the window; headless videos are instant or fail\n");
        line.exitCode = kRefused;
    } else if (levelsOption->count() > 0 && !options.autoplay) {
        // Asks count() and not options.levels, whose default of 1 looks the same as a given 1. For
        // --arena --levels 5 without --autoplay this is the line that shows, as it comes before
        // the arena check.
        std::fprintf(stderr, "delve: --levels is the number of levels the bot plays; add --autoplay\n");
        line.exitCode = kRefused;
    } else if (options.arena && !options.autoplay) {
        std::fprintf(stderr, "delve: --arena is the bot's arena run; add --autoplay\n");
        line.exitCode = kRefused;
    }
    // --arena --levels 5 sets a limit of 5 stages. Without --levels the limit must stay 0, meaning
    // none; copying the default of 1 would end the run after one stage.
    if (options.arena && levelsOption->count() > 0) options.arenaStages = options.levels;
    // Left unset unless given, since 0 is a valid seed and could not stand for "none".
    if (seedOption->count() > 0) options.seed = runSeed;
    return line;
}
