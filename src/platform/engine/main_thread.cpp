/*
 * Callables posted from several threads gather in one mutex-guarded list, which Drain swaps out
 * whole and runs in posting order.
 */
#include "platform/engine/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    // The lock is already released here, so a callable may itself call Post without deadlocking on
    // the mutex.
    for (auto& fn : batch) fn();
}

std::size_t MainThread::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThread::ResetClassState() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine
