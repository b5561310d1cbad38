#pragma once
/// One worker thread that runs jobs in the order they were queued.
///
/// The local games services do their disk work here (each commit is flushed
/// to disk, which can take milliseconds) so the main thread never waits on
/// it; a job posts its answer to the main-thread queue when it is done.
/// Jobs run one at a time, so the folder is only ever touched by one job.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace services {

class BackgroundQueue {
public:
    BackgroundQueue();
    /// Runs what is queued to the end, then stops the thread.
    ~BackgroundQueue();
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    /// Queues `job` behind the ones already waiting. Safe from any thread.
    void Run(std::function<void()> job);
    /// Waits until every job queued so far has finished (tests, shutdown).
    void WaitIdle();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;  // a job arrived or the queue is stopping
    std::condition_variable m_idle;  // the queue ran dry
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // last, so it starts after the rest exists
};

}  // namespace services
