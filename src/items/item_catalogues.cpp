#include "items/item_catalogues.h"

bool EnsureItemCatalogues(std::string* error) {
    if (error) error->clear();
    return true;
}
