// Random draws, rounding and the small math helpers.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace {

namespace math = engine::math;
using engine::Random;

// Checks the random source and the math helpers as plain functions, with no engine stepped. The
// random tests draw from one shared generator, so they seed it first and do not depend on what ran
// before. The math tests compare fixed inputs with results that can be worked out by hand.
TEST(RandomTest, IntRangeExcludesTheUpperBoundAndFloatRangeIncludesBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty range returns its bound, and a range one wide has a single answer: -2 is excluded,
    // which leaves -3.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(10, 7);  // reversed: 7 < v <= 10
        ASSERT_GT(v, 7);
        ASSERT_LE(v, 10);
    }
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence) {
    auto draw = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<int> v;
        for (int i = 0; i < 32; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    Random::InitState(42);
    // Taken before the draw, so restoring it makes the next draw the same one again.
    auto state = Random::GetState();
    int first = Random::Range(0, 1000000);
    Random::SetState(state);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(MathTest, HelpersTable) {
    struct Case {
        float got, want;
    };
    // Halves round to the even neighbour, so 1.5 and 2.5 both give 2. PingPong(1.5, 1) climbs to 1
    // and comes back to 0.5. MoveTowards(9, 10, 3) stops at 10, not 12, and Lerp treats 3.0 as 1,
    // giving 4 where an unclamped one would give 8.
    const Case cases[] = {
        {math::Round(0.5f), 0.0f},
        {math::Round(1.5f), 2.0f},
        {math::Round(2.5f), 2.0f},
        {math::Round(-2.5f), -2.0f},
        {math::Round(2.6f), 3.0f},
        {math::PingPong(0.5f, 1.0f), 0.5f},
        {math::PingPong(1.5f, 1.0f), 0.5f},
        {math::PingPong(2.0f, 1.0f), 0.0f},
        {math::MoveTowards(0, 10, 3), 3.0f},
        {math::MoveTowards(9, 10, 3), 10.0f},
        {math::MoveTowards(0, -10, 3), -3.0f},
        {math::Clamp01(-1.0f), 0.0f},
        {math::Clamp01(2.0f), 1.0f},
        {math::Lerp(2, 4, 0.5f), 3.0f},
        {math::Lerp(2, 4, 3.0f), 4.0f},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(MathTest, VectorsNormaliseMoveAndMeasure) {
    engine::Vector2 v{3, 4};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.normalized().x, 0.6f);
    EXPECT_EQ(engine::Vector2{}.normalized(), engine::Vector2{});  // zero stays zero
    EXPECT_FLOAT_EQ(engine::Vector3::Distance({0, 0, 0}, {1, 2, 2}), 3.0f);
    auto moved = engine::Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4);
    EXPECT_FLOAT_EQ(moved.x, 4.0f);
    // A step of 4 over a distance of 1 lands exactly on the target, hence the exact comparison.
    EXPECT_EQ(engine::Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), engine::Vector3(1, 0, 0));
}

}  // namespace
