#pragma once
/// Layers sort objects into worlds that do not touch: colliders meet only
/// colliders of their own layer. The on-screen controls live in canvas units
/// on the UI layer, so a joystick knob never brushes a dungeon wall that
/// happens to lie at the same numbers.

namespace engine {

struct Layers {
    static constexpr int Default = 0;  ///< the game world
    static constexpr int UI = 5;       ///< objects of a canvas
    /// Query masks: one bit per layer.
    static constexpr int Bit(int layer) { return 1 << layer; }
    static constexpr int AllLayers = ~0;
    /// What overlap queries see unless told otherwise: everything but the UI.
    static constexpr int DefaultQueryMask = ~(1 << UI);
};

}  // namespace engine
