// The art library as the renderer and the scenes see it: every documented key
// is there with its documented size, nothing is blank, the six tile sets look
// different, and the drawing is the same on every run.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"

namespace art {
namespace {

// Expands the key helpers and their counts into one list, which the first test looks up in the
// shared library from ArtLibrary::Get(). The other tests go on from a key or from Sprites() to the
// Sprite and its Pixmap, and check sizes, pivots, borders and raw pixels. Pixel loops step through
// rgba four bytes at a time, red first and alpha last. Only the repeatability test builds
// libraries of its own, because it needs two separate drawings to compare.
std::vector<std::string> DocumentedKeys() {
    using namespace keys;
    std::vector<std::string> k;
    for (int s = 0; s < kTileSets; ++s) {
        for (const std::string& key :
             {TileFloor(s), TileFloorCorridor(s), TileWall(s), TileWallCorridor(s), TileCorner(s)})
            k.push_back(key);
        for (int n = 0; n < kFloorAltVariants; ++n) k.push_back(TileFloorAlt(s, n));
        for (int n = 0; n < kFloorExtras; ++n) k.push_back(TileFloorExtra(s, n));
    }
    // These keys are string views, which do not turn into std::string implicitly; emplace_back
    // constructs the string in place.
    for (std::string_view v :
         {kChestClosed,  kChestOpen,    kBarrel,       kCoin,         kCrystal,     kPortal,     kDoor,
          kEntrance,     kPotion,       kGold,         kGems,         kRuneUpgrade, kLegEssence, kSpareParts,
          kCoinIcon,     kVideo,        kArrow,        kArrowEnemy,   kShadow,      kHpBarBack,  kHpBarFill,
          kEnemyBarBack, kEnemyBarFill, kJoystickBase, kJoystickKnob, kLock,        kPlus,       kCheck,
          kClose,        kArrowLeft,    kArrowRight,   kNotif,        kBadge,       kTabMark,    kSliderBack,
          kSliderFill,   kSliderKnob,   kCooldown,     kWhite})
        k.emplace_back(v);
    for (int n = 0; n < kDecorations; ++n) k.push_back(Deco(n));
    for (int n = 0; n < kWallDecorations; ++n) k.push_back(WallDeco(n));
    // Covers every slot, rarity and variant combination. The cast relies on the ItemSlot values
    // running from 0 without gaps.
    for (int s = 0; s < kItemSlots; ++s)
        for (int r = 0; r < kRarities; ++r)
            for (int v = 0; v < kItemVariants; ++v) k.push_back(Item(static_cast<ItemSlot>(s), r, v));
    for (int n = 0; n < kRunes; ++n) k.push_back(Rune(n));
    for (int n = 0; n < kEquipSlots; ++n) k.push_back(SlotIcon(n));
    for (int n = 0; n < kShopChests; ++n) k.push_back(ShopChest(n));
    for (int n = 0; n < kPacks; ++n) {
        k.push_back(GoldPack(n));
        k.push_back(GemPack(n));
    }
    for (int n = 0; n < kQuests; ++n) k.push_back(QuestIcon(n));
    for (int n = 0; n < kResists; ++n) k.push_back(ResistIcon(n));
    for (bool on : {false, true}) {
        k.push_back(SoundIcon(on));
        k.push_back(MusicIcon(on));
    }
    for (std::string_view n : MenuIconNames()) k.push_back(MenuIcon(n));
    for (std::string_view n : StatIconNames()) k.push_back(StatIcon(n));
    for (int id = 0; id < kSkills; ++id) k.push_back(Skill(id));
    // The bounds here and on the next line are plain literals, so a further attack icon or
    // joystick highlight goes unchecked until they are raised.
    for (int n = 0; n < 2; ++n) k.push_back(AttackIcon(n));
    for (int n = 0; n < 4; ++n) k.push_back(JoystickHighlight(n));
    for (std::string_view n : ButtonNames()) k.push_back(Button(n));
    for (std::string_view n : PanelNames()) k.push_back(Panel(n));
    for (int r = 0; r < kRarities; ++r) k.push_back(ItemBackground(r));
    for (int n = 0; n < kBackgrounds; ++n) k.push_back(Background(n));
    // An animation adds one key per frame, numbered from 0 to frames - 1.
    for (const AnimationInfo& a : Animations())
        for (int f = 0; f < a.frames; ++f) k.push_back(Frame(a.base, f));
    return k;
}

TEST(ArtLibrary, HasEveryDocumentedKeyAndNothingForOthers) {
    const ArtLibrary& lib = ArtLibrary::Get();
    for (const std::string& key : DocumentedKeys()) EXPECT_NE(lib.Find(key), nullptr) << key;
    // Sets are numbered from 0, so with six of them this is the first index past the end.
    EXPECT_EQ(lib.Find("tile/6/floor"), nullptr);
    EXPECT_EQ(lib.Find("no/such/sprite"), nullptr);
    EXPECT_EQ(lib.Find(""), nullptr);
}

TEST(ArtLibrary, SpritesHaveTheDocumentedSizes) {
    struct Case {
        std::string key;
        int width, height;
        float pixelsPerUnit;
    };
    // Size divided by pixelsPerUnit gives the extent in units: a 32-pixel tile spans 1 unit, the
    // crystal is 48 / 32 = 1.5 units tall, and the background covers 480 / 0.25 = 1920 by 1080.
    const Case cases[] = {
        {keys::TileFloor(0), 32, 32, 32.0f},
        {keys::TileWall(5), 32, 32, 32.0f},
        {keys::TileFloorExtra(3, 4), 32, 32, 32.0f},
        {std::string(keys::kChestClosed), 32, 32, 32.0f},
        {std::string(keys::kCrystal), 32, 48, 32.0f},
        {keys::Frame(keys::kCoin, 3), 16, 16, 32.0f},
        {keys::Frame(keys::kPortal, 7), 64, 64, 32.0f},
        {std::string(keys::kArrow), 16, 48, 32.0f},
        {keys::Item(keys::ItemSlot::Bow, 3, 3), 64, 64, 1.0f},
        {std::string(keys::kPotion), 64, 64, 1.0f},
        {std::string(keys::kGold), 64, 64, 1.0f},
        {keys::Rune(2), 64, 64, 1.0f},
        {keys::Skill(20), 96, 96, 1.0f},
        {std::string(keys::kLock), 64, 64, 1.0f},
        {std::string(keys::kJoystickBase), 224, 224, 1.0f},
        {std::string(keys::kJoystickKnob), 96, 96, 1.0f},
        {keys::Background(0), 480, 270, 0.25f},
    };
    const ArtLibrary& lib = ArtLibrary::Get();
    for (const Case& c : cases) {
        const Sprite* s = lib.Find(c.key);
        // Has to stop the test on a missing sprite, because the next lines dereference the
        // pointer.
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_EQ(s->pixels.width, c.width) << c.key;
        EXPECT_EQ(s->pixels.height, c.height) << c.key;
        EXPECT_EQ(s->pixelsPerUnit, c.pixelsPerUnit) << c.key;
    }
}

TEST(ArtLibrary, EverySpriteIsWellFormed) {
    for (const Sprite& s : ArtLibrary::Get().Sprites()) {
        const Pixmap& p = s.pixels;
        // The loop below reads up to i + 3, so a buffer of the wrong length must end the test
        // here. A 32 by 32 sprite needs 4096 bytes. Casting the width first keeps the whole
        // product in size_t.
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * p.height * 4) << s.key;
        EXPECT_FALSE(p.IsBlank()) << s.key;
        // Stays true only while every pixel so far is solid black; the first other pixel clears it
        // and ends the loop. IsBlank is a separate check.
        bool opaqueBlack = true;
        for (std::size_t i = 0; i < p.rgba.size() && opaqueBlack; i += 4)
            opaqueBlack = p.rgba[i + 3] == 255 && p.rgba[i] == 0 && p.rgba[i + 1] == 0 && p.rgba[i + 2] == 0;
        EXPECT_FALSE(opaqueBlack) << s.key;
        // The pivot is a fraction of the sprite's size, and both edges are allowed.
        EXPECT_GE(s.pivotX, 0.0f) << s.key;
        EXPECT_LE(s.pivotX, 1.0f) << s.key;
        EXPECT_GE(s.pivotY, 0.0f) << s.key;
        EXPECT_LE(s.pivotY, 1.0f) << s.key;
        // The comparisons are strict so that at least one column and one row remain between the
        // borders to stretch: a 64-pixel width with borders of 32 and 32 fails.
        if (s.border.IsSet()) {
            EXPECT_LT(s.border.left + s.border.right, p.width) << s.key;
            EXPECT_LT(s.border.top + s.border.bottom, p.height) << s.key;
        }
    }
    // Panels and buttons stretch; the round ones do not.
    for (std::string_view name : {"normal", "pressed", "green", "tab"})
        EXPECT_TRUE(ArtLibrary::Get().Find(keys::Button(name))->border.IsSet()) << name;
    for (std::string_view name : keys::PanelNames())
        EXPECT_TRUE(ArtLibrary::Get().Find(keys::Panel(name))->border.IsSet()) << name;
}

TEST(ArtLibrary, TilesHaveNoHoles) {
    // A see-through pixel in a floor or wall would show the void under the level.
    for (const Sprite& s : ArtLibrary::Get().Sprites()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (s.key.rfind("tile/", 0) != 0) continue;
        // Starting at 3 visits just the alpha bytes. The assertion stops at the first hole, as one
        // bad tile could otherwise report a failure for each of its pixels.
        for (std::size_t i = 3; i < s.pixels.rgba.size(); i += 4) ASSERT_EQ(s.pixels.rgba[i], 255) << s.key;
    }
}

TEST(ArtLibrary, TileSetsHaveDistinctPalettes) {
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    std::vector<Mean> means;
    for (int set = 0; set < keys::kTileSets; ++set) {
        Mean m;
        int n = 0;
        for (const std::string& key :
             {keys::TileFloor(set), keys::TileWall(set), keys::TileFloorCorridor(set)}) {
            const Pixmap& p = ArtLibrary::Get().Find(key)->pixels;
            // The count n runs on across the three sprites, so the mean is taken over all their
            // pixels together: 3 * 1024 = 3072 for 32 by 32 tiles.
            for (std::size_t i = 0; i < p.rgba.size(); i += 4, ++n) {
                m.r += p.rgba[i];
                m.g += p.rgba[i + 1];
                m.b += p.rgba[i + 2];
            }
        }
        m.r /= n;
        m.g /= n;
        m.b /= n;
        means.push_back(m);
    }
    // Starting b after a compares each pair once and no set with itself; six sets make 15 pairs.
    for (int a = 0; a < keys::kTileSets; ++a)
        for (int b = a + 1; b < keys::kTileSets; ++b) {
            // Straight-line distance between the mean colours on the 0 to 255 scale. A difference
            // of 20 in every channel gives about 34.6 and passes, while 15 in every channel gives
            // about 26 and fails.
            const double d =
                std::sqrt(std::pow(means[a].r - means[b].r, 2) + std::pow(means[a].g - means[b].g, 2) +
                          std::pow(means[a].b - means[b].b, 2));
            EXPECT_GT(d, 30.0) << "tile sets " << a << " and " << b << " look alike";
        }
}

TEST(ArtLibrary, DrawsTheSamePixelsEveryTime) {
    // Get() hands out one shared object, so comparing its results would compare the pixels with
    // themselves.
    const ArtLibrary first = ArtLibrary::Build();
    const ArtLibrary second = ArtLibrary::Build();
    // Must hold before the loop, which indexes both libraries up to the first one's count.
    ASSERT_EQ(first.Count(), second.Count());
    for (std::size_t i = 0; i < first.Count(); ++i) {
        const Sprite& a = first.Sprites()[i];
        const Sprite& b = second.Sprites()[i];
        // The order of the sprites has to repeat as well; if it shifted, the hashes below would
        // belong to different sprites.
        ASSERT_EQ(a.key, b.key);
        EXPECT_EQ(a.pixels.ContentHash(), b.pixels.ContentHash()) << a.key;
    }
    // Comparing addresses shows that repeated calls return the same library, not a fresh copy.
    EXPECT_EQ(&ArtLibrary::Get(), &ArtLibrary::Get());
    EXPECT_EQ(ArtLibrary::Get().Count(), first.Count());
}

}  // namespace
}  // namespace art
