// The bag's record (the "Inventory" entry of the save store), as an old
// build, a newer one or a hand-edited export left it, and what the bag reads
// of each stack: the level in its name and the store entry it grows from.
//
// A record that reads writes text that reads, and writing that again gives the
// same text: one save and the next never drift apart.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "items/inventory_record.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/store_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::Check(EnsureItemCatalogues(), "the built-in catalogues do not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto read = InventoryFromJson(text, &error);
    if (!read) {
        fuzz::Check(!error.empty(), "a refused bag record gives no reason");
        return 0;
    }
    for (const InventorySaveData& stack : read->items) {
        const int lvl = item_names::LevelOf(stack.Item);
        const std::string shortName = item_names::ShortNameOf(stack.Item);
        if (const StoreItem* entry = StoreData::Current().Find(item_names::SearchName(shortName))) {
            (void)item_names::StatsAt(*entry, lvl);
            (void)item_names::StatsAt(*entry, stack.Lvl);
        }
        (void)item_names::LongName(shortName, stack.Lvl);
    }

    const std::string written = InventoryToJson(*read);
    auto again = InventoryFromJson(written, &error);
    fuzz::Check(again.has_value(), "a bag record read from text writes text that does not read");
    fuzz::Check(InventoryToJson(*again) == written, "a bag record changes from one save to the next");
    return 0;
}
