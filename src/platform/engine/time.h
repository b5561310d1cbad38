#pragma once
/// Frame time. The engine sets these values at the start of every frame; game
/// code reads them. The clock is real in the window and scripted in tests and
/// headless runs (exact frames of 1/60 s unless told otherwise).

#include <cstdint>

namespace engine {

class Time {
public:
    /// Multiplies the passage of game time; 0 pauses everything scaled
    /// (Tick still runs, step() is 0, no physics steps). Negative counts as 0.
    static inline float scale = 1.0f;
    /// Physics step in seconds.
    static inline float physicsStep = 0.02f;
    /// Longest frame the game will simulate, in seconds; longer frames are cut to this.
    static inline float maxFrameStep = 0.3333333f;

    /// Scaled seconds of this frame (physicsStep inside PhysicsTick).
    static float step() { return m_inFixedStep ? physicsStep : m_deltaTime; }
    /// Unscaled seconds of this frame, after the cap.
    static float realStep() { return m_unscaledDeltaTime; }
    /// Scaled seconds since the engine started (the fixed-step time inside PhysicsTick).
    static float now() { return static_cast<float>(m_inFixedStep ? m_fixedTime : m_time); }
    static double nowPrecise() { return m_inFixedStep ? m_fixedTime : m_time; }
    static float realNow() { return static_cast<float>(m_unscaledTime); }
    static double realNowPrecise() { return m_unscaledTime; }
    static float physicsNow() { return static_cast<float>(m_fixedTime); }
    /// Real seconds since the application started (scripted seconds under the scripted clock);
    /// unlike realNow it is not capped per frame and grows between frames too.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// Frames begun since the engine started; the first frame is 1.
    static std::int64_t frame() { return m_frameCount; }
    static bool inPhysicsStep() { return m_inFixedStep; }

    static void ResetClassState();

private:
    friend class Engine;
    static inline float m_deltaTime = 0.0f;
    static inline float m_unscaledDeltaTime = 0.0f;
    static inline double m_time = 0.0;
    static inline double m_unscaledTime = 0.0;
    static inline double m_fixedTime = 0.0;
    static inline std::int64_t m_frameCount = 0;
    static inline bool m_inFixedStep = false;
};

/// Where frame time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made.
    virtual double Now() const = 0;
    /// Called at the start of each frame; a scripted clock advances here.
    virtual void BeginFrame() {}
};

/// The wall clock (monotonic).
class RealClock final : public Clock {
public:
    RealClock();
    double Now() const override;

private:
    std::int64_t m_startNanoseconds;
};

/// A clock that moves only when frames begin, by a fixed frame length, or when told.
class ScriptedClock final : public Clock {
public:
    /// frameSeconds: how far each frame advances the clock (1/60 by default).
    explicit ScriptedClock(double frameSeconds = 1.0 / 60.0) : frameSeconds(frameSeconds) {}
    double Now() const override { return m_now; }
    void BeginFrame() override { m_now += frameSeconds; }
    /// Moves the clock without a frame, e.g. to play a long stall.
    void Advance(double seconds) { m_now += seconds; }

    double frameSeconds;  ///< seconds per frame

private:
    double m_now = 0.0;
};

/// Program-level switches shared by the window loop and the game.
class Program {
public:
    /// Frames per second the window loop aims for; -1 means as the display syncs.
    static inline int frameRateLimit = -1;
    /// Asks the program to stop after this frame.
    static void Quit() { m_quitRequested = true; }
    static bool quitRequested() { return m_quitRequested; }
    static void ResetClassState() {
        frameRateLimit = -1;
        m_quitRequested = false;
    }

private:
    static inline bool m_quitRequested = false;
};

}  // namespace engine
