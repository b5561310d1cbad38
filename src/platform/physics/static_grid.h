#pragma once
/// `StaticGrid`: the uniform grid that files the static colliders (objects
/// without a body) by the cells their world box covers, so a body looks only
/// at the few walls near it instead of the thousands of a level.
///
/// The grid is a dense block of cells over the area the static colliders have
/// covered so far; it grows (with a margin) when one is filed outside it, and
/// never shrinks. A collider is filed under every cell its box touches. One
/// that would cover more than kMaxCellsPerCollider cells (a huge floor
/// trigger), or would stretch the grid past kMaxCells (something flung far
/// off), goes to a short list that every query visits instead.
///
/// Why the boxes sit in the cells: a query near walls meets dozens of filed
/// entries, and reading each collider (scattered in memory) to test its box
/// would cost more than the test. Each entry keeps the box it was filed with,
/// and a collider filed under several cells is reported only by the cell that
/// holds the lower left corner of where its box meets the query, so a query
/// touches only the colliders it returns.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/collider.h"

namespace engine {

class StaticGrid {
public:
    static constexpr float kCellSize = 2.0f;         ///< world units per cell side
    static constexpr int kMaxCellsPerCollider = 64;  ///< bigger colliders are always candidates
    static constexpr long kMaxCells = 1L << 18;      ///< the grid never grows past this many cells
    static constexpr int kGrowMargin = 8;            ///< cells added around the area when growing

    /// Files a collider under the cells of its current shape.
    void Insert(Collider& collider);
    void Remove(Collider& collider);
    /// Refiles a collider whose shape changed.
    void Update(Collider& collider);
    void Clear();
    long cellCount() const { return static_cast<long>(m_cells.size()); }

    /// Calls visit(Collider&) once for every filed collider whose box may meet `area`.
    template <class Visit>
    void Query(const Bounds& area, Visit&& visit);

private:
    struct Entry {
        Bounds bounds;  // the box the collider was filed with
        Collider* collider;
    };
    struct Span {
        int x0, y0, x1, y1;
        long Cells() const { return (static_cast<long>(x1) - x0 + 1) * (static_cast<long>(y1) - y0 + 1); }
    };
    static bool SpanOf(const Bounds& box, Span& out);
    /// Grows the grid to cover the span; false when that would make it too big.
    bool Cover(const Span& span);
    /// The part of the span inside the grid; false when nothing is.
    bool Clip(Span& span) const;
    std::vector<Entry>& Cell(int x, int y) {
        return m_cells[static_cast<std::size_t>(y - m_originY) * static_cast<std::size_t>(m_width) +
                       static_cast<std::size_t>(x - m_originX)];
    }
    static int CellOf(float world);
    static void EraseEntry(std::vector<Entry>& list, const Collider* collider);

    std::vector<std::vector<Entry>> m_cells;  // row by row
    int m_originX = 0, m_originY = 0;         // cell coordinates of m_cells[0]
    int m_width = 0, m_height = 0;
    std::vector<Entry> m_large;
};

inline int StaticGrid::CellOf(float world) {
    // floor() is a library call on plain x86-64; the grid asks for thousands of these a step.
    constexpr float kInverseCellSize = 1.0f / kCellSize;
    constexpr float kCellLimit = 1.0e8f;  // far beyond any level, so a wild value cannot overflow
    float cell = math::Clamp(world * kInverseCellSize, -kCellLimit, kCellLimit);
    int truncated = static_cast<int>(cell);
    return cell < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

template <class Visit>
void StaticGrid::Query(const Bounds& area, Visit&& visit) {
    for (const Entry& entry : m_large) {
        if (entry.bounds.Intersects(area)) visit(*entry.collider);
    }
    Span span;
    if (!SpanOf(area, span) || !Clip(span)) return;
    Vector2 areaMin = area.min();
    for (int y = span.y0; y <= span.y1; ++y) {
        for (int x = span.x0; x <= span.x1; ++x) {
            for (const Entry& entry : Cell(x, y)) {
                if (!entry.bounds.Intersects(area)) continue;
                Vector2 entryMin = entry.bounds.min();
                if (CellOf(std::max(entryMin.x, areaMin.x)) != x ||
                    CellOf(std::max(entryMin.y, areaMin.y)) != y) {
                    continue;  // another cell reports it
                }
                visit(*entry.collider);
            }
        }
    }
}

}  // namespace engine
