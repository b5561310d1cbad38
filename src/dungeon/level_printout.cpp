/*
 * Reports on a built level by walking the builder's direct child objects and working out what each
 * one is from its name. CountBuiltLevel tallies the kinds, taking the room and tile totals from
 * Dungeon's lists. PrintBuiltLevel turns the non-tile objects into marks, lets PrintLayout draw
 * them over Dungeon::map, and then prints the tallies from CountBuiltLevel. Both read the live
 * scene, so they describe the level as it stands at the call.
 */
#include "dungeon/level_printout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/layout_printer.h"
#include "platform/engine/scene_object.h"

namespace {

/// An object made from a template is named after the last part of its path.
std::string_view NameOf(std::string_view path) {
    // A path such as props/big/Chest gives Chest; a path without a slash is used whole.
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An unset path must match nothing, or an object with an empty name would pass for that template.
bool Made(const engine::SceneObject& object, const std::string& path) {
    return !path.empty() && object.name == NameOf(path);
}

enum class Placed { Tile, Boss, Entrance, Chest, Barrel, Crystal, Coin, EnemyGroup, Door };

// The first match wins, so if two template paths end in the same name, the one tested earlier
// claims both. Any child that matches none counts as a tile, which means an unlisted kind of
// object ends up in tileObjects.
Placed Classify(const engine::SceneObject& object, const Dungeonizer& builder,
                const DungeonizerStarter& starter) {
    if (Made(object, starter.chest)) return Placed::Chest;
    if (Made(object, starter.animBarrel)) return Placed::Barrel;
    if (Made(object, starter.crystal)) return Placed::Crystal;
    if (Made(object, starter.coin)) return Placed::Coin;
    if (Made(object, starter.goblinObj)) return Placed::EnemyGroup;
    if (Made(object, builder.doorPrefab)) return Placed::Door;
    if (Made(object, builder.exitPrefab)) return Placed::Boss;
    if (Made(object, builder.startPrefab)) return Placed::Entrance;
    return Placed::Tile;
}

char Symbol(Placed p) {
    switch (p) {
        case Placed::Boss:
            return 'B';
        case Placed::Entrance:
            return 'E';
        case Placed::Chest:
            return 'C';
        case Placed::Barrel:
            return 'b';
        case Placed::Crystal:
            return '*';
        case Placed::Coin:
            return '$';
        case Placed::EnemyGroup:
            return 'e';
        case Placed::Door:
            return '+';
        case Placed::Tile:
            break;
    }
    return '?';
}

/// Children that are still part of the dungeon (not cleared this frame).
template <class Visit>
void ForEachPlaced(const Dungeonizer& builder, const DungeonizerStarter& starter, Visit&& visit) {
    for (engine::SceneObject* child : builder.transform().children()) {
        // Inactive children are skipped as well, so a hidden object is neither counted nor drawn.
        if (child->IsDestroyed() || !child->isActive()) continue;
        visit(*child, Classify(*child, builder, starter));
    }
}

}  // namespace

LevelCounts CountBuiltLevel(const Dungeonizer& builder, const DungeonizerStarter& starter) {
    LevelCounts counts;
    counts.rooms = static_cast<int>(Dungeon::rooms.size());
    // This counts map entries, while tileObjects counts scene objects; the two can differ, and the
    // printout shows both.
    counts.tiles = static_cast<int>(Dungeon::map.size());
    ForEachPlaced(builder, starter, [&](const engine::SceneObject& object, Placed kind) {
        switch (kind) {
            case Placed::Tile:
                ++counts.tileObjects;
                break;
            case Placed::Chest:
                ++counts.chests;
                break;
            case Placed::Barrel:
                ++counts.barrels;
                break;
            case Placed::Crystal:
                ++counts.crystals;
                break;
            case Placed::Coin:
                ++counts.coins;
                break;
            case Placed::Door:
                ++counts.doors;
                break;
            case Placed::EnemyGroup:
                ++counts.enemyGroups;
                // Enemies are children of their group, not of the builder, so the walk does not
                // reach them by itself; they are tallied here by name.
                for (engine::SceneObject* enemy : object.transform().children())
                    ++counts.enemies[enemy->name];
                break;
            case Placed::Boss:
            case Placed::Entrance:
                break;
        }
    });
    return counts;
}

void PrintBuiltLevel(std::ostream& out, const Dungeonizer& builder, const DungeonizerStarter& starter) {
    std::vector<LayoutMark> marks;
    // A scale of 0 or less would break the divisions below, so 1 is used instead.
    const float s = builder.tileScaling > 0.0f ? builder.tileScaling : 1.0f;
    ForEachPlaced(builder, starter, [&](const engine::SceneObject& object, Placed kind) {
        // Tiles are already drawn from Dungeon::map; marking them would cover the map with
        // question marks.
        if (kind == Placed::Tile) return;
        const engine::Vector3 p = object.transform().position();
        // In 3d the level lies flat and its rows run along z; otherwise they run along y.
        const float gridY = builder.makeIt3d ? p.z : p.y;
        // Rounds to the nearest tile, so a small offset does not move the mark: with a scale of 2,
        // x = 5.9 gives 2.95 and lands on column 3.
        marks.push_back(
            {static_cast<int>(std::lround(p.x / s)), static_cast<int>(std::lround(gridY / s)), Symbol(kind)});
    });
    // Doors first, so an object on a door tile still shows.
    std::stable_partition(marks.begin(), marks.end(), [](const LayoutMark& m) { return m.symbol == '+'; });
    PrintLayout(out, Dungeon::map, Dungeon::rooms, marks,
                {{'B', "boss"},
                 {'E', "entrance"},
                 {'C', "chest"},
                 {'b', "barrel"},
                 {'*', "crystal"},
                 {'$', "coin"},
                 {'e', "enemy group"}});

    const LevelCounts c = CountBuiltLevel(builder, starter);
    out << "rooms " << c.rooms << "  tiles " << c.tiles << " (" << c.tileObjects << " objects)  doors "
        << c.doors << "\nchests " << c.chests << "  barrels " << c.barrels << "  crystals " << c.crystals
        << "  coins " << c.coins << "  enemy groups " << c.enemyGroups << '\n';
    // The line is left out when no group has an enemy.
    if (!c.enemies.empty()) {
        out << "enemies";
        for (const auto& [name, n] : c.enemies) out << "  " << name << " x" << n;
        out << '\n';
    }
}
