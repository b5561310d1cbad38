/*
 * Draws game scenes offscreen and saves frames as image files, for small command-line programs.
 * Start must succeed before anything else is used: it builds the renderer and silent audio device,
 * then boots the engine and registers the scenes over them. Navigation clicks buttons by name and
 * runs frames, Shot saves the picture, and Finish turns the outcome into an exit code.
 */
#include "testing/picture_tool.h"

#include <cstdio>

#include "platform/audio/null_audio_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/scene_registry.h"

namespace delvetest {
namespace {

constexpr int kTourBegun = 120;      // frames until the hub's tour has begun
constexpr int kMostTourStages = 10;  // more than the tour has

}  // namespace

PictureTool::PictureTool(std::string name) : m_name(std::move(name)) {}

PictureTool::~PictureTool() {
    // Covers callers that return early without Finish, so the engine stops before the renderer and
    // audio members are destroyed.
    if (m_started) Finish(true);
}

int PictureTool::Start(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [WIDTHxHEIGHT]\n", m_name.c_str());
        return 2;
    }
    m_out = argv[1];
    std::filesystem::create_directories(m_out);
    render::RendererOptions options;
    // Without a size argument the renderer's default dimensions stay. Both numbers must be read:
    // "1280" alone converts one value and ends with code 2.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "%s: the size reads like 1280x720\n", m_name.c_str());
        return 2;
    }
    options.offscreen = true;
    std::string error;
    m_renderer = render::CreateRenderer("sdl", options, &error);
    if (!m_renderer) {
        std::fprintf(stderr, "%s: cannot draw offscreen (%s)\n", m_name.c_str(), error.c_str());
        return 1;
    }
    m_speaker = std::make_unique<audio::NullAudioDevice>();

    engine::Engine::Init({});
    input::Input::Install();
    // The render system gets a plain pointer; m_renderer keeps ownership and has to outlive its
    // use.
    render::RenderSystem::SetRenderer(m_renderer.get());
    render::RenderSystem::Install();
    SceneContext context;
    context.dataFolder = m_out;
    context.audio = m_speaker.get();
    RegisterScenes(context);
    // Set only once everything is up, so after an early return Finish does not shut down an engine
    // that never started.
    m_started = true;
    return 0;
}

bool PictureTool::Shot(const std::string& file) {
    const std::filesystem::path path = m_out / file;
    if (!m_renderer || !m_renderer->SaveScreenshot(path.string()))
        return Fail("could not write " + path.string());
    std::printf("%s: %s\n", m_name.c_str(), path.c_str());
    return true;
}

bool PictureTool::Fail(const std::string& why) const {
    std::fprintf(stderr, "%s: %s\n", m_name.c_str(), why.c_str());
    return false;
}

int PictureTool::Finish(bool ok) {
    if (m_started) {
        engine::Engine::Shutdown();
        // Drops the borrowed pointer while the renderer still exists. Clearing m_started next
        // makes a later Finish, or the destructor, skip the shutdown.
        render::RenderSystem::SetRenderer(nullptr);
        m_started = false;
    }
    return ok ? 0 : 1;
}

bool PictureTool::Click(const std::string& name) const {
    return ui::ClickButton(name) || Fail("there is no button " + name + " to click");
}

void PictureTool::EnterHubPastTour() {
    engine::Scenes::LoadScene("Hub");
    engine::Engine::RunFrames(kTourBegun);
    // Each successful click gets two frames before the next lookup. The loop ends when the button
    // is gone, or after ten clicks if it never goes.
    for (int stage = 0; stage < kMostTourStages && ui::ClickButton("TutorialNext"); ++stage)
        engine::Engine::RunFrames(2);
}

}  // namespace delvetest
