/*
 * Paints a set of interface icons on small transparent canvases and appends them to the caller's
 * list as UI sprites. DrawIconArt is the only entry point: for each key it calls a painter that
 * returns a bare Pixmap, then hands that to Finish, which adds the outline, an optional halo and
 * the upscaling. Painters therefore work in unscaled art pixels and leave outlining to Finish.
 * They keep no state between calls, and inside each one the order of drawing is the layering, with
 * later shapes covering earlier ones.
 */
#include "platform/art/icon_art.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/art/art_keys.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/item_art.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"
#include "platform/art/prop_art.h"
#include "platform/art/rarity_palette.h"

namespace art {
namespace {

// The painters below use literal coordinates laid out for a 32-pixel canvas, so changing this
// alone would move the canvas edge without rescaling the drawings.
constexpr int kSize = 32;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// The order matters: the outline is taken from the bare shape, the halo then spreads behind shape
// and outline together, and upscaling comes last so both are measured in art pixels. A glow colour
// with zero alpha, the default, skips the halo.
Sprite Finish(std::string key, Pixmap p, Rgba glow = kClear) {
    SelectiveOutline(p, 0.75f);
    if (glow.a) Glow(p, glow, 2.5f);
    return UiSprite(std::move(key), p.Upscaled(kUiPixelScale));
}

// The single coin is drawn last so that it stands in front of both stacks.
Pixmap Gold() {
    Pixmap p(kSize, kSize);
    DrawCoinStack(p, 10.0f, 26.0f, 4);
    DrawCoinStack(p, 21.0f, 27.0f, 6);
    DrawCoinFace(p, 14.0f, 22.0f, 6.0f);
    return p;
}

// One gem or fewer gives a single large stone; larger counts fill the fixed spots below, and
// anything above six is drawn as six.
Pixmap Gems(int count) {
    Pixmap p(kSize, kSize);
    const Ramp& g = M(Material::Frost);
    if (count <= 1) {
        DrawGem(p, 16.0f, 16.0f, 22.0f, g);
        return p;
    }
    static constexpr std::array<Point, 6> kSpots = {
        {{10, 21}, {22, 21}, {16, 14}, {7, 12}, {25, 12}, {16, 25}}};
    // Counts down so that low-numbered spots are painted last and lie on top. With count 6, the
    // smaller gems 5, 4 and 3 (size 9) go first, then 2, 1 and 0 (size 12) cover them.
    for (int i = std::min(count, 6) - 1; i >= 0; --i)
        DrawGem(p, kSpots[static_cast<std::size_t>(i)].x, kSpots[static_cast<std::size_t>(i)].y,
                i < 3 ? 12.0f : 9.0f, g);
    return p;
}

// The glyph uses the same rarity colour that DrawIconArt passes as this icon's glow, so change the
// two together.
Pixmap RuneUpgrade() {
    Pixmap p(kSize, kSize);
    const Ramp stone = MakeRamp(FromHex("#4a5a80"), 5, 0.8f);
    DrawTablet(p, 15.0f, 17.0f, 18.0f, 24.0f, stone);
    DrawRuneGlyph(p, 15.0f, 17.0f, 14.0f, 2, RarityRamp(1)[3]);
    DrawArrowUp(p, 24.0f, 11.0f, 11.0f, M(Material::Gold));
    return p;
}

Pixmap LegEssence() {
    Pixmap p(kSize, kSize);
    const Ramp& f = RarityLookOf(3).gem;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 17.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > 10.5f) return kClear;
        // A swirl of fire inside a glass orb.
        const float a = std::atan2(dy, dx);
        // Doubling the angle gives two bright arms, and adding r bends them into a spiral. It also
        // hides the jump in atan2: a step of 2π becomes 4π inside the sine, so no seam shows.
        const float swirl = 0.5f + 0.5f * std::sin(a * 2.0f + r * 0.55f);
        // The last term lifts the middle: at the rim the tone runs from 0.25 to 0.70, while near
        // the centre it runs from about 0.54 to 0.99.
        return f.Dithered(0.25f + swirl * 0.45f + (10.5f - r) * 0.03f, x, y);
    });
    FillEllipse(p, 12.0f, 12.0f, 3.0f, 2.0f, Rgba{255, 255, 255, 170});
    FillRect(p, 13, 4, 6, 3, M(Material::Gold)[2]);
    return p;
}

Pixmap SpareParts() {
    Pixmap p(kSize, kSize);
    DrawCog(p, 13.0f, 14.0f, 10.0f, 8, M(Material::Iron));
    DrawCog(p, 23.0f, 23.0f, 6.5f, 6, M(Material::Gold));
    return p;
}

// Rune n takes rarity ramp n + 1, so rune 0 starts at ramp 1; DrawIconArt picks the halo by the
// same offset. The stone is tinted a quarter of the way towards that ramp.
Pixmap Rune(int n) {
    Pixmap p(kSize, kSize);
    const Ramp& glow = RarityRamp(n + 1);
    const Ramp stone = MakeRamp(Mix(FromHex("#4e4a58"), glow[1], 0.25f), 5, 0.8f);
    PaintAll(p, [&](int x, int y) {  // a smooth river stone
        // Dividing by the half-widths 11 and 13 turns the oval into a unit circle, so one
        // comparison with 1 cuts the outline and the same dx and dy serve for the shading.
        const float dx = (x + 0.5f - 16.0f) / 11.0f, dy = (y + 0.5f - 17.0f) / 13.0f;
        if (dx * dx + dy * dy > 1.0f) return kClear;
        return stone.Dithered(0.55f - dx * 0.35f - dy * 0.35f, x, y);
    });
    DrawRuneGlyph(p, 16.0f, 17.0f, 15.0f, n, glow[3]);
    // A brighter copy of the glyph is laid one pixel up and to the left, then the glyph is drawn
    // again over it. Only the sliver beyond the strokes stays bright, which reads as a lit edge.
    Pixmap glyphGlow(kSize, kSize);
    DrawRuneGlyph(glyphGlow, 16.0f, 17.0f, 15.0f, n, glow[4]);
    p.Blit(glyphGlow, -1, -1);
    DrawRuneGlyph(p, 16.0f, 17.0f, 15.0f, n, glow[3]);
    return p;
}

// A pale silhouette of a slot's item, for empty slots and loot labels.
Pixmap SlotSilhouette(int slot) {
    // Indexed by slot together with kVariants, so the two tables must keep the same order. If
    // kEquipSlots grew without new entries here, the extra ones would be zero-initialised.
    static constexpr keys::ItemSlot kSlots[keys::kEquipSlots] = {
        keys::ItemSlot::Helmet, keys::ItemSlot::Armor, keys::ItemSlot::Shield, keys::ItemSlot::Sword};
    static constexpr int kVariants[keys::kEquipSlots] = {0, 2, 1, 1};
    Pixmap src = DrawItemIcon(kSlots[slot], 0, kVariants[slot]);
    Pixmap p(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Rgba c = src.Get(x, y);
            // Drops faint and half-transparent pixels, so the silhouette is made of fully opaque
            // pixels with a hard edge.
            if (c.a < 200) continue;
            // Squeezes brightness into the pale range 150 to 255, keeping a hint of the item's
            // shading: a Luma of 0.5 gives 202, and blue becomes 212. The blue offset is capped
            // because 250 + 10 would not fit in a byte.
            const auto v = static_cast<std::uint8_t>(150 + Luma(c) * 105);
            p.Set(x, y, Rgba{v, v, static_cast<std::uint8_t>(std::min(255, v + 10)), 255});
        }
    return p;
}

// Unlike most painters here, this returns the pixmap DrawChest makes instead of filling its own
// canvas. Any n above 1 gives the gold chest.
Pixmap ShopChest(int n) {
    if (n == 0) return DrawChest(M(Material::Wood), M(Material::Iron), M(Material::Gold), false);
    if (n == 1) return DrawChest(MakeRamp(FromHex("#6a3a8a")), M(Material::Gold), RarityRamp(2), false);
    return DrawChest(M(Material::Gold), MakeRamp(FromHex("#a02020")), RarityLookOf(3).gem, false);
}

Pixmap GoldPack(int n) {
    Pixmap p(kSize, kSize);
    if (n == 0) {
        DrawCoinStack(p, 16.0f, 26.0f, 5);
        DrawCoinFace(p, 10.0f, 22.0f, 5.0f);
    } else if (n == 1) {
        // The middle pack shares its picture with the plain gold icon, so editing Gold changes
        // both.
        return Gold();
    } else {  // a sack spilling coins
        const Ramp& sack = M(Material::Leather);
        FillEllipse(p, 16.0f, 19.0f, 10.0f, 9.0f, sack[2]);
        FillEllipse(p, 13.0f, 16.0f, 5.0f, 4.0f, sack[3]);
        FillRect(p, 12, 7, 8, 4, sack[2]);
        Line(p, 11, 10, 20, 10, M(Material::Gold)[3]);
        DrawCoinStack(p, 9.0f, 28.0f, 3, 4.0f);
        DrawCoinStack(p, 23.0f, 28.0f, 4, 4.0f);
        DrawCoinFace(p, 16.0f, 24.0f, 5.0f);
    }
    return p;
}

Pixmap Video() {
    Pixmap p(kSize, kSize);
    const Ramp& frame = M(Material::Iron);
    // The frame is 24 by 18 and the screen 20 by 14, starting two pixels further in, which leaves
    // an even two-pixel border.
    FillRect(p, 4, 7, 24, 18, frame[2]);
    FillRect(p, 6, 9, 20, 14, FromHex("#1c2a4a"));
    FillRect(p, 6, 9, 20, 3, FromHex("#2c3e66"));
    const Point play[3] = {{13, 11}, {21, 16}, {13, 21}};
    FillPolygon(p, play, Rgba{255, 255, 255, 255});
    FillRect(p, 13, 25, 6, 2, frame[1]);
    FillRect(p, 10, 27, 12, 2, frame[2]);
    return p;
}

// An n outside 0 to 5 falls back to the Video picture, so a newly added quest still gets an icon.
Pixmap Quest(int n) {
    Pixmap p(kSize, kSize);
    switch (n) {
        case 0: {  // levels completed: a flag on a pole
            FillRect(p, 8, 4, 2, 24, M(Material::DarkWood)[3]);
            const Point flag[4] = {{10, 5}, {25, 8}, {10, 16}, {10, 5}};
            FillPolygon(p, flag, M(Material::RedCloth)[2]);
            Line(p, 10, 6, 22, 8, M(Material::RedCloth)[3]);
            FillEllipse(p, 9.0f, 28.0f, 6.0f, 1.5f, M(Material::Stone)[2]);
            break;
        }
        case 1:  // kills
            DrawBlade(p, {6, 27}, {26, 5}, 1.5f, M(Material::Steel), M(Material::Leather));
            DrawBlade(p, {26, 27}, {6, 5}, 1.5f, M(Material::Steel), M(Material::Leather));
            DrawSkull(p, 16.0f, 17.0f, 13.0f);
            break;
        case 2: {  // the arena record: a trophy
            const Ramp& g = M(Material::Gold);
            PaintBox(p, 8, 5, 25, 19, [&](int x, int y) {
                // The half-width shrinks by a quarter pixel per row, from 8.5 at y = 5 to 5.25 at
                // y = 18, which tapers the cup. Dividing by it keeps dx within -1 to 1 on every
                // row, so the shading narrows with the cup.
                const float dx = (x + 0.5f - 16.5f) / (8.5f - (y - 5) * 0.25f);
                if (std::fabs(dx) > 1.0f) return kClear;
                return g.Dithered(0.7f - dx * 0.4f, x, y);
            });
            FillRing(p, 7.0f, 10.0f, 4.0f, 2.5f, g[2]);
            FillRing(p, 26.0f, 10.0f, 4.0f, 2.5f, g[1]);
            FillRect(p, 15, 19, 3, 5, g[2]);
            FillRect(p, 11, 24, 11, 4, M(Material::DarkWood)[3]);
            DrawStar(p, 16.5f, 11.0f, 3.5f, 1.5f, 5, g[4]);
            break;
        }
        case 3:    // crafts: an anvil and a hammer
        // Cases 3 and 4 share the anvil; only what is drawn above it differs, a hammer for 3 and
        // an upward arrow for 4.
        case 4: {  // upgrades
            const Ramp& iron = M(Material::Iron);
            const Point anvil[8] = {{4, 14},  {26, 14}, {26, 17}, {21, 19},
                                    {21, 23}, {25, 27}, {8, 27},  {12, 19}};
            FillPolygon(p, anvil, iron[2]);
            FillRect(p, 4, 14, 22, 2, iron[3]);
            if (n == 3) {
                ThickLine(p, {14, 12}, {24, 3}, 1.2f, M(Material::Wood)[2]);
                FillRect(p, 9, 6, 8, 5, iron[3]);
                FillRect(p, 9, 6, 8, 1, iron[4]);
            } else {
                DrawArrowUp(p, 16.0f, 8.0f, 12.0f, RarityRamp(0));
            }
            break;
        }
        case 5:  // disassembly: a cog split by a hammer blow
            DrawCog(p, 14.0f, 18.0f, 10.0f, 8, M(Material::Iron));
            // Cuts a one-pixel crack that steps left every seven rows: x is 15 at y = 7, 14 at y =
            // 14 and 13 at y = 21. It must come before the hammer, which would otherwise be cut
            // too. Finish later outlines the cleared pixels beside the metal, so the crack shows
            // as a dark line.
            for (int y = 7; y < 30; ++y) p.Set(15 - (y - 7) / 7, y, kClear);
            ThickLine(p, {20, 14}, {29, 5}, 1.2f, M(Material::Wood)[2]);
            FillRect(p, 24, 2, 7, 4, M(Material::Iron)[3]);
            break;
        default:
            return Video();
    }
    return p;
}

// A boss's resistance: a shield bearing the sign of the damage it shrugs off.
Pixmap Resist(int kind) {
    Pixmap p(kSize, kSize);
    const Ramp& iron = M(Material::Steel);
    const Point shield[7] = {{6, 4}, {26, 4}, {26, 15}, {22, 22}, {16, 28}, {10, 22}, {6, 15}};
    FillPolygon(p, shield, iron[1]);
    // The same shield drawn about two pixels further in and one shade up, which leaves the darker
    // shape showing as a rim.
    const Point inner[7] = {{8, 6}, {24, 6}, {24, 15}, {21, 21}, {16, 25}, {11, 21}, {8, 15}};
    FillPolygon(p, inner, iron[2]);
    switch (kind) {
        case 0:
            DrawStar(p, 16.0f, 14.5f, 7.0f, 3.0f, 5, M(Material::Arcane)[3]);
            break;
        case 1:
            DrawBlade(p, {11, 21}, {22, 8}, 1.4f, M(Material::Iron), M(Material::Leather));
            break;
        default: {
            const Ramp& g = M(Material::Poison);
            FillDisc(p, 16.0f, 17.0f, 4.5f, g[2]);
            // The triangle's base is set to meet the disc: at y = 15.5 a disc of radius 4.5
            // centred on y = 17 is about 4.24 wide to each side, close to the 4.2 used here, so
            // the two join into one drop.
            const Point tip[3] = {{11.8f, 15.5f}, {16.0f, 7.0f}, {20.2f, 15.5f}};
            FillPolygon(p, tip, g[2]);
            p.Set(14, 15, g[4]);
            break;
        }
    }
    return p;
}

Pixmap Speaker(bool on, bool music) {
    Pixmap p(kSize, kSize);
    const Ramp& w = M(Material::Bone);
    if (music) {  // a pair of quavers
        FillEllipse(p, 10.0f, 23.0f, 4.0f, 3.0f, w[3]);
        FillEllipse(p, 22.0f, 21.0f, 4.0f, 3.0f, w[3]);
        FillRect(p, 13, 7, 2, 16, w[3]);
        FillRect(p, 25, 5, 2, 16, w[3]);
        const Point beam[4] = {{13, 7}, {27, 5}, {27, 9}, {13, 11}};
        FillPolygon(p, beam, w[4]);
    } else {  // a loudspeaker with its waves
        FillRect(p, 5, 12, 6, 8, w[3]);
        const Point cone[4] = {{10, 12}, {17, 6}, {17, 26}, {10, 20}};
        FillPolygon(p, cone, w[4]);
        if (on) {  // two arcs of sound, on the open side of the cone only
            // The bands are parts of full circles around x = 17; starting the box at column 19
            // cuts away the half that would run over the cone.
            PaintBox(p, 19, 0, kSize, kSize, [&](int x, int y) {
                const float dx = x + 0.5f - 17.0f, dy = y + 0.5f - 16.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r >= 5.5f && r <= 7.0f) return w[3];
                if (r >= 10.0f && r <= 11.5f) return w[2];
                return kClear;
            });
        }
    }
    // Applies to both pictures and comes last, so the cross lies over the right-hand note or fills
    // the space where the sound waves would be.
    if (!on) {  // a red cross: muted
        const Ramp& red = M(Material::RedCloth);
        ThickLine(p, {19, 10}, {28, 22}, 1.3f, red[3]);
        ThickLine(p, {28, 10}, {19, 22}, 1.3f, red[3]);
    }
    return p;
}

}  // namespace

// Appends to out without clearing it. The loop limits come from the key constants, so raising one
// also needs a matching case in its painter; otherwise the new key repeats that painter's fallback
// picture.
void DrawIconArt(std::vector<Sprite>& out) {
    out.push_back(Finish(std::string(keys::kGold), Gold()));
    out.push_back(Finish(std::string(keys::kGems), Gems(1), WithAlpha(M(Material::Frost)[3], 90)));
    out.push_back(Finish(std::string(keys::kRuneUpgrade), RuneUpgrade(), WithAlpha(RarityRamp(1)[3], 80)));
    out.push_back(Finish(std::string(keys::kLegEssence), LegEssence(), WithAlpha(RarityRamp(3)[3], 120)));
    out.push_back(Finish(std::string(keys::kSpareParts), SpareParts()));
    Pixmap coin(kSize, kSize);
    DrawCoinFace(coin, 16.0f, 16.0f, 11.0f);
    out.push_back(Finish(std::string(keys::kCoinIcon), coin));
    for (int n = 0; n < keys::kRunes; ++n)
        out.push_back(Finish(keys::Rune(n), Rune(n), WithAlpha(RarityRamp(n + 1)[3], 110)));
    for (int s = 0; s < keys::kEquipSlots; ++s) out.push_back(Finish(keys::SlotIcon(s), SlotSilhouette(s)));
    // The halo follows the chest's rank: chest 0 gets ramp 1 at a faint alpha of 60, while chests
    // 1 and 2 get ramps 2 and 3 at 130.
    for (int n = 0; n < keys::kShopChests; ++n)
        out.push_back(Finish(keys::ShopChest(n), ShopChest(n),
                             WithAlpha(RarityRamp(n == 0 ? 1 : n + 1)[3], n ? 130 : 60)));
    // Gem packs grow as 1, 3 and 6 stones for n = 0, 1 and 2; Gems stops at six, so a further pack
    // would look like the third.
    for (int n = 0; n < keys::kPacks; ++n) {
        out.push_back(Finish(keys::GoldPack(n), GoldPack(n)));
        out.push_back(
            Finish(keys::GemPack(n), Gems(n == 0 ? 1 : n * 3), WithAlpha(M(Material::Frost)[3], 80)));
    }
    out.push_back(Finish(std::string(keys::kVideo), Video()));
    for (int n = 0; n < keys::kQuests; ++n) out.push_back(Finish(keys::QuestIcon(n), Quest(n)));
    for (int n = 0; n < keys::kResists; ++n) out.push_back(Finish(keys::ResistIcon(n), Resist(n)));
    for (bool on : {false, true}) {
        out.push_back(Finish(keys::SoundIcon(on), Speaker(on, false)));
        out.push_back(Finish(keys::MusicIcon(on), Speaker(on, true)));
    }
}

}  // namespace art
