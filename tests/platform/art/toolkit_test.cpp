// The drawing toolkit: straight-alpha blending, transforms, clipping, colour
// parsing and the seamless patterns the tiles rely on.

#include <gtest/gtest.h>

#include "platform/art/color.h"
#include "platform/art/draw.h"
#include "platform/art/noise.h"
#include "platform/art/pattern.h"
#include "platform/art/pixmap.h"

namespace art {
namespace {

// Paints on pixmaps of a few pixels and reads single ones back, so that a failure points at one
// coordinate. The colour parser is fed good and bad strings, and the patterns are sampled at
// points one tile apart. The tests share no state: a test builds its own pixmap or pattern, draws
// first and checks afterwards.
TEST(Pixmap, BlendsWithStraightAlpha) {
    Pixmap p(2, 1);
    p.Set(0, 0, Rgba{0, 0, 255, 255});
    p.Blend(0, 0, Rgba{255, 0, 0, 128});  // half red over opaque blue
    const Rgba mixed = p.Get(0, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);
    // Over a transparent pixel the colour stays the source's, not darkened.
    p.Blend(1, 0, Rgba{255, 0, 0, 128});
    EXPECT_EQ(p.Get(1, 0), (Rgba{255, 0, 0, 128}));
}

TEST(Pixmap, TurnsFlipsAndEnlarges) {
    Pixmap p(3, 2);
    const Rgba mark{10, 20, 30, 255};
    p.Set(0, 0, mark);  // top-left
    const Pixmap turned = p.Rotated90();
    ASSERT_EQ(turned.width, 2);
    ASSERT_EQ(turned.height, 3);
    EXPECT_EQ(turned.Get(0, 2), mark);  // a quarter turn counter-clockwise puts it bottom-left
    EXPECT_EQ(p.FlippedX().Get(2, 0), mark);
    EXPECT_EQ(p.FlippedY().Get(0, 1), mark);
    const Pixmap big = p.Upscaled(2);
    ASSERT_EQ(big.width, 6);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(big.Get(x, y), mark);
    // Source pixel (1, 0) was never set, so its enlarged block starts clear right beside the
    // mark's.
    EXPECT_EQ(big.Get(2, 0), kClear);
}

TEST(Pixmap, ShapesClipAtTheEdges) {
    Pixmap p(8, 8);
    FillDisc(p, -2.0f, 4.0f, 5.0f, Rgba{255, 255, 255, 255});
    ThickLine(p, {-20, -20}, {40, 40}, 1.0f, Rgba{255, 255, 255, 255});
    FillRect(p, 6, 6, 100, 100, Rgba{255, 255, 255, 255});
    EXPECT_EQ(p.rgba.size(), 8u * 8u * 4u);
    EXPECT_EQ(p.Get(0, 4).a, 255);
    EXPECT_EQ(p.Get(7, 7).a, 255);
    // This corner lies outside all three shapes: 9.8 from a disc centre of radius 5, about 5 off
    // the diagonal, and above the rectangle.
    EXPECT_EQ(p.Get(7, 0).a, 0);
    EXPECT_EQ(p.Get(-1, 0), kClear);  // reading outside is transparent
}

TEST(Color, ParsesHexAndFlagsTypos) {
    EXPECT_EQ(FromHex("#4796FF"), (Rgba{0x47, 0x96, 0xFF, 255}));
    EXPECT_EQ(FromHex("f848ff80"), (Rgba{0xF8, 0x48, 0xFF, 0x80}));
    const Rgba magenta{255, 0, 255, 255};
    // Five digits fail on length; the next string has the right length but a bad digit.
    EXPECT_EQ(FromHex("#12345"), magenta);
    EXPECT_EQ(FromHex("#12G456"), magenta);
}

TEST(Patterns, RepeatEveryTile) {
    const CellPattern cells = MakeCells(9, 32, 5u);
    const Course courses[] = {{4, 8, 0}, {4, 8, 4}};
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 32; x += 3) {
            // Shifting y down by 32 also samples negative coordinates, where a plain remainder
            // would go negative.
            EXPECT_EQ(CellAt(x, y, cells).id, CellAt(x + 32, y - 32, cells).id);
            const BrickHit a = BrickAt(x, y, courses), b = BrickAt(x + 32, y + 32, courses);
            EXPECT_EQ(a.index, b.index);
            EXPECT_EQ(a.u, b.u);
            // The shift of 32 is 4 noise units (32 * 0.125), the period passed last.
            EXPECT_NEAR(ValueNoise(x * 0.125f, y * 0.125f, 3u, 4),
                        ValueNoise((x + 32) * 0.125f, y * 0.125f, 3u, 4), 1e-6f);
        }
}

}  // namespace
}  // namespace art
