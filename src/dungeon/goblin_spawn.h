#pragma once
/// `GoblinSpawn`: the component of the enemy-group template. When it wakes
/// it creates one enemy of the current level where it stands, as its child,
/// so the enemy goes with the dungeon when the dungeon is cleared.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class GoblinChoose;

class GoblinSpawn : public engine::Component {
public:
    /// The level's enemy chooser; found through the dungeon starter (or the scene) when unset.
    engine::Ref<GoblinChoose> _goblinChoose;
    bool firstSpawn = true;  ///< unread

    void OnCreate() override;
};
