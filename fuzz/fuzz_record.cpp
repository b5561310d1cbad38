// The save record loader: the JSON text inside the record, and the stored
// form (Base64 of the cipher text) as the preference store hands it over.
//
// A record that reads must write back to a record that reads the same, and the
// same text must read the same through the cipher, as a save and the next
// start-up do.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "persistence/aes.h"
#include "persistence/save_record.h"
#include "persistence/time_manager.h"
#include "persistence/value_text.h"

namespace {

bool SameRecord(const DataState& a, const DataState& b) {
    if (a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        if (a.items[i].Key != b.items[i].Key || a.items[i].Value != b.items[i].Value) return false;
    }
    // NaN is not equal to itself; a counter that read as NaN must read back as NaN.
    return a.realtimeSinceStartup == b.realtimeSinceStartup ||
           (a.realtimeSinceStartup != a.realtimeSinceStartup &&
            b.realtimeSinceStartup != b.realtimeSinceStartup);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const CipherSettings settings;

    // The stored form straight from the file: Base64, whole cipher blocks, then JSON.
    (void)DecodeRecord(text, settings);

    (void)JsonValueProblem(text);
    auto parsed = ParseRecordJson(text);
    if (!parsed) return 0;
    const DataState& data = parsed.Value();
    // What the game makes of each value: every typed read of the store ends in one of these.
    for (const SaveData& item : data.items) {
        (void)value_text::ParseBool(item.Value);
        (void)value_text::ParseInt(item.Value);
        const float number = value_text::ParseFloat(item.Value);
        fuzz::Check(value_text::ParseFloat(value_text::FormatFloat(number)) == number || number != number,
                    "a float read from a value does not write back as itself");
        std::int64_t seconds = 0;
        (void)TimeManager::ParseStoredUnixSeconds(item.Value, seconds);
    }

    const std::string json = RecordJson(data, ValueForm::Plain);
    auto again = ParseRecordJson(json);
    fuzz::Check(again.IsOk(), "a record read from text writes text that does not read");
    fuzz::Check(SameRecord(data, again.Value()), "a record read from text reads back different");

    auto stored = DecodeRecord(EncodeRecord(data, ValueForm::Plain, settings), settings);
    fuzz::Check(stored.IsOk(), "an encrypted record does not decrypt and read");
    fuzz::Check(SameRecord(data, stored.Value()), "an encrypted record reads back different");
    return 0;
}
