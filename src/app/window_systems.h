#pragma once
/// SDL's video and sound systems, started on the main thread before the
/// program has any other thread, and stopped after the window and the sound
/// device are gone.
///
/// Why up front: the first system SDL starts connects to the desktop bus,
/// which without a session bus (a bare X server, Xvfb) forks and runs its
/// launcher, and the sound system may start the sound server the same way.
/// A child forked while another thread holds a lock (an allocator's, the
/// sanitizers' above all) hangs for good before it runs the helper, and the
/// parent waits for it forever. Started here, every such fork happens while
/// the main thread is the only one; the renderer and the sound device then
/// only add their own references to the systems already running.

class WindowSystems {
public:
    /// Starts the video system when `video`, the sound system when `sound`;
    /// a system that fails is left to its back end to report when it opens.
    WindowSystems(bool video, bool sound);
    ~WindowSystems();

    WindowSystems(const WindowSystems&) = delete;
    WindowSystems& operator=(const WindowSystems&) = delete;

private:
    bool m_video = false;
    bool m_sound = false;
};
