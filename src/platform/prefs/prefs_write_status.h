#pragma once
/// What a store's writer reports, and the hook tests use to hold a write.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/prefs/prefs_format.h"

namespace prefs {

/// What the writer has done so far. A copy, taken under the writer's lock.
struct PrefsWriteStatus {
    std::uint64_t requests = 0;    ///< snapshots handed over
    std::uint64_t writes = 0;      ///< generations that reached the disk
    std::uint64_t failures = 0;    ///< writes that failed (the previous file was kept)
    std::uint64_t generation = 0;  ///< stamp of the newest generation on disk (0: none yet)
    bool lastFailed = false;       ///< the most recent write failed
    std::string lastError;         ///< why the most recent failure happened; kept after a later success
};

/// Called on the writer thread just before a generation is written, with its
/// stamp. For tests and instrumentation (holding a write to widen a race).
using PrefsWriteHook = std::function<void(std::uint64_t generation)>;

/// Called on the writer thread once a generation is durable on disk, with its
/// stamp and the entries written (the values are shared, never copied). For
/// what keeps copies of good saves; it must be quick and must not call back
/// into the store.
using PrefsWrittenHook = std::function<void(std::uint64_t generation, const PrefsEntries& written)>;

}  // namespace prefs
