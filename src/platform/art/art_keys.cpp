/*
 * Builds sprite keys by gluing a family prefix, names and numbers together with "/", and holds the
 * fixed name lists and the animation table. Most builders are thin calls to Join, which puts in
 * whatever number it gets, so a key can be well formed and still name no sprite. The lists and the
 * table are static, so the views and spans handed out stay valid for the whole run.
 */
#include "platform/art/art_keys.h"

#include <array>

namespace art::keys {
namespace {

// Reserves the exact final length, the extra 1 being the slash, so the text is allocated at most
// once.
std::string Join(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size() + 1);
    s.append(a).append("/").append(b);
    return s;
}
// The number goes in as plain decimal with no range check: Join("deco", 12) gives "deco/12"
// whether or not such a decoration is drawn.
std::string Join(std::string_view a, int n) {
    return Join(a, std::to_string(n));
}
// Joins twice: set 2 and "wall" give "tile/2", then "tile/2/wall".
std::string TileKey(int set, std::string_view part) {
    return Join(Join("tile", set), part);
}

// The position is the set number. The array takes its size from kTileSets, so a surplus name fails
// to compile, but a missing one leaves an empty name at the end.
constexpr std::array<std::string_view, kTileSets> kSetNames = {"sandstone", "ice",  "crypt",
                                                               "timber",    "lava", "ruins"};
// Must keep the order of the ItemSlot values, which SlotName uses as indices.
constexpr std::array<std::string_view, kItemSlots> kSlotNames = {"helmet", "armor", "shield", "sword", "bow"};
// Unlike the item slots, sword and bow have no entries of their own here; index 3 is "weapon".
constexpr std::array<std::string_view, kEquipSlots> kEquipNames = {"helmet", "armor", "shield", "weapon"};
// The count is written by hand: raise it when adding a name, and lower it when removing one, or
// the list ends with an empty name.
constexpr std::array<std::string_view, 14> kMenuNames = {
    "bag",    "shop",  "craft",    "upgrade", "disassemble", "skills", "quests",
    "levels", "arena", "settings", "map",     "exit",        "stats",  "runes"};
constexpr std::array<std::string_view, 7> kStatNames = {"health",    "damage", "defense", "agility",
                                                        "intellect", "armor",  "dodge"};
constexpr std::array<std::string_view, 13> kButtonNames = {
    "normal", "pressed",      "disabled", "green",      "red",    "gold", "blue",
    "tab",    "tab_selected", "round",    "round_glow", "attack", "small"};
constexpr std::array<std::string_view, 8> kPanelNames = {"frame",   "inset", "title", "banner",
                                                         "tooltip", "slot",  "row",   "stage_frame"};

// Hit sparks and bolts each get a base key of their own; written out so the
// table can hold views of static text.
constexpr std::array<AnimationInfo, 39> kAnimations = {{
    {"prop/coin", kCoinFrames, 10.0f, true},
    {"prop/crystal", kCrystalFrames, 6.0f, true},
    {"prop/crystal/break", kCrystalBreakFrames, 14.0f, false},
    {"prop/barrel/break", kBarrelBreakFrames, 14.0f, false},
    {"prop/portal", kPortalFrames, 12.0f, true},
    {"deco/torch", kTorchFrames, 8.0f, true},
    {"fx/explosion", 8, 18.0f, false},
    {"fx/energy", 4, 12.0f, true},
    {"fx/witchcraft", 6, 10.0f, true},
    {"fx/poison_aura", 6, 8.0f, true},
    {"fx/heal_burst", 6, 14.0f, false},
    {"fx/flash", 5, 16.0f, false},
    {"fx/hit_enemy", 5, 16.0f, false},
    {"fx/stun", 4, 8.0f, true},
    {"fx/chest_glow", 6, 8.0f, true},
    {"fx/chest_glow_final", 6, 8.0f, true},
    {"fx/chest_open", 6, 14.0f, false},
    {"fx/coin_pickup", 5, 16.0f, false},
    {"fx/smoke", 6, 12.0f, false},
    {"fx/hit/0", 4, 16.0f, false},
    {"fx/hit/1", 4, 16.0f, false},
    {"fx/hit/2", 4, 16.0f, false},
    {"fx/hit/3", 4, 16.0f, false},
    {"fx/hit/4", 4, 16.0f, false},
    {"fx/hit/5", 4, 16.0f, false},
    {"fx/hit/6", 4, 16.0f, false},
    {"fx/hit/7", 4, 16.0f, false},
    {"fx/hit/8", 4, 16.0f, false},
    {"fx/hit/9", 4, 16.0f, false},
    {"fx/hit/10", 4, 16.0f, false},
    {"fx/hit/11", 4, 16.0f, false},
    {"fx/hit/12", 4, 16.0f, false},
    {"fx/hit/13", 4, 16.0f, false},
    {"fx/bolt/0", 4, 12.0f, true},
    {"fx/bolt/1", 4, 12.0f, true},
    {"fx/bolt/2", 4, 12.0f, true},
    {"fx/bolt/3", 4, 12.0f, true},
    {"fx/bolt/4", 4, 12.0f, true},
    {"fx/bolt/5", 4, 12.0f, true},
}};

}  // namespace

// Checks its range, unlike the key builders below: set 6 gives an empty name here, while
// TileFloor(6) still gives "tile/6/floor".
std::string_view TileSetName(int set) {
    return set >= 0 && set < kTileSets ? kSetNames[static_cast<std::size_t>(set)] : std::string_view{};
}
std::string TileFloor(int set) {
    return TileKey(set, "floor");
}
std::string TileFloorAlt(int set, int n) {
    return Join(TileKey(set, "floor_alt"), n);
}
std::string TileFloorCorridor(int set) {
    return TileKey(set, "floor_corridor");
}
std::string TileWall(int set) {
    return TileKey(set, "wall");
}
std::string TileWallCorridor(int set) {
    return TileKey(set, "wall_corridor");
}
std::string TileCorner(int set) {
    return TileKey(set, "corner");
}
std::string TileFloorExtra(int set, int n) {
    return Join(TileKey(set, "floor_extra"), n);
}

std::string Deco(int n) {
    return Join("deco", n);
}
std::string WallDeco(int n) {
    return Join("deco/wall", n);
}

// The enum's number is the index, so the slot must be one of the five named values.
std::string_view SlotName(ItemSlot slot) {
    return kSlotNames[static_cast<std::size_t>(slot)];
}
// Grows from the inside out: Sword, 2, 1 gives "item/sword", "item/sword/2", then
// "item/sword/2/1".
std::string Item(ItemSlot slot, int rarity, int variant) {
    return Join(Join(Join("item", SlotName(slot)), rarity), variant);
}
std::string Rune(int n) {
    return Join("icon/rune", n);
}
// The remainder keeps the index inside the table: 4 wraps to "helmet", and -1, huge once unsigned,
// lands on "weapon".
std::string SlotIcon(int slot) {
    return Join("icon/slot", kEquipNames[static_cast<std::size_t>(slot) % kEquipSlots]);
}
std::string ShopChest(int n) {
    return Join("icon/chest", n);
}
std::string GoldPack(int n) {
    return Join("icon/gold_pack", n);
}
std::string GemPack(int n) {
    return Join("icon/gem_pack", n);
}
std::string QuestIcon(int n) {
    return Join("icon/quest", n);
}
std::string ResistIcon(int kind) {
    return Join("icon/resist", kind);
}
std::string SoundIcon(bool audible) {
    return Join("icon/sound", audible ? 1 : 0);
}
std::string MusicIcon(bool audible) {
    return Join("icon/music", audible ? 1 : 0);
}
// Gives bare names, not keys; pass one to MenuIcon to get its key.
std::span<const std::string_view> MenuIconNames() {
    return kMenuNames;
}
std::string MenuIcon(std::string_view name) {
    return Join("icon/menu", name);
}
std::span<const std::string_view> StatIconNames() {
    return kStatNames;
}
std::string StatIcon(std::string_view name) {
    return Join("icon/stat", name);
}

std::string Skill(int id) {
    return Join("skill", id);
}
std::string AttackIcon(int n) {
    return Join("skill/attack", n);
}
// This is an animation base, so Frame adds the last part: HitEffect(3) with frame 2 gives
// "fx/hit/3/2". The animation table spells these bases out, so a new effect needs a row there too.
std::string HitEffect(int n) {
    return Join("fx/hit", n);
}
std::string Bolt(int n) {
    return Join("fx/bolt", n);
}

std::string JoystickHighlight(int n) {
    return Join("ui/joystick_highlight", n);
}
std::span<const std::string_view> ButtonNames() {
    return kButtonNames;
}
std::string Button(std::string_view name) {
    return Join("ui/button", name);
}
std::span<const std::string_view> PanelNames() {
    return kPanelNames;
}
std::string Panel(std::string_view name) {
    return Join("ui/panel", name);
}
std::string ItemBackground(int rarity) {
    return Join("ui/item_bg", rarity);
}
// The prefix already ends in "/", so this appends directly; Join would double the slash.
// "item/sword/2/1" becomes "cb/item/sword/2/1".
std::string ColorBlind(std::string_view key) {
    return std::string(kColorBlindPrefix) + std::string(key);
}
std::string Background(int n) {
    return Join("ui/background", n);
}

std::span<const AnimationInfo> Animations() {
    return kAnimations;
}
// The frame number is not checked against the table; valid ones run from 0 to frames - 1.
std::string Frame(std::string_view base, int frame) {
    return Join(base, frame);
}

}  // namespace art::keys
