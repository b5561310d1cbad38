#pragma once
/// The main-thread queue: outside services post their answers here from any
/// thread; the engine runs them at the start of a later frame, never during
/// the call that asked.

#include <functional>

namespace engine {

class MainThread {
public:
    /// Queues fn for the start of the next frame. Safe from any thread.
    static void Post(std::function<void()> fn);
    /// Runs what was queued before this call; what those calls post waits for the next frame.
    static void Drain();
    static std::size_t PendingCount();
    static void ResetClassState();
};

}  // namespace engine
