// delve: the game, and the tools that read its saves and dungeons.
#include <iostream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "scenes/dungeon_templates.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(argc, argv);
    // Asks whether a code is set, not its value: the 0 of --help ends the program here too.
    if (line.exitCode) return *line.exitCode;
    switch (line.command) {
        case CommandLine::Command::Save:
            return line.save.Run(line.options.dataDir);
        case CommandLine::Command::Dungeon:
            return RunDungeonCommand(line.dungeon.level, line.dungeon.seed, line.dungeon.arena, std::cout);
        case CommandLine::Command::Play:
            break;
    }
    // Only Play gets here; the temporary GameApp is torn down before main returns.
    return GameApp(line.options).Run();
}
