/*
 * Carries out one save action from cipher setup to exit code: it finds the data folder, calls the
 * matching save tool function and relays its complaints. Normal output goes straight to stdout,
 * while errors are collected and printed to stderr afterwards.
 */
#include "app/save_command.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/data_folder.h"
#include "app/platform_services.h"
#include "persistence/save_tool.h"

int SaveCommand::Run(const std::string& dataDir) const {
    auto cipher = ConfigureCipherFromEnvironment();
    if (!cipher) return 1;
    SaveToolOptions options;
    options.cipher = *cipher;
    options.dataDir = ResolveDataFolder(dataDir);
    if (options.dataDir.empty()) {
        std::fprintf(stderr, "delve: no data folder: set --data-dir or $DELVE_DATA_DIR\n");
        return 1;
    }
    // The tool's refusals say what is wrong; the program's name in front makes
    // them read like every other refusal of the command line.
    std::ostringstream err;
    // Counts as failure until an action reports its own code, so an `action` outside the enum
    // exits with 1.
    int code = 1;
    switch (action) {
        case Action::Dump:
            code = DumpSave(options, std::cout, err);
            break;
        case Action::Export:
            code = ExportSave(options, file, std::cout, err);
            break;
        case Action::Import:
            code = ImportSave(options, file, std::cout, err);
            break;
        case Action::List:
            code = ListSaves(options, std::cout, err);
            break;
        case Action::Restore:
            code = RestoreSave(options, number, std::cout, err);
            break;
    }
    std::istringstream lines(err.str());
    // Each line gets its own prefix: two lines of errors print as two `delve:` lines, an empty
    // text as none.
    for (std::string line; std::getline(lines, line);) std::fprintf(stderr, "delve: %s\n", line.c_str());
    return code;
}
