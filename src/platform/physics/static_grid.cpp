#include "platform/physics/static_grid.h"

#include <algorithm>

namespace engine {
namespace {

// Cells far beyond any level are clamped, so a wild coordinate cannot overflow.
constexpr float kCellLimit = 1.0e8f;

int CellOf(float world) {
    float cell = std::floor(world / StaticGrid::kCellSize);
    return static_cast<int>(Mathf::Clamp(cell, -kCellLimit, kCellLimit));
}

void EraseOne(std::vector<Collider2D*>& list, Collider2D* collider) {
    auto it = std::find(list.begin(), list.end(), collider);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

bool StaticGrid::SpanOf(const Bounds& box, Span& out) {
    Vector2 lo = box.min(), hi = box.max();
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return false;
    out = {CellOf(lo.x), CellOf(lo.y), CellOf(hi.x), CellOf(hi.y)};
    return true;
}

void StaticGrid::Insert(Collider2D& collider) {
    Collider2D::Proxy& proxy = collider.m_proxy;
    Span span;
    if (!SpanOf(proxy.shape.bounds, span)) span = {0, 0, 0, 0};  // a broken pose still gets a home
    long cells = (static_cast<long>(span.x1) - span.x0 + 1) * (static_cast<long>(span.y1) - span.y0 + 1);
    if (cells > kMaxCellsPerCollider) {
        proxy.inLargeList = true;
        m_large.push_back(&collider);
        return;
    }
    proxy.inLargeList = false;
    proxy.cellX0 = span.x0;
    proxy.cellY0 = span.y0;
    proxy.cellX1 = span.x1;
    proxy.cellY1 = span.y1;
    for (int x = span.x0; x <= span.x1; ++x) {
        for (int y = span.y0; y <= span.y1; ++y) m_cells[Key(x, y)].push_back(&collider);
    }
}

void StaticGrid::Remove(Collider2D& collider) {
    Collider2D::Proxy& proxy = collider.m_proxy;
    if (proxy.inLargeList) {
        EraseOne(m_large, &collider);
        proxy.inLargeList = false;
        return;
    }
    for (int x = proxy.cellX0; x <= proxy.cellX1; ++x) {
        for (int y = proxy.cellY0; y <= proxy.cellY1; ++y) {
            auto it = m_cells.find(Key(x, y));
            if (it == m_cells.end()) continue;
            EraseOne(it->second, &collider);
            if (it->second.empty()) m_cells.erase(it);
        }
    }
    proxy.cellX1 = proxy.cellX0 - 1;  // an empty span
}

void StaticGrid::Update(Collider2D& collider) {
    Collider2D::Proxy& proxy = collider.m_proxy;
    Span span;
    if (!proxy.inLargeList && SpanOf(proxy.shape.bounds, span) && span.x0 == proxy.cellX0 &&
        span.y0 == proxy.cellY0 && span.x1 == proxy.cellX1 && span.y1 == proxy.cellY1) {
        return;  // still under the same cells
    }
    Remove(collider);
    Insert(collider);
}

void StaticGrid::Clear() {
    m_cells.clear();
    m_large.clear();
    m_stamp = 0;
}

}  // namespace engine
