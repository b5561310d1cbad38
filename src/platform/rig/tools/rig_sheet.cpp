/// rig_sheet: dresses characters with the rig and writes PNG sheets of what
/// the game will show, on the dungeon's own floor at the game's scale and
/// enlarged: the hero in four facings bare and dressed at every rarity, every
/// look of every equipment collection, every enemy kind, and frames of the
/// run, attack and death animations.
///
///   rig_sheet [--out DIR]      (default /tmp/delve_rig)

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/character.h"
#include "platform/rig/enemy_looks.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/tools/compositor.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using rig::Character;
using rig::EquipmentPart;
using rig::Facing;

// Fills the picture at first; it stays visible in the margin, as the cells paint their floor over
// it.
constexpr art::Rgba kBack{30, 28, 38, 255};

// The surface borrows the pixmap's bytes rather than copying them, so the pixmap must outlive it,
// and SDL_FreeSurface leaves them alone. The const_cast only satisfies SDL's signature; saving
// just reads. RGBA32 means the byte order R, G, B, A on any machine, and the pitch assumes rows
// without padding.
bool SavePng(const art::Pixmap& p, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width,
                                                        p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The fallback is static because a reference to it is returned; it is used when the library has no
// floor for the set.
const art::Pixmap& FloorTile(int set) {
    const art::Sprite* s = art::ArtLibrary::Get().Find(art::keys::TileFloor(set));
    static const art::Pixmap kPlain(32, 32, {62, 58, 66, 255});
    return s ? s->pixels : kPlain;
}

/// A grid of cells, each showing one group of objects on the floor.
class Sheet {
public:
    // The picture holds all cells plus a margin on each side: 8 columns of 1.5 units at scale 4
    // make 8 * 1.5 * 32 * 4 + 16 = 1552 pixels.
    Sheet(int columns, int rows, float cellUnitsX, float cellUnitsY, int scale, int floorSet)
        : m_columns(columns),
          m_cellX(cellUnitsX),
          m_cellY(cellUnitsY),
          m_scale(scale),
          m_floor(floorSet),
          m_picture(static_cast<int>(columns * cellUnitsX * 32 * scale) + 2 * kMargin,
                    static_cast<int>(rows * cellUnitsY * 32 * scale) + 2 * kMargin, kBack) {}

    /// Where the centre-bottom of cell (c, r) is in the world: characters stand there.
    Vector2 Spot(int c, int r) const { return {c * m_cellX + m_cellX * 0.5f, -(r + 1) * m_cellY + 0.35f}; }

    // Cells lie side by side in the world too: columns go right from x = 0 and rows go down from y
    // = 0, so cell (2, 1) of a 1.5 by 1.75 grid has its bottom-left corner at (3, -3.5). Only the
    // given roots are painted, so characters still alive from other cells don't show up. The floor
    // goes first because it overwrites the cell.
    void Draw(int c, int r, const std::vector<SceneObject*>& roots) {
        rig::tools::Frame f;
        f.origin = {c * m_cellX, -(r + 1) * m_cellY};
        // A fractional size is cut for each cell: 1.9 units at scale 3 is 182.4, so 182. Placing
        // cells by the cut size keeps them adjacent and inside the picture.
        f.width = static_cast<int>(m_cellX * 32 * m_scale);
        f.height = static_cast<int>(m_cellY * 32 * m_scale);
        f.scale = m_scale;
        const int left = kMargin + c * f.width, top = kMargin + r * f.height;
        rig::tools::Floor(m_picture, left, top, f, FloorTile(m_floor));
        rig::tools::Composite(m_picture, left, top, f, roots);
    }

    bool Save(const std::string& path) const { return SavePng(m_picture, path); }

private:
    static constexpr int kMargin = 8;
    int m_columns;
    float m_cellX, m_cellY;
    int m_scale, m_floor;
    art::Pixmap m_picture;
};

// Creates a character standing at a world position. The direction table is indexed by the value of
// Facing, so the two must keep the same order.
Character& Make(Vector2 at, Facing facing) {
    SceneObject& o = SceneObject::Create("Character");
    o.transform().localPosition = Vector3(at.x, at.y, 0.0f);
    Character& c = o.AddComponent<Character>();
    const Vector2 dirs[] = {Vector2::down(), Vector2::up(), Vector2::left(), Vector2::right()};
    c.SetDirection(dirs[static_cast<int>(facing)]);
    return c;
}

// Spelled as the rarity words of a sprite key, since Dress pastes them in as the last part.
const char* kTints[] = {"Common", "Rare", "Epic", "Legendary"};

// Equips a hero through key texts. The variant is taken modulo 4, so 5 picks the same look as 1
// and each collection used here needs at least four looks. A bow takes the place of both shield
// and sword.
void Dress(Character& c, int variant, const char* tint, bool bow) {
    auto key = [&](const char* col, rig::Collection coll) {
        const auto looks = rig::gear::GearLooks(coll);
        return std::string("Delve.") + col + "." + std::string(looks[static_cast<std::size_t>(variant) % 4]) +
               "." + tint;
    };
    c.Equip(EquipmentPart::Helmet, key("Helmet", rig::Collection::Helmet));
    c.Equip(EquipmentPart::Armor, key("Armor", rig::Collection::Armor));
    if (bow) {
        c.Equip(EquipmentPart::Bow, key("Bow", rig::Collection::Bow));
    } else {
        c.Equip(EquipmentPart::Shield, key("Shield", rig::Collection::Shield));
        c.Equip(EquipmentPart::MeleeWeapon1H, key("Sword", rig::Collection::Sword));
    }
}

// The left four columns show firstLook and the right four the look after it. firstLook can be at
// most 2, because the bow row also uses the variant as an index into the four rarities.
void HeroSheet(const std::string& dir, const std::string& name, int firstLook, int scale) {
    // Rows: bare; each rarity dressed; a bow at each rarity. Columns: two looks x four facings.
    const int columns = 8, rows = 6;
    Sheet sheet(columns, rows, 1.5f, 1.75f, scale, 0);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col) {
            Character& c = Make(sheet.Spot(col, r), static_cast<Facing>(col % 4));
            const int variant = firstLook + col / 4;
            if (r >= 1 && r <= 4) Dress(c, variant, kTints[r - 1], false);
            // The rarity follows the look here, so one sheet shows two bow rarities: firstLook 0
            // gives Common and Rare, 2 gives Epic and Legendary.
            if (r == 5) Dress(c, variant, kTints[variant], true);
            if (r == 0) c.SetBody({rig::BodyKind::Human, variant, variant % 3, variant});
            sheet.Draw(col, r, {&c.object()});
        }
    sheet.Save(dir + "/" + name + ".png");
}

// Kinds are made by casting firstKind + r, so the whole range must lie within EnemyKind.
void EnemySheet(const std::string& dir, const std::string& name, int firstKind, int kinds) {
    // Rows: enemy kinds. Columns: tiers 0, 5 and 9 from the front and the side, then tier 9 from behind and
    // the right.
    const int columns = 8;
    Sheet sheet(columns, kinds, 1.5f, 1.75f, 3, 2);
    // Read together with the facings below: entry i of both describes column i, so they need one
    // entry per column.
    const int tiers[] = {0, 0, 5, 5, 9, 9, 9, 9};
    const Facing facings[] = {Facing::Front, Facing::Left, Facing::Front, Facing::Left,
                              Facing::Front, Facing::Left, Facing::Back,  Facing::Right};
    for (int r = 0; r < kinds; ++r)
        for (int col = 0; col < columns; ++col) {
            Character& c = Make(sheet.Spot(col, r), facings[col]);
            rig::Dress(c, rig::EnemyLoadout(static_cast<rig::EnemyKind>(firstKind + r), tiers[col]));
            sheet.Draw(col, r, {&c.object()});
        }
    sheet.Save(dir + "/" + name + ".png");
}

/// One row of an animation: a fresh character per frame, stepped to the frame's time.
struct AnimRow {
    Facing facing;
    // Runs once on the new character, before any frame is stepped, to dress it and start its
    // animation.
    std::function<void(Character&, rig::AnimationManager&)> setup;
    float length;  // seconds spanned by the row's frames
};

// Each cell replays the animation from the start up to its own time, so no cell depends on the one
// before it. At least two columns are needed, because the time is divided by columns - 1.
void AnimationSheet(const std::string& dir, const std::string& name, const std::vector<AnimRow>& rows,
                    int columns = 8, int scale = 3) {
    Sheet sheet(columns, static_cast<int>(rows.size()), 1.75f, 1.9f, scale, 4);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int col = 0; col < columns; ++col) {
            Character& c = Make(sheet.Spot(col, static_cast<int>(r)) + Vector2(0.2f, 0.1f), rows[r].facing);
            auto& anim = c.object().AddComponent<rig::AnimationManager>();
            rows[r].setup(c, anim);
            // Spreads the columns evenly from 0 to the full length at 60 frames a second, rounded
            // to whole frames: for 0.42 s, column 1 gets 3.6, so 4 frames, and column 7 gets 25.2,
            // so 25.
            const int frames =
                static_cast<int>(rows[r].length * 60.0f * static_cast<float>(col) / (columns - 1) + 0.5f);
            // Column 0 works out at zero frames but still runs one, so that the animation is
            // stepped before it is drawn.
            engine::Engine::RunFrames(std::max(1, frames));
            sheet.Draw(col, static_cast<int>(r), {&c.object()});
            // Removed before the next cell, whose frames would otherwise go on stepping this
            // character as well.
            engine::Destroy(&c.object());
            engine::Engine::RunFrames(1);
        }
    sheet.Save(dir + "/" + name + ".png");
}

// Fixes the look at variant 1, so the hero in the animation rows differs only by rarity and
// weapon.
void Hero(Character& c, const char* tint, bool bow) {
    Dress(c, 1, tint, bow);
}

/// Close-ups at eight times the size: the hero bare and dressed, a goblin, a hooded caster.
void CloseUps(const std::string& dir) {
    const int columns = 4, rows = 4;
    // Scale 6 draws each world pixel as a 6 by 6 block; a cell is 288 pixels wide.
    Sheet sheet(columns, rows, 1.5f, 1.6f, 6, 0);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col) {
            // The column number is cast to Facing, one column per facing; row 0 gets no equipment
            // and stays bare.
            Character& c = Make(sheet.Spot(col, r) + Vector2(0.0f, -0.1f), static_cast<Facing>(col));
            if (r == 1) Dress(c, 0, "Epic", false);
            if (r == 2) rig::Dress(c, rig::EnemyLoadout(rig::EnemyKind::Warrior, 4));
            if (r == 3) rig::Dress(c, rig::EnemyLoadout(rig::EnemyKind::Mage, 5));
            sheet.Draw(col, r, {&c.object()});
        }
    sheet.Save(dir + "/closeups.png");
}

/// A room at the game's scale (and twice it): floor, a wall along the top, the
/// hero in the middle of a fight with goblins and their friends, mid-swing.
void Scene(const std::string& dir, int scale, int set) {
    const float w = 12.0f, h = 7.0f;
    // A single cell, so the visible world runs from x = 0 to 12 and from y = -7 to 0; everything
    // placed below uses those coordinates.
    Sheet sheet(1, 1, w, h, scale, set);
    // Serves both as the list to draw and as the list to destroy at the end.
    std::vector<SceneObject*> all;
    const art::Sprite* wall = art::ArtLibrary::Get().Find(art::keys::TileWall(set));
    std::vector<SceneObject*> walls;
    if (wall) {
        for (int x = 0; x < static_cast<int>(w); ++x) {
            SceneObject& o = SceneObject::Create("Wall");
            // At z = 1 the wall sorts behind whatever stands at z = 0, as the compositor paints
            // larger z first.
            o.transform().localPosition = Vector3(x + 0.5f, -0.5f, 1.0f);
            auto& r = o.AddComponent<render::SpriteView>();
            r.sprite = wall;
            all.push_back(&o);
        }
    }
    struct Spot {
        float x, y;
        Facing facing;
        int kind;  // -1 the hero
        int tier;
        rig::Clip clip;
        // Counted from the loop's f = 0, which comes after one step, so 11 freezes after 12
        // frames. Values above 16 would never be reached.
        int frames;
    };
    const Spot spots[] = {
        {5.5f, -4.3f, Facing::Right, -1, 0, rig::Clip::Slash1H, 11},
        {6.7f, -4.2f, Facing::Left, 0, 2, rig::Clip::Slash1H, 5},
        {6.4f, -5.4f, Facing::Back, 5, 4, rig::Clip::None, 0},
        {8.6f, -3.6f, Facing::Left, 1, 3, rig::Clip::ShotBow, 12},
        {9.6f, -5.2f, Facing::Left, 2, 5, rig::Clip::Cast, 16},
        {3.1f, -3.2f, Facing::Right, 3, 6, rig::Clip::None, 0},
        {2.2f, -5.6f, Facing::Right, 11, 2, rig::Clip::Slash1H, 9},
        {4.4f, -6.3f, Facing::Back, 4, 1, rig::Clip::None, 0},
        {10.4f, -2.6f, Facing::Front, 10, 9, rig::Clip::None, 0},
    };
    // Runs parallel to spots: entry i animates spots[i]. The list of all objects can't be used for
    // that, since it starts with the walls.
    std::vector<rig::AnimationManager*> anims;
    for (const Spot& sp : spots) {
        Character& c = Make({sp.x, sp.y}, sp.facing);
        if (sp.kind < 0)
            Dress(c, 1, "Epic", false);
        else
            rig::Dress(c, rig::EnemyLoadout(static_cast<rig::EnemyKind>(sp.kind), sp.tier));
        auto& a = c.object().AddComponent<rig::AnimationManager>();
        // The compositor reads only the x and y scale, so the zero in z has no effect on the
        // picture.
        if (sp.kind == 10) c.transform().localScale = Vector3(1.7f, 1.7f, 0.0f);  // the boss
        anims.push_back(&a);
        all.push_back(&c.object());
    }
    // Everyone runs 30 frames before the attacks start together, so the freeze frames below all
    // count from the same moment.
    engine::Engine::RunFrames(30);
    for (std::size_t i = 0; i < anims.size(); ++i)
        if (spots[i].clip != rig::Clip::None) anims[i]->Play(spots[i].clip);
    for (int f = 0; f <= 16; ++f) {
        engine::Engine::RunFrames(1);
        // Freeze each character at its chosen frame of its attack.
        for (std::size_t i = 0; i < anims.size(); ++i)
            if (spots[i].frames == f) anims[i]->SetEnabled(false);
    }
    sheet.Draw(0, 0, all);
    // Set and scale are both in the name, so the calls in main don't overwrite each other's
    // picture.
    sheet.Save(dir + "/scene_" + std::to_string(set) + "_x" + std::to_string(scale) + ".png");
    // Clears the room, walls included, so that later sheets don't step these objects along with
    // their own.
    for (SceneObject* o : all) engine::Destroy(o);
    engine::Engine::RunFrames(1);
}

}  // namespace

// Writes every sheet in turn with one engine running throughout. The argument loop stops one short
// of the end, so a trailing --out without a value is ignored; if the option is repeated, the last
// one wins.
int main(int argc, char** argv) {
    std::string dir = "/tmp/delve_rig";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--out") dir = argv[i + 1];
    // Must come before the first sheet, as saving a PNG doesn't create missing directories.
    std::filesystem::create_directories(dir);
    engine::Engine::Init();
    HeroSheet(dir, "hero_a", 0, 4);
    HeroSheet(dir, "hero_b", 2, 4);
    CloseUps(dir);
    Scene(dir, 2, 0);
    Scene(dir, 1, 2);
    Scene(dir, 2, 4);
    EnemySheet(dir, "enemies_a", 0, 6);
    EnemySheet(dir, "enemies_b", 6, 6);
    using rig::AnimationManager;
    using rig::EnemyKind;
    auto hero = [](const char* tint, bool bow) {
        return [tint, bow](Character& c, AnimationManager&) { Hero(c, tint, bow); };
    };
    // Dresses the hero first and then switches the state; the frames stepped afterwards carry the
    // run forward.
    auto run = [](Character& c, AnimationManager& a) {
        Hero(c, "Rare", false);
        a.SetState(AnimationManager::Run);
    };
    // Returns a setup that captures by value, because it is called long after these parameters are
    // gone.
    auto attack = [](EnemyKind kind, int tier, rig::Clip clip) {
        return [=](Character& c, AnimationManager& a) {
            rig::Dress(c, rig::EnemyLoadout(kind, tier));
            a.Play(clip);
        };
    };
    auto heroAttack = [](const char* tint, bool bow, rig::Clip clip) {
        return [=](Character& c, AnimationManager& a) {
            Hero(c, tint, bow);
            a.Play(clip);
        };
    };
    auto die = [](Character& c, AnimationManager& a) {
        Hero(c, "Epic", false);
        a.SetState(AnimationManager::Death);
    };
    (void)hero;
    // The third field is the time shown in the last column. A full run cycle there brings that
    // column back round to the phase of the first.
    AnimationSheet(dir, "anim_a",
                   {{Facing::Left, run, rig::kRunCycle},
                    {Facing::Front, run, rig::kRunCycle},
                    {Facing::Left, heroAttack("Rare", false, rig::Clip::Slash1H), 0.42f},
                    {Facing::Front, heroAttack("Rare", false, rig::Clip::Slash1H), 0.42f},
                    {Facing::Right, heroAttack("Legendary", false, rig::Clip::HeavySlash), 0.6f},
                    {Facing::Left, heroAttack("Epic", false, rig::Clip::FastStab), 0.3f}});
    AnimationSheet(dir, "anim_b",
                   {{Facing::Left, heroAttack("Common", true, rig::Clip::ShotBow), 0.5f},
                    {Facing::Front, heroAttack("Common", true, rig::Clip::ShotBow), 0.5f},
                    {Facing::Left, attack(EnemyKind::Mage, 6, rig::Clip::Cast), 0.55f},
                    {Facing::Left, attack(EnemyKind::Boss, 9, rig::Clip::Slash2H), 0.55f},
                    {Facing::Left, die, 1.0f},
                    {Facing::Front, die, 1.0f}});
    // Seven eighths of the cycle over eight columns puts them one eighth apart, so the last one
    // doesn't repeat the first pose.
    AnimationSheet(dir, "anim_run_closeup",
                   {{Facing::Left, run, rig::kRunCycle * 7.0f / 8.0f},
                    {Facing::Front, run, rig::kRunCycle * 7.0f / 8.0f},
                    {Facing::Back, run, rig::kRunCycle * 7.0f / 8.0f}},
                   8, 5);
    // Comes after the last sheet, since making and stepping characters needs the engine.
    engine::Engine::Shutdown();
    std::printf("rig sheets written to %s\n", dir.c_str());
    return 0;
}
