// The grid that finds which body colliders' boxes meet: every meeting pair
// once, whatever the spread of the boxes, and nothing left over from the
// step before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/random.h"
#include "platform/physics/body_grid.h"

namespace {

using engine::BodyGrid;
using engine::Bounds;
using Pairs = std::multiset<std::pair<std::uint32_t, std::uint32_t>>;

Pairs EveryMeetingPair(const std::vector<Bounds>& boxes) {
    Pairs pairs;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Intersects(boxes[j])) pairs.insert({i, j});
    return pairs;
}

Pairs PairsOfTheGrid(BodyGrid& grid, const std::vector<Bounds>& boxes) {
    grid.Build(boxes);
    Pairs pairs;
    grid.ForEachPair([&](std::uint32_t i, std::uint32_t j) { pairs.insert({i, j}); });
    return pairs;
}

/// Boxes of bodies scattered over `span` world units, some crowded into one corner.
std::vector<Bounds> Scatter(int count, float span) {
    std::vector<Bounds> boxes;
    for (int i = 0; i < count; ++i) {
        const float reach = i % 3 == 0 ? span / 20.0f : span;
        boxes.emplace_back(
            engine::Vector2{engine::Random::Range(0.0f, reach), engine::Random::Range(0.0f, reach)},
            engine::Vector2{engine::Random::Range(0.2f, 6.0f), engine::Random::Range(0.2f, 6.0f)});
    }
    return boxes;
}

TEST(BodyGridTest, FindsEveryMeetingPairOnceStepAfterStep) {
    engine::Random::InitState(11);
    BodyGrid grid;  // one grid for every step, as the physics keeps it
    // Wide, narrow, one box, none, and wide again: each step's cells differ in
    // size and number from the step before.
    const struct {
        int count;
        float span;
    } steps[] = {{300, 400.0f}, {40, 10.0f},  {1, 3.0f},    {0, 0.0f},
                 {200, 900.0f}, {120, 60.0f}, {300, 400.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.count << " boxes over " << step.span);
        const std::vector<Bounds> boxes = Scatter(step.count, step.span);
        const Pairs found = PairsOfTheGrid(grid, boxes);
        EXPECT_EQ(found, EveryMeetingPair(boxes));
        if (step.count > 1 && step.span <= 10.0f) {
            EXPECT_FALSE(found.empty());
        }
    }
}

TEST(BodyGridTest, BoxesAtBrokenPositionsStillMeetOnlyWhatTheyTouch) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Bounds> boxes = {
        Bounds({0.0f, 0.0f}, {2.0f, 2.0f}),   Bounds({1.0f, 1.0f}, {2.0f, 2.0f}),
        Bounds({inf, 0.0f}, {1.0f, 1.0f}),    Bounds({std::nanf(""), 5.0f}, {1.0f, 1.0f}),
        Bounds({50.0f, 50.0f}, {1.0f, 1.0f}),
    };
    BodyGrid grid;
    EXPECT_EQ(PairsOfTheGrid(grid, boxes), EveryMeetingPair(boxes));
}

}  // namespace
