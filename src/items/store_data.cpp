#include "items/store_data.h"

std::string_view StoreItem::templateName() const {
    return templateObject ? std::string_view(templateObject->name) : std::string_view();
}
std::string_view StoreItem::icon() const {
    return templateObject ? std::string_view(templateObject->_icon) : std::string_view();
}

const StoreItem* StoreData::Find(std::string_view) const {
    return nullptr;
}
StoreItem* StoreData::Find(std::string_view) {
    return nullptr;
}
const StoreItem* StoreData::FindByTemplate(std::string_view) const {
    return nullptr;
}
std::shared_ptr<const InventoryComponent> StoreData::FindTemplateObject(std::string_view) const {
    return nullptr;
}
StoreData::Result StoreData::Load(const std::filesystem::path&, const rig::ItemCatalogue&) {
    return {{}, "not built yet"};
}
StoreData::Result StoreData::Parse(std::string_view, std::string_view, const rig::ItemCatalogue&) {
    return {{}, "not built yet"};
}

namespace {
StoreData& Slot() {
    static StoreData store;
    return store;
}
}  // namespace

StoreData& StoreData::Current() {
    return Slot();
}
void StoreData::SetCurrent(StoreData store) {
    Slot() = std::move(store);
}
void StoreData::ResetClassState() {
    Slot() = {};
}
