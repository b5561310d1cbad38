#pragma once
/// The game's test harness: the engine harness (scripted clock, seeded Random,
/// temporary data folder, scripted services) over a game whose every
/// class-wide value is back at its start (`ResetGameClassState`), with a
/// headless 1920 x 1080 screen (one canvas unit is one pixel) and input the
/// test feeds. Beside it, the helpers a test plays with: click a button by
/// name, read a label, see whether an object is shown.
///
/// Scenes: a test registers its own, or the game's (`RegisterGameScenes`), or
/// only the screens the HUD builders make (`RegisterHudScenes`).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/render/null_renderer.h"
#include "platform/services/scripted_ad_service.h"
#include "platform/services/scripted_purchase_service.h"
#include "testing/harness.h"

namespace audio {
class AudioDevice;
}
namespace engine {
class SceneObject;
}

namespace delvetest {

/// The harness screen, in pixels.
inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

/// The program's developer switches, as the game's scenes take them.
struct DeveloperSwitches {
    bool allSkillsEnabled = false;  ///< `--all-skills`
    bool resetSaveGame = false;     ///< `--reset-save`
};

class GameHarness : public Harness {
public:
    explicit GameHarness(HarnessOptions options = {});
    /// Destroys the objects of the run, then puts the class-wide state back,
    /// so nothing of this test reaches past it (the screen, the sound device).
    ~GameHarness();

    /// The game's own scenes ("Init" first, then "Loading", "Hub",
    /// "SampleScene") with this harness's data folder, a silent sound device
    /// and the developer switches given.
    void RegisterGameScenes(DeveloperSwitches switches = {});
    /// "Hub" and "SampleScene" as the game's HUD builders make them, each over
    /// a bare camera, and "Loading" as a bare camera: the screens without the
    /// rest of their scenes.
    void RegisterHudScenes();

    /// The null renderer that stands for the window; objects ask it for sizes.
    render::NullRenderer& screen() { return m_screen; }
    /// The purchase and ad services the game talks to: scripted, installed
    /// when the harness is made (a video completes at once unless told otherwise).
    services::ScriptedPurchaseService& purchases() { return *m_purchases; }
    services::ScriptedAdService& ads() { return *m_ads; }

private:
    render::NullRenderer m_screen{kScreenWidth, kScreenHeight};
    std::unique_ptr<audio::AudioDevice> m_audio;               // the game scenes' sound back end, silent
    services::ScriptedPurchaseService* m_purchases = nullptr;  // owned by PurchaseService::Current()
    services::ScriptedAdService* m_ads = nullptr;              // owned by AdService::Current()
};

/// Clicks the active button with this name (or '/' path), as a player's tap
/// would; a failure says whether the button is missing or refuses the click.
::testing::AssertionResult Click(std::string_view name);
/// The text of the active label with this name (or path), tags and all;
/// "<none>" when no such label is shown.
std::string TextOf(std::string_view name);
/// The active object with this name (or path); nullptr when there is none.
engine::SceneObject* Find(std::string_view name);
/// Whether an active object has this name (or path).
bool Shown(std::string_view name);
/// A canvas point in screen pixels (screen y points down).
engine::Vector2 ScreenPoint(engine::Vector2 canvasPoint);

}  // namespace delvetest
