#pragma once
/// Small painted symbols that icons, skill pictures and menu buttons share:
/// coins, gems, cogs, hearts, skulls, arrows, stars, runes and blades.
///
/// Each draws into an existing pixmap at a centre and size in pixels and
/// leaves outlining and glow to the caller, so several symbols can be
/// combined into one picture before it is finished.

#include "platform/art/draw.h"
#include "platform/art/ramp.h"

namespace art {

/// A gold coin seen face on, radius r.
void DrawCoinFace(Pixmap& p, float cx, float cy, float r);
/// A stack of `count` coins seen from the side, its bottom coin centred on (cx, bottomY).
void DrawCoinStack(Pixmap& p, float cx, float bottomY, int count, float r = 5.0f);
/// A cut gem (table, girdle and point), `size` pixels wide.
void DrawGem(Pixmap& p, float cx, float cy, float size, const Ramp& ramp);
/// A cog wheel with `teeth` teeth, outer radius r and a hole in the middle.
void DrawCog(Pixmap& p, float cx, float cy, float r, int teeth, const Ramp& ramp);
/// A heart, `size` pixels wide.
void DrawHeart(Pixmap& p, float cx, float cy, float size, const Ramp& ramp);
/// A bone-white skull, `size` pixels wide.
void DrawSkull(Pixmap& p, float cx, float cy, float size);
/// A thick arrow pointing up, `size` pixels tall.
void DrawArrowUp(Pixmap& p, float cx, float cy, float size, const Ramp& ramp);
/// A star with `points` points.
void DrawStar(Pixmap& p, float cx, float cy, float rOuter, float rInner, int points, Rgba c,
              float turn = 0.0f);
/// Rune glyph n (any integer; there are a handful of shapes), `size` pixels tall.
void DrawRuneGlyph(Pixmap& p, float cx, float cy, float size, int n, Rgba c);
/// A straight sword from the pommel end `from` to the tip `to`.
void DrawBlade(Pixmap& p, Point from, Point to, float width, const Ramp& metal, const Ramp& hilt);
/// A rounded stone tablet (w × h) tinted by ramp.
void DrawTablet(Pixmap& p, float cx, float cy, float w, float h, const Ramp& ramp);

}  // namespace art
