// The pictures behind the hub as a player looks at them: the hearth and the
// gate are built of whole bricks that stay on their walls and out of their
// openings, the fire burns on logs, and the lights of the fire and the portal
// fade out without a rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/art/background_art.h"

namespace art {
namespace {

constexpr int kHall = 0;
constexpr int kGate = 1;

const Pixmap& Picture(int n) {
    const Sprite* sprite = ArtLibrary::Get().Find(keys::Background(n));
    EXPECT_NE(sprite, nullptr);
    return sprite->pixels;
}

float Luminance(Rgba c) {
    return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

/// The grey of the stone the bricks are cut from (the wood, the sky, the soot
/// and the portal all have a hue of their own).
bool LooksLikeStone(Rgba c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    constexpr int kGreyness = 16;  // channel spread of a grey
    constexpr int kDarkest = 40;   // below this it is a shadow, not a stone face
    return hi - lo <= kGreyness && hi >= kDarkest;
}

/// Pixels of stone inside a box of the picture, as "(x, y)" for the message.
std::vector<std::string> StoneIn(const Pixmap& p, PictureBox box) {
    std::vector<std::string> found;
    for (int y = box.y; y < box.bottom(); ++y)
        for (int x = box.x; x < box.right(); ++x)
            if (LooksLikeStone(p.Get(x, y)))
                found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return found;
}

TEST(BackgroundArt, BricksStayOnTheirWallAndOutOfTheOpening) {
    struct Case {
        const char* what;
        int picture;
        PictureBox wall;     // the masonry
        PictureBox opening;  // what it frames
    };
    constexpr int kStrip = 10;  // pixels beside the wall that must show what is behind it
    constexpr int kReveal = 2;  // pixels inside the opening's edge that may catch the stone's shadow
    const Case cases[] = {{"the hearth", kHall, hall::kHearth, hall::kFireMouth},
                          {"the gate", kGate, gate::kArch, gate::kPortal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixmap& p = Picture(c.picture);
        const PictureBox left{c.wall.x - kStrip, c.wall.y, kStrip, c.wall.h};
        const PictureBox right{c.wall.right(), c.wall.y, kStrip, c.wall.h};
        const PictureBox inside{c.opening.x + kReveal, c.opening.y, c.opening.w - 2 * kReveal, c.opening.h};
        for (const PictureBox& box : {left, right, inside}) {
            const std::vector<std::string> stone = StoneIn(p, box);
            EXPECT_TRUE(stone.empty()) << stone.size() << " pixels of brick where there is no wall, first "
                                       << (stone.empty() ? "" : stone.front()) << " in the box at (" << box.x
                                       << ", " << box.y << ")";
        }
    }
}

TEST(BackgroundArt, TheFireBurnsOnLogsNotOnAPaleOval) {
    const Pixmap& p = Picture(kHall);
    const PictureBox bed = hall::kFireBed;
    constexpr int kPale = 170;         // every channel this bright: white-hot, no colour left
    constexpr float kMostPale = 0.1f;  // share of the bed that may glow white-hot
    int pale = 0;
    for (int y = bed.y; y < bed.bottom(); ++y)
        for (int x = bed.x; x < bed.right(); ++x) {
            const Rgba c = p.Get(x, y);
            if (std::min({c.r, c.g, c.b}) >= kPale) ++pale;
        }
    EXPECT_LE(static_cast<float>(pale) / static_cast<float>(bed.w * bed.h), kMostPale);
}

TEST(BackgroundArt, LightsFadeWithoutARim) {
    struct Case {
        const char* what;
        int picture;
        float x, y;     // the light's centre, pixels
        float keepOut;  // half-width of the middle, whose masonry and posts have edges of their own
    };
    const Case cases[] = {{"the fire", kHall, hall::kGlowX, hall::kGlowY, hall::kHearth.w * 0.5f + 22.0f},
                          {"the portal", kGate, gate::kGlowX, gate::kGlowY, gate::kArch.w * 0.5f + 2.0f}};
    constexpr float kRing = 2.0f;           // pixels
    constexpr float kReach = 170.0f;        // pixels: past where any light of these pictures ends
    constexpr std::size_t kFewest = 200;    // pixels a ring needs to average out the planks and stars
    constexpr float kLargestStep = 0.025f;  // luminance (0..1) from one ring to the next
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixmap& p = Picture(c.picture);
        // The typical luminance of each ring, the brightest and darkest fifth
        // left out: a banner or a star crossing a ring moves it little, a rim of
        // light moves the whole ring.
        std::vector<std::vector<float>> rings(static_cast<std::size_t>(kReach / kRing) + 1);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (std::fabs(dx) <= c.keepOut || r >= kReach) continue;
                rings[static_cast<std::size_t>(r / kRing)].push_back(Luminance(p.Get(x, y)));
            }
        auto typical = [](std::vector<float>& v) {
            std::sort(v.begin(), v.end());
            const std::size_t cut = v.size() / 5;
            double sum = 0.0;
            for (std::size_t i = cut; i < v.size() - cut; ++i) sum += v[i];
            return static_cast<float>(sum / static_cast<double>(v.size() - 2 * cut));
        };
        float worst = 0.0f;
        float at = 0.0f;
        for (std::size_t i = 1; i < rings.size(); ++i) {
            if (rings[i - 1].size() < kFewest || rings[i].size() < kFewest) continue;
            const float step = std::fabs(typical(rings[i]) - typical(rings[i - 1]));
            if (step > worst) {
                worst = step;
                at = static_cast<float>(i) * kRing;
            }
        }
        EXPECT_LT(worst, kLargestStep) << "a rim " << at << " pixels from the light";
    }
}

}  // namespace
}  // namespace art
