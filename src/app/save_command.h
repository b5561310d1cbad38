#pragma once
/// `delve save dump|export FILE|import FILE|list|restore N`: the save record as readable JSON,
/// and the earlier saves the game kept.
/// The command line (command_line.cpp) fills one in; Run does the work.

#include <string>

struct SaveCommand {
    enum class Action { Dump, Export, Import, List, Restore };
    Action action = Action::Dump;
    std::string file;  ///< the JSON file Export writes and Import reads
    int number = 0;    ///< the kept save Restore puts back (1 is the newest)

    /// Runs what was asked; the exit code (0 done, 1 with one line on stderr).
    int Run(const std::string& dataDir) const;
};
