#include "platform/services/background_queue.h"

#include <exception>

#include "platform/engine/log.h"

namespace services {

BackgroundQueue::BackgroundQueue() : m_thread([this] { Loop(); }) {}

BackgroundQueue::~BackgroundQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundQueue::Run(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void BackgroundQueue::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void BackgroundQueue::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, and everything queued has run
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            // A job must not take the thread down with it: the answer is lost,
            // but later requests still run.
            engine::Log::Error("games services: a background job failed: {}", e.what());
        }
        lock.lock();
        m_busy = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace services
