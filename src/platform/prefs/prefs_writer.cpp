#include "platform/prefs/prefs_writer.h"

#include <utility>

#include "platform/engine/log.h"

namespace prefs {

PrefsWriter::PrefsWriter(PrefsFiles files, std::uint64_t generation, PrefsWriteHook beforeWrite)
    : m_files(std::move(files)), m_beforeWrite(std::move(beforeWrite)) {
    m_status.generation = generation;
    m_thread = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PrefsWriter::Submit(PrefsEntries snapshot) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting = std::move(snapshot);  // an older waiting snapshot is simply dropped
        ++m_status.requests;
    }
    m_wake.notify_one();
}

bool PrefsWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_waiting; });
    return !m_status.lastFailed;
}

void PrefsWriter::SetAfterWrite(PrefsWrittenHook hook) {
    std::lock_guard lock(m_mutex);
    m_afterWrite = std::move(hook);
}

void PrefsWriter::Refuse(std::string reason) {
    std::lock_guard lock(m_mutex);
    m_refusal = std::move(reason);
}

PrefsWriteStatus PrefsWriter::Status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

void PrefsWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Waiting work goes first, so stopping never drops the newest save.
        m_wake.wait(lock, [this] { return m_waiting.has_value() || m_stopping; });
        if (!m_waiting) return;
        PrefsEntries snapshot = std::move(*m_waiting);
        m_waiting.reset();
        m_busy = true;
        lock.unlock();
        WriteOne(std::move(snapshot));
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void PrefsWriter::WriteOne(PrefsEntries snapshot) {
    std::uint64_t generation = 0;
    std::string refusal;
    PrefsWrittenHook afterWrite;
    {
        std::lock_guard lock(m_mutex);
        generation = m_status.generation + 1;
        refusal = m_refusal;
        afterWrite = m_afterWrite;
    }
    if (m_beforeWrite) m_beforeWrite(generation);

    IoStatus result;
    if (!refusal.empty()) {
        result = IoStatus{false, refusal};
    } else {
        const std::string bytes = PrefsFormat::Encode(snapshot, generation);
        if (!afterWrite) snapshot.clear();  // the values may be large; let them go before the slow part
        result = m_files.WriteGeneration(bytes);
    }

    bool wasFailing = false;
    bool sameError = false;
    {
        std::lock_guard lock(m_mutex);
        wasFailing = m_status.lastFailed;
        if (result.ok) {
            ++m_status.writes;
            m_status.generation = generation;
            m_status.lastFailed = false;
        } else {
            sameError = wasFailing && m_status.lastError == result.error;
            ++m_status.failures;
            m_status.lastFailed = true;
            m_status.lastError = result.error;
        }
    }

    // Only a generation known to be on disk is handed on.
    if (result.ok && afterWrite) afterWrite(generation, snapshot);

    // One line when saving starts to fail or fails differently, one when it
    // works again: a full disk must not flood the log every six seconds, yet
    // the failure is never silent (and the counters keep every attempt).
    if (result.ok) {
        // Logged once the generation is durable: a log cut short by a crash
        // names the newest save that must have survived it.
        engine::Log::Debug("prefs: wrote generation {} to {}", generation, m_files.Store().string());
    }
    if (!result.ok && !sameError) {
        engine::Log::Error("prefs: could not save {}: {}; the last good file is kept",
                           m_files.Store().string(), result.error);
    } else if (result.ok && wasFailing) {
        engine::Log::Info("prefs: saving {} works again", m_files.Store().string());
    }
}

}  // namespace prefs
