#pragma once
/// `StaticGrid`: the uniform grid that files the static colliders (objects
/// without a body) by the cells their world box covers, so a body looks only
/// at the few walls near it instead of the thousands of a level.
///
/// A collider is filed under every cell its box touches; one that would cover
/// more than kMaxCellsPerCollider cells (a huge floor trigger) goes to a short
/// list that every query visits instead. A query visits each collider once,
/// by stamping it.

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/collider_2d.h"

namespace engine {

class StaticGrid {
public:
    static constexpr float kCellSize = 2.0f;             ///< world units per cell side
    static constexpr int kMaxCellsPerCollider = 64;      ///< bigger colliders are always candidates
    static constexpr long kMaxQueryCells = 4096;         ///< bigger queries walk every filled cell

    /// Files a collider under the cells of its current shape.
    void Insert(Collider2D& collider);
    void Remove(Collider2D& collider);
    /// Refiles a collider whose shape changed.
    void Update(Collider2D& collider);
    void Clear();
    std::size_t cellCount() const { return m_cells.size(); }

    /// Calls visit(Collider2D&) once for every filed collider whose box may meet `area`.
    template <class Visit>
    void Query(const Bounds& area, Visit&& visit);

private:
    struct Span {
        int x0, y0, x1, y1;
    };
    static bool SpanOf(const Bounds& box, Span& out);
    static std::uint64_t Key(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    }
    template <class Visit>
    void VisitCell(const std::vector<Collider2D*>& cell, const Bounds& area, Visit& visit);

    std::unordered_map<std::uint64_t, std::vector<Collider2D*>> m_cells;
    std::vector<Collider2D*> m_large;
    std::uint32_t m_stamp = 0;
};

template <class Visit>
void StaticGrid::VisitCell(const std::vector<Collider2D*>& cell, const Bounds& area, Visit& visit) {
    for (Collider2D* collider : cell) {
        Collider2D::Proxy& proxy = collider->m_proxy;
        if (proxy.queryStamp == m_stamp) continue;
        proxy.queryStamp = m_stamp;
        if (proxy.shape.bounds.Intersects(area)) visit(*collider);
    }
}

template <class Visit>
void StaticGrid::Query(const Bounds& area, Visit&& visit) {
    if (++m_stamp == 0) {
        // After four billion queries the stamps wrap; clear them so none reads as visited.
        for (auto& [key, cell] : m_cells) {
            for (Collider2D* c : cell) c->m_proxy.queryStamp = 0;
        }
        for (Collider2D* c : m_large) c->m_proxy.queryStamp = 0;
        m_stamp = 1;
    }
    VisitCell(m_large, area, visit);
    Span span;
    if (!SpanOf(area, span)) return;
    long cells = (static_cast<long>(span.x1) - span.x0 + 1) * (static_cast<long>(span.y1) - span.y0 + 1);
    if (cells > kMaxQueryCells) {
        for (auto& [key, cell] : m_cells) VisitCell(cell, area, visit);
        return;
    }
    for (int x = span.x0; x <= span.x1; ++x) {
        for (int y = span.y0; y <= span.y1; ++y) {
            auto it = m_cells.find(Key(x, y));
            if (it != m_cells.end()) VisitCell(it->second, area, visit);
        }
    }
}

}  // namespace engine
