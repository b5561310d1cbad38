#pragma once
/// `UserInfo`: the player's level (the highest level unlocked) on the hub.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace ui {
class Text;
}

class UserInfo : public engine::Component {
public:
    engine::Ref<ui::Text> lvlText;  ///< shows the level

    void Tick() override;
};
