#pragma once
/// `EnvScript`: a decoration with a picture picked at random when the level
/// starts, so a room's scattered bones and stones do not all look the same.
/// On a wall or a corridor wall it keeps the picture it was given.

#include <vector>

#include "platform/engine/component.h"

namespace art {
struct Sprite;
}

class EnvScript : public engine::Component {
public:
    static constexpr float kFloorDepth = -2.15f;  ///< a floor decoration: in front of the floor and the walls
    static constexpr float kWallDepth = -1.4f;    ///< on a wall: in front of the wall, behind the props

    std::vector<const art::Sprite*> sprites;  ///< the looks to pick from
    int numSprite = 0;                        ///< the look picked

    /// Picks the look and sets the depth.
    void OnFirstFrame() override;
};
