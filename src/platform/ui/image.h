#pragma once
/// `Image`: a sprite (or a plain rectangle of its colour) filling its rect.
/// Sliced images keep the sprite's border at native size and stretch the
/// rest (panels, buttons); filled images show only `fillAmount` of themselves
/// (cooldown clocks, health and progress bars). A bar filled from one side
/// keeps its sprite's border as a sliced image would, so its rounded ends stay
/// round however long the bar and however little of it shows.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/visual.h"

namespace art {
struct Sprite;
}

namespace ui {

class Image : public Visual {
public:
    enum class Type {
        Simple,  ///< the sprite stretched over the rect
        Sliced,  ///< corners kept, edges and centre stretched by the sprite's border
        Filled,  ///< only fillAmount of the image, cut by fillMethod
    };
    enum class FillMethod {
        Horizontal,  ///< grows from the left edge
        Vertical,    ///< grows from the bottom edge
        Radial360,   ///< a clock hand sweeping from the top, clockwise
    };

    const art::Sprite* sprite = nullptr;  ///< nullptr draws a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;      ///< 0..1 of a filled image that shows
    bool preserveAspect = false;  ///< fit the sprite's shape inside the rect, centred
    /// Keep the sprite's shape and cover the whole rect, centred, cropping what
    /// reaches past it: a background on a window of any shape. Simple images only;
    /// wins over preserveAspect.
    bool cover = false;
    float pixelsPerUnitMultiplier = 1.0f;  ///< sliced borders: sprite pixels per canvas unit

    /// Looks the sprite up in the art library; an unknown key logs once, leaves
    /// a plain rectangle and returns false.
    bool SetSprite(std::string_view key);
    /// Sizes the rect to the sprite's pixels (one sprite pixel per canvas unit).
    void SetNativeSize();

    /// A face drawn instead of `sprite` without replacing it (a button's pressed
    /// look); nullptr draws `sprite` again.
    void SetOverrideSprite(const art::Sprite* face) { m_overrideSprite = face; }
    const art::Sprite* overrideSprite() const { return m_overrideSprite; }
    /// What is drawn: the override when set, else `sprite`.
    const art::Sprite* activeSprite() const { return m_overrideSprite ? m_overrideSprite : sprite; }

    void Emit(const DrawContext& context, std::vector<render::ScreenItem>& out) override;

    /// Sprites every image draws in place of others while set (the colour-blind
    /// palette's copies of the rarity art), so a palette change needs no image
    /// to be told. Empty: each image draws its own sprite.
    static void SetSpriteSwaps(std::unordered_map<const art::Sprite*, const art::Sprite*> swaps) {
        s_swaps = std::move(swaps);
    }
    /// What an image showing `face` draws now.
    static const art::Sprite* Swapped(const art::Sprite* face) {
        if (s_swaps.empty() || !face) return face;
        auto found = s_swaps.find(face);
        return found == s_swaps.end() ? face : found->second;
    }

    static void ResetClassState() {
        s_reportedKeys.clear();
        s_swaps.clear();
    }

private:
    const art::Sprite* m_overrideSprite = nullptr;
    static inline std::unordered_map<const art::Sprite*, const art::Sprite*> s_swaps;
    static inline std::set<std::string, std::less<>> s_reportedKeys;  // unknown keys already logged
};

}  // namespace ui
