#pragma once
/// `PanelSelectDiff`: the hub's level panel. It chooses the level of the next
/// battle and says what its boss resists.
///
/// For now this is the boss resistance the level's boss copies when it rolls
/// its stats; the panel itself, with its pages and the boss table, comes with
/// the level choice.

#include "platform/engine/component.h"

class PanelSelectDiff : public engine::Component {
public:
    static inline int idBoss = 0;          ///< the boss's resistance: 0 magic, 1 physical, 2 poison
    static inline float valueBoss = 0.0f;  ///< the boss's resistance, percent

    static void ResetClassState() {
        idBoss = 0;
        valueBoss = 0.0f;
    }
};
