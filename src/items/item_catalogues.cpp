#include "items/item_catalogues.h"

#include "items/store_data.h"
#include "platform/engine/log.h"
#include "platform/rig/item_catalogue.h"

namespace {
// How the built-in copies are named in errors: the files they were made from.
constexpr std::string_view kItemsSource = "data/items.json";
constexpr std::string_view kStoreSource = "data/store.json";
}  // namespace

bool LoadItemCatalogues(std::string_view itemsJson, std::string_view storeJson, std::string* error) {
    std::string fault;
    auto templates = rig::ItemCatalogue::Parse(itemsJson, kItemsSource);
    if (templates.ok()) {
        auto store = StoreData::Parse(storeJson, kStoreSource, *templates.catalogue);
        if (store.ok()) {
            rig::ItemCatalogue::SetShared(std::move(*templates.catalogue));
            StoreData::SetCurrent(std::move(*store.store));
            if (error) error->clear();
            return true;
        }
        fault = std::move(store.error);
    } else {
        fault = std::move(templates.error);
    }
    // A caller that takes the error reports it itself; else the log has it.
    if (error) {
        *error = std::move(fault);
    } else {
        engine::Log::Error("items: {}", fault);
    }
    return false;
}

bool EnsureItemCatalogues(std::string* error) {
    if (StoreData::HasCurrent() && rig::ItemCatalogue::Shared().size() > 0) {
        if (error) error->clear();
        return true;
    }
    return LoadItemCatalogues(BuiltInItemsJson(), BuiltInStoreJson(), error);
}

const rig::ItemCatalogue& ItemTemplates() {
    if (rig::ItemCatalogue::Shared().size() == 0) StoreData::Current();  // the first use loads both
    return rig::ItemCatalogue::Shared();
}
