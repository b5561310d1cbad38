#include "dungeon/dungeonizer_creator.h"

#include "dungeon/dungeonizer.h"
#include "platform/engine/scene_object.h"

void DungeonizerCreator::OnFirstFrame() {
    StartRoutine("Rebuild", Rebuild());
}

engine::Routine DungeonizerCreator::Rebuild() {
    // One loop rather than a routine that starts itself again: the same
    // rebuild every 0.3 seconds, without a chain of routines.
    for (;;) {
        if (dungeonizer) {
            if (auto* builder = dungeonizer->GetComponent<Dungeonizer>()) {
                builder->ClearOldDungeon(false);
                builder->Generate();
            }
        }
        co_await engine::WaitSeconds(kRebuildSeconds);
    }
}
