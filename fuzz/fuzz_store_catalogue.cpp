// The store catalogue (data/store.json): the reader and its checks against
// the built-in template catalogue, then the lookups the bag and the shop make
// in what was read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/store_data.h"
#include "platform/rig/item_catalogue.h"

namespace {
const rig::ItemCatalogue* g_templates = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    static auto read = rig::ItemCatalogue::Parse(BuiltInItemsJson(), "items.json");
    fuzz::Check(read.ok(), "the built-in template catalogue does not load");
    g_templates = &*read.catalogue;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto read = StoreData::Parse(text, "store.json", *g_templates);
    if (!read.ok()) {
        fuzz::Check(!read.error.empty(), "a refused store catalogue gives no reason");
        return 0;
    }
    const StoreData& store = *read.store;
    for (const StoreItem& item : store.items) {
        fuzz::Check(store.Find(item.name) != nullptr, "a store entry cannot be found by its name");
        (void)store.FindByTemplate(item.templateName());
        (void)item.icon();
        (void)item_names::StatsAt(item, 100);
    }
    return 0;
}
