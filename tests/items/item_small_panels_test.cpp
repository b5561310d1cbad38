// The character stats and new-item panels in the real hub: the dodge and
// armor of each hero class with their caps, the stat lines and the worn
// items' copies, a chest's items and amounts in its own layout, one thing
// got in the plain layout, and the pop-in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "economy/shop.h"
#include "items/char_stats.h"
#include "items/inventory_shop.h"
#include "items/panel_new_item.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "presentation/vt.h"
#include "small_panels_fixture.h"

namespace {

using delvetest::Click;
using delvetest::Find;
using delvetest::Shown;
using delvetest::TextOf;

// Gives nullptr both when no object has this name and when the object has no Image, so a caller
// can't tell the two apart. Callers that go on to read the sprite or color need the object to
// exist.
const ui::Image* ImageOf(std::string_view name) {
    const engine::SceneObject* object = Find(name);
    return object ? object->GetComponent<ui::Image>() : nullptr;
}

/// The image at a path inside the new-item panel ("3Chest/Image2"); nullptr when there is none.
const ui::Image* PanelImage(const std::string& path) {
    // The path starts below PanelItem, because the layouts reuse child names such as "Image1" and
    // a bare name would be ambiguous. PanelNewItem::instance has to be set, so the hub must be
    // loaded before this is called.
    const engine::Transform* at = PanelNewItem::instance->PanelItem->transform().Find(path);
    return at ? at->object().GetComponent<ui::Image>() : nullptr;
}

// The color tag is left open here. Below the cap the text ends with the number alone; at the cap
// the expected tail closes the tag itself, so that " (MAX)" stands outside the color.
const std::string kDodge = "Dodge Chance: <color=#D2FF00>";

TEST_F(SmallPanelsTest, DodgeAndArmorFollowTheHeroClassUpToItsCap) {
    struct Case {
        ClassChar hero;
        float agility;
        const char* dodge;  // after the caption
        // The two are added before the class factor applies: 10 and 5 give a Warrior 15 * 0.8 =
        // 12, while 10 and 10 give an Archer 20 * 0.9 = 18.
        float defense, protection;
        const char* armor;
    };
    // The Archer rows follow agility / 7: 70 gives 10, and 100 gives 14.2857, shown as 14.3. The
    // Warrior rows from 105 to 780 lie on 7.5 + agility / 40: 380 gives 17 and 780 gives 27. The
    // row at 50 lies below that line, at agility / 10 = 5. One decimal is shown, and dropped when
    // the value is whole.
    const Case cases[] = {
        {ClassChar::Warrior, 50.0f, "5%", 10.0f, 5.0f, "12"},
        {ClassChar::Warrior, 380.0f, "17%", 10.0f, 0.0f, "8"},
        {ClassChar::Warrior, 900.0f, "27%</color> (MAX)", 0.0f, 0.0f, "0"},
        {ClassChar::Warrior, 780.0f, "27%</color> (MAX)", 0.0f, 0.0f, "0"},  // exactly the cap
        {ClassChar::Warrior, 105.0f, "10.1%", 0.0f, 0.0f, "0"},              // 10.125
        {ClassChar::Archer, 70.0f, "10%", 10.0f, 0.0f, "9"},
        {ClassChar::Archer, 800.0f, "33%</color> (MAX)", 10.0f, 10.0f, "18"},  // 33.3 computed
        {ClassChar::Archer, 100.0f, "14.3%", 0.0f, 0.0f, "0"},                 // 14.2857
    };
    LoadHub();
    CharStats& stats = *CharStats::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.agility) + " agility");
        // Class and stats must be in place before the click, since the panel takes its values at
        // the moment it opens. That is also why each case closes the panel and opens it again.
        stats.Character->curClass = c.hero;
        ActiveSpellManager::mainAgility = c.agility;
        ActiveSpellManager::mainDef = c.defense;
        ActiveSpellManager::diffDef = c.protection;
        ASSERT_TRUE(Click("Stats"));
        EXPECT_TRUE(Shown("StatsPanel"));
        EXPECT_EQ(TextOf("StatsDodge"), kDodge + c.dodge);
        EXPECT_EQ(TextOf("StatsArmor"), std::string("Armor: <color=#C25DF8>") + c.armor);
        ASSERT_TRUE(Click("StatsCloseButton"));
        EXPECT_FALSE(Shown("StatsPanel"));
    }
}

TEST_F(SmallPanelsTest, TheStatsPanelShowsTheLiveValuesAndTheWornItems) {
    LoadHub(8);
    Character4D& hero = *CharStats::instance->Character;
    hero.StartHealth = 1530.0f;
    // "Basic Damage" comes from the first spell's damage, while mainDamage is shown as "Strength".
    // The values 42 and 12345 differ so that swapped sources would show up.
    ActiveSpellManager::instance->damageSpell[0] = 42.0f;
    ActiveSpellManager::mainDamage = 12345.0f;
    ActiveSpellManager::mainDef = 7.0f;
    ActiveSpellManager::mainAgility = 20.0f;
    ActiveSpellManager::mainIntellect = 3.0f;
    ASSERT_TRUE(Click("Stats"));
    EXPECT_EQ(TextOf("StatsTitle"), "Character stats (lvl 8)");
    // The expected number goes through the game's own formatter, so this checks which value is
    // shown and leaves the formatting rules to other tests.
    EXPECT_EQ(TextOf("StatsHealth"), "Health: <color=green>" + VT::StringTransformation(1530.0));
    EXPECT_EQ(TextOf("StatsDamage"), "Basic Damage: <color=#FF7300>42");
    EXPECT_EQ(TextOf("StatsStrength"), "Strength: <color=#FF3E88>" + VT::StringTransformation(12345.0));
    EXPECT_EQ(TextOf("StatsDefense"), "Defense: <color=#4BB0FD>7");
    EXPECT_EQ(TextOf("StatsAgility"), "Agility: <color=#00FF3D>20");
    EXPECT_EQ(TextOf("StatsIntelligence"), "Intelligence: <color=#426EFF>3");

    // The copies show what the equipment panel shows, worn or empty.
    const InventoryShop& shop = *InventoryShop::_internal;
    // Pairs each picture in the stats panel with the equipment slot it mirrors. The loop compares
    // both sprite and alpha, because an empty slot may differ from a worn one in its transparency
    // as well as in its picture.
    const std::pair<const char*, const ui::Image*> copies[] = {
        {"StatsHelmetIcon", shop.helmetIcon.Get()},
        {"StatsArmorIcon", shop.armorIcon.Get()},
        {"StatsShieldIcon", shop.shieldIcon.Get()},
        {"StatsWeaponIcon", shop.weaponIcon.Get()},
    };
    for (const auto& [name, slot] : copies) {
        SCOPED_TRACE(name);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(ImageOf(name), nullptr);
        EXPECT_EQ(ImageOf(name)->sprite, slot->sprite);
        EXPECT_FLOAT_EQ(ImageOf(name)->color.a, slot->color.a);
    }

    // Read when it opens, not while open.
    ActiveSpellManager::mainDef = 70.0f;
    // These frames give a per-frame refresh the chance to run. Without them the old text would
    // still be there even if the panel did update while open.
    harness.StepFrames(2);
    EXPECT_EQ(TextOf("StatsDefense"), "Defense: <color=#4BB0FD>7");
}

TEST_F(SmallPanelsTest, WithoutAHeroTheStatsPanelDoesNotOpen) {
    LoadHub();
    // The object is reached through Character, so it has to be destroyed before the pointer is
    // cleared.
    engine::Destroy(&CharStats::instance->Character->object());
    harness.StepFrames(1);
    CharStats::instance->Character = nullptr;
    // The button still takes the click; it is the panel that stays closed.
    ASSERT_TRUE(Click("Stats"));
    EXPECT_FALSE(Shown("StatsPanel"));
}

TEST_F(SmallPanelsTest, AChestShowsItsItemsAndAmountsInItsOwnLayout) {
    struct Case {
        int chest;
        std::vector<std::string> captions;  // icons 1 .. n
    };
    // Items come first, then gold, potions and runes. Chest 0 has no runes, and chest 2 has a
    // second item, which moves the gold from icon 2 to icon 3.
    const Case cases[] = {
        {0, {"Helm", "X650", "X8"}},
        {1, {"Helm", "X650", "X8", "X210"}},
        {2, {"Helm", "Blade", "X650", "X8", "X210"}},
    };
    LoadHub();
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    const art::Sprite* helm = art.Find(art::keys::Item(art::keys::ItemSlot::Helmet, 3, 0));
    const art::Sprite* blade = art.Find(art::keys::Item(art::keys::ItemSlot::Sword, 3, 1));
    const art::Sprite* gold = art.Find(art::keys::kGold);
    Shop::goldChest = 650;
    Shop::hpChest = 8;
    Shop::runeChest = 210;
    PanelNewItem& panel = *PanelNewItem::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE("chest " + std::to_string(c.chest));
        // Both items are passed for each chest, but the blade may appear for chest 2 only. The
        // captions above would reveal it in the other two.
        panel.OpenPanel(c.chest, helm, blade, "Helm", "Blade");
        EXPECT_TRUE(Shown("NewItemPanel"));
        for (int n = 0; n < PanelNewItem::kLayouts; ++n)
            EXPECT_EQ(Shown(PanelNewItem::LayoutName(n)), n == c.chest) << PanelNewItem::LayoutName(n);
        const std::string layout = PanelNewItem::LayoutName(c.chest) + "/Image";
        for (std::size_t k = 0; k < c.captions.size(); ++k) {
            EXPECT_EQ(TextOf("NewItemPanel/" + layout + std::to_string(k + 1) + "/Text1"), c.captions[k])
                << "icon " << k + 1;
        }
        // The number of leading icons that show items. The icon right after them is the gold one:
        // Image2 for chests 0 and 1, Image3 for chest 2.
        const std::size_t items = c.chest == 2 ? 2 : 1;
        for (std::size_t k = 0; k < c.captions.size(); ++k) {
            const ui::Image* icon = PanelImage(layout + std::to_string(k + 1));
            ASSERT_NE(icon, nullptr) << "icon " << k + 1;
            if (k < items) {
                EXPECT_EQ(icon->sprite, k == 0 ? helm : blade) << "icon " << k + 1;
            }
        }
        EXPECT_EQ(PanelImage(layout + std::to_string(items + 1))->sprite, gold)
            << "an amount keeps its picture";
        ASSERT_TRUE(Click("NewItemCloseButton"));
        EXPECT_FALSE(Shown("NewItemPanel"));
    }

    // One thing got: the plain layout only.
    panel.OpenPanel("You got <color=#FFA00D>350</color> gold!", gold);
    EXPECT_TRUE(Shown("Default"));
    EXPECT_FALSE(Shown("3Chest"));
    EXPECT_EQ(TextOf("NewItemText"), "You got <color=#FFA00D>350</color> gold!");
    EXPECT_EQ(ImageOf("NewItemImage")->sprite, gold);
}

TEST_F(SmallPanelsTest, TheNewItemPanelPopsInFromASpeckEachTimeItOpens) {
    LoadHub();
    PanelNewItem& panel = *PanelNewItem::instance;
    // Reads the scale afresh on each call, so the checks below see the current frame's value.
    const auto scale = [&] { return panel.PanelItem->transform().localScale; };
    // The second round proves that closing puts the scale back to 0.01; otherwise the first two
    // checks would find the full size left from the first round.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        EXPECT_FLOAT_EQ(scale().x, 0.01f);
        EXPECT_FLOAT_EQ(scale().y, 0.01f);
        panel.OpenPanel("A sword", nullptr);
        harness.StepFrames(1);
        EXPECT_FLOAT_EQ(scale().x, 0.01f + 0.0666667f);
        EXPECT_FLOAT_EQ(scale().y, 0.01f + 0.0666667f);
        // With the frame above this makes 15 steps: 0.01 + 15 * 0.0666667 is about 1.01, so full
        // size is slightly above 1. The tolerance covers the rounding of the repeated float
        // additions.
        harness.StepFrames(14);
        EXPECT_NEAR(scale().x, 1.01f, 1e-4f) << "15 steps reach full size";
        harness.StepFrames(5);
        EXPECT_NEAR(scale().x, 1.01f, 1e-4f) << "and it grows no more";
        EXPECT_FLOAT_EQ(scale().z, 1.0f);
        EXPECT_TRUE(Shown("NewItemPanelBackdrop"));
        panel.ClosePanel();
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("NewItemPanelBackdrop"));
    }
}

}  // namespace
