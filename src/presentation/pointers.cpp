/*
 * Maps a facing index to an arrow's starting point, falling back to this object's position for an
 * index out of range or an unset reference.
 */
#include "presentation/pointers.h"

#include "platform/engine/scene_object.h"

engine::Vector3 Pointers::ShotPosition(int index) const {
    if (index >= 0 && index < static_cast<int>(ShotPoint.size())) {
        if (auto* point = ShotPoint[static_cast<std::size_t>(index)].Get())
            return point->transform().position();
    }
    return transform().position();
}
