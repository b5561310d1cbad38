// settings_screens: pictures of the settings screen's pages, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   settings_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, opens the settings and writes one picture a
// tab: settings_sound.png, settings_controls.png, settings_display.png,
// settings_hud.png and settings_saves.png.
#include <cctype>
#include <string>

#include "platform/engine/engine.h"
#include "testing/picture_tool.h"

int main(int argc, char** argv) {
    delvetest::PictureTool tool("settings_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    bool ok = tool.Click("SettingsButton");
    engine::Engine::RunFrames(2);
    for (const char* tab : {"Sound", "Controls", "Display", "Hud", "Saves"}) {
        ok = tool.Click(std::string(tab) + "Tab") && ok;
        engine::Engine::RunFrames(2);
        std::string file = std::string("settings_") + tab + ".png";
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ok = tool.Shot(file) && ok;
    }
    return tool.Finish(ok);
}
