#pragma once
/// `Pointers`: the hero's arrow origins, one per facing, where the bow skills
/// and the basic bow attack create their arrows.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}

class Pointers : public engine::Component {
public:
    static inline engine::Ref<Pointers> instance;  ///< the scene's shot points, set when created

    std::vector<engine::Ref<engine::SceneObject>> ShotPoint;  ///< arrow origins by facing index

    void OnCreate() override { instance = this; }

    /// World position of shot point `index`; this object's own position when there is none.
    engine::Vector3 ShotPosition(int index) const;

    static void ResetClassState() { instance = nullptr; }
};
