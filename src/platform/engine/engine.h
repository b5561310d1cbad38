#pragma once
/// The frame loop. One frame, in this order:
///  1. input (the input hook);
///  2. answers queued for the main thread;
///  3. OnFirstFrame of components that became ready;
///  4. as many fixed steps as the accumulated scaled time asks (each:
///     PhysicsTick, the physics step with its trigger reports);
///  5. OnFirstFrame of components made during the fixed steps;
///  6. Tick;
///  7. due delayed calls, then routines;
///  8. LateTick;
///  9. rendering (the render hook);
/// 10. deferred destruction, then a pending scene switch.
///
/// The frame time is capped at Time::maxFrameStep, so a long stall plays
/// as at most ~17 fixed steps.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/time.h"

namespace engine {

/// The physics world steps through this seam so the engine needs no physics code.
class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    /// One fixed step of `dt` seconds: move bodies out of walls, then report triggers.
    virtual void Step(float dt) = 0;
};

struct EngineConfig {
    bool scriptedClock = true;  ///< exact frames for tests and headless runs
    double scriptedFrameSeconds = 1.0 / 60.0;
    std::uint32_t seed = 1;  ///< seed of the shared Random
};

class Engine {
public:
    /// Puts every engine service back to its start values and installs the clock.
    static void Init(const EngineConfig& config = {});
    /// Destroys every object (with OnDeactivate/OnDestroy) and clears scenes and templates.
    static void Shutdown();
    /// Runs one frame.
    static void Frame();
    static void RunFrames(int count);

    static Clock& clock();
    /// Non-null when the clock is scripted.
    static ScriptedClock* scriptedClock();

    static void SetInputHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);
    static void SetPhysics(PhysicsStepper* stepper);
    static PhysicsStepper* physics();
};

}  // namespace engine
