#pragma once
/// Whole-picture passes that turn flat shapes into finished pixel art:
/// outlines, rim light and shadow, soft glows and drop shadows.
///
/// Every pass looks only at the picture's alpha and colours, so the same
/// passes finish tiles, props, icons and character parts alike. Light comes
/// from the top left throughout the game.

#include "platform/art/pixmap.h"

namespace art {

/// Paints c on every transparent pixel that touches an opaque one (four
/// neighbours; eight with `diagonal`). Opaque here means alpha ≥ 128.
void Outline(Pixmap& p, Rgba c, bool diagonal = false);
/// Like Outline, but each outline pixel takes the darkened colour of the
/// opaque neighbour it touches (a "selective" outline that keeps hues).
void SelectiveOutline(Pixmap& p, float darken = 0.65f);
/// Rim light: opaque pixels whose upper-left neighbour (`depth` pixels away) is
/// transparent are shaded by +light, those whose lower-right one is transparent
/// by −dark (see Shade).
void EdgeShade(Pixmap& p, float light, float dark, int depth = 1);
/// A soft halo of colour c behind the picture, fading over `radius` pixels.
void Glow(Pixmap& p, Rgba c, float radius);
/// A copy of the silhouette in colour c, offset by (dx, dy), put behind the picture.
void DropShadow(Pixmap& p, int dx, int dy, Rgba c);
/// Multiplies every alpha by factor (0..1).
void ScaleAlpha(Pixmap& p, float factor);
/// Puts `under` behind the picture (the picture stays on top), top-left corners aligned.
void Underlay(Pixmap& p, const Pixmap& under);

}  // namespace art
