#pragma once
/// `BodyGrid`: finds which body colliders' boxes meet, once per step.
///
/// Why not a sweep along one axis: the rooms of a level are stacked in both
/// directions, so a sweep along x meets every collider of the same column of
/// rooms. This grid is rebuilt from scratch every step (a few hundred boxes,
/// two passes of counting), sized to the area the bodies span, and tests each
/// pair only in the one cell that holds the lower left corner of where the
/// two boxes meet, so no pair comes out twice. A level's bodies fill a few
/// hundred of its thousands of cells: the grid keeps the list of the cells
/// it filled, so neither building it nor walking it visits the empty ones.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"

namespace engine {

class BodyGrid {
public:
    static constexpr float kMinCellSize = 4.0f;  ///< world units; larger than most body colliders
    static constexpr int kMaxCellsAcross = 64;   ///< cells grow instead when bodies are spread wide

    /// Files the boxes (index = position in the list) for this step.
    void Build(const std::vector<Bounds>& boxes);
    /// Calls visit(i, j) with i < j once for every two boxes that meet (edges included).
    template <class Visit>
    void ForEachPair(Visit&& visit) const;

private:
    struct Span {
        int x0, y0, x1, y1;
    };
    Span SpanOf(const Bounds& box) const;
    int CellX(float x) const;
    int CellY(float y) const;

    const std::vector<Bounds>* m_boxes = nullptr;
    std::vector<Span> m_spans;  // the cells each box covers
    Vector2 m_origin;           // world corner of cell (0, 0)
    float m_inverseCell = 1.0f;
    int m_across = 0, m_down = 0;
    std::vector<std::uint32_t> m_occupied;   // the cells that hold a box, in ascending order
    std::vector<std::uint32_t> m_cellCount;  // boxes per cell; zero outside m_occupied between builds
    std::vector<std::uint32_t>
        m_cellStart;                       // m_entries[m_cellStart[c] ..] lie in cell c (occupied cells only)
    std::vector<std::uint32_t> m_entries;  // box indices, cell by cell
    std::vector<std::uint32_t> m_fill;     // next free place per cell while building (occupied cells only)
};

template <class Visit>
void BodyGrid::ForEachPair(Visit&& visit) const {
    const std::vector<Bounds>& boxes = *m_boxes;
    for (std::uint32_t cell : m_occupied) {
        const int cx = static_cast<int>(cell % static_cast<std::uint32_t>(m_across));
        const int cy = static_cast<int>(cell / static_cast<std::uint32_t>(m_across));
        std::uint32_t begin = m_cellStart[cell], end = begin + m_cellCount[cell];
        for (std::uint32_t p = begin; p < end; ++p) {
            std::uint32_t i = m_entries[p];
            const Bounds& a = boxes[i];
            const Span& sa = m_spans[i];
            for (std::uint32_t q = p + 1; q < end; ++q) {
                std::uint32_t j = m_entries[q];
                // Only the cell of the lower left corner of where the boxes meet
                // tests the pair; cells grow with x and y, so that is the larger
                // of the two boxes' first cells.
                const Span& sb = m_spans[j];
                if (std::max(sa.x0, sb.x0) != cx || std::max(sa.y0, sb.y0) != cy) continue;
                if (!a.Intersects(boxes[j])) continue;
                if (i < j) {
                    visit(i, j);
                } else {
                    visit(j, i);
                }
            }
        }
    }
}

}  // namespace engine
