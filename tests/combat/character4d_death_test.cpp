// Deaths: the kill counted, the loot and coins (never in the arena nor from
// the undead), the summoned enemy that never counted, the hero's own death,
// and the battle tutorial clearing the enemies around the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/character4d.h"
#include "combat/hits.h"
#include "combat/hits_component.h"
#include "combat_fixture.h"
#include "economy/quests.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/ui/image.h"

namespace {

using combattest::CombatTest;

class DeathTest : public CombatTest {
protected:
    /// Spawns `count` enemies far from the hero, kills each and lets its death play out.
    std::vector<Character4D*> KillMany(int count, const char* path = combattest::kEnemy) {
        std::vector<Character4D*> enemies;
        for (int i = 0; i < count; ++i)
            enemies.push_back(&SpawnEnemy({40.0f + 2.0f * static_cast<float>(i), 30.0f, 0.0f},
                                          ClassChar::Warrior, SubClassChar::Warrior, path));
        harness.StepFrames(1);
        for (Character4D* e : enemies) e->TakeDamage(e->StartHealth * 2.0f, 0);
        EXPECT_TRUE(harness.StepUntil([&] {
            for (Character4D* e : enemies)
                if (e->object().isActive()) return false;
            return true;
        }));
        return enemies;
    }
};

TEST_F(DeathTest, AKillIsCountedAndStoredAndTheEnemyLeavesTheCountButNotTheList) {
    auto& controls = *CharacterControls::instance;
    const auto enemies = KillMany(3);
    EXPECT_EQ(Quests::curProgress[Quests::kKills], 3.0f);
    EXPECT_EQ(GameGPS::Get(keys::DeathCountMobs), 3);
    EXPECT_TRUE(controls.Chars.empty());
    EXPECT_EQ(controls.AllChars.size(), 3u);  // inactive, kept
    for (Character4D* e : enemies) {
        EXPECT_TRUE(e->isDeathInAction);
        EXPECT_FALSE(e->newHpBar->isActive());
        EXPECT_FALSE(e->_coll->enabled());
    }
}

TEST_F(DeathTest, KillsDropLootAndCoinsOnOrdinaryLevels) {
    GameManager::lvlGeneral = 9;
    KillMany(80);
    // 8 % drop an item and 17 % coins: with this seed some of each.
    EXPECT_GT(ItemList::itemType.size(), 0u);
    EXPECT_EQ(ItemList::itemType.size(), ItemList::itemRarity.size());
    for (int lvl : ItemList::itemLvl) EXPECT_EQ(lvl, 9);
    EXPECT_GT(ItemList::goldList, 0.0f);
    EXPECT_TRUE(ProbabilityArmor::equipName.empty());  // each label was shown and cleared
    // Coins are 2 to 5 plus half the level: 6 to 9 here.
    for (const std::string& text : Shown()) {
        if (text.rfind("+", 0) != 0) continue;
        const int coins = std::stoi(text.substr(1));
        EXPECT_GE(coins, 6);
        EXPECT_LE(coins, 9);
    }
}

// A dropped item's label rises with the item's own picture, which carries the
// rarity's letter plate, so the rarity reads without its colour; with the
// colour-blind palette on, the picture drawn is that palette's copy.
TEST_F(DeathTest, ADroppedItemShowsItsRarityMarkedPictureInEitherPalette) {
    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    struct Slot {
        const char* word;  // in the label
        k::ItemSlot art;
    };
    const Slot slots[] = {{"Helmet", k::ItemSlot::Helmet},
                          {"Armor", k::ItemSlot::Armor},
                          {"Shield", k::ItemSlot::Shield},
                          {"Sword", k::ItemSlot::Sword},
                          {"Bow", k::ItemSlot::Bow}};
    const char* rarities[] = {"Common", "Rare", "Epic", "Legendary"};
    GameManager::lvlGeneral = 9;
    int drops = 0;
    // A few kills at a time, so their damage numbers leave room in the pool for the labels.
    for (int batch = 0; batch < 40 && drops < 3; ++batch) {
        KillMany(2);
        for (const auto& widget : Hits::sample) {
            const std::string& type = widget->type;
            const bool item = type == "Helmet" || type == "Armor" || type == "Shield" || type == "Weapon";
            if (!widget->object().isActive() || !item) continue;
            const std::string& text = widget->_Text->text;
            const art::Sprite* expected = nullptr;
            for (int r = 0; r < k::kRarities; ++r)
                for (const Slot& slot : slots)
                    if (text.find(std::string(rarities[r]) + " " + slot.word + "<") != std::string::npos)
                        expected = art.Find(k::Item(slot.art, r, 0));
            SCOPED_TRACE(text);
            ASSERT_NE(expected, nullptr);
            const ui::Image* icon = widget->coinObj->GetComponent<ui::Image>();
            EXPECT_TRUE(widget->coinObj->isActive());
            EXPECT_EQ(icon->sprite, expected);
            for (bool colorBlind : {true, false}) {
                GameOptions options = GameOptions::Current();
                options.colorBlindPalette = colorBlind;
                GameOptions::Apply(options);
                EXPECT_EQ(ui::Image::Swapped(icon->sprite),
                          colorBlind ? art.Find(k::ColorBlind(expected->key)) : expected);
            }
            ++drops;
        }
    }
    EXPECT_GT(drops, 0);  // with this seed some kills drop an item
}

TEST_F(DeathTest, NoDropsInTheArenaNorFromTheUndead) {
    for (bool arena : {true, false}) {
        SCOPED_TRACE(arena ? "arena" : "undead");
        GameManager::arena = arena;
        KillMany(60, arena ? combattest::kEnemy : combattest::kUndead);
        EXPECT_TRUE(ItemList::itemType.empty());
        EXPECT_EQ(ItemList::goldList, 0.0f);
    }
}

TEST_F(DeathTest, ASummonedEnemyWasNeverCounted) {
    auto& controls = *CharacterControls::instance;
    Character4D& counted = SpawnEnemy({40.0f, 0.0f, 0.0f});
    Character4D& summon = SpawnEnemy({42.0f, 0.0f, 0.0f});
    summon.isSpawn = true;
    harness.StepFrames(1);
    ASSERT_EQ(controls.Chars.size(), 1u);
    EXPECT_EQ(controls.Chars[0].Get(), &counted);
    EXPECT_EQ(controls.AllChars.size(), 1u);  // the necromancer adds its summons itself

    summon.TakeDamage(summon.StartHealth * 2.0f, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !summon.object().isActive(); }));
    ASSERT_EQ(controls.Chars.size(), 1u);
    EXPECT_EQ(controls.Chars[0].Get(), &counted);
}

TEST_F(DeathTest, TheHerosDeathOpensTheLosePanelAndLeavesItsPlace) {
    Character4D& h = hero();
    engine::SceneObject& panel = engine::SceneObject::Create("PanelLose");
    panel.SetActive(false);
    CharacterControls::instance->PanelLose = &panel;
    h.transform().SetPosition({2.0f, 3.0f, 0.0f});
    h.dodgeChance = 0.0f;
    h.TakeDamage(h.StartHealth * 10.0f, 0);
    ASSERT_TRUE(harness.StepUntil([] { return engine::SceneObject::FindWithTag("Player") == nullptr; }));
    EXPECT_TRUE(panel.isActive());
    EXPECT_EQ(Character4D::deathCoord.x, 2.0f);
    EXPECT_EQ(Character4D::deathCoord.y, 3.0f);
    EXPECT_EQ(Quests::curProgress[Quests::kKills], 0.0f);  // the hero is no kill
}

class TutorialClearance : public CombatTest {
protected:
    TutorialClearance() { tutorialOver = false; }
};

TEST_F(TutorialClearance, EnemiesNearTheHeroDieAFewTenthsAfterTheStart) {
    Character4D& near = SpawnEnemy({13.9f, 0.0f, 0.0f});
    Character4D& diagonal = SpawnEnemy({7.0f, -6.9f, 0.0f});
    Character4D& far = SpawnEnemy({7.0f, 7.1f, 0.0f});
    harness.StepSeconds(0.25);
    EXPECT_TRUE(near.object().isActive());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(near.object().isActive());
    EXPECT_FALSE(diagonal.object().isActive());
    EXPECT_TRUE(far.object().isActive());
    auto& chars = CharacterControls::instance->Chars;
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].Get(), &far);
    // The cleared keep their health: nothing but their being inactive says they are gone.
    EXPECT_GT(near.curHealth, 0.0f);
}

}  // namespace
