#pragma once
/// `WallSolver`: stops a body at the walls. Runs once per body per physics
/// step, after the body has been moved (by code or by its velocity).
///
/// Why sweep: a body moved by code may have gone a good way into a wall since
/// the last step. Pushing it out from there along the shortest way can push it
/// sideways at the joint of two wall tiles, or out of the far side of a thin
/// wall. So the move since the last step is replayed in short pieces
/// (kSweepStep), each followed by pushing out: the overlap is then always
/// shallow, the shortest way out is the wall's face, and sliding along a wall
/// keeps the move's sideways part. Each push takes the deepest overlap first,
/// several times over (kMaxIterations), so an inner corner pushes out of both
/// of its walls. A move longer than kMaxSweep in one step is a teleport (a
/// respawn, a scene placing the hero): it is not replayed, only pushed out.

#include "platform/engine/math.h"

namespace engine {

class Body;
class StaticGrid;

class WallSolver {
public:
    static constexpr int kMaxIterations = 8;      ///< pushes per piece of a move
    static constexpr float kSweepStep = 0.1f;     ///< world units a body moves between wall checks
    static constexpr float kMaxSweep = 2.0f;      ///< world units per step beyond which a move is a teleport
    static constexpr float kContactSlop = 1e-4f;  ///< world units of overlap that still count as touching

    /// Where the body ends up, in world units, given where its object stands
    /// now (`current`, where its colliders' shapes were built).
    static Vector2 Solve(const Body& body, Vector2 current, StaticGrid& grid);

private:
    /// The push, in world units, that takes the body's solid colliders out of
    /// the walls when they are moved by `shift` from where they were built.
    static Vector2 PushOut(const Body& body, Vector2 shift, StaticGrid& grid);
};

}  // namespace engine
