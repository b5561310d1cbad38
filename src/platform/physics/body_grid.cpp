#include "platform/physics/body_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A cell index from a world offset, clamped to the grid (a broken value lands in cell 0).
// Every finite box lies at or past the origin, so the offset is never negative and truncating floors it.
int CellIndex(float offset, float inverseCell, int count) {
    float cell = offset * inverseCell;
    if (!(cell > 0.0f)) return 0;
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}
}  // namespace

int BodyGrid::CellX(float x) const {
    return CellIndex(x - m_origin.x, m_inverseCell, m_across);
}

int BodyGrid::CellY(float y) const {
    return CellIndex(y - m_origin.y, m_inverseCell, m_down);
}

BodyGrid::Span BodyGrid::SpanOf(const Bounds& box) const {
    return {CellX(box.min().x), CellY(box.min().y), CellX(box.max().x), CellY(box.max().y)};
}

void BodyGrid::Build(const std::vector<Bounds>& boxes) {
    m_boxes = &boxes;
    m_spans.clear();
    // The counts go back to zero cell by cell: only the filled ones were touched.
    for (std::uint32_t cell : m_occupied) m_cellCount[cell] = 0;
    m_occupied.clear();
    m_across = m_down = 0;
    m_entries.clear();
    if (boxes.empty()) return;
    // The area the boxes span; a box with a broken position lands in an edge cell.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Bounds& box : boxes) {
        Vector2 bl = box.min(), tr = box.max();
        if (std::isfinite(bl.x)) lo.x = std::min(lo.x, bl.x);
        if (std::isfinite(bl.y)) lo.y = std::min(lo.y, bl.y);
        if (std::isfinite(tr.x)) hi.x = std::max(hi.x, tr.x);
        if (std::isfinite(tr.y)) hi.y = std::max(hi.y, tr.y);
    }
    if (!(lo.x <= hi.x)) lo.x = hi.x = 0.0f;
    if (!(lo.y <= hi.y)) lo.y = hi.y = 0.0f;
    float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    float cellSize = std::max(kMinCellSize, extent / static_cast<float>(kMaxCellsAcross));
    m_origin = lo;
    m_inverseCell = 1.0f / cellSize;
    m_across = std::clamp(static_cast<int>((hi.x - lo.x) * m_inverseCell) + 1, 1, kMaxCellsAcross);
    m_down = std::clamp(static_cast<int>((hi.y - lo.y) * m_inverseCell) + 1, 1, kMaxCellsAcross);

    // Two passes: count per cell, then place.
    std::size_t cells = static_cast<std::size_t>(m_across) * static_cast<std::size_t>(m_down);
    if (m_cellCount.size() < cells) {
        m_cellCount.resize(cells, 0);
        m_cellStart.resize(cells, 0);
        m_fill.resize(cells, 0);
    }
    m_spans.reserve(boxes.size());
    for (const Bounds& box : boxes) {
        const Span& s = m_spans.emplace_back(SpanOf(box));
        for (int y = s.y0; y <= s.y1; ++y) {
            for (int x = s.x0; x <= s.x1; ++x) {
                const auto cell = static_cast<std::uint32_t>(y * m_across + x);
                if (m_cellCount[cell]++ == 0) m_occupied.push_back(cell);
            }
        }
    }
    std::sort(m_occupied.begin(), m_occupied.end());
    std::uint32_t placed = 0;
    for (std::uint32_t cell : m_occupied) {
        m_cellStart[cell] = m_fill[cell] = placed;
        placed += m_cellCount[cell];
    }
    m_entries.resize(placed);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Span& s = m_spans[i];
        for (int y = s.y0; y <= s.y1; ++y) {
            for (int x = s.x0; x <= s.x1; ++x)
                m_entries[m_fill[static_cast<std::size_t>(y * m_across + x)]++] = i;
        }
    }
}

}  // namespace engine
