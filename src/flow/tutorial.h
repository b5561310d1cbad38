#pragma once
/// `Tutorial`: the guided tours of the hub and of the first battle. Finishing
/// the hub tour is what lets the save store write at all.
///
/// For now this holds the two completion flags other code reads; the tour
/// itself (stages, panel, next button) comes with the tutorial's own work.
/// `isOverTut` is the save store's gate itself, so the store, which sits
/// below the flow, reads the very flag the tutorial sets.

#include "persistence/game_gps.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Tutorial : public engine::Component {
public:
    static inline engine::Ref<Tutorial> instance;  ///< the scene's tutorial
    /// The hub tour is finished; key "isOverTut". Saving starts only then.
    static inline bool& isOverTut = GameGPS::hubTourOver;
    /// The battle tour is finished; key "isOverTutBattle".
    static inline bool isOverTutBattle = false;

    /// Both flags back to false.
    static void ResetClassState() {
        instance = nullptr;
        isOverTut = false;
        isOverTutBattle = false;
    }
};
