/*
 * Keeps each static collider filed either under the cells its box covers or in m_large, and
 * records which in the collider's proxy. Insert turns the box into a cell span, has Cover grow the
 * block when needed, and stores the span; Remove and Update read it back to find the entries,
 * because the shape may have changed since. A collider must therefore be inserted before it is
 * updated or removed.
 */
#include "platform/physics/static_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
void StaticGrid::EraseEntry(std::vector<Entry>& list, const Collider* collider) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.collider == collider; });
    if (it == list.end()) return;
    *it = list.back();
    // The last entry fills the gap, so nothing shifts but the order within a list is not kept.
    list.pop_back();
}

bool StaticGrid::SpanOf(const Bounds& box, Span& out) {
    Vector2 lo = box.min(), hi = box.max();
    // NaN or infinity has no cell; Insert puts such a box in m_large.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
        return false;
    out = {CellOf(lo.x), CellOf(lo.y), CellOf(hi.x), CellOf(hi.y)};
    return true;
}

// In an empty grid the width is 0, so x1 ends up below x0 and the result is false.
bool StaticGrid::Clip(Span& span) const {
    span.x0 = std::max(span.x0, m_originX);
    span.y0 = std::max(span.y0, m_originY);
    span.x1 = std::min(span.x1, m_originX + m_width - 1);
    span.y1 = std::min(span.y1, m_originY + m_height - 1);
    return span.x0 <= span.x1 && span.y0 <= span.y1;
}

bool StaticGrid::Cover(const Span& span) {
    bool empty = m_width == 0;
    if (!empty && span.x0 >= m_originX && span.y0 >= m_originY && span.x1 < m_originX + m_width &&
        span.y1 < m_originY + m_height) {
        return true;
    }
    long x0 = span.x0, y0 = span.y0, x1 = span.x1, y1 = span.y1;
    if (!empty) {
        x0 = std::min<long>(x0, m_originX);
        y0 = std::min<long>(y0, m_originY);
        x1 = std::max<long>(x1, m_originX + m_width - 1);
        y1 = std::max<long>(y1, m_originY + m_height - 1);
    }
    x0 -= kGrowMargin;
    y0 -= kGrowMargin;
    x1 += kGrowMargin;
    y1 += kGrowMargin;
    long width = x1 - x0 + 1, height = y1 - y0 + 1;
    // Nothing has changed yet, so a refusal leaves the grid as it was. A first collider in cell
    // (0, 0) spans -8 to 8 each way: 17 * 17 = 289 cells.
    if (width * height > kMaxCells) return false;
    std::vector<std::vector<Entry>> cells(static_cast<std::size_t>(width * height));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Proxies store absolute cell coordinates, so their spans stay valid when the origin
            // moves.
            long nx = m_originX + x - x0, ny = m_originY + y - y0;
            cells[static_cast<std::size_t>(ny * width + nx)] =
                std::move(m_cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                  static_cast<std::size_t>(x)]);
        }
    }
    m_cells.swap(cells);
    m_originX = static_cast<int>(x0);
    m_originY = static_cast<int>(y0);
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    return true;
}

void StaticGrid::Insert(Collider& collider) {
    Collider::Proxy& proxy = collider.m_proxy;
    Span span;
    // The count is tested before Cover so that an oversized box never grows the grid: 8 by 8 cells
    // pass, 8 by 9 make 72 and fail.
    bool filed = SpanOf(proxy.shape.bounds, span) && span.Cells() <= kMaxCellsPerCollider && Cover(span);
    if (!filed) {
        proxy.inLargeList = true;
        m_large.push_back({proxy.shape.bounds, &collider});
        return;
    }
    proxy.inLargeList = false;
    proxy.cellX0 = span.x0;
    proxy.cellY0 = span.y0;
    proxy.cellX1 = span.x1;
    proxy.cellY1 = span.y1;
    for (int y = span.y0; y <= span.y1; ++y) {
        for (int x = span.x0; x <= span.x1; ++x) Cell(x, y).push_back({proxy.shape.bounds, &collider});
    }
}

void StaticGrid::Remove(Collider& collider) {
    Collider::Proxy& proxy = collider.m_proxy;
    if (proxy.inLargeList) {
        EraseEntry(m_large, &collider);
        proxy.inLargeList = false;
        return;
    }
    for (int y = proxy.cellY0; y <= proxy.cellY1; ++y) {
        for (int x = proxy.cellX0; x <= proxy.cellX1; ++x) EraseEntry(Cell(x, y), &collider);
    }
    // With cellX0 at 3 this stores 2, so a repeated Remove visits no cell.
    proxy.cellX1 = proxy.cellX0 - 1;  // an empty span
}

void StaticGrid::Update(Collider& collider) {
    Collider::Proxy& proxy = collider.m_proxy;
    Span span;
    // A collider in m_large is always refiled, since its new box may now fit the cells.
    if (proxy.inLargeList || !SpanOf(proxy.shape.bounds, span) || span.x0 != proxy.cellX0 ||
        span.y0 != proxy.cellY0 || span.x1 != proxy.cellX1 || span.y1 != proxy.cellY1) {
        Remove(collider);
        Insert(collider);
        return;
    }
    // Still under the same cells: only the boxes they keep change.
    for (int y = span.y0; y <= span.y1; ++y) {
        for (int x = span.x0; x <= span.x1; ++x) {
            for (Entry& entry : Cell(x, y)) {
                if (entry.collider == &collider) entry.bounds = proxy.shape.bounds;
            }
        }
    }
}

void StaticGrid::Clear() {
    m_cells.clear();
    m_large.clear();
    m_originX = m_originY = m_width = m_height = 0;
}

}  // namespace engine
