// The level props a hero walks into: chests (ordinary and the reward chest
// that drops at the level's end), barrels and their ambush, coins, the
// one-shot animated props and the decorations. Each prop is made from the
// game's own template and touched by a hero object moved onto it, so the
// trigger reports, the rolls, the pending totals and the floating texts are
// the real ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hits.h"
#include "combat/hits_component.h"
#include "dungeon/anim_env.h"
#include "dungeon/barrel_script.h"
#include "dungeon/chest_script.h"
#include "dungeon/coin_script.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/env_script.h"
#include "dungeon/prop_rewards.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/body.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/text.h"
#include "scenes/dungeon_templates.h"
#include "scenes/flow_scenes.h"
#include "scenes/hit_layer.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Props are placed clear of this point: the hero starts here, and StepAway brings him back to end
// a touch.
constexpr Vector3 kAway{-9.0f, -5.0f, 0.0f};  // where the hero waits, touching nothing

// A copy of what one floating text showed, so it can still be compared after its widget has faded
// or been used for another text. The colour comes from the widget's clear field.
struct Shown {
    std::string text;
    engine::Color color;
    float lifeTime;
    std::string type;
};

/// The text's colour; its alpha follows the fade, so only the hue is compared.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The scene holds only what the props need: a camera, the layer for floating texts, the level-end
// item chooser and a hero with a body. Tests add their own props, overwrite the rolled fields to
// force an outcome, then move the hero and step frames.
class LevelPropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates are registered first because Make and the tests create props by template
        // path.
        RegisterGameTemplates();
        harness.RegisterScene("SampleScene", [] {
            MakeCamera();
            hud::BuildHitLayer();
            SceneObject::Create("ProbabilityArmor").AddComponent<ProbabilityArmor>();
            SceneObject& hero = SceneObject::Create("Hero");
            // Hero() finds the hero by this tag, so exactly one object in the scene should carry
            // it.
            hero.tag = "Player";
            hero.transform().SetPosition(kAway);
            hero.AddComponent<engine::Body>();
            hero.AddComponent<engine::CircleCollider>(0.3f);
        });
        harness.LoadScene("SampleScene");
        harness.StepFrames(1);
    }

    static SceneObject& Hero() { return *SceneObject::FindWithTag("Player"); }

    /// Walks the hero onto a point and lets the physics report it.
    void Touch(Vector3 at, int frames = 3) {
        // The hero is set down on the point in one jump. Nothing is reported until frames are
        // stepped, so results are read only after this returns.
        Hero().transform().SetPosition(at);
        harness.StepFrames(frames);
    }
    // A longer frame count also serves as a wait, as when a test passes 130 to let the floating
    // texts fade.
    void StepAway(int frames = 3) { Touch(kAway, frames); }

    /// A prop made from its template, awake and past its first frame.
    template <class T>
    T& Make(const char* path, Vector3 at) {
        SceneObject* made = engine::CreateFrom(path, at);
        EXPECT_NE(made, nullptr) << path;
        // This frame runs before the caller gets the prop, so chances and amounts that a test sets
        // afterwards replace whatever the first frame rolled.
        harness.StepFrames(1);
        return *made->GetComponent<T>();
    }

    /// Every floating text showing now.
    static std::vector<Shown> Texts() {
        std::vector<Shown> texts;
        for (const auto& widget : Hits::sample) {
            // Widgets sit in a shared list whether or not they are showing, so empty entries,
            // inactive ones and ones without a text are passed over.
            if (widget && widget->object().isActive() && widget->_Text)
                texts.push_back({widget->_Text->text, widget->clear, widget->lifeTime, widget->type});
        }
        return texts;
    }
    static const Shown* TextOfType(std::string_view type) {
        // The list is static so that the returned pointer outlives the call. The next call refills
        // it, so finish with one result before asking for another type. When several texts share a
        // type, the first in the list is returned.
        static std::vector<Shown> last;
        last = Texts();
        for (const Shown& s : last)
            if (s.type == type) return &s;
        return nullptr;
    }

    delvetest::GameHarness harness;
};

// ---- chests ---------------------------------------------------------------

TEST_F(LevelPropsTest, AnOrdinaryChestPaysByItsPartsRoll) {
    // The cases sit on both sides of the limits at 30 and 40. The 1 to 7 stones for 35 and 40 are
    // two draws added: 1 to 3 for certain, plus either nothing or 2 to 4, so at least 1 + 0 and at
    // most 3 + 4.
    struct Case {
        int chanceParts;
        int partsMin, partsMax;    // spare parts
        int stonesMin, stonesMax;  // rune-upgrade stones, both draws together
    };
    // Up to 30 only the parts (with perhaps 2 to 4 stones), 31 to 40 both, above 40 the stones alone.
    const Case cases[] = {{30, 1, 2, 0, 4}, {35, 1, 2, 1, 7}, {40, 1, 2, 1, 7}, {41, 0, 0, 1, 3}};
    // Opened chests stay in the scene, so each case gets its own spot, at x = -6, -3, 0 and 3, and
    // the hero touches one chest at a time.
    float x = -6.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chanceParts);
        // The pending totals are static and chests add to them. Without this, the ranges would
        // also count what the previous case paid.
        ItemList::ClearPending();
        auto& chest = Make<ChestScript>(kChestTemplate, {x, 2.0f, 0.0f});
        x += 3.0f;
        chest.chance = 100;  // no potion
        chest.chanceParts = c.chanceParts;
        EXPECT_TRUE(chest.effect->isActive());
        EXPECT_FALSE(chest.effectFinal->isActive());
        EXPECT_EQ(chest.transform().position().z, ChestScript::kDepth);

        Touch(chest.transform().position());
        EXPECT_TRUE(chest.isOpen);
        EXPECT_GE(ItemList::sparePartsList, c.partsMin);
        EXPECT_LE(ItemList::sparePartsList, c.partsMax);
        EXPECT_GE(ItemList::runeUpgradeList, c.stonesMin);
        EXPECT_LE(ItemList::runeUpgradeList, c.stonesMax);
        EXPECT_EQ(chest._sprite->sprite, render::SpriteLookup::Find(art::keys::kChestOpen));
        EXPECT_FALSE(chest.effect->isActive());
        if (c.partsMax > 0) {
            const Shown* parts = TextOfType("spareParts");
            ASSERT_NE(parts, nullptr);
            EXPECT_EQ(parts->text, "+" + std::to_string(ItemList::sparePartsList));
            EXPECT_TRUE(SameColor(parts->color, prop_rewards::kYellow));
            EXPECT_FLOAT_EQ(parts->lifeTime, 2.0f);
        } else {
            EXPECT_EQ(TextOfType("spareParts"), nullptr);
        }
        // With chanceParts at 30 the stones may be missing, so their text is checked only when
        // some were given.
        if (ItemList::runeUpgradeList > 0) {
            const Shown* stones = TextOfType("RuneUpgrade");
            ASSERT_NE(stones, nullptr);
            EXPECT_TRUE(SameColor(stones->color, prop_rewards::kBlue));
            EXPECT_FLOAT_EQ(stones->lifeTime, 1.7f);
        }

        // Walking off and back on again gives nothing more.
        const int parts = ItemList::sparePartsList, stones = ItemList::runeUpgradeList;
        StepAway();
        Touch(chest.transform().position());
        EXPECT_EQ(ItemList::sparePartsList, parts);
        EXPECT_EQ(ItemList::runeUpgradeList, stones);
        // Case 41 expects no spareParts text at all, so one still showing from case 40 would fail
        // it.
        StepAway(130);  // the texts fade before the next chest
    }
}

TEST_F(LevelPropsTest, AnOpeningChestSparklesOnceAndTheSparkleGoes) {
    auto& chest = Make<ChestScript>(kChestTemplate, {2.0f, 2.0f, 0.0f});
    // One frame is enough to open the chest and leaves the short-lived sparkle in the scene to be
    // found.
    Touch(chest.transform().position(), 1);
    SceneObject* sparkle = nullptr;
    for (SceneObject* object : SceneObject::FindAllWithTag("Untagged"))
        if (object->name.find("ChestOpen") != std::string::npos) sparkle = object;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FLOAT_EQ(sparkle->transform().rotation(), ChestScript::kImpactTurn);
    // The handle turns false once the object is destroyed, which a plain pointer could not show.
    engine::Ref<SceneObject> handle(*sparkle);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(handle);
}

TEST_F(LevelPropsTest, TheRewardChestOpensOnceAfterItLandsOnTheHero) {
    const Vector3 feet{1.0f, -1.0f, 0.0f};
    // The hero stands at the landing point before the chest exists and does not move again until
    // it has opened, so the opening cannot depend on a new step onto it.
    Touch(feet);
    ChestScript::finalChestCoord = feet;
    SceneObject* made = engine::CreateFrom(kChestTemplate, {feet.x, feet.y + 10.0f, feet.z});
    ASSERT_NE(made, nullptr);
    auto& chest = *made->GetComponent<ChestScript>();
    // Make would run a frame first. Creating the chest directly lets the flag be set before its
    // first frame, which then shows the final effect and not the ordinary one.
    chest.finalChest = true;
    harness.StepFrames(1);
    EXPECT_TRUE(chest.effectFinal->isActive());
    EXPECT_FALSE(chest.effect->isActive());

    // It falls onto the hero, who stays put: its touch on the way down counts for nothing.
    ASSERT_TRUE(harness.StepUntil([&] { return chest.transform().position().y < feet.y + 0.5f; }, 120));
    EXPECT_FALSE(chest.isGrounded);
    EXPECT_FALSE(chest.isOpen);
    EXPECT_EQ(ItemList::runeUpgradeList, 0);
    // Calling the method directly shows that the chest itself refuses to open until isGrounded is
    // set, whatever the physics has reported.
    chest.ChestOpen();  // a touch before landing
    EXPECT_FALSE(chest.isOpen);

    ASSERT_TRUE(harness.StepUntil([&] { return chest.isOpen; }, 60));
    EXPECT_TRUE(chest.isGrounded);
    EXPECT_EQ(chest.transform().position().z, ChestScript::kLandingDepth);
    const int stones = ItemList::runeUpgradeList;
    EXPECT_GE(stones, 5);
    EXPECT_LE(stones, 9);
    EXPECT_FALSE(chest.effectFinal->isActive());
    EXPECT_EQ(chest._sprite->sprite, render::SpriteLookup::Find(art::keys::kChestOpen));
    // The item's text is looked up by the type the chooser stored, because the item is rolled and
    // its type is not known beforehand.
    const Shown* name = TextOfType(ProbabilityArmor::typeFotHits);
    ASSERT_NE(name, nullptr);  // level 1's item
    EXPECT_EQ(name->text, ProbabilityArmor::equipName);

    // Staying on it, or coming back, opens nothing more.
    harness.StepFrames(30);
    StepAway();
    Touch(feet);
    EXPECT_EQ(ItemList::runeUpgradeList, stones);
}

TEST_F(LevelPropsTest, TheRewardChestGivesItsRuneAndKeepsItStored) {
    // The values test both ends of each band: 1 to 65 gives rune 0, 66 to 89 rune 1, and 90 to 100
    // rune 2.
    struct Case {
        int curRuneChance;
        int rune;
        const char* text;
    };
    const Case cases[] = {{1, 0, "Rare Rune"},  {65, 0, "Rare Rune"},      {66, 1, "Epic Rune"},
                          {89, 1, "Epic Rune"}, {90, 2, "Legendary Rune"}, {100, 2, "Legendary Rune"}};
    GameManager::isActiveRune[2] = true;  // the level-end item turns legendary
    // Rune counts are not cleared between cases, so the expected totals grow with them. After 1
    // and 65 the counts are 2, 0, 0, and after all six they are 2, 2, 2.
    int given[3] = {0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curRuneChance);
        auto& chest = Make<ChestScript>(kChestTemplate, {0.0f, 0.0f, 0.0f});
        chest.finalChest = true;
        // The landing point is the chest's own position, so it counts as grounded on the next
        // frame without falling.
        ChestScript::finalChestCoord = chest.transform().position();
        // At 23 the rune is given; the next test uses 24, where it is not.
        chest.chanceRune = 23;
        chest.curRuneChance = c.curRuneChance;
        harness.StepFrames(1);
        ASSERT_TRUE(chest.isGrounded);
        Touch(chest.transform().position());
        ASSERT_TRUE(chest.isOpen);
        ++given[c.rune];
        // All three counts are compared, so a rune added to the wrong slot fails as well as a
        // missing one.
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(Currency::Rune[static_cast<std::size_t>(r)], given[r]);
            EXPECT_EQ(GameGPS::GetInt("Rune" + std::to_string(r)), given[r]);  // the next reload keeps it
        }
        const Shown* rune = TextOfType("Rune" + std::to_string(c.rune));
        ASSERT_NE(rune, nullptr);
        EXPECT_EQ(rune->text, c.text);
        EXPECT_TRUE(SameColor(rune->color, prop_rewards::kWhite));
        EXPECT_NE(ProbabilityArmor::equipName.find("Legendary"), std::string::npos)
            << ProbabilityArmor::equipName;
        StepAway(130);
        // Every case puts its chest at the origin, so the old one has to go before the next is
        // made.
        engine::Destroy(&chest.object());
    }
}

TEST_F(LevelPropsTest, ARewardChestWithoutItsRuneRollGivesNoRune) {
    auto& chest = Make<ChestScript>(kChestTemplate, {0.0f, 0.0f, 0.0f});
    chest.finalChest = true;
    ChestScript::finalChestCoord = chest.transform().position();
    chest.chanceRune = 24;
    harness.StepFrames(1);
    Touch(chest.transform().position());
    ASSERT_TRUE(chest.isOpen);
    EXPECT_EQ(Currency::Rune[0] + Currency::Rune[1] + Currency::Rune[2], 0);
}

// ---- barrels --------------------------------------------------------------

TEST_F(LevelPropsTest, ABarrelWithGoldPaysItOnce) {
    auto& barrel = Make<BarrelScript>(kBarrelTemplate, {2.0f, 0.0f, 0.0f});
    EXPECT_GE(barrel.gold, 1);
    EXPECT_LE(barrel.gold, 3);
    EXPECT_GE(barrel.amount, 2);
    EXPECT_LE(barrel.amount, 5);
    barrel.chanceGold = 100;
    Touch(barrel.transform().position());
    EXPECT_TRUE(barrel.isOpen);
    EXPECT_FLOAT_EQ(ItemList::goldList, static_cast<float>(barrel.gold));
    // The stone roll is left to chance: the barrel gives either none or exactly its amount.
    EXPECT_TRUE(ItemList::runeUpgradeList == 0 || ItemList::runeUpgradeList == barrel.amount);
    const Shown* coin = TextOfType("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->text, "+" + std::to_string(barrel.gold));
    EXPECT_TRUE(SameColor(coin->color, prop_rewards::kYellow));

    StepAway();
    Touch(barrel.transform().position());
    EXPECT_FLOAT_EQ(ItemList::goldList, static_cast<float>(barrel.gold));
    // It bursts and is gone.
    harness.StepSeconds(1.0);
    EXPECT_FALSE(barrel.object().isActive());
}

TEST_F(LevelPropsTest, ABarrelAmbushesOnlyWhileCountedEnemiesLive) {
    DungeonizerStarter& starter = AddDungeonObjects();
    (void)starter;
    harness.StepFrames(1);
    constexpr int kBarrels = 40;
    // The order matters. Goblins from the second round stay in the scene and would spoil the zero
    // count if that round ran first.
    for (float alive : {0.0f, 1.0f}) {
        SCOPED_TRACE(alive);
        CharacterControls::percentEnemyAlive = alive;
        for (int i = 0; i < kBarrels; ++i) {
            // Eight places in a row from x = -7 to 7, used again from the ninth barrel on, which
            // works because each barrel is destroyed after its turn.
            auto& barrel =
                Make<BarrelScript>(kBarrelTemplate, {static_cast<float>(i % 8) * 2.0f - 7.0f, 4.0f, 0.0f});
            barrel.chanceGold = 0;  // never gold, so every barrel may hide a goblin
            Touch(barrel.transform().position(), 2);
            EXPECT_TRUE(barrel.isOpen);
            engine::Destroy(&barrel.object());
        }
        const auto enemies = SceneObject::FindAllWithTag("Enemy").size();
        if (alive == 0.0f)
            EXPECT_EQ(enemies, 0u);  // the level is cleared and stays so
        else
            EXPECT_GT(enemies, 0u);  // a quarter of them, about
    }
}

// ---- coins ----------------------------------------------------------------

TEST_F(LevelPropsTest, ACoinAddsItsFractionButShowsItRounded) {
    auto& coin = Make<CoinScript>(kCoinTemplate, {2.0f, 0.0f, 0.0f});
    EXPECT_GE(coin.amount, 1.0f);
    EXPECT_LE(coin.amount, 4.0f);
    EXPECT_EQ(coin.transform().position().z, CoinScript::kDepth);
    // A fraction that rounds up tells the two values apart: the total must gain 2.6 while the text
    // reads +3.
    coin.amount = 2.6f;
    Touch(coin.transform().position());
    EXPECT_FLOAT_EQ(ItemList::goldList, 2.6f);
    const Shown* text = TextOfType("coin");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+3");
    EXPECT_FLOAT_EQ(text->lifeTime, 2.0f);
    EXPECT_FALSE(coin.object().isActive());

    StepAway();
    Touch({2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(ItemList::goldList, 2.6f);
}

// AmountText is static and needs no scene, so this test does without the fixture. The 2.5 case
// fixes that a half goes up to 3 and not to the nearest even number.
TEST(CoinText, RoundsToAWholeNumber) {
    const std::pair<float, const char*> cases[] = {{1.0f, "+1"}, {1.49f, "+1"}, {2.5f, "+3"}, {3.99f, "+4"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CoinScript::AmountText(amount), text) << amount;
}

// ---- animated props and decorations ---------------------------------------

TEST_F(LevelPropsTest, ACrystalShattersWhenTouchedAndIsGone) {
    auto& crystal = Make<AnimEnv>(kCrystalTemplate, {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(crystal.anim->currentClip(), "Idle");
    // The same wait is used before and after the touch, so the crystal's going can only come from
    // being touched.
    harness.StepSeconds(1.0);
    EXPECT_TRUE(crystal.object().isActive());  // nobody touched it
    // Two frames let the touch register while the shatter clip is still the current one.
    Touch(crystal.transform().position(), 2);
    EXPECT_EQ(crystal.anim->currentClip(), AnimEnv::kPlayTrigger);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(crystal.object().isActive());
}

TEST_F(LevelPropsTest, ADecorationPicksALookUnlessItHangsOnAWall) {
    SceneObject* floor = engine::CreateFrom(kDecorationTemplate, {1.0f, 1.0f, 0.0f});
    SceneObject* wall = engine::CreateFrom(kDecorationTemplate, {2.0f, 1.0f, 0.0f});
    // The tag and look are set before the first frame, when a decoration picks its look and depth.
    // That is why both are created directly and not through Make.
    wall->tag = "Wall";
    const art::Sprite* wallLook = render::SpriteLookup::Find(art::keys::WallDeco(0));
    wall->GetComponent<render::SpriteView>()->sprite = wallLook;
    harness.StepFrames(1);
    auto& env = *floor->GetComponent<EnvScript>();
    ASSERT_EQ(env.sprites.size(), static_cast<std::size_t>(art::keys::kDecorations));
    // The look is picked at random, so it is checked against the index the component recorded.
    EXPECT_EQ(floor->GetComponent<render::SpriteView>()->sprite,
              env.sprites[static_cast<std::size_t>(env.numSprite)]);
    EXPECT_EQ(floor->transform().position().z, EnvScript::kFloorDepth);
    EXPECT_EQ(wall->GetComponent<render::SpriteView>()->sprite, wallLook);
    EXPECT_EQ(wall->transform().position().z, EnvScript::kWallDepth);
}

}  // namespace
