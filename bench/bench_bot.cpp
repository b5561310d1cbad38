// The bot playing a whole battle level headless, as `delve --headless
// --autoplay` does: how many seconds of game a second of the machine plays
// (the counter game_s_per_real_s). Each iteration goes from the hub through
// level 1 and back to the hub; the start-up and the hub tour come before the
// timing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bot/autoplayer.h"
#include "flow/game_class_state.h"
#include "flow/game_manager.h"
#include "persistence/scene_names.h"
#include "platform/audio/null_audio_device.h"
#include "platform/device/device.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/games_services.h"
#include "platform/services/scripted_games_services.h"
#include "scenes/scene_registry.h"

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kMaxFramesPerLevel = 60 * 1200;  // past the bot's own limit: a hang ends the run

/// The game headless on the scripted clock with scripted services and a save folder of its own.
class HeadlessGame {
public:
    HeadlessGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "delve-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_folder = pattern;
        engine::EngineConfig config;
        config.scriptedClock = true;
        config.seed = kSeed;
        engine::Engine::Init(config);
        ResetGameClassState();
        device::Device::Install(std::make_unique<device::ScriptedDevice>());
        services::GamesServices::Install(std::make_unique<services::ScriptedGamesServices>());
        prefs::Store::Open(m_folder);
        // As `delve --headless` does: objects ask the screen for sizes, nothing is drawn.
        render::RenderSystem::SetRenderer(&m_screen);
        input::Input::Install();
        SceneContext context;
        context.dataFolder = m_folder;
        context.audio = &m_audio;
        RegisterScenes(context);
        engine::Scenes::LoadScene(kFirstScene);
    }
    ~HeadlessGame() {
        engine::Engine::Shutdown();
        ResetGameClassState();
        render::RenderSystem::SetRenderer(nullptr);
        services::GamesServices::ResetClassState();
        prefs::Store::ResetClassState();
        device::Device::ResetClassState();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
    render::NullRenderer m_screen{1920, 1080};
    audio::NullAudioDevice m_audio;
};

/// Steps the bot and the frames until `done` holds; false when the frames ran out.
template <class Done>
bool PlayUntil(bot::Autoplayer& bot, Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        bot.Step();
        if (done()) return true;
        engine::Engine::Frame();
    }
    return false;
}

void BM_BotPlaysALevel(benchmark::State& state) {
    HeadlessGame game;
    bot::AutoplaySettings settings;
    settings.levels = 1 << 20;  // as many as the benchmark asks for
    bot::Autoplayer bot(settings);
    auto inHub = [] { return engine::Scenes::CurrentScene().name == SceneNames::Hub; };
    if (!PlayUntil(bot, inHub, kMaxFramesPerLevel)) {
        state.SkipWithError("the game never reached the hub");
        return;
    }
    double gameSeconds = 0.0;
    std::size_t won = 0;
    for (auto _ : state) {
        GameManager::lvlMax = 1;  // every iteration plays the same first level
        const std::size_t before = bot.reports().size();
        const double from = engine::Time::nowPrecise();
        const bool ended = PlayUntil(
            bot, [&] { return bot.reports().size() > before && inHub(); }, kMaxFramesPerLevel);
        gameSeconds += engine::Time::nowPrecise() - from;
        if (!ended) {
            state.SkipWithError("the level did not end");
            return;
        }
        won += bot.reports().back().end == bot::LevelEnd::Won;
    }
    state.counters["game_s_per_real_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won"] = static_cast<double>(won);
}
BENCHMARK(BM_BotPlaysALevel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
