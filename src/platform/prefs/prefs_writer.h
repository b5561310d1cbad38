#pragma once
/// The thread that puts a preference store on disk.
///
/// Why it looks like this: the game saves after almost every action and on a
/// timer, while a write (encode, write, two flushes) can take milliseconds on
/// a phone's flash. So the main thread only hands over a snapshot, and the
/// writer keeps one slot, not a queue: a snapshot that arrives while a write
/// is in flight replaces any older one still waiting, so however many saves
/// come in, the disk sees the write in flight plus one more with the newest
/// state. Destroying the writer finishes that last write before it returns,
/// so quitting never loses the newest save.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/prefs/prefs_files.h"
#include "platform/prefs/prefs_format.h"
#include "platform/prefs/prefs_write_status.h"

namespace prefs {

class PrefsWriter {
public:
    /// Starts the thread. `generation` is the stamp of the generation loaded
    /// from disk (0 for none); writes continue from the next one.
    PrefsWriter(PrefsFiles files, std::uint64_t generation, PrefsWriteHook beforeWrite = {});
    /// Finishes the write in flight and the one waiting, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Queues `snapshot` as the next state to write, replacing one still waiting.
    void Submit(PrefsEntries snapshot);

    /// Waits until nothing is in flight or waiting. True when the last write
    /// succeeded (or there never was one).
    bool Flush();

    /// Runs `hook` on the writer thread after each generation that reached the
    /// disk, with the state written; an empty hook stops it. Safe from any thread.
    void SetAfterWrite(PrefsWrittenHook hook);

    /// From now on every write fails with `reason` and touches no file. Used
    /// when a file that must not be overwritten could not be kept aside.
    void Refuse(std::string reason);

    PrefsWriteStatus Status() const;

    const PrefsFiles& Files() const { return m_files; }

private:
    void Run();
    void WriteOne(PrefsEntries snapshot);

    PrefsFiles m_files;  // touched by the writer thread only, once it runs
    PrefsWriteHook m_beforeWrite;

    mutable std::mutex m_mutex;      // guards everything below
    std::condition_variable m_wake;  // work arrived or stop asked
    std::condition_variable m_idle;  // a write finished
    std::optional<PrefsEntries> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::string m_refusal;
    PrefsWrittenHook m_afterWrite;
    PrefsWriteStatus m_status;

    std::thread m_thread;  // last: starts after every member above exists
};

}  // namespace prefs
