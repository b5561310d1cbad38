#pragma once
/// `IconsBuff`: the row of active buff icons in a battle. A skill that gives
/// the hero a timed buff writes its seconds into `timer`; each icon shows
/// while its timer runs, with the whole seconds left under it, and the row
/// hides when no buff is running.

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class IconsBuff : public engine::Component {
public:
    static constexpr int kBuffs = 4;  ///< buff kinds

    std::vector<engine::Ref<ui::Image>> icon;      ///< the buff icons, by kind
    std::vector<engine::Ref<ui::Text>> textTimer;  ///< seconds left, by kind
    engine::Ref<engine::SceneObject> Buff;         ///< the row of icons

    static inline std::array<float, kBuffs> timer{};  ///< seconds left of each buff

    /// Timers count down; icons, labels and the row follow them.
    void Tick() override;

    static void ResetClassState() { timer = {}; }
};
