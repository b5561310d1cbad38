// The cloud saved game's envelope: the bytes a cloud account hands back,
// which another build, a sync tool or a damaged disk may have written.
//
// The text that unwraps must wrap into an envelope that unwraps to it again
// (the next save of an adopted record).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "persistence/cloud_envelope.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::span<const std::uint8_t> envelope(bytes, size);
    auto text = cloud_envelope::Unwrap(envelope);
    if (!text) return 0;
    const std::vector<std::uint8_t> wrapped = cloud_envelope::Wrap(text.Value());
    auto again = cloud_envelope::Unwrap(wrapped);
    fuzz::Check(again.IsOk() && again.Value() == text.Value(),
                "the envelope of an unwrapped text does not unwrap to it");
    return 0;
}
