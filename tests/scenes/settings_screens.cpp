// settings_screens: pictures of the settings screen's pages, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   settings_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, opens the settings and writes one picture a
// tab: settings_sound.png, settings_controls.png, settings_display.png,
// settings_hud.png and settings_saves.png (over a few saves made first); then
// the controls page once more as a pad player sees it, the focus frame on a
// row and the hints naming pad buttons: settings_controls_pad.png; and
// settings_saves_confirm.png, the question a restore asks.
#include <cctype>
#include <string>

#include "flow/game_manager.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_history.h"
#include "persistence/save_keys.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/engine.h"
#include "platform/input/gamepad.h"
#include "platform/prefs/store.h"
#include "testing/picture_tool.h"

namespace {

/// A few saves an hour or so apart, so the Saves page has earlier ones to show.
void PlaySomeSaves(const delvetest::PictureTool& tool) {
    auto clock = std::make_unique<device::ScriptedDevice>();
    device::ScriptedDevice& time = *clock;
    device::Device::Install(std::move(clock));
    if (!prefs::Store::IsOpen()) prefs::Store::Open(tool.out());
    SaveHistory::Attach(AES::Settings());
    const float gold[] = {120.0f, 45.0f, 600.0f, 80.0f, 1500.0f};
    for (int i = 0; i < 5; ++i) {
        time.AdvanceSeconds(47 * 60);
        GameManager::lvlMax = 1 + i;
        GameGPS::Set(keys::lvlMax, GameManager::lvlMax);
        GameManager::level_count = 2 * i;
        GameGPS::Set(keys::level_count, GameManager::level_count);
        Currency::PlusGold(gold[i]);  // stored and saved
        SaveHistory::Flush();
    }
}

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("settings_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    PlaySomeSaves(tool);
    bool ok = tool.Click("SettingsButton");
    engine::Engine::RunFrames(2);
    for (const char* tab : {"Sound", "Controls", "Display", "Hud", "Saves"}) {
        ok = tool.Click(std::string(tab) + "Tab") && ok;
        engine::Engine::RunFrames(2);
        std::string file = std::string("settings_") + tab + ".png";
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ok = tool.Shot(file) && ok;
    }
    ok = tool.Click("ControlsTab") && ok;
    engine::Engine::RunFrames(2);
    for (input::PadButton button : {input::PadButton::DpadDown, input::PadButton::DpadDown,
                                    input::PadButton::DpadDown, input::PadButton::DpadDown}) {
        input::Gamepad::PressButton(button);
        engine::Engine::RunFrames(1);
        input::Gamepad::ReleaseButton(button);
        engine::Engine::RunFrames(1);
    }
    ok = tool.Shot("settings_controls_pad.png") && ok;
    // The question a restore asks first, over the Saves page.
    ok = tool.Click("SavesTab") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Click("Restore2") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("settings_saves_confirm.png") && ok;
    return tool.Finish(ok);
}
