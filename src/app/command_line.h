#pragma once
/// The program's command line, parsed into plain values. command_line.cpp is
/// the one file that knows the command-line library: it is heavy to compile,
/// and nothing else needs to see it.

#include <cstdint>
#include <optional>

#include "app/app_options.h"
#include "app/save_command.h"

/// `delve dungeon`: a generated battle level printed as text.
struct DungeonCommand {
    int level = 1;           ///< the level to build, 1 and up
    std::uint32_t seed = 1;  ///< seed of the layout
    bool arena = false;      ///< an arena stage (two rooms)
};

struct CommandLine {
    enum class Command { Play, Save, Dungeon };
    Command command = Command::Play;
    AppOptions options;  ///< the run of the game; its data folder also serves `save`
    SaveCommand save;
    DungeonCommand dungeon;
    /// Set when the command line alone ends the program: --help and --version
    /// (0, their text on stdout) or a mistake (non-zero, what is wrong on stderr).
    std::optional<int> exitCode;
};

CommandLine ParseCommandLine(int argc, char** argv);
