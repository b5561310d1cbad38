// Shields, strapped to the far forearm and drawn on the hand (the origin).
// Looks, in catalogue order: Round (planks in an iron rim with a painted
// ring), Heater (a knightly shield whose field is the rarity colour), Tower
// (a tall board bound in metal) and Buckler (a small metal disc with a gem).
//
// The front view shows the shield's face, the back view its strapped back;
// in profile the face is drawn narrower, turned three-quarters to the viewer,
// which reads better at this size than a true edge-on board.

#include <cmath>

#include "platform/art/draw.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/gear_draw.h"
#include "platform/rig/gear_palette.h"

namespace rig::gear {
namespace {

using art::Rgba;

constexpr float kSideSqueeze = 0.62f;  // how much narrower the shield looks in profile

// Which ring of a shield a point falls in.
enum class Zone { Out, Rim, Field, Inner, Boss };

struct Shape {
    float centreY;                   // pixels above the hand
    Zone (*zone)(float u, float v);  // u, v: pixels from the centre, unsqueezed
};

Zone RoundZone(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    if (r > 6.5f) return Zone::Out;
    if (r > 5.6f) return Zone::Rim;
    if (r > 4.6f) return Zone::Inner;
    if (r < 1.9f) return Zone::Boss;
    return Zone::Field;
}

bool InHeater(float u, float v, float k) {
    const art::Point pts[] = {{-5.6f * k, 7.5f * k}, {5.6f * k, 7.5f * k}, {5.6f * k, 0.5f * k},
                              {4.0f * k, -4.0f * k}, {0.0f, -7.5f * k},    {-4.0f * k, -4.0f * k},
                              {-5.6f * k, 0.5f * k}};
    return art::InPolygon(pts, u, v);
}

Zone HeaterZone(float u, float v) {
    if (!InHeater(u, v, 1.0f)) return Zone::Out;
    if (!InHeater(u, v, 0.8f)) return Zone::Rim;
    // A cross of metal over the field.
    if (std::fabs(u) < 1.0f && v > -5.0f && v < 6.0f) return Zone::Boss;
    if (std::fabs(v - 2.5f) < 1.0f && std::fabs(u) < 4.0f) return Zone::Boss;
    return Zone::Inner;
}

Zone TowerZone(float u, float v) {
    const float au = std::fabs(u);
    if (au > 5.6f || v > 10.0f || v < -8.0f) return Zone::Out;
    if (au > 4.6f && (v > 9.0f || v < -7.0f)) return Zone::Out;
    if (au > 4.6f || v > 9.0f || v < -7.0f) return Zone::Rim;
    if (std::fabs(v - 6.5f) < 0.6f || std::fabs(v + 4.5f) < 0.6f) return Zone::Rim;  // bands
    if (std::fabs(u) + std::fabs(v - 1.0f) < 2.6f) return Zone::Inner;               // the diamond
    return Zone::Field;
}

Zone BucklerZone(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    if (r > 4.7f) return Zone::Out;
    if (r > 3.8f) return Zone::Rim;
    if (r < 1.3f) return Zone::Inner;
    return Zone::Boss;
}

Shape ShapeOf(std::string_view look) {
    if (look == "Round") return {1.5f, RoundZone};
    if (look == "Heater") return {1.0f, HeaterZone};
    if (look == "Tower") return {1.0f, TowerZone};
    return {1.0f, BucklerZone};
}

}  // namespace

PartCanvas Shield(std::string_view look, Tint tint, View view) {
    PartCanvas c(-9, -11, 9, 13);
    if (!HasLook(Collection::Shield, look)) return c;
    const GearPalette& p = GearPaletteOf(tint);
    const Shape shape = ShapeOf(look);
    const float squeeze = view == View::Side ? kSideSqueeze : 1.0f;
    const bool back = view == View::Back;
    const bool metalFace = look == "Buckler";
    for (int y = -11; y <= 13; ++y)
        for (int x = -9; x <= 9; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / squeeze - 0.5f / squeeze;
            const float v = static_cast<float>(y) + 0.5f - shape.centreY;
            const Zone z = shape.zone(u, v);
            if (z == Zone::Out) continue;
            // Lit from the top left: +1 shade up there, -1 towards the bottom right.
            const float light = (-u + v) / 9.0f;
            const int lift = light > 0.35f ? 1 : (light < -0.35f ? -1 : 0);
            Rgba col;
            if (back) {
                // The back: bare boards (or metal) and a leather strap.
                const art::Ramp& r = metalFace ? p.metal : p.wood;
                col = z == Zone::Rim ? p.trim[1 + lift] : r[1 + lift + ((x + 20) % 3 == 0 ? -1 : 0)];
                if (std::fabs(v - 0.5f) < 1.0f && z != Zone::Rim) col = p.leather[2];
            } else {
                switch (z) {
                    case Zone::Rim:
                        col = p.trim[2 + lift];
                        break;
                    case Zone::Boss:
                        col = p.metal[3 + lift];
                        break;
                    case Zone::Inner:
                        col = look == "Round" || look == "Heater" || look == "Tower" ? p.accent[2 + lift]
                                                                                     : p.accent[2];
                        break;
                    case Zone::Field:
                        col = metalFace ? p.metal[2 + lift] : p.wood[2 + lift + ((x + 20) % 3 == 0 ? -1 : 0)];
                        break;
                    case Zone::Out:
                        break;
                }
            }
            c.Set(x, y, col);
        }
    if (!back && look == "Buckler") {
        c.Set(0, 1, p.gem);
        c.Set(-1, 2, art::Shade(p.gem, 0.3f));
    }
    if (!back && look == "Round") c.Set(-1, 2, p.metal[4]);
    c.Outline(kOutline);
    return c;
}

}  // namespace rig::gear
