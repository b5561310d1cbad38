#include "app/save_command.h"

#include <cstdio>
#include <iostream>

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
    switch (action) {
        case Action::Dump:
            return DumpSave(options, std::cout, std::cerr);
        case Action::Export:
            return ExportSave(options, file, std::cout, std::cerr);
        case Action::Import:
            return ImportSave(options, file, std::cout, std::cerr);
    }
    return 1;
}
