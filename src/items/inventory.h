#pragma once
/// `Inventory`: the hero's bag, an ordered list of item stacks, stored as
/// the "Inventory" entry of the save store.
///
/// For now this is the refresh the save store runs at the end of every save
/// that wrote; the stack list, its record and the bag panel come with the
/// bag, and so does the refresh's body. Until the bag is built there is no
/// stack list to write from, and writing an empty one would wipe an entry
/// that a loaded record (or an imported save) brought in.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Inventory : public engine::Component {
public:
    static inline engine::Ref<Inventory> _internal;  ///< the scene's bag; empty until the bag is built

    /// Refreshes the "Inventory" entry of the save store from the stack list,
    /// so it reaches storage with the next save. Nothing yet (see above).
    static void SaveInternal() {}

    static void ResetClassState() { _internal = nullptr; }
};
