#include "platform/rig/facing.h"

namespace rig {

std::string_view FacingName(Facing f) {
    switch (f) {
        case Facing::Front:
            return "Front";
        case Facing::Back:
            return "Back";
        case Facing::Left:
            return "Left";
        case Facing::Right:
            return "Right";
    }
    return "Front";
}

std::optional<Facing> FacingFromDirection(engine::Vector2 d) {
    if (d.x == 0.0f && d.y > 0.0f) return Facing::Back;
    if (d.x == 0.0f && d.y < 0.0f) return Facing::Front;
    if (d.y == 0.0f && d.x < 0.0f) return Facing::Left;
    if (d.y == 0.0f && d.x > 0.0f) return Facing::Right;
    return std::nullopt;
}

engine::Vector2 PreviewOffset(Facing f) {
    // Front below, back above, the profiles to either side: the four views of
    // one character read as a turnaround without overlapping.
    switch (f) {
        case Facing::Front:
            return {0.0f, -1.25f};
        case Facing::Back:
            return {0.0f, 1.25f};
        case Facing::Left:
            return {-1.5f, 0.0f};
        case Facing::Right:
            return {1.5f, 0.0f};
    }
    return {};
}

}  // namespace rig
