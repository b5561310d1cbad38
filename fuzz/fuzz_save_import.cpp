// `delve save import FILE`: the reading of the file, everything import
// checks before it writes a byte, then the record it would store.
//
// An accepted file becomes a record that decrypts and reads with the same
// entries, and whose "Inventory" the bag takes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "items/inventory_record.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/save_tool.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    DataState data;
    const std::string problem = ReadSaveExport(text, data);
    if (!problem.empty()) return 0;

    const CipherSettings settings;
    auto stored = DecodeRecord(EncodeRecord(data, ValueForm::Plain, settings), settings);
    fuzz::Check(stored.IsOk(), "an imported record does not read");
    const DataState& back = stored.Value();
    fuzz::Check(back.items.size() == data.items.size(), "an imported record loses or gains entries");
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        fuzz::Check(back.items[i].Key == data.items[i].Key && back.items[i].Value == data.items[i].Value,
                    "an imported entry reads back different");
        if (data.items[i].Key == keys::Inventory.name) (void)InventoryFromJson(data.items[i].Value);
    }
    return 0;
}
