#include "platform/physics/wall_solver.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/static_grid.h"

namespace engine {

Vector2 WallSolver::Solve(const Body& body, Vector2 current, StaticGrid& grid) {
    // The move since the last step; nothing to replay for a new body or a teleport.
    Vector2 move;
    if (body.m_hasResolved) {
        Vector2 moved = current - body.m_resolved;
        if (moved.magnitude() <= kMaxSweep) move = moved;
    }
    int pieces = std::max(1, static_cast<int>(std::ceil(move.magnitude() / kSweepStep)));
    // Counted back from `current`, so a move that meets nothing ends exactly where the code put it.
    Vector2 pushed;
    for (int i = 1; i <= pieces; ++i) {
        Vector2 behind = move * (1.0f - static_cast<float>(i) / static_cast<float>(pieces));
        pushed += PushOut(body, pushed - behind, grid);
    }
    return current + pushed;
}

Vector2 WallSolver::PushOut(const Body& body, Vector2 shift, StaticGrid& grid) {
    Vector2 pushed;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        Contact deepest;
        deepest.depth = kContactSlop;
        std::uint64_t deepestWall = 0;
        bool found = false;
        for (Collider* collider : body.m_colliders) {
            if (collider->isTrigger) continue;
            WorldShape shape = collider->m_proxy.shape;
            shape.Translate(shift + pushed);
            grid.Query(shape.bounds, [&](Collider& wall) {
                if (wall.isTrigger || wall.object().layer != collider->object().layer) return;
                Contact contact;
                if (!FindContact(shape, wall.m_proxy.shape, contact)) return;
                std::uint64_t id = wall.GetInstanceID();
                // Ties go to the older wall, so the result never depends on list order.
                if (contact.depth > deepest.depth ||
                    (found && contact.depth == deepest.depth && id < deepestWall)) {
                    deepest = contact;
                    deepestWall = id;
                    found = true;
                }
            });
        }
        if (!found) break;
        pushed += deepest.normal * deepest.depth;
    }
    return pushed;
}

}  // namespace engine
