#pragma once
/// The names of every sprite the art library draws, family by family.
///
/// Keys are plain texts with '/' between the parts ("tile/2/wall"); a frame
/// animation is a base key followed by "/<frame>" ("prop/coin/3"). Scene code
/// should build keys through these functions and constants rather than by hand,
/// so a renamed family fails to compile instead of drawing magenta. The folder
/// README lists every key with its size.

#include <span>
#include <string>
#include <string_view>

namespace art::keys {

// ---- dungeon tiles -------------------------------------------------------

inline constexpr int kTileSets = 6;          ///< tile sets 0..5
inline constexpr int kFloorAltVariants = 3;  ///< extra looks of each room floor
inline constexpr int kFloorExtras = 5;       ///< special floors of later levels, per set

/// Short name of a tile set: "sandstone", "ice", "crypt", "timber", "lava", "ruins".
std::string_view TileSetName(int set);
std::string TileFloor(int set);              ///< "tile/<set>/floor"
std::string TileFloorAlt(int set, int n);    ///< "tile/<set>/floor_alt/<n>"
std::string TileFloorCorridor(int set);      ///< "tile/<set>/floor_corridor"
std::string TileWall(int set);               ///< "tile/<set>/wall"
std::string TileWallCorridor(int set);       ///< "tile/<set>/wall_corridor"
std::string TileCorner(int set);             ///< "tile/<set>/corner"
std::string TileFloorExtra(int set, int n);  ///< "tile/<set>/floor_extra/<n>"

// ---- props and decorations ----------------------------------------------

inline constexpr std::string_view kChestClosed = "prop/chest_closed";
inline constexpr std::string_view kChestOpen = "prop/chest_open";
inline constexpr std::string_view kBarrel = "prop/barrel";
inline constexpr std::string_view kBarrelBreak = "prop/barrel/break";  ///< animation base
inline constexpr std::string_view kCoin = "prop/coin";                 ///< still, and spin base
inline constexpr std::string_view kCrystal = "prop/crystal";           ///< still, and shimmer base
inline constexpr std::string_view kCrystalBreak = "prop/crystal/break";
inline constexpr std::string_view kPortal = "prop/portal";  ///< still, and swirl base
inline constexpr std::string_view kDoor = "prop/door";
inline constexpr std::string_view kEntrance = "prop/entrance";  ///< the stairs the hero arrives by

inline constexpr int kCoinFrames = 6;          ///< a full turn of the coin
inline constexpr int kCrystalFrames = 4;       ///< shimmer; frame 0 equals the still
inline constexpr int kCrystalBreakFrames = 5;  ///< shattering, ends empty-handed
inline constexpr int kBarrelBreakFrames = 5;   ///< bursting, ends as a faded heap of boards
inline constexpr int kPortalFrames = 8;        ///< one turn of the swirl (a third of a circle)
inline constexpr int kTorchFrames = 4;         ///< flame flicker

inline constexpr int kDecorations = 12;                   ///< floor decorations deco/0..11
inline constexpr int kWallDecorations = 4;                ///< wall decorations deco/wall/0..3
std::string Deco(int n);                                  ///< "deco/<n>"
std::string WallDeco(int n);                              ///< "deco/wall/<n>"
inline constexpr std::string_view kTorch = "deco/torch";  ///< animated wall torch base

// ---- items and currencies -----------------------------------------------

enum class ItemSlot { Helmet = 0, Armor = 1, Shield = 2, Sword = 3, Bow = 4 };
inline constexpr int kItemSlots = 5;
inline constexpr int kRarities = 4;      ///< 0 Common, 1 Rare, 2 Epic, 3 Legendary
inline constexpr int kItemVariants = 4;  ///< designs per slot and rarity

/// "helmet", "armor", "shield", "sword", "bow".
std::string_view SlotName(ItemSlot slot);
std::string Item(ItemSlot slot, int rarity, int variant);  ///< "item/<slot>/<rarity>/<variant>"
inline constexpr std::string_view kPotion = "item/potion";

inline constexpr std::string_view kGold = "icon/gold";
inline constexpr std::string_view kGems = "icon/gems";
inline constexpr std::string_view kRuneUpgrade = "icon/rune_upgrade";
inline constexpr std::string_view kLegEssence = "icon/leg_essence";
inline constexpr std::string_view kSpareParts = "icon/spare_parts";
inline constexpr std::string_view kCoinIcon = "icon/coin";
inline constexpr int kRunes = 3;  ///< 0 "Rare Rune", 1 "Epic Rune", 2 "Legendary Rune"
std::string Rune(int n);          ///< "icon/rune/<n>"
/// Slot silhouettes: the empty-slot picture and the slot icon of loot labels,
/// index 0 helmet, 1 armor, 2 shield, 3 weapon.
inline constexpr int kEquipSlots = 4;
std::string SlotIcon(int slot);        ///< "icon/slot/<helmet|armor|shield|weapon>"
inline constexpr int kShopChests = 3;  ///< 0 common, 1 epic, 2 legendary
std::string ShopChest(int n);          ///< "icon/chest/<n>"
inline constexpr int kPacks = 3;       ///< small, medium, large
std::string GoldPack(int n);           ///< "icon/gold_pack/<n>"
std::string GemPack(int n);            ///< "icon/gem_pack/<n>"
inline constexpr std::string_view kVideo = "icon/video";
inline constexpr int kQuests = 7;
std::string QuestIcon(int n);  ///< "icon/quest/<n>"
/// A boss's resistance kind: 0 magic, 1 physical, 2 poison.
inline constexpr int kResists = 3;
std::string ResistIcon(int kind);     ///< "icon/resist/<kind>"
std::string SoundIcon(bool audible);  ///< "icon/sound/<0 muted|1 audible>"
std::string MusicIcon(bool audible);  ///< "icon/music/<0 muted|1 audible>"
/// Hub and battle menu buttons.
std::span<const std::string_view> MenuIconNames();
std::string MenuIcon(std::string_view name);  ///< "icon/menu/<name>"
/// Character stat symbols of the stats panel.
std::span<const std::string_view> StatIconNames();
std::string StatIcon(std::string_view name);  ///< "icon/stat/<name>"

// ---- skills and effects -------------------------------------------------

inline constexpr int kSkills = 21;  ///< skill ids 0..20
std::string Skill(int id);          ///< "skill/<id>"
std::string AttackIcon(int n);      ///< "skill/attack/<0 melee|1 bow>"

/// Hit sparks of the hit-effect spawner: 0..12 ordinary, 13 directed anger.
inline constexpr int kHitEffects = 14;
std::string HitEffect(int n);  ///< "fx/hit/<n>" (animation base)
/// Enemy mage projectiles, in the order of the enemy spell slots 0, 1, 2, 3, 6, 7.
inline constexpr int kBolts = 6;
std::string Bolt(int n);  ///< "fx/bolt/<n>" (animation base)
inline constexpr std::string_view kArrow = "fx/arrow";
inline constexpr std::string_view kArrowEnemy = "fx/arrow_enemy";
inline constexpr std::string_view kShadow = "fx/shadow";
inline constexpr std::string_view kChestGlow = "fx/chest_glow";  ///< an ordinary chest's glow (loop)
inline constexpr std::string_view kChestGlowFinal =
    "fx/chest_glow_final";                                               ///< the reward chest's glow (loop)
inline constexpr std::string_view kChestOpenEffect = "fx/chest_open";    ///< a chest opens (once)
inline constexpr std::string_view kCoinPickupEffect = "fx/coin_pickup";  ///< a coin is picked up (once)

// ---- HUD and UI ----------------------------------------------------------

inline constexpr std::string_view kHpBarBack = "hud/hpbar_back";
inline constexpr std::string_view kHpBarFill = "hud/hpbar_fill";
inline constexpr std::string_view kEnemyBarBack = "hud/enemy_bar_back";
inline constexpr std::string_view kEnemyBarFill = "hud/enemy_bar_fill";
/// The bars' outlines, drawn over the fill and the trough (clear inside).
inline constexpr std::string_view kHpBarFrame = "hud/hpbar_frame";
inline constexpr std::string_view kEnemyBarFrame = "hud/enemy_bar_frame";
/// The crown beside a boss's or rare enemy's bar, and the skull that marks a plain enemy on the map view.
inline constexpr std::string_view kBossIcon = "hud/boss_icon";
inline constexpr std::string_view kMobIcon = "hud/mob_icon";
inline constexpr std::string_view kJoystickBase = "ui/joystick_base";
inline constexpr std::string_view kJoystickKnob = "ui/joystick_knob";
/// Diagonal sector highlights: 0 down-left, 1 down-right, 2 up-left, 3 up-right.
std::string JoystickHighlight(int n);                   ///< "ui/joystick_highlight/<n>"
inline constexpr std::string_view kLock = "ui/lock";    ///< a locked slot or level
inline constexpr std::string_view kPlus = "ui/plus";    ///< "choose something here"
inline constexpr std::string_view kCheck = "ui/check";  ///< a finished level
inline constexpr std::string_view kClose = "ui/close";
inline constexpr std::string_view kArrowLeft = "ui/arrow_left";
inline constexpr std::string_view kArrowRight = "ui/arrow_right";
inline constexpr std::string_view kNotif = "ui/notif";  ///< the red notification dot
inline constexpr std::string_view kBadge = "ui/badge";  ///< white count badge, tinted by the scene
inline constexpr std::string_view kTabMark = "ui/tab_mark";
inline constexpr std::string_view kSliderBack = "ui/slider/back";
inline constexpr std::string_view kSliderFill = "ui/slider/fill";
inline constexpr std::string_view kSliderKnob = "ui/slider/knob";
inline constexpr std::string_view kCooldown =
    "ui/cooldown";  ///< dark disc filled radially while a skill cools down
inline constexpr std::string_view kWhite = "ui/white";  ///< plain white, for tinted rectangles
std::span<const std::string_view> ButtonNames();
std::string Button(std::string_view name);  ///< "ui/button/<name>"
std::span<const std::string_view> PanelNames();
std::string Panel(std::string_view name);  ///< "ui/panel/<name>"
std::string ItemBackground(int rarity);    ///< "ui/item_bg/<rarity>"
inline constexpr int kBackgrounds = 3;
std::string Background(int n);  ///< "ui/background/<n>"

/// The colour-blind palette's copy of a rarity-coloured sprite: "cb/<key>".
/// Item icons and item backgrounds have one.
inline constexpr std::string_view kColorBlindPrefix = "cb/";
std::string ColorBlind(std::string_view key);

// ---- animations ----------------------------------------------------------

/// One frame animation: frames are "<base>/0" .. "<base>/<frames-1>".
struct AnimationInfo {
    std::string_view base;  ///< key without the frame number
    int frames;             ///< number of frames
    float framesPerSecond;  ///< suggested playback rate
    bool loops;             ///< plays in a loop (else once, then the last frame holds)
};

/// Every frame animation the library draws.
std::span<const AnimationInfo> Animations();
/// "<base>/<frame>".
std::string Frame(std::string_view base, int frame);

}  // namespace art::keys
