/*
 * Pushes one set of options into class-wide interface state: canvas scale, text scale, the colour
 * swaps for rich-text tags and the sprite swaps for images. A separate pure function works out the
 * frame rate to aim for.
 */
#include "presentation/display_options.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/art/rarity_palette.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace display {
namespace {

engine::Color ToColor(art::Rgba c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}

/// Every sprite the art drew a colour-blind copy of, and the copy.
std::unordered_map<const art::Sprite*, const art::Sprite*> ColorBlindSprites() {
    std::unordered_map<const art::Sprite*, const art::Sprite*> swaps;
    const art::ArtLibrary& library = art::ArtLibrary::Get();
    for (const art::Sprite& copy : library.Sprites()) {
        const std::string_view key = copy.key;
        if (!key.starts_with(art::keys::kColorBlindPrefix)) continue;
        // What follows the prefix is the usual sprite's key; a copy whose usual sprite is not
        // found is left out. The map holds addresses, so it is good only while those sprites stay
        // in place.
        if (const art::Sprite* usual = library.Find(key.substr(art::keys::kColorBlindPrefix.size())))
            swaps.emplace(usual, &copy);
    }
    return swaps;
}

}  // namespace

void ApplyDisplayOptions(const GameOptions& options) {
    ui::Canvas::interfaceScale = options.uiScale;
    ui::Text::textScale = options.textScale;
    std::vector<ui::RichTextPalette::Swap> tags;
    if (options.colorBlindPalette)
        for (int r = 0; r < art::kRarityCount; ++r)
            tags.push_back({ToColor(art::RarityTagColor(r)), ToColor(art::RarityTagColor(r, true))});
    // Runs with the palette off too: the empty list then takes the place of earlier swaps.
    ui::RichTextPalette::SetSwaps(std::move(tags));
    // The usual palette touches no art: a headless run that never asks for it draws none.
    ui::Image::SetSpriteSwaps(options.colorBlindPalette
                                  ? ColorBlindSprites()
                                  : std::unordered_map<const art::Sprite*, const art::Sprite*>{});
}

int FrameRateTarget(int frameCap, int displayRate, bool idle, int idleRate) {
    int target = frameCap == GameOptions::kDisplayRate ? (displayRate > 0 ? displayRate : -1) : frameCap;
    // A target of -1 means no cap, so a plain minimum would let it win over `idleRate`. A cap of
    // 30 with an idle rate of 60 stays 30.
    if (idle) target = target > 0 ? std::min(target, idleRate) : idleRate;
    return target;
}

}  // namespace display
