// The game's own dungeon templates in a real level: depth by tag, sprites,
// colliders, doors opening the walls on their tile, the enemy templates'
// classes and looks, and the `delve dungeon` printout.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "dungeon/wall_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/enemy_looks.h"
#include "scenes/dungeon_templates.h"
#include "testing/game_harness.h"

namespace {

using engine::SceneObject;

// Registers only the dungeon templates and no scenes. A test that needs a whole level builds one
// through the starter; the others create single objects.
class DungeonTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterDungeonTemplates(); }
    delvetest::GameHarness harness;
};

// Goes from the numbers in the default arrays to EnemyPath to a created enemy, and compares that
// enemy with what the rig gives for the same kind and tier. Renumbering a template or an array
// without the other breaks this test.
TEST_F(DungeonTemplatesTest, EnemyTemplatesCarryTheClassOfTheirArrayAndDressByTier) {
    // Supplies the default template numbers. The cases keep pointers into this object, so it has
    // to outlive them.
    GoblinChoose defaults;
    struct Case {
        const char* what;
        const GoblinChoose::Tiers* tiers;
        ClassChar cls;
        SubClassChar sub;
        rig::EnemyKind outfit;
    };
    // Class and subclass are separate choices: heals, necromants and tanks all fight with the
    // Warrior class. Bosses and warriors even share both values, and only the outfit column tells
    // them apart.
    const Case cases[] = {
        {"archers", &defaults.archers, ClassChar::Archer, SubClassChar::Archer, rig::EnemyKind::Archer},
        {"assasins", &defaults.assasins, ClassChar::Warrior, SubClassChar::Assasin, rig::EnemyKind::Assasin},
        {"bosses", &defaults.bosses, ClassChar::Warrior, SubClassChar::Warrior, rig::EnemyKind::Boss},
        {"heals", &defaults.heals, ClassChar::Warrior, SubClassChar::Heal, rig::EnemyKind::Heal},
        {"mages", &defaults.mages, ClassChar::Mage, SubClassChar::Mage, rig::EnemyKind::Mage},
        {"magesmarts", &defaults.magesmarts, ClassChar::Mage, SubClassChar::MageSmart,
         rig::EnemyKind::MageSmart},
        {"necromants", &defaults.necromants, ClassChar::Warrior, SubClassChar::Necromant,
         rig::EnemyKind::Necromant},
        {"phantoms", &defaults.phantoms, ClassChar::Mage, SubClassChar::Phantom, rig::EnemyKind::Phantom},
        {"rares", &defaults.rares, ClassChar::Warrior, SubClassChar::Rare, rig::EnemyKind::Rare},
        {"tanks", &defaults.tanks, ClassChar::Warrior, SubClassChar::Tank, rig::EnemyKind::Tank},
        {"warriors", &defaults.warriors, ClassChar::Warrior, SubClassChar::Warrior, rig::EnemyKind::Warrior},
    };
    float largestNonBoss = 0.0f;
    for (const Case& c : cases) {
        // Reset for each kind, so tiers are compared only within their own array. The first tier
        // merely has to be larger than zero.
        float lastSize = 0.0f;
        for (int tier = 0; tier < GoblinChoose::kTiers; ++tier) {
            SceneObject* enemy = engine::CreateFrom(EnemyPath((*c.tiers)[static_cast<std::size_t>(tier)]));
            ASSERT_TRUE(enemy) << c.what << " tier " << tier;
            const auto* combatant = enemy->GetComponent<Character4D>();
            ASSERT_TRUE(combatant);
            EXPECT_EQ(enemy->tag, "Enemy");
            EXPECT_EQ(combatant->curClass, c.cls) << c.what;
            EXPECT_EQ(combatant->curSubClass, c.sub) << c.what;
            // Holds in both directions: the rares must have the flag and no other kind may.
            EXPECT_EQ(combatant->isRare, c.sub == SubClassChar::Rare);
            EXPECT_FALSE(combatant->isUndead);
            EXPECT_FALSE(combatant->isBoss);  // the dungeon makes the boss
            // Dressed as the rig dresses that kind at that tier, and facing the player.
            const rig::Loadout outfit = rig::EnemyLoadout(c.outfit, tier);
            EXPECT_EQ(combatant->body(), outfit.body) << c.what;
            EXPECT_EQ(combatant->equipped(rig::EquipmentPart::Armor), outfit.armor)
                << c.what << " tier " << tier;
            EXPECT_EQ(combatant->equipped(rig::EquipmentPart::Helmet), outfit.helmet)
                << c.what << " tier " << tier;
            EXPECT_EQ(combatant->weaponType(), outfit.weaponType) << c.what;
            EXPECT_TRUE(combatant->IsShown(rig::Facing::Front));
            EXPECT_TRUE(enemy->GetComponent<rig::AnimationManager>());
            const float size = enemy->transform().localScale.x;
            // The bosses' row is recognised by the address of its array, since its class and
            // subclass match the warriors' row. Bosses have one fixed size at every tier and are
            // exempt from the growth rule.
            if (c.tiers == &defaults.bosses) {
                EXPECT_FLOAT_EQ(size, 1.7f);
            } else {
                EXPECT_GT(size, lastSize) << c.what << " tier " << tier;  // each tier a little bigger
                largestNonBoss = std::max(largestNonBoss, size);
            }
            lastSize = size;
            engine::Destroy(enemy);
        }
        harness.StepFrames(1);
    }
    // Even the largest ordinary enemy must stay smaller than a boss, so a new tier or a bigger
    // scale has 1.7 as its ceiling.
    EXPECT_LT(largestNonBoss, 1.7f);
    // The loop above demands that no enemy from the default arrays is undead, so template 125 lies
    // outside them and is checked separately.
    SceneObject* undead = engine::CreateFrom(EnemyPath(125));
    EXPECT_TRUE(undead->GetComponent<Character4D>()->isUndead);
    EXPECT_EQ(undead->GetComponent<Character4D>()->body().kind, rig::BodyKind::Skeleton);
    for (int i = 0; i < kEnemyTemplates; ++i) ASSERT_TRUE(engine::Templates::Has(EnemyPath(i))) << i;
}

TEST_F(DungeonTemplatesTest, ALevelsTilesLayerByTagAndOnlyWallsBlock) {
    GameManager::lvlGeneral = 25;
    DungeonizerStarter& starter = AddDungeonObjects();
    starter.DungeonStarter();
    harness.StepFrames(2);
    const Dungeonizer& d = *starter.dungeonizer;
    // Used by address: a piece whose sprite is this object has no picture of its own.
    const art::Sprite* placeholder = &render::SpriteLookup::Placeholder();
    std::map<std::string, int> byTag;
    // Visits the direct children of the dungeonizer, counting them by tag while checking depth and
    // collider. The counts are compared with the dungeon's own data after the loop.
    for (SceneObject* child : d.transform().children()) {
        ++byTag[child->tag];
        const float z = child->transform().position().z;
        auto* box = child->GetComponent<engine::BoxCollider>();
        if (child->tag == "Floor") {
            EXPECT_FLOAT_EQ(z, WallScript::kFloorDepth);
            EXPECT_FALSE(box);
        } else if (child->tag == "Corner") {
            EXPECT_FLOAT_EQ(z, WallScript::kCornerDepth);
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->isTrigger);
        } else if (child->tag == "Wall" || child->tag == "Corridor") {
            // The "Corridor" tag marks the walls along a corridor, which block like room walls. It
            // is not the same as TileKind::Corridor, whose tiles are walkable and get a floor
            // piece.
            EXPECT_FLOAT_EQ(z, WallScript::kWallDepth);
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->isTrigger);
        } else if (child->tag == "Door") {
            // Only the depth is checked for a door. Its collider is switched off once it has
            // opened, which the next test covers.
            EXPECT_FLOAT_EQ(z, WallScript::kDoorDepth);
        }
        // Enemies and goblin groups are exempt from the single sprite check. Anything else placed
        // directly under the level must show a real picture.
        if (child->tag != "Enemy" && child->name != "GoblinGroup") {
            auto* sprite = child->GetComponent<render::SpriteView>();
            ASSERT_TRUE(sprite) << child->name;
            EXPECT_TRUE(sprite->sprite && sprite->sprite != placeholder) << child->name;
        }
    }
    const int rooms = static_cast<int>(Dungeon::rooms.size());
    // The lambda is called on the spot. It adds 1 for each map tile of kind Floor or Corridor, so
    // the level must have exactly one floor piece for each walkable tile of those two kinds.
    EXPECT_EQ(byTag["Floor"], [] {
        int n = 0;
        for (const auto& t : Dungeon::map) n += t.type == TileKind::Floor || t.type == TileKind::Corridor;
        return n;
    }());
    EXPECT_EQ(byTag["Corner"], 4 * rooms);
    // Two doors for each of the rooms - 1 links between rooms. A level of 5 rooms would need 8
    // doors and, by the line above, 20 corners.
    EXPECT_EQ(byTag["Door"], 2 * (rooms - 1));
    EXPECT_GT(byTag["Corridor"], 0);
}

TEST_F(DungeonTemplatesTest, ADoorOpensTheWallsOnItsOwnTileOnly) {
    const TileSetTemplates set = TileSetPaths(2);
    // Two walls share the door's tile, one from a room and one from a corridor, and a third stands
    // one unit to the right as the control.
    SceneObject* onDoor = engine::CreateFrom(set.wall, {0, 0, 0});
    SceneObject* corridorOnDoor = engine::CreateFrom(set.corridorWall, {0, 0, 0});
    SceneObject* beside = engine::CreateFrom(set.wall, {1, 0, 0});
    SceneObject* door = engine::CreateFrom(kDoorTemplate, {0, 0, 0});
    // The door opens its tile over the following frames, not while it is being created, so the
    // colliders are read only after stepping.
    harness.StepFrames(3);
    EXPECT_FALSE(onDoor->GetComponent<engine::BoxCollider>()->enabled());
    // A wall on the neighbouring tile must keep blocking, or the door would leave a gap beside it.
    EXPECT_TRUE(beside->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(door->GetComponent<engine::BoxCollider>()->enabled());  // done once it has opened
    EXPECT_FALSE(corridorOnDoor->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(DungeonTemplatesTest, TheDungeonCommandPrintsTheLevelAndItsCounts) {
    // Runs the command, expects the exit code 0 and hands back the whole printout for comparison.
    auto print = [](int level, std::uint32_t seed, bool arena) {
        std::ostringstream out;
        EXPECT_EQ(RunDungeonCommand(level, seed, arena, out), 0);
        return out.str();
    };
    const std::string a = print(25, 7, false);
    // The command runs twice in the same process, so anything left over from the first level that
    // influenced the second would show up as a difference here.
    EXPECT_EQ(a, print(25, 7, false));  // the same seed draws the same level
    EXPECT_NE(a, print(25, 8, false));
    for (const char* part : {"level 25", "seed 7", "rooms ", "tiles ", "chests ", "barrels ", "crystals ",
                             "coins ", "enemy groups ", "enemies ", "B boss", "G goal"})
        EXPECT_NE(a.find(part), std::string::npos) << part;
    const std::string arena = print(4, 3, true);
    // The space after the 2 matters: without it, a level with 20 rooms would match too.
    EXPECT_NE(arena.find("rooms 2 "), std::string::npos);
    EXPECT_NE(arena.find("chests 0  barrels 0"), std::string::npos);
    EXPECT_NE(arena.find("coins 0"), std::string::npos);
    std::ostringstream bad;
    // Level 0 is refused with exit code 2, which sets a bad argument apart from the 0 of a
    // successful run.
    EXPECT_EQ(RunDungeonCommand(0, 1, false, bad), 2);
}

}  // namespace
