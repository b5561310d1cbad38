/*
 * Turns the current level number into settings for the Dungeonizer and starts the build, then
 * serves the running battle with the portal, the reward chest and extra enemies. DungeonStarter
 * seeds the random numbers before its first draw, so tile set, floors, boss, room count and object
 * counts all follow from the level. The tile set has to be chosen before the extra floors, which
 * look up the chosen set and overwrite its floor templates. The room count then scales the number
 * of objects to scatter.
 */
#include "dungeon/dungeonizer_starter.h"

#include <algorithm>

#include "combat/character4d.h"
#include "dungeon/chest_script.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/goblin_choose.h"
#include "dungeon/level_seed.h"
#include "dungeon/wall_script.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "presentation/sound_ids.h"
#include "presentation/sound_manager.h"

namespace {

constexpr int kBattleRoomMin = 12;  // side draws of 12 or 13 are both made 13
constexpr int kBattleRoomMax = 14;
constexpr int kBattleMargin = 6;  // gaps of 6 to 10 tiles
constexpr int kArenaRooms = 2;
constexpr int kExtraFloorLevel = 11;   // extra floors from this level on
constexpr int kLuckyMultiple = 13;     // levels that are multiples of this get extra floors more often
constexpr int kExtraFloorChance = 10;  // r <= this out of the draw below
constexpr int kSplitFloorChance = 9;   // s <= this: floor and corridor drawn apart
constexpr int kTutorialLevels = 5;     // levels with fewer enemies (and one more during the tutorial)

// Upper bounds are excluded: 3 or 4 rooms up to level 4, 4 to 6 up to level 10, 6 to 8 up to level
// 20, and 7 to 11 beyond. An arena has a fixed count and uses no draw.
int RoomCount(int level, bool arena) {
    if (arena) return kArenaRooms;
    if (level <= 4) return engine::Random::Range(3, 5);
    if (level <= 10) return engine::Random::Range(4, 7);
    if (level <= 20) return engine::Random::Range(6, 9);
    return engine::Random::Range(7, 12);
}

SpawnOption Option(int min, int max, std::string what) {
    SpawnOption option;
    option.minSpawnCount = min;
    option.maxSpawnCount = max;
    option.spawnTemplate = std::move(what);
    return option;
}

}  // namespace

void DungeonizerStarter::OnCreate() {
    instance = this;
}

void DungeonizerStarter::Tick() {
    if (portalPoint) portalPoint->transform().SetPosition(WallScript::posCenter);
}

GoblinChoose* DungeonizerStarter::GoblinChooser() {
    // Looked up on first use and then kept. A failed lookup leaves the reference empty, so the
    // next call tries again.
    if (!goblinChoose && _goblinChoose) goblinChoose = _goblinChoose->GetComponent<GoblinChoose>();
    return goblinChoose.Get();
}

void DungeonizerStarter::ChooseTileSet(Dungeonizer& builder) {
    int t = engine::Random::Range(kFirstTileSet, kFirstTileSet + kTileSets);
    // Draws again until another set comes up, so the number of draws can differ between levels.
    // The same seed still repeats them exactly.
    if (GameManager::lvlGeneral <= 10) {
        while (t == kDirtTileSet) t = engine::Random::Range(kFirstTileSet, kFirstTileSet + kTileSets);
    }
    struct Set {
        const std::string* floor;
        const std::string* corridorWall;
        const std::string* wall;
        const std::string* corner;
    };
    // Row order must follow the tile set numbers, because the row is found by subtracting
    // kFirstTileSet: set 9 is row 3, the wood templates. Some sets borrow pieces from the first
    // one. The rows hold pointers, so only the chosen strings are copied.
    const Set sets[kTileSets] = {
        {&floor002, &wall1, &wall, &corner},
        {&floor004, &wall1Blue, &wallBlue, &cornerBlue},
        {&floor003, &wall1Stone, &wallStone, &cornerStone},
        {&floor005, &wall1, &wallWood, &cornerWood},
        {&floor006, &wallDirt, &wall, &corner},
        {&floor007, &wall1Green, &wallGreen, &cornerGreen},
    };
    const Set& set = sets[t - kFirstTileSet];
    builder.floorPrefab = *set.floor;
    builder.corridorFloorPrefab = *set.floor;
    builder.corridorWallPrefab = *set.corridorWall;
    builder.wallPrefab = *set.wall;
    builder.cornerPrefab = *set.corner;
    curTileSet = t;
}

void DungeonizerStarter::ChooseExtraFloors(Dungeonizer& builder) {
    const int level = GameManager::lvlGeneral;
    if (level < kExtraFloorLevel) return;
    // The test is the same for both draws but the range is not: 11 of 30 values pass at level 26,
    // a multiple of 13, against 11 of 101 at level 27.
    const int r = level % kLuckyMultiple == 0 ? engine::Random::Range(0, 30) : engine::Random::Range(0, 101);
    if (r > kExtraFloorChance) return;
    const auto& own = floorExtraBySet[static_cast<std::size_t>(curTileSet - kFirstTileSet)];
    const std::vector<std::string>& extra = own.empty() ? floorExtra : own;
    if (extra.empty()) return;
    // Levels 11 to 19 give tier 0, 20 to 29 tier 1, and so on. At level 35 the tier is 2, so n is
    // 3 and the first three entries can be drawn, or fewer if the list is shorter.
    const int tier = (level - 10) / 10;
    const int n = std::min(tier + 1, static_cast<int>(extra.size()));
    auto entry = [&](int i) { return extra[static_cast<std::size_t>(i)]; };
    if (tier == 0) {
        builder.floorPrefab = builder.corridorFloorPrefab = entry(0);
        return;
    }
    // Values 0 to 9 out of 0 to 100 split the floors. Room and corridor are then drawn separately
    // and may still come out the same.
    const int s = engine::Random::Range(0, 101);
    if (s <= kSplitFloorChance) {
        builder.floorPrefab = entry(engine::Random::Range(0, n));
        builder.corridorFloorPrefab = entry(engine::Random::Range(0, n));
    } else {
        builder.floorPrefab = builder.corridorFloorPrefab = entry(engine::Random::Range(0, n));
    }
}

void DungeonizerStarter::DungeonStarter() {
    Dungeonizer* builder = dungeonizer.Get();
    if (!builder) {
        engine::Log::Error("DungeonizerStarter: no Dungeonizer to build the level with");
        return;
    }
    const int level = GameManager::lvlGeneral;
    const bool arena = GameManager::arena;
    // Everything the level is made of is drawn from here on: its own seed makes it replayable.
    LevelSeed::Begin(level);
    ChooseTileSet(*builder);
    ChooseExtraFloors(*builder);
    builder->minRoomSize = kBattleRoomMin;
    builder->maxRoomSize = kBattleRoomMax;
    if (GoblinChoose* chooser = GoblinChooser())
        builder->exitPrefab = chooser->ChooseCurGoblinByMapNumber(level, true);
    else
        engine::Log::Error("DungeonizerStarter: no GoblinChoose; the level has no boss");

    const int c = RoomCount(level, arena);
    builder->maximumRoomCount = c;
    builder->minimumRoomMargin = kBattleMargin;
    builder->roomMargin = kBattleMargin;

    // With c = 4 this allows 4 or 5 chests, 4 to 7 barrels, 4 to 11 crystals and 5 to 7 coins. An
    // arena gets only crystals and enemies.
    if (!arena) {
        builder->spawnOptions.push_back(Option(c, c + 2, chest));
        builder->spawnOptions.push_back(Option(c, 2 * c, animBarrel));
    }
    builder->spawnOptions.push_back(Option(c, 3 * c, crystal));
    if (!arena) builder->spawnOptions.push_back(Option(c + 1, c + 4, coin));
    // Levels up to 5 with c = 4 draw 12 to 19, plus one until the tutorial battle is over. Later
    // levels with c = 5 draw 25 to 29.
    int e;
    if (level <= kTutorialLevels)
        e = engine::Random::Range(3 * c, 5 * c) + (Tutorial::isOverTutBattle ? 0 : 1);
    else
        e = engine::Random::Range(5 * c, 6 * c);
    SpawnOption enemies = Option(e, e, goblinObj);
    enemies.isEnemy = true;
    // Added last, so enemies take their points after the scattered objects have taken theirs.
    builder->spawnOptions.push_back(enemies);

    builder->ClearOldDungeon(false);
    builder->Generate();
}

void DungeonizerStarter::SetPortal() {
    // Without a marker the goal centre is read directly. Only x and y are used, as the depth is
    // fixed.
    const engine::Vector3 at = portalPoint ? portalPoint->transform().position() : WallScript::posCenter;
    engine::CreateFrom(portal, {at.x, at.y, kPortalDepth});
}

void DungeonizerStarter::SpawnChest() {
    engine::SceneObject* player = engine::SceneObject::FindWithTag("Player");
    Character4D* hero = player ? player->GetComponent<Character4D>() : nullptr;
    if (!hero) return;
    const engine::Vector3 feet = hero->transform().position();
    // Set before the chest exists, so the hero's position is already recorded when the chest's
    // script starts. The chest itself is made kRewardChestDrop higher.
    ChestScript::finalChestCoord = feet;
    engine::SceneObject* made = engine::CreateFrom(chest, {feet.x, feet.y + kRewardChestDrop, feet.z});
    if (!made) return;
    if (auto* script = made->GetComponent<ChestScript>()) script->finalChest = true;
    SoundManager::_PlaySound(Sound::winbattle);
}

engine::SceneObject* DungeonizerStarter::SpawnGoblin(engine::Vector3 pos) {
    GoblinChoose* chooser = GoblinChooser();
    if (!chooser) return nullptr;
    engine::SceneObject* made =
        engine::CreateFrom(chooser->ChooseCurGoblinByMapNumber(GameManager::lvlGeneral, false), pos);
    if (!made) return nullptr;
    if (auto* enemy = made->GetComponent<Character4D>()) {
        enemy->isSpawn = true;
        // Adds the newcomer to the shared character list, which was not filled from this call's
        // object otherwise.
        if (auto controls = CharacterControls::instance) controls->AllChars.emplace_back(enemy);
    }
    SoundManager::_PlaySound(Sound::goblinSpawn);
    return made;
}
