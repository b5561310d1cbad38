#pragma once
/// `AnimEnv`: a prop that plays its animation once when the hero walks into
/// it (a crystal that shatters, a barrel that bursts) and then goes away.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class Collider;
}
namespace render {
class SpriteAnimator;
}

class AnimEnv : public engine::Component {
public:
    static constexpr std::string_view kPlayTrigger = "Play";  ///< the animator trigger the hero's touch fires

    engine::Ref<render::SpriteAnimator> anim;  ///< the prop's animator

    /// Takes the animator.
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Called at the end of the animation: the prop is gone.
    void Death();
};
