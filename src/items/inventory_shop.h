#pragma once
/// `InventoryShop`: the equipment panel. It moves items between the bag and
/// the hero's four slots, dresses the hero and keeps the equipment stat sums.
///
/// For now this is the `_internal` handle the scene flow reaches it through,
/// empty in every scene until the panel is built, and the rebuild the flow
/// asks of it when an arena stage starts and when the hero respawns. The
/// panel itself comes with the equipment.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class InventoryShop : public engine::Component {
public:
    static inline engine::Ref<InventoryShop> _internal;  ///< the scene's panel; empty until it is built

    /// Rebuilds the slots, the hero's look and the stat sums from the save store.
    void StartEquip();

    static void ResetClassState() { _internal = nullptr; }
};
