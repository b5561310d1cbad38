#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/data_folder.h"
#include "app/startup_workers.h"
#include "app/window_events.h"
#include "app/window_systems.h"
#include "bot/arena_run.h"
#include "bot/autoplayer.h"
#include "dungeon/level_seed.h"
#include "items/item_catalogues.h"
#include "persistence/game_options.h"
#include "persistence/scene_names.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_device_factory.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/services/games_services.h"
#include "platform/services/purchase_service.h"
#include "presentation/display_options.h"
#include "scenes/scene_registry.h"

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Read while the program's globals are made, before main: --startup-time counts from here.
const double kProgramStart = NowSeconds();

// The hub left alone: nothing moves there but the hero breathing and the
// pulses that draw the eye, and a slower frame rate shows them just as well.
// Every frame there is drawn (the pulses change it), so the frame rate is what
// an idle hub costs: at 60 frames a second a third of a core with the software
// renderer, at 15 about a tenth. Any event (the pointer moves, a key) brings
// the full rate back at once.
constexpr double kIdleAfterSeconds = 3.0;
constexpr int kIdleFrameRate = 15;

}  // namespace

GameApp::GameApp(AppOptions options) : m_options(std::move(options)) {}

GameApp::~GameApp() {
    engine::Engine::Shutdown();
    render::RenderSystem::SetRenderer(nullptr);
    m_audio.reset();
    m_renderer.reset();
    m_windowSystems.reset();
}

bool GameApp::StartBackEnds() {
    m_headless = m_options.headless;
    render::RendererOptions ro;
    ro.width = m_options.windowWidth;
    ro.height = m_options.windowHeight;
    ro.title = "Delve";

    if (!WindowBuilt()) {
        if (!m_headless) {
            std::fprintf(stderr,
                         "delve: this build has no window (configured with DELVE_WINDOW=OFF); "
                         "running headless instead\n");
            m_headless = true;
        }
        if (!m_options.screenshot.empty()) {
            std::fprintf(
                stderr, "delve: --screenshot needs a build with a window (configure with DELVE_WINDOW=ON)\n");
            return false;
        }
    }
    if (!m_headless && !HasDisplay()) {
        std::fprintf(stderr, "delve: no display found (DISPLAY is not set); running headless instead\n");
        m_headless = true;
        m_noDisplay = true;
    }
    if (!m_headless) {
        std::string error;
        m_renderer = render::CreateRenderer("sdl", ro, &error);
        if (!m_renderer) {
            std::fprintf(stderr, "delve: cannot open a window (%s); running headless instead\n",
                         error.c_str());
            m_headless = true;
        }
    }
    if (m_headless) {
        if (!m_options.screenshot.empty()) {
            // A picture without a window: SDL's software renderer draws offscreen.
            ro.offscreen = true;
            std::string error;
            m_renderer = render::CreateRenderer("sdl", ro, &error);
            if (!m_renderer) {
                std::fprintf(stderr, "delve: cannot draw offscreen for the screenshot (%s)\n", error.c_str());
                return false;
            }
        } else {
            m_renderer = render::CreateRenderer("null", ro);
        }
    }
    m_window = m_renderer ? FindWindow(*m_renderer) : nullptr;
    m_audio = audio::CreateAudioDevice(m_headless ? "null" : "sdl");
    return m_renderer != nullptr;
}

int GameApp::Run() {
    engine::Log::SetLevel(m_options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    // SDL's systems first, while this is still the program's only thread
    // (window_systems.h says why); then the sprites and the sound effects are
    // made on two workers while the window opens and the services start.
    const bool window = !m_options.headless && WindowBuilt() && HasDisplay();
    m_windowSystems = std::make_unique<WindowSystems>(window, window);
    StartupWorkers workers;
    std::string reason;
    // A build whose item catalogues do not agree must not start a game that
    // would fail in the middle of a run: say what is wrong, once, and stop.
    if (!EnsureItemCatalogues(&reason)) {
        std::fprintf(stderr, "delve: cannot start, the item catalogues are broken: %s\n", reason.c_str());
        return 1;
    }
    auto dataFolder = ResolveDataFolder(m_options.dataDir);
    if (!EnsureFolder(dataFolder, &reason)) {
        std::fprintf(stderr, "delve: %s\n", reason.c_str());
        return 1;
    }
    if (!StartBackEnds()) return 1;
    if (!m_services.Start(m_options, dataFolder, m_headless)) return 1;

    engine::EngineConfig config;
    config.scriptedClock = m_headless;
    config.seed = m_options.seed ? *m_options.seed : std::random_device{}();
    engine::Engine::Init(config);
    input::Input::ResetClassState();
    input::Input::Install();
    render::RenderSystem::SetRenderer(m_renderer.get());
    // A headless run with no picture to take has nobody to show a frame to: gathering one
    // for the null back end cost a quarter of every frame of a bot's run.
    if (!m_headless || !m_options.screenshot.empty())
        engine::Engine::SetRenderHook([] { render::RenderSystem::RenderFrame(); });

    workers.Wait();  // the first scene draws sprites and plays sounds at once

    SceneContext context;
    context.dataFolder = dataFolder;
    context.audio = m_audio.get();
    context.showFps = m_options.showFps;
    context.allSkillsEnabled = m_options.allSkills;
    context.resetSaveGame = m_options.resetSave;
    RegisterScenes(context);
    if (m_options.seedLevel)
        LevelSeed::replay = LevelSeed::Entry{*m_options.seedLevel, m_options.seedLevelSeed};
    const std::string first = m_options.startScene.empty() ? kFirstScene : m_options.startScene;
    if (!engine::Scenes::IsRegistered(first)) {
        std::fprintf(stderr, "delve: there is no scene named '%s'\n", first.c_str());
        return 1;
    }
    engine::Scenes::LoadScene(first);

    StartBot();
    const double runStart = NowSeconds();
    RunLoop();
    bool refused = false;
    if (m_bot) {
        m_bot->Step();  // a level that ended on the last frame still gets its line
        refused = !m_bot->refusal().empty();
        if (refused) {
            std::fprintf(stderr, "delve: %s\n", m_bot->refusal().c_str());
        } else {
            std::printf("%s\n", m_bot->Summary(m_headless ? NowSeconds() - runStart : 0.0).c_str());
        }
    }
    if (m_headless) {
        std::printf("delve: %lld frames headless, %.1f s of game time; ended in the scene \"%s\"\n",
                    static_cast<long long>(engine::Time::frame()), engine::Time::now(),
                    engine::Scenes::CurrentScene().name.c_str());
    }
    const bool pictured = m_options.screenshot.empty() || TakeScreenshot();
    // Scene objects go first; then the cloud's pending commits and the store's last write finish.
    engine::Engine::Shutdown();
    m_services.Stop();
    return pictured && !refused ? 0 : 1;
}

void GameApp::StartBot() {
    // With nothing to show, a plain run lets the bot play one level instead of idling.
    const bool onItsOwn = m_noDisplay && m_options.frames < 0 && m_options.screenshot.empty();
    if (!m_options.autoplay && !onItsOwn) return;
    if (!m_options.autoplay)
        std::fprintf(
            stderr,
            "delve: with nothing to show, the bot plays one level (--frames N runs N frames instead)\n");
    auto say = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);  // a line per level as it ends, also into a pipe
    };
    if (m_options.autoplay && m_options.arena) {
        bot::ArenaSettings arena;
        arena.stages = m_options.arenaStages;
        arena.say = say;
        m_bot = std::make_unique<bot::ArenaRun>(std::move(arena));
        return;
    }
    bot::AutoplaySettings settings;
    settings.levels = m_options.autoplay ? m_options.levels : 1;
    settings.say = say;
    m_bot = std::make_unique<bot::Autoplayer>(std::move(settings));
}

void GameApp::RunLoop() {
    // The bot's run ends when its levels are played; a frame budget still ends it sooner.
    const int frames = m_options.frames >= 0
                           ? m_options.frames
                           : (m_headless && !m_bot ? (m_options.screenshot.empty() ? 600 : 120) : -1);
    std::string lastDrawnScene;
    std::string startupLine;
    double lastEvent = NowSeconds();
    for (int frame = 0; !m_quit && (frames < 0 || frame < frames); ++frame) {
        double start = NowSeconds();
        bool anyEvent = false;
        if (m_window && !PumpWindowEvents(*m_window, &anyEvent)) m_quit = true;
        if (anyEvent) lastEvent = start;
        if (m_quit) break;
        if (m_bot) {
            m_bot->Step();
            if (m_bot->done()) break;
        }
        // On the scripted clock a frame takes no time, so an answer the
        // services work out on their own thread would land on whichever frame
        // the machine's speed allows. Waiting for them makes every answer land
        // on the next frame, and a headless run the same every time.
        if (engine::Engine::scriptedClock()) {
            services::GamesServices::Current().WaitAnswers();
            services::PurchaseService::Current().WaitIdle();
        }
        // The scene switch comes at the end of a frame, so the scene current before the
        // frame is the one the frame drew.
        const std::string drawing = m_options.startupTime ? engine::Scenes::CurrentScene().name : "";
        engine::Engine::Frame();
        if (engine::Program::quitRequested()) m_quit = true;
        if (m_options.startupTime && !drawing.empty() && drawing != lastDrawnScene) {
            lastDrawnScene = drawing;
            char entry[128];
            std::snprintf(entry, sizeof entry, "%s%s %.3f s", startupLine.empty() ? "" : ", ",
                          drawing.c_str(), NowSeconds() - kProgramStart);
            startupLine += entry;
            if (drawing == SceneNames::Hub) {
                std::printf("delve: start-up, the first frame of each scene after the program started: %s\n",
                            startupLine.c_str());
                break;
            }
        }
        if (m_window) {
            // The bot plays without events, so its hub keeps the full rate.
            const bool idle = !m_bot && start - lastEvent > kIdleAfterSeconds &&
                              engine::Scenes::CurrentScene().name == SceneNames::Hub;
            PaceFrame(start, idle);
        }
    }
}

void GameApp::PaceFrame(double frameStartSeconds, bool idle) {
    // Vsync paces the window; a target frame rate below the display's adds a sleep.
    // The player's cap stands in for the game's own limit; a window without sync
    // (a software driver, Xvfb) still keeps to the display's rate when that is the cap.
    const int target = display::FrameRateTarget(
        GameOptions::Current().frameCap, m_window ? DisplayRefreshRate(*m_window) : 0, idle, kIdleFrameRate);
    if (target <= 0) return;
    double budget = 1.0 / target;
    double spent = NowSeconds() - frameStartSeconds;
    if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
}

bool GameApp::TakeScreenshot() {
    // The renderer has logged the system's reason; this line says what the run failed to do.
    if (!m_renderer->SaveScreenshot(m_options.screenshot)) {
        std::fprintf(
            stderr,
            "delve: could not write the screenshot %s; check that its folder exists and is writable\n",
            m_options.screenshot.c_str());
        return false;
    }
    std::printf("delve: screenshot written to %s\n", m_options.screenshot.c_str());
    if (m_options.screenshotWithoutText.empty()) return true;
    // The same frame once more with every label left out: the difference between
    // the two pictures is exactly the text the player sees.
    render::DrawList frame = render::RenderSystem::lastFrame();
    std::erase_if(frame.screen, [](const render::ScreenItem& item) {
        return std::holds_alternative<render::ScreenText>(item);
    });
    m_renderer->Present(frame);
    if (!m_renderer->SaveScreenshot(m_options.screenshotWithoutText)) {
        std::fprintf(
            stderr,
            "delve: could not write the screenshot %s; check that its folder exists and is writable\n",
            m_options.screenshotWithoutText.c_str());
        return false;
    }
    return true;
}
