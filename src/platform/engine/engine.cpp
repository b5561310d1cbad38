/*
 * Drives the game frame by frame and keeps what must outlast a frame: the clock, its last reading,
 * the physics time not yet stepped and the hooks. Frame() updates the Time values before it runs
 * any game code, so that code sees the current frame's times. Init() starts with Shutdown(), which
 * drops the hooks and the physics stepper, so set those after Init().
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/templates.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

struct EngineState {
    std::unique_ptr<Clock> clock;
    // Borrowed from `clock`, which owns it; null when the clock is real.
    ScriptedClock* scripted = nullptr;
    double lastFrameClock = 0.0;
    double fixedAccumulator = 0.0;  // scaled seconds not yet stepped
    std::function<void()> inputHook;
    std::function<void()> renderHook;
    PhysicsStepper* physics = nullptr;
};

EngineState& State() {
    static EngineState state;
    return state;
}

}  // namespace

void Engine::Init(const EngineConfig& config) {
    Shutdown();
    EngineState& state = State();
    if (config.scriptedClock) {
        auto scripted = std::make_unique<ScriptedClock>(config.scriptedFrameSeconds);
        state.scripted = scripted.get();
        state.clock = std::move(scripted);
    } else {
        state.clock = std::make_unique<RealClock>();
        state.scripted = nullptr;
    }
    // Taken now, so the first frame does not count time from before Init().
    state.lastFrameClock = state.clock->Now();
    Random::InitState(config.seed);
}

void Engine::Shutdown() {
    // Objects go first, so their OnDeactivate and OnDestroy still find the scheduler and scenes as
    // they were.
    World::Get().Clear();
    Scheduler::Get().Clear();
    Scenes::ResetClassState();
    Templates::ResetClassState();
    MainThread::ResetClassState();
    Time::ResetClassState();
    Program::ResetClassState();
    Random::ResetClassState();
    EngineState& state = State();
    state.fixedAccumulator = 0.0;
    state.inputHook = nullptr;
    state.renderHook = nullptr;
    state.physics = nullptr;
}

void Engine::Frame() {
    EngineState& state = State();
    if (!state.clock) Init();
    state.clock->BeginFrame();
    double now = state.clock->Now();
    // A clock that went backwards counts as 0 seconds.
    float unscaled = static_cast<float>(std::max(0.0, now - state.lastFrameClock));
    state.lastFrameClock = now;
    // The last reading is already stored, so time cut off here is dropped, not made up in later
    // frames.
    unscaled = std::min(unscaled, Time::maxFrameStep);

    // A negative scale counts as 0: scaled time stands still while unscaled time goes on.
    float scale = std::max(0.0f, Time::scale);
    ++Time::m_frameCount;
    Time::m_unscaledDeltaTime = unscaled;
    Time::m_unscaledTime += unscaled;
    Time::m_deltaTime = unscaled * scale;
    Time::m_time += Time::m_deltaTime;

    World& world = World::Get();
    if (state.inputHook) state.inputHook();
    MainThread::Drain();
    world.RunFirstFrames();

    // With a step of 0.02 and 0.05 seconds gathered, two steps run and 0.01 waits for the next
    // frame.
    state.fixedAccumulator += Time::m_deltaTime;
    const double step = Time::physicsStep;
    // The small slack keeps float noise from dropping a step at exact multiples.
    while (step > 0.0 && state.fixedAccumulator + 1e-7 >= step) {
        state.fixedAccumulator -= step;
        Time::m_fixedTime += step;
        Time::m_inFixedStep = true;
        world.RunPhysicsTicks();
        if (state.physics) state.physics->Step(static_cast<float>(step));
        Time::m_inFixedStep = false;
    }
    // The slack can start a step up to 1e-7 early, which leaves a tiny negative rest.
    if (state.fixedAccumulator < 0.0) state.fixedAccumulator = 0.0;

    world.RunFirstFrames();
    world.RunTicks();
    Scheduler::Get().RunInvokes();
    Scheduler::Get().RunRoutines();
    world.RunLateTicks();
    if (state.renderHook) state.renderHook();
    world.ProcessDestroyed();
    Scenes::ProcessPendingLoad();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

Clock& Engine::clock() {
    EngineState& state = State();
    if (!state.clock) {
        state.clock = std::make_unique<RealClock>();
        // As in Init(), the next frame measures from this moment.
        state.lastFrameClock = state.clock->Now();
    }
    return *state.clock;
}

ScriptedClock* Engine::scriptedClock() {
    return State().scripted;
}

void Engine::SetInputHook(std::function<void()> hook) {
    State().inputHook = std::move(hook);
}
void Engine::SetRenderHook(std::function<void()> hook) {
    State().renderHook = std::move(hook);
}
// The stepper is borrowed: it must stay alive until it is replaced or Shutdown() drops it.
void Engine::SetPhysics(PhysicsStepper* stepper) {
    State().physics = stepper;
}
PhysicsStepper* Engine::physics() {
    return State().physics;
}

}  // namespace engine
