#pragma once
/// `DungeonizerCreator`: a stand-alone rebuild loop for looking at layouts.
/// From the scene's start it clears and rebuilds the dungeon of the named
/// object every 0.3 seconds for as long as the scene lives. Battle levels
/// build once, through the DungeonizerStarter, instead.

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

class DungeonizerCreator : public engine::Component {
public:
    static inline constexpr float kRebuildSeconds = 0.3f;  ///< scaled seconds between builds

    engine::Ref<engine::SceneObject> dungeonizer;  ///< the object whose "Dungeonizer" component rebuilds

    void OnFirstFrame() override;

private:
    engine::Routine Rebuild();
};
