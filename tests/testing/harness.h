#pragma once
/// The headless test harness: the engine with the scripted clock (exact 1/60 s
/// frames unless told otherwise), a seeded Random and a temporary data folder
/// that disappears with the harness. Tests register their scenes, load one and
/// step frames or seconds.
///
/// This is the engine's harness, for platform tests that must not link game
/// code; game tests use `GameHarness` (game_harness.h), which also puts the
/// game's class-wide state back and reads the screen.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"

namespace device {
class ScriptedDevice;
}
namespace services {
class ScriptedGamesServices;
}

namespace delvetest {

struct HarnessOptions {
    double frameSeconds = 1.0 / 60.0;  ///< length of each scripted frame
    std::uint32_t seed = 12345;        ///< seed of the shared Random
    /// Outside services as a test wants them: a scripted device (clock, network)
    /// and scripted games services, and the preference store opened in the
    /// temporary data folder. Off leaves whatever the test installs itself.
    bool scriptedServices = true;
    /// Runs after Engine::Init and before the services go in. The game harness
    /// puts every class-wide value of the game back here; platform tests leave it empty.
    std::function<void()> resetClassState = nullptr;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// A fresh folder for save files, removed when the harness ends.
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    void RegisterScene(std::string name, engine::Scenes::Builder builder);
    /// Loads a scene and runs the frame that switches to it; its components are awake afterwards.
    void LoadScene(const std::string& name);

    void StepFrames(int frames);
    /// Runs frames until at least `seconds` of scripted time have passed.
    void StepSeconds(double seconds);
    /// Runs frames until the condition holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 6000);

    /// Scripted seconds since the harness started.
    double now() const;

    /// The scripted device and games services installed by the harness
    /// (nullptr when `scriptedServices` was off).
    device::ScriptedDevice* device() const { return m_device; }
    services::ScriptedGamesServices* gamesServices() const { return m_services; }

private:
    std::filesystem::path m_dataDir;
    device::ScriptedDevice* m_device = nullptr;
    services::ScriptedGamesServices* m_services = nullptr;
};

}  // namespace delvetest
