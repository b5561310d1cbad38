#include "items/inventory_record.h"

std::string InventoryToJson(const InventoryDataState&) {
    return "{}";
}
std::optional<InventoryDataState> InventoryFromJson(std::string_view, std::string* error) {
    if (error) *error = "not built yet";
    return std::nullopt;
}
