#pragma once
/// `delve save dump|export FILE|import FILE`: the save record as readable JSON.

#include <CLI/CLI.hpp>

#include <string>

struct SaveCommand {
    CLI::App* command = nullptr;
    CLI::App* dump = nullptr;
    CLI::App* exportTo = nullptr;
    CLI::App* importFrom = nullptr;
    std::string file;

    /// Adds the subcommand to the program's command line.
    void Register(CLI::App& app);
    bool Parsed() const { return command && command->parsed(); }
    /// Runs what was asked; the exit code (0 done, 1 with one line on stderr).
    int Run(const std::string& dataDir) const;
};
