/*
 * Boots the engine for one test on a scripted clock and advances it by running frames on request.
 * The constructor makes a temporary folder, starts the engine and can install scripted services;
 * the destructor takes these down again, engine first. Engine and services are reached through
 * class-wide calls, so two harnesses alive at once would share them.
 */
#include "testing/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/device/device.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/log.h"
#include "platform/prefs/store.h"
#include "platform/services/games_services.h"
#include "platform/services/scripted_games_services.h"

namespace delvetest {

namespace {
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "delve-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the writable string buffer and the path is
    // read back from it.
    char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary folder for the test");
    return std::filesystem::path(made);
}
}  // namespace

Harness::Harness(HarnessOptions options) : m_dataDir(MakeTempFolder()) {
    engine::EngineConfig config;
    config.scriptedClock = true;
    config.scriptedFrameSeconds = options.frameSeconds;
    config.seed = options.seed;
    engine::Engine::Init(config);
    if (options.resetClassState) options.resetClassState();
    if (options.scriptedServices) {
        auto scriptedDevice = std::make_unique<device::ScriptedDevice>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards; the
        // harness keeps access without ownership.
        m_device = scriptedDevice.get();
        device::Device::Install(std::move(scriptedDevice));
        auto scriptedServices = std::make_unique<services::ScriptedGamesServices>();
        m_services = scriptedServices.get();
        services::GamesServices::Install(std::move(scriptedServices));
        prefs::Store::Open(m_dataDir);
    }
    // A failed assert in a test should fail the test, not abort the process silently.
    engine::SetAssertHandler([](const char* expression, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "assertion failed: " << expression;
    });
}

Harness::~Harness() {
    engine::Engine::Shutdown();
    // A non-null m_device doubles as the record that scripted services were installed, so a test's
    // own services are left alone.
    if (m_device) {
        services::GamesServices::ResetClassState();
        prefs::Store::ResetClassState();
        device::Device::ResetClassState();
    }
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(m_dataDir, ignored);
}

void Harness::RegisterScene(std::string name, engine::Scenes::Builder builder) {
    engine::Scenes::Register(std::move(name), std::move(builder));
}

void Harness::LoadScene(const std::string& name) {
    engine::Scenes::LoadScene(name);
    engine::Engine::Frame();
}

void Harness::StepFrames(int frames) {
    engine::Engine::RunFrames(frames);
}

void Harness::StepSeconds(double seconds) {
    // The slack absorbs rounding in summed frame times: at 1/60 s, 0.5 s should take 30 frames,
    // and a sum a hair short must not add a 31st.
    const double until = now() + seconds - 1e-9;
    while (now() < until) engine::Engine::Frame();
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine::Engine::Frame();
    }
    // Checks the state left by the last frame; with maxFrames 0 this is the only check.
    return condition();
}

double Harness::now() const {
    return engine::Engine::clock().Now();
}

}  // namespace delvetest
