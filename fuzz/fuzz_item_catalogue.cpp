// The item template catalogue (data/items.json): the reader and its checks,
// then the built-in store catalogue checked against what was read, as the
// game does at start-up.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "items/item_catalogues.h"
#include "items/store_data.h"
#include "platform/rig/item_catalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto read = rig::ItemCatalogue::Parse(text, "items.json");
    if (!read.ok()) {
        fuzz::Check(!read.error.empty(), "a refused template catalogue gives no reason");
        return 0;
    }
    const rig::ItemCatalogue& catalogue = *read.catalogue;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        fuzz::Check(catalogue.IndexOf(catalogue[i].Id) >= 0, "a template cannot be found by its Id");
    }
    auto store = StoreData::Parse(BuiltInStoreJson(), "store.json", catalogue);
    if (!store.ok()) fuzz::Check(!store.error.empty(), "a refused store catalogue gives no reason");
    return 0;
}
