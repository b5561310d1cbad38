/*
 * Reads elapsed real time from the engine's current clock, puts the shared frame-time values back
 * to their starting state, and implements a monotonic clock that counts from its own construction.
 */
#include "platform/engine/time.h"

#include <chrono>

#include "platform/engine/engine.h"

namespace engine {

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    return Engine::clock().Now();
}

void Time::ResetClassState() {
    scale = 1.0f;
    physicsStep = 0.02f;
    maxFrameStep = 0.3333333f;
    m_deltaTime = m_unscaledDeltaTime = 0.0f;
    m_time = m_unscaledTime = m_fixedTime = 0.0;
    m_frameCount = 0;
    m_inFixedStep = false;
}

namespace {
std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : m_startNanoseconds(SteadyNanoseconds()) {}

double RealClock::Now() const {
    // Subtracting as integers first keeps nanoseconds that a large double would round off.
    return static_cast<double>(SteadyNanoseconds() - m_startNanoseconds) * 1e-9;
}

}  // namespace engine
