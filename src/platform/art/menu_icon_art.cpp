/*
 * Paints the menu and stat symbols as 32×32 pixmaps and turns each into a named UI sprite. The key
 * lists drive the work: each name picks a drawing by string comparison, then passes through a
 * shared finishing step that outlines and enlarges it. Within a drawing, shapes are laid down back
 * to front, so the order of the calls decides what stays visible. Colours come from the shared
 * material and rarity ramps, apart from a few fixed ones.
 */
#include "platform/art/menu_icon_art.h"

#include <cmath>
#include <string_view>

#include "platform/art/art_keys.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/item_art.h"
#include "platform/art/materials.h"
#include "platform/art/rarity_palette.h"

namespace art {
namespace {

constexpr int kSize = 32;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// Body first, then the highlight; the two rectangles for the flap cover the lower part of that
// highlight, and the gold clasp goes over the flap.
Pixmap Bag() {
    Pixmap p(kSize, kSize);
    const Ramp& l = M(Material::Leather);
    FillEllipse(p, 16.0f, 19.0f, 11.0f, 10.0f, l[2]);
    FillEllipse(p, 13.0f, 15.0f, 6.0f, 5.0f, l[3]);
    FillRect(p, 8, 14, 16, 6, l[2]);
    FillRect(p, 8, 14, 16, 2, l[1]);
    FillRect(p, 14, 15, 4, 4, M(Material::Gold)[3]);
    FillRing(p, 16.0f, 8.0f, 5.0f, 3.0f, l[1]);
    return p;
}

Pixmap Shop() {
    Pixmap p(kSize, kSize);
    const Ramp& red = M(Material::RedCloth);
    FillRect(p, 5, 14, 22, 13, M(Material::Wood)[2]);
    FillRect(p, 5, 14, 22, 2, M(Material::Wood)[3]);
    // Stripes are 4 pixels wide and start at x = 3, 7, 11 and so on to 23. Each disc is centred
    // under its own stripe, at x = 5 + 4i, and takes the same colour, so the scallop reads as the
    // stripe's rounded end.
    for (int i = 0; i < 6; ++i) {  // a striped awning with scalloped edge
        FillRect(p, 3 + i * 4, 5, 4, 7, i % 2 ? Rgba{240, 236, 220, 255} : red[2]);
        FillDisc(p, 5.0f + i * 4.0f, 12.0f, 2.0f, i % 2 ? Rgba{240, 236, 220, 255} : red[2]);
    }
    DrawCoinFace(p, 16.0f, 21.0f, 4.5f);
    return p;
}

// Without the hammer, the area above the anvil's top edge at y = 15 stays clear; the upgrade icon
// puts its arrow there.
Pixmap Anvil(bool hammer) {
    Pixmap p(kSize, kSize);
    const Ramp& iron = M(Material::Iron);
    const Point anvil[8] = {{3, 15}, {27, 15}, {27, 18}, {21, 20}, {21, 24}, {26, 28}, {7, 28}, {12, 20}};
    FillPolygon(p, anvil, iron[2]);
    FillRect(p, 3, 15, 24, 2, iron[3]);
    if (hammer) {
        ThickLine(p, {13, 13}, {24, 3}, 1.2f, M(Material::Wood)[2]);
        FillRect(p, 8, 6, 9, 5, iron[3]);
        FillRect(p, 8, 6, 9, 1, iron[4]);
    }
    return p;
}

Pixmap Book() {
    Pixmap p(kSize, kSize);
    const Ramp& cover = M(Material::Arcane);
    FillRect(p, 6, 5, 20, 23, cover[1]);
    FillRect(p, 8, 5, 18, 21, cover[2]);
    // The pages overpaint the bottom two rows of the front cover (24 and 25) and add row 26,
    // leaving row 27 of the back cover showing beneath them. The spine comes last so that it runs
    // the full height.
    FillRect(p, 8, 24, 18, 3, M(Material::Bone)[4]);
    DrawStar(p, 17.0f, 14.0f, 6.0f, 2.5f, 5, M(Material::Gold)[3]);
    FillRect(p, 6, 5, 2, 23, cover[0]);
    return p;
}

Pixmap Scroll() {
    Pixmap p(kSize, kSize);
    const Ramp& paper = M(Material::Bone);
    FillRect(p, 8, 6, 16, 20, paper[3]);
    FillEllipse(p, 16.0f, 6.0f, 10.0f, 2.5f, paper[2]);
    FillEllipse(p, 16.0f, 26.0f, 10.0f, 2.5f, paper[2]);
    // Text rows fall at y = 10, 13, 16, 19 and 22. The step of 3 alternates even and odd y, so the
    // line ends alternate between x = 21 and x = 18, like ragged writing.
    for (int y = 10; y < 23; y += 3) Line(p, 11, y, 21 - (y % 2) * 3, y, paper[0]);
    FillDisc(p, 21.0f, 21.0f, 2.5f, M(Material::RedCloth)[2]);
    return p;
}

Pixmap Map(bool mark) {
    Pixmap p(kSize, kSize);
    const Ramp& paper = M(Material::Bone);
    const Point sheet[6] = {{4, 7}, {12, 5}, {20, 8}, {28, 6}, {28, 25}, {4, 26}};
    FillPolygon(p, sheet, paper[3]);
    Line(p, 12, 5, 12, 24, paper[1]);
    Line(p, 20, 8, 20, 26, paper[1]);
    // A dotted trail zigzagging across the sheet: x = 7, 10, 13, 16, 19 with y switching between
    // 19 and 16.
    for (int i = 0; i < 5; ++i) p.Set(7 + i * 3, 19 - (i % 2) * 3, RarityRamp(1)[1]);
    if (mark) {
        ThickLine(p, {21, 12}, {25, 16}, 0.8f, M(Material::RedCloth)[2]);
        ThickLine(p, {25, 12}, {21, 16}, 0.8f, M(Material::RedCloth)[2]);
    }
    return p;
}

Pixmap Exit() {
    Pixmap p(kSize, kSize);
    FillRect(p, 6, 4, 14, 24, M(Material::DarkWood)[2]);
    FillRect(p, 8, 6, 10, 20, M(Material::Shadow)[1]);
    FillRect(p, 8, 6, 10, 20, Rgba{120, 90, 200, 140});
    const Point arrow[7] = {{14, 14}, {22, 14}, {22, 10}, {29, 16}, {22, 22}, {22, 18}, {14, 18}};
    FillPolygon(p, arrow, RarityRamp(0)[3]);
    return p;
}

Pixmap Settings() {
    Pixmap p(kSize, kSize);
    DrawCog(p, 16.0f, 16.0f, 12.0f, 8, M(Material::Iron));
    return p;
}

// The second blade lies on top where the two cross.
Pixmap Swords() {
    Pixmap p(kSize, kSize);
    DrawBlade(p, {6, 27}, {26, 5}, 1.6f, M(Material::Steel), M(Material::Gold));
    DrawBlade(p, {26, 27}, {6, 5}, 1.6f, M(Material::Steel), M(Material::Gold));
    return p;
}

// Shoulders, face, hair and eyes are layered in that order; the hair has to follow the face
// because it covers the top of the disc.
Pixmap Portrait() {
    Pixmap p(kSize, kSize);
    const Ramp& skin = MakeRamp(FromHex("#d8a07a"));
    const Ramp& cloth = RarityRamp(1);
    FillEllipse(p, 16.0f, 27.0f, 11.0f, 7.0f, cloth[2]);
    FillDisc(p, 16.0f, 13.0f, 7.0f, skin[2]);
    FillEllipse(p, 14.0f, 11.0f, 3.0f, 2.0f, skin[3]);
    FillEllipse(p, 16.0f, 8.0f, 7.5f, 3.5f, M(Material::Leather)[2]);
    p.Set(13, 14, M(Material::Shadow)[0]);
    p.Set(19, 14, M(Material::Shadow)[0]);
    return p;
}

// Names are compared exactly, and whatever matches no branch gets the rune tablet at the end. A
// name added to the key list therefore needs its own branch here to get its own picture.
Pixmap MenuIcon(std::string_view name) {
    if (name == "bag") return Bag();
    if (name == "shop") return Shop();
    if (name == "craft") return Anvil(true);
    if (name == "upgrade") {
        Pixmap p = Anvil(false);
        DrawArrowUp(p, 16.0f, 8.0f, 13.0f, RarityRamp(0));
        return p;
    }
    if (name == "disassemble") {
        Pixmap p(kSize, kSize);
        DrawCog(p, 13.0f, 18.0f, 10.0f, 8, M(Material::Iron));
        // Cuts a slanted crack through the cog by erasing pixels: x is 14 for y = 7 to 13, then
        // 13, 12 and finally 11. It needs Set, since Blend ignores a fully transparent colour.
        for (int y = 7; y < 30; ++y) p.Set(14 - (y - 7) / 7, y, kClear);
        ThickLine(p, {19, 13}, {28, 4}, 1.2f, M(Material::Wood)[2]);
        FillRect(p, 23, 1, 8, 4, M(Material::Iron)[3]);
        return p;
    }
    if (name == "skills") return Book();
    if (name == "quests") return Scroll();
    if (name == "levels") return Map(true);
    if (name == "arena") return Swords();
    if (name == "settings") return Settings();
    if (name == "map") return Map(false);
    if (name == "exit") return Exit();
    if (name == "stats") return Portrait();
    Pixmap p(kSize, kSize);  // runes
    DrawTablet(p, 16.0f, 17.0f, 18.0f, 24.0f, MakeRamp(FromHex("#4e4a58")));
    DrawRuneGlyph(p, 16.0f, 17.0f, 14.0f, 4, RarityRamp(2)[3]);
    return p;
}

// Two of the branches return a finished item drawing instead of the local pixmap. That works
// because item icons are also 32×32 before enlargement, so the finishing step treats them alike.
// Unmatched names end in the feather branch.
Pixmap StatIcon(std::string_view name) {
    Pixmap p(kSize, kSize);
    if (name == "health") {
        DrawHeart(p, 16.0f, 16.0f, 24.0f, M(Material::RedCloth));
    } else if (name == "damage") {
        DrawBlade(p, {7, 26}, {26, 7}, 2.0f, M(Material::Steel), M(Material::Leather));
    } else if (name == "defense") {
        return DrawItemIcon(keys::ItemSlot::Shield, 1, 1);
    } else if (name == "agility") {
        const Ramp& l = M(Material::Leather);
        const Point boot[7] = {{11, 4}, {19, 4}, {19, 18}, {27, 21}, {27, 27}, {9, 27}, {11, 17}};
        FillPolygon(p, boot, l[2]);
        FillRect(p, 11, 4, 8, 3, l[3]);
        FillRect(p, 9, 25, 18, 2, l[0]);
        for (int i = 0; i < 3; ++i) Line(p, 2, 10 + i * 5, 8, 10 + i * 5, Rgba{230, 240, 255, 200});
    } else if (name == "intellect") {
        const Ramp& a = M(Material::Frost);
        // Each smaller, lighter disc moves 2 pixels up and left, which makes the flat circles read
        // as a ball lit from the upper left.
        FillDisc(p, 16.0f, 14.0f, 9.0f, a[2]);
        FillDisc(p, 14.0f, 12.0f, 5.0f, a[3]);
        FillDisc(p, 12.0f, 10.0f, 2.0f, a[4]);
        FillRect(p, 10, 23, 12, 4, M(Material::Gold)[2]);
    } else if (name == "armor") {
        return DrawItemIcon(keys::ItemSlot::Armor, 1, 2);
    } else {  // dodge: a feather in the wind
        const Ramp& f = M(Material::Bone);
        ThickLine(p, {8, 26}, {24, 6}, 0.6f, f[1]);
        // Seven pairs of barbs climb the quill as t goes from 0 to 1, from (9, 24) to (23, 7).
        // They shorten on the way to form the tip: the left barb's sideways reach falls from 6 to
        // 4 pixels, the right barb's drop from 5 to 3.
        for (int i = 0; i < 7; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            const float x = 9.0f + t * 14.0f, y = 24.0f - t * 17.0f;
            ThickLine(p, {x, y}, {x - 6.0f + t * 2.0f, y - 2.0f}, 1.0f, f[3]);
            ThickLine(p, {x, y}, {x + 2.0f, y + 5.0f - t * 2.0f}, 1.0f, f[2]);
        }
    }
    return p;
}

// The outline is added before enlarging, so it sits on the same coarse pixel grid as the drawing
// and grows with it.
Sprite Finish(std::string key, Pixmap p) {
    SelectiveOutline(p, 0.75f);
    return UiSprite(std::move(key), p.Upscaled(kUiPixelScale));
}

}  // namespace

// Appends to the list and keeps what is already there. The same name forms the key and selects the
// picture, so the two cannot drift apart.
void DrawMenuIconArt(std::vector<Sprite>& out) {
    for (std::string_view name : keys::MenuIconNames())
        out.push_back(Finish(keys::MenuIcon(name), MenuIcon(name)));
    for (std::string_view name : keys::StatIconNames())
        out.push_back(Finish(keys::StatIcon(name), StatIcon(name)));
}

}  // namespace art
