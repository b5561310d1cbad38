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

/// Where the message line sits on its canvas.
struct MessagePlace {
    engine::Vector2 anchor;    ///< on the screen: (0.5, 1) the top edge's middle, (0.5, 0.5) the centre
    float y = 0.0f;            ///< canvas units up from the anchor
    engine::Vector2 smallest;  ///< the canvas's smallest size (the screen's it reads with)
};

/// Builds the message line on a canvas of its own (`kMessageLayer`), over the
/// screen's panels, letting every tap through.
MessageLine& BuildMessageLine(const MessagePlace& place);

}  // namespace hud
