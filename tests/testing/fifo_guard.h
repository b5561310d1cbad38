#pragma once
/// For tests that put a FIFO where the game expects a file: runs the call
/// under test on a thread of its own, so that a build which opens the FIFO
/// and waits for a writer ends the test as a failure instead of hanging the
/// suite. A build that never waits never meets the patience below; only one
/// that hangs does, and then the FIFOs get a writer, which lets it go.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace delvetest {

/// True when `call` finished without anybody writing to the FIFOs at `fifos`;
/// false when it was stuck on one of them and had to be let go.
inline bool FinishesWithoutAFifoWriter(const std::vector<std::filesystem::path>& fifos,
                                       const std::function<void()>& call) {
    constexpr auto kPatience = std::chrono::seconds(5);  // far beyond any honest open of a file
    constexpr auto kRelease = std::chrono::milliseconds(50);
    std::packaged_task<void()> task(call);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    bool stuck = false;
    if (done.wait_for(kPatience) != std::future_status::ready) {
        stuck = true;
        // Opening for writing without waiting works only while a reader waits;
        // closing again hands that reader an empty file. Repeat for every FIFO
        // it moves on to.
        while (done.wait_for(kRelease) != std::future_status::ready) {
            for (const auto& fifo : fifos) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        }
    }
    runner.join();
    done.get();
    return !stuck;
}

}  // namespace delvetest
