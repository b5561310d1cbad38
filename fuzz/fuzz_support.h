#pragma once
/// What every fuzz program shares: a quiet log and a check that stops the run.
///
/// The readers log a line for every bad input, which is nearly every input a
/// fuzzer makes; the lines are still formatted (a fault in a message is a
/// fault) but go nowhere. A broken promise of a reader (a record that reads
/// back differently from what was written) aborts, so libFuzzer keeps the
/// input that showed it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/engine/log.h"

namespace fuzz {

/// Sends the log nowhere; call once, from LLVMFuzzerInitialize.
inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

/// Stops the run with `what` when `ok` is false.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
