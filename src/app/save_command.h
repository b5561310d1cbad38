#pragma once
/// `delve save dump|export FILE|import FILE`: the save record as readable JSON.
/// The command line (command_line.cpp) fills one in; Run does the work.

#include <string>

struct SaveCommand {
    enum class Action { Dump, Export, Import };
    Action action = Action::Dump;
    std::string file;  ///< the JSON file Export writes and Import reads

    /// Runs what was asked; the exit code (0 done, 1 with one line on stderr).
    int Run(const std::string& dataDir) const;
};
