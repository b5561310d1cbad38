#pragma once
/// The message line: the newest of the game's short notices (`Notices`:
/// "Game saved", "Item received: ...") in one line of text, shown for a few
/// seconds of game time and then faded out; while the battle is paused it
/// waits. `GameOptions::messageLine` switches it off.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class Transform;
}
namespace ui {
class Text;
}

class MessageLine : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;  ///< fully shown
    static constexpr float kFadeSeconds = 0.8f;  ///< then fading

    engine::Ref<ui::Text> label;  ///< "MessageLine"

    /// A notice already posted when the screen opens is not shown again.
    void OnCreate() override;
    void Tick() override;
    /// Seconds the current notice has been shown; negative with none.
    float shownFor() const { return m_age; }

private:
    std::uint32_t m_seen = 0;
    float m_age = -1.0f;
};

namespace hud {

/// Builds the message line on `root`, pinned at `top` canvas units below the top edge's middle.
MessageLine& BuildMessageLine(engine::Transform& root, float top);

}  // namespace hud
