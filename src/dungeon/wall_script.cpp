#include "dungeon/wall_script.h"

#include "dungeon/map_tile.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

void WallScript::Awake() {
    _coll = GetComponent<engine::Collider2D>();
    float depth;
    if (CompareTag("Wall") || CompareTag("Corridor"))
        depth = kWallDepth;
    else if (CompareTag("Corner"))
        depth = kCornerDepth;
    else if (CompareTag("Floor"))
        depth = kFloorDepth;
    else if (CompareTag("Door"))
        depth = kDoorDepth;
    else
        return;
    engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y, depth});
}

void WallScript::Start() {
    // Only numbered floors take part: with fewer than 85 floors in the level a
    // corner or door (number 0) must not pass for the centre.
    if (num <= 0) return;
    if (num == MapTile::numFloor - kCentreFromLast) posCenter = transform().position();
    if (posCenter.x == 0.0f && num == MapTile::numFloor - kCentreFromLast - 1)
        posCenter = transform().position();
}

void WallScript::OnTriggerEnter2D(engine::Collider2D& other) {
    OpenPassage(other);
}

void WallScript::OnTriggerStay2D(engine::Collider2D& other) {
    OpenPassage(other);
}

namespace {
bool Blocks(const engine::Collider2D& c) {
    return c.CompareTag("Wall") || c.CompareTag("Corridor");
}
}  // namespace

void WallScript::OpenPassage(engine::Collider2D& other) {
    if (!CompareTag("Door") || !Blocks(other)) return;
    if (auto* box = other.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (!_coll) return;
    // The door falls silent once it has opened, so it opens everything its
    // trigger covers now: a wall run and a crossing corridor's wall may both
    // stand on its tile, and only the first would be heard.
    const engine::Bounds area = _coll->bounds();
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll(area.center, area.size())) {
        if (c == _coll || !Blocks(*c)) continue;
        if (auto* box = c->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    }
    _coll->SetEnabled(false);
}
