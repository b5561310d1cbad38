/*
 * Points the process-wide renderer, input, purchase and ad services at test doubles, and lets
 * tests reach the interface by widget name. The constructor installs the doubles, a test then
 * registers either the full game scenes or the bare HUD ones, and the destructor ends the engine
 * while the harness's own members are still alive. The free functions look a widget up afresh at
 * each call, so they hold no pointer between frames.
 */
#include "testing/game_harness.h"

#include <string>

#include "flow/game_class_state.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/battle_hud.h"
#include "scenes/flow_scenes.h"
#include "scenes/hub_layout.h"
#include "scenes/scene_registry.h"

namespace delvetest {
namespace {

// Replaces a resetClassState the caller had set; the other options pass through.
HarnessOptions WithGameReset(HarnessOptions options) {
    options.resetClassState = [] { ResetGameClassState(); };
    return options;
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options) : Harness(WithGameReset(std::move(options))) {
    render::RenderSystem::SetRenderer(&m_screen);
    render::RenderSystem::Install();
    input::Input::Install();
    auto purchases = std::make_unique<services::ScriptedPurchaseService>();
    // Taken before the move, which leaves the local pointer null. The accessor is valid only while
    // this service stays installed.
    m_purchases = purchases.get();
    services::PurchaseService::Install(std::move(purchases));
    auto ads = std::make_unique<services::ScriptedAdService>();
    m_ads = ads.get();
    services::AdService::Install(std::move(ads));
}

GameHarness::~GameHarness() {
    // The objects go while the screen and the sound device they point at still exist.
    engine::Engine::Shutdown();
    ResetGameClassState();
    ForgetSceneContext();  // it points at this harness's sound device
}

void GameHarness::RegisterGameScenes(DeveloperSwitches switches) {
    // A second call reuses the device, so a context registered earlier keeps a valid pointer.
    if (!m_audio) m_audio = std::make_unique<audio::NullAudioDevice>();
    SceneContext context;
    context.dataFolder = dataDir();
    context.audio = m_audio.get();
    context.allSkillsEnabled = switches.allSkillsEnabled;
    context.resetSaveGame = switches.resetSaveGame;
    RegisterScenes(context);
}

void GameHarness::RegisterHudScenes() {
    RegisterScene("Hub", [] {
        MakeCamera();
        BuildHubLayout();
    });
    RegisterScene("SampleScene", [] {
        MakeCamera();
        BuildBattleHud();
    });
    RegisterScene("Loading", [] { MakeCamera(); });
}

::testing::AssertionResult Click(std::string_view name) {
    ui::Button* button = ui::FindButton(name);
    if (!button) return ::testing::AssertionFailure() << "no active button \"" << name << "\"";
    if (!button->Click())
        return ::testing::AssertionFailure() << "the button \"" << name << "\" takes no click now";
    return ::testing::AssertionSuccess();
}

std::string TextOf(std::string_view name) {
    // The marker tells a missing label from one whose text is empty.
    const ui::Text* text = ui::FindText(name);
    return text ? text->text : std::string("<none>");
}

engine::SceneObject* Find(std::string_view name) {
    return engine::SceneObject::Find(name);
}

bool Shown(std::string_view name) {
    return Find(name) != nullptr;
}

engine::Vector2 ScreenPoint(engine::Vector2 canvasPoint) {
    // Flips y only: canvas (300, 100) becomes screen (300, 980), as 1080 - 100 = 980.
    return {canvasPoint.x, static_cast<float>(kScreenHeight) - canvasPoint.y};
}

}  // namespace delvetest
