#include "items/item_names.h"

#include "items/store_data.h"

namespace item_names {

std::string LongName(std::string_view shortName, int lvl) {
    (void)lvl;
    return std::string(shortName);
}
std::string SearchName(std::string_view shortName) {
    return std::string(shortName);
}
std::string ShortNameOf(std::string_view longName) {
    return std::string(longName);
}
int LevelOf(std::string_view) {
    return 0;
}
float Grow(float base, int, float) {
    return base;
}
ItemStats StatsAt(const StoreItem& entry, int) {
    return {entry.damage, entry.def, entry.agility, entry.intellect};
}

}  // namespace item_names
