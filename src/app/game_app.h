#pragma once
/// One run of the game: picks the back ends, boots the engine and the
/// scenes, then runs the window loop or the headless loop.
///
/// Without a display (and without --headless) the game says so in one line
/// and runs headless instead of failing; a screenshot is then drawn by SDL's
/// software renderer offscreen, so it still works on a machine with no X.
/// A build without a window (DELVE_WINDOW=OFF) does the same, always; having
/// no SDL at all, it refuses --screenshot in one line.
///
/// With --autoplay the bot steps before every frame and the run ends when it
/// has played its levels (with --arena, one arena run). A plain `delve` on a machine without a display has
/// nothing to show, so the bot plays one level there and says how it went.

#include <memory>

#include "app/app_options.h"
#include "app/platform_services.h"

namespace audio {
class AudioDevice;
}
namespace bot {
class BotRun;
}
namespace render {
class Renderer;
class SdlRenderer;
}  // namespace render

class WindowSystems;

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    /// Runs until the window closes, the frame budget ends or the game quits; the exit
    /// code: 0, or 1 with one line on stderr when the run could not do what was asked.
    int Run();

private:
    bool StartBackEnds();
    void RunLoop();
    void PaceFrame(double frameStartSeconds, bool idle);
    bool TakeScreenshot();  // false with one line on stderr when a picture could not be written
    void StartBot();

    AppOptions m_options;
    std::unique_ptr<WindowSystems> m_windowSystems;  // SDL's systems, up before any other thread
    std::unique_ptr<render::Renderer> m_renderer;
    render::SdlRenderer* m_window = nullptr;  // the renderer when it has an SDL window
    std::unique_ptr<audio::AudioDevice> m_audio;
    PlatformServices m_services;
    std::unique_ptr<bot::BotRun> m_bot;  // the bot, with --autoplay: its levels or an arena run
    bool m_headless = false;
    bool m_noDisplay = false;  // headless because no display was found, not because it was asked
    bool m_quit = false;
};
