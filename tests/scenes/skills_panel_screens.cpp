// skills_panel_screens: pictures of the hub's skill panel, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   skills_panel_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, gives the player levels up to 8 (the stun and
// the energy bundle unlocked, every slot open) and writes OUT_DIR/
// skills_browse.png (the panel open, the energy bundle chosen, its words, its stat badges and the place
// button) and skills_placing.png (the place button pressed: "Choose a skill
// to replace" and the open slots glowing), then at level 21
// skills_longest.png (the poisonous aura, the longest description).
#include <string>

#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

int main(int argc, char** argv) {
    delvetest::PictureTool tool("skills_panel_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::lvlMax = 8;
    engine::Engine::RunFrames(2);

    bool ok = tool.Click("Skills") && tool.Click("SkillEntry3");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("skills_browse.png") && ok;
    ok = tool.Click("SkillAppointButton") && ok;
    engine::Engine::RunFrames(30);  // the glow halfway to red
    ok = tool.Shot("skills_placing.png") && ok;

    // The longest words: the poisonous aura, unlocked at level 21.
    ok = tool.Click("SkillsCloseButton") && ok;
    GameManager::lvlMax = 21;
    ok = tool.Click("Skills") && tool.Click("SkillEntry6") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("skills_longest.png") && ok;
    return tool.Finish(ok);
}
