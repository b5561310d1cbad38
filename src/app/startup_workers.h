#pragma once
/// The sprites and the sound effects made on two threads of their own while
/// the main thread opens the window and starts the services.
///
/// Both are drawn and synthesised by code, the same on every run, and need
/// neither the window nor the save; one after the other in the first frame
/// they cost about 65 and 110 ms. Their libraries' first user on the main
/// thread simply waits for what is not done yet.
///
/// Start them only once SDL's systems are up (WindowSystems): starting those
/// may fork a helper program (the desktop bus's launcher), and a child forked
/// while these threads hold an allocator lock hangs before it can run the
/// helper, and the window with it.

#include <thread>

class StartupWorkers {
public:
    /// Starts both workers.
    StartupWorkers();
    /// Waits for both.
    ~StartupWorkers();

    StartupWorkers(const StartupWorkers&) = delete;
    StartupWorkers& operator=(const StartupWorkers&) = delete;

    /// Waits until the sprites and the sound effects are made; then no worker is left.
    void Wait();

private:
    std::thread m_art;
    std::thread m_sounds;
};
