#include "app/save_command.h"

#include <cstdio>
#include <iostream>

#include "app/data_folder.h"
#include "app/platform_services.h"
#include "persistence/save_tool.h"

void SaveCommand::Register(CLI::App& app) {
    command = app.add_subcommand("save", "read and write the save record as plain JSON");
    command->require_subcommand(1);
    command->fallthrough();  // --data-dir may follow the subcommand
    dump = command->add_subcommand("dump", "print the decrypted store, the bag expanded");
    exportTo = command->add_subcommand("export", "write the store as plain JSON to a file");
    dump->fallthrough();
    exportTo->fallthrough();
    exportTo->add_option("FILE", file, "the JSON file to write")->required();
    importFrom =
        command->add_subcommand("import", "replace the store with a checked JSON file (the old one is kept)");
    importFrom->fallthrough();
    importFrom->add_option("FILE", file, "the JSON file to read")->required();
}

int SaveCommand::Run(const std::string& dataDir) const {
    if (!ConfigureCipherFromEnvironment()) return 1;
    SaveToolOptions options;
    options.dataDir = ResolveDataFolder(dataDir);
    if (options.dataDir.empty()) {
        std::fprintf(stderr, "delve: no data folder: set --data-dir or $DELVE_DATA_DIR\n");
        return 1;
    }
    if (dump->parsed()) return DumpSave(options, std::cout, std::cerr);
    if (exportTo->parsed()) return ExportSave(options, file, std::cout, std::cerr);
    return ImportSave(options, file, std::cout, std::cerr);
}
