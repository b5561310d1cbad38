#pragma once
/// `Inventory`: the hero's bag, an ordered list of item stacks, stored as
/// the "Inventory" entry of the save store.
///
/// For now this is the refresh the save store runs at the end of every save
/// that wrote; the stack list, its record and the bag panel come with the
/// bag, and so does the refresh's body. Until the bag is built there is no
/// stack list to write from, and writing an empty one would wipe an entry
/// that a loaded record (or an imported save) brought in.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Inventory : public engine::Component {
public:
    static inline engine::Ref<Inventory> _internal;  ///< the scene's bag; empty until the bag is built

    /// Refreshes the "Inventory" entry of the save store from the stack list,
    /// so it reaches storage with the next save. Nothing yet (see above).
    static void SaveInternal() {}

    /// How many of item `longName` the bag holds (a potion is "HealthPotion").
    /// None until the bag is built.
    int GetCountItem(std::string_view longName) const {
        (void)longName;
        return 0;
    }
    /// Takes one of item `longName` out of the bag; false when there is none.
    bool UseItem(std::string_view longName) {
        (void)longName;
        return false;
    }

    /// Puts `count` of item `longName` into the bag; false when it did not take
    /// them. Takes nothing until the bag is built.
    bool AddItem(std::string_view longName, int count) {
        (void)longName;
        (void)count;
        return false;
    }

    static void ResetClassState() { _internal = nullptr; }
};
