#include "dungeon/wall_script.h"

#include "dungeon/map_tile.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_query.h"

void WallScript::OnCreate() {
    _coll = GetComponent<engine::Collider>();
    float depth;
    if (HasTag("Wall") || HasTag("Corridor"))
        depth = kWallDepth;
    else if (HasTag("Corner"))
        depth = kCornerDepth;
    else if (HasTag("Floor"))
        depth = kFloorDepth;
    else if (HasTag("Door"))
        depth = kDoorDepth;
    else
        return;
    engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y, depth});
}

void WallScript::OnFirstFrame() {
    // Only numbered floors take part: with fewer than 85 floors in the level a
    // corner or door (number 0) must not pass for the centre.
    if (num <= 0) return;
    if (num == MapTile::numFloor - kCentreFromLast) posCenter = transform().position();
    if (posCenter.x == 0.0f && num == MapTile::numFloor - kCentreFromLast - 1)
        posCenter = transform().position();
}

void WallScript::OnTriggerEnter(engine::Collider& other) {
    OpenPassage(other);
}

void WallScript::OnTriggerStay(engine::Collider& other) {
    OpenPassage(other);
}

namespace {
bool Blocks(const engine::Collider& c) {
    return c.HasTag("Wall") || c.HasTag("Corridor");
}
}  // namespace

void WallScript::OpenPassage(engine::Collider& other) {
    if (!HasTag("Door") || !Blocks(other)) return;
    if (auto* box = other.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (!_coll) return;
    // The door falls silent once it has opened, so it opens everything its
    // trigger covers now: a wall run and a crossing corridor's wall may both
    // stand on its tile, and only the first would be heard.
    const engine::Bounds area = _coll->bounds();
    for (engine::Collider* c : engine::PhysicsQuery::OverlapBoxAll(area.center, area.size())) {
        if (c == _coll || !Blocks(*c)) continue;
        if (auto* box = c->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    _coll->SetEnabled(false);
}
