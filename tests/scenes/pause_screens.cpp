// pause_screens: pictures of a paused battle, for a person to look at (not a
// test). Draws offscreen with SDL's software renderer, so it needs no display:
//
//   pause_screens OUT_DIR [WIDTHxHEIGHT]
//
// skips the hub tour, starts level 1 with its battle tour and writes
// OUT_DIR/pause_tour.png (the battle tour's panel with "Skip" beside
// "Next"), then skips it and, with the battle under way, presses Esc:
// pause_panel.png (the pause panel over the dimmed battle),
// pause_settings.png (its settings), pause_leave.png (the exit question
// asked from the pause) and pause_countdown.png (the 3 of the countdown
// after "Resume").
#include <string>

#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kPopInFrames = 30;
constexpr int kTourBlockerFrames = 70;  // the tour's first second, and a little
constexpr int kFightFrames = 240;       // four seconds of the battle under way

void PressEscape() {
    input::Input::PressKey(input::Key::Escape);
    engine::Engine::RunFrames(1);
    input::Input::ReleaseKey(input::Key::Escape);
    engine::Engine::RunFrames(2);
}

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("pause_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::StartBattle(false);
    for (int frame = 0; frame < 600 && engine::Scenes::CurrentScene().name != "SampleScene"; ++frame)
        engine::Engine::RunFrames(1);
    engine::Engine::RunFrames(kTourBlockerFrames + kPopInFrames);
    bool ok = tool.Shot("pause_tour.png");
    ok = tool.Click("TutorialSkip") && ok;
    engine::Engine::RunFrames(kFightFrames);

    PressEscape();
    ok = tool.Shot("pause_panel.png") && ok;
    ok = tool.Click("PauseSettingsButton") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("pause_settings.png") && ok;
    PressEscape();
    ok = tool.Click("PauseLeaveButton") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("pause_leave.png") && ok;
    ok = tool.Click("ExitCancelButton") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Click("PauseResumeButton") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("pause_countdown.png") && ok;
    return tool.Finish(ok);
}
