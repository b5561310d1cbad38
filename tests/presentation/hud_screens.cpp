// hud_screens: pictures of the hub as a new player meets it, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   hud_screens OUT_DIR [WIDTHxHEIGHT]
//
// writes OUT_DIR/hub_tour.png (the hub with the tour's first stage) and
// OUT_DIR/hub_settings.png (the tour clicked through, the settings panel open).
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

int main(int argc, char** argv) {
    delvetest::PictureTool tool("hud_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    engine::Scenes::LoadScene("Hub");

    engine::Engine::RunFrames(120);  // past the tour's first second and the panel's pop-in
    bool ok = tool.Shot("hub_tour.png");

    for (int stage = 0; stage < 10 && ui::ClickButton("TutorialNext"); ++stage) engine::Engine::RunFrames(2);
    ok = ui::ClickButton("SettingsButton") && ok;
    engine::Engine::RunFrames(30);
    ok = tool.Shot("hub_settings.png") && ok;
    return tool.Finish(ok);
}
