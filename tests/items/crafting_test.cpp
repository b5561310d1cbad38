// The crafting panel in the real hub: the prompts, the offer of every rarity
// and slot for the highest level reached, when the Craft buttons take a tap,
// and what a craft takes, grants and announces.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/quests.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/panel_craft.h"
#include "items/panel_new_item.h"
#include "items/store_data.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/input/input.h"
#include "platform/rig/item_catalogue.h"
#include "presentation/ui_script.h"
#include "small_panels_fixture.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

// Plays the hub's crafting panel through its buttons and checks the static balances, the bag and
// the labels afterwards. A test loads the hub, sets the balances, then picks a slot and a rarity,
// which opens the panel. To find what a craft granted, it copies the bag before the tap and
// compares it with the bag afterwards. Balances, bag and level are static state shared with the
// game code, so each case sets the values it depends on.
void Fund(int parts, float gold, int essence) {
    Currency::spareParts = parts;
    Currency::gold = gold;
    Currency::legEssence = essence;
}

/// The bag stacks that are not in `before`: the items a craft granted.
std::vector<InventorySaveInfo> NewStacks(const std::vector<InventorySaveInfo>& before) {
    std::vector<InventorySaveInfo> added;
    for (const InventorySaveInfo& stack : Inventory::pIcon) {
        // A stack is known only if both item and counter match an old one, so an old stack whose
        // counter changed is reported as added too.
        bool known = false;
        for (const InventorySaveInfo& old : before)
            known = known || (old.item == stack.item && old.counter == stack.counter);
        if (!known) added.push_back(stack);
    }
    return added;
}

class CraftingTest : public SmallPanelsTest {
protected:
    /// The panel open with a slot and a rarity chosen, one frame later.
    void Choose(int slot, int rarity) {
        // A failing ASSERT leaves only this helper, not the test that called it. The panel must be
        // closed on entry, since the first tap is on the hub's own button.
        ASSERT_TRUE(Click("Crafting"));
        ASSERT_TRUE(Click("CraftSlotButton" + std::to_string(slot)));
        ASSERT_TRUE(Click("CraftRarityButton" + std::to_string(rarity)));
        harness.StepFrames(1);
    }
};

TEST_F(CraftingTest, TheOfferFollowsTheHighestLevelReached) {
    struct Case {
        int slot, rarity;
        const char* descr;
        const char *parts, *gold, *essence;  // essence only on the legendary button
    };
    // Slots 0 to 4 are helmet, armor, sword, bow and shield; rarities 0 to 3 run from common to
    // legendary. The last two rows differ only in slot and expect the same price.
    const Case cases[] = {
        {0, 0, "Armor Type: Helmet\nArmor Rarity: <color=green>Common</color>\nLevel: 12-14", "134", "114",
         nullptr},
        {1, 1, "Armor Type: Armor\nArmor Rarity: <color=#4796FF>Rare</color>\nLevel: 12-14", "223", "223",
         nullptr},
        {2, 2, "Armor Type: Sword\nArmor Rarity: <color=#F848FF>Epic</color>\nLevel: 12-14", "302", "311",
         nullptr},
        {3, 3, "Armor Type: Bow\nArmor Rarity: <color=#FFA00D>Legendary</color>\nLevel: 12-14", "470", "408",
         "3"},
        {4, 3, "Armor Type: Shield\nArmor Rarity: <color=#FFA00D>Legendary</color>\nLevel: 12-14", "470",
         "408", "3"},
    };
    LoadHub(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descr);
        Choose(c.slot, c.rarity);
        EXPECT_EQ(TextOf("CraftDescr"), c.descr);
        const bool legendary = c.essence != nullptr;
        // Exactly one of the two craft buttons shows, and the legendary one has price labels of
        // its own.
        EXPECT_EQ(Shown("CraftButton"), !legendary);
        EXPECT_EQ(Shown("CraftLegButton"), legendary);
        if (legendary) {
            EXPECT_EQ(TextOf("CraftLegPriceParts"), c.parts);
            EXPECT_EQ(TextOf("CraftLegGold"), c.gold);
            EXPECT_EQ(TextOf("CraftLegPriceEssence"), c.essence);
        } else {
            EXPECT_EQ(TextOf("CraftPrice"), c.parts);
            EXPECT_EQ(TextOf("CraftGold"), c.gold);
        }
        ASSERT_TRUE(Click("CraftCloseButton"));
        EXPECT_FALSE(Shown("CraftPanel"));
    }
    // The offer of the first level: 80 parts and 60 gold, levels 3 to 5.
    GameManager::lvlMax = 1;
    // With highest level 10 the offer was 12-14, now with 1 it is 3-5: two to four levels above.
    // The hub is not reloaded, so the offer must follow lvlMax when the panel is used again.
    Choose(0, 0);
    EXPECT_EQ(TextOf("CraftPrice"), "80");
    EXPECT_EQ(TextOf("CraftGold"), "60");
    EXPECT_NE(TextOf("CraftDescr").find("\nLevel: 3-5"), std::string::npos);
}

TEST_F(CraftingTest, PromptsUntilBothChoicesAreMadeAndEachOpeningStartsAfresh) {
    LoadHub(10);
    // The balances are far above any price here, so a dead button can only mean a missing choice.
    Fund(100000, 100000.0f, 100);
    ASSERT_TRUE(Click("Crafting"));
    EXPECT_TRUE(Shown("CraftPanel"));
    EXPECT_EQ(TextOf("CraftDescr"), "Please select an armor type and rarity");
    EXPECT_FALSE(Interactable("CraftButton"));
    EXPECT_EQ(TextOf("CraftPrice"), "0");
    EXPECT_EQ(TextOf("CraftGold"), "0");

    // Rarity comes first here and the slot comes first after reopening, so both one-choice prompts
    // are seen.
    ASSERT_TRUE(Click("CraftRarityButton1"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("CraftDescr"), "Please select an armor type");
    EXPECT_TRUE(Shown("CraftRarityFrame1"));
    EXPECT_FALSE(Interactable("CraftButton"));

    ASSERT_TRUE(Click("CraftSlotButton2"));
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("CraftSlotTick2"));
    EXPECT_TRUE(Interactable("CraftButton"));

    // Another slot moves the tick; reopening clears both choices.
    ASSERT_TRUE(Click("CraftSlotButton4"));
    // No frame is stepped before this check: the tick has to move within the tap itself.
    EXPECT_FALSE(Shown("CraftSlotTick2"));
    EXPECT_TRUE(Shown("CraftSlotTick4"));
    ASSERT_TRUE(Click("CraftCloseButton"));
    ASSERT_TRUE(Click("Crafting"));
    EXPECT_EQ(PanelCraft::idArmor, PanelCraft::kNone);
    EXPECT_EQ(PanelCraft::idRarity, PanelCraft::kNone);
    EXPECT_FALSE(Shown("CraftSlotTick4"));
    EXPECT_FALSE(Shown("CraftRarityFrame1"));
    ASSERT_TRUE(Click("CraftSlotButton0"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("CraftDescr"), "Please select rarity");
    EXPECT_FALSE(Interactable("CraftButton"));

    // Esc closes it, as the cross does.
    input::Input::PressKey(input::Key::Escape);
    harness.StepFrames(1);
    // The key stays down for the frame in which the panel reads it, then is let go so that it does
    // not count as held later.
    input::Input::ReleaseKey(input::Key::Escape);
    EXPECT_FALSE(Shown("CraftPanel"));
}

TEST_F(CraftingTest, TheCraftButtonsTakeATapOnlyWhenEveryBalanceCoversThePrice) {
    struct Case {
        const char* what;
        int rarity;
        int parts;
        float gold;
        int essence;
        bool live;
    };
    // The common rows hold no essence, so the first one proves that essence is not asked for below
    // legendary. The 113.9 row would pass if gold were rounded to 114 before the comparison.
    const Case cases[] = {
        {"common, exactly enough", 0, 134, 114.0f, 0, true},
        {"common, a part short", 0, 133, 114.0f, 0, false},
        {"common, gold a little short", 0, 134, 113.9f, 0, false},
        {"legendary, exactly enough", 3, 470, 408.0f, 3, true},
        {"legendary, an essence short", 3, 470, 408.0f, 2, false},
        {"legendary, a part short", 3, 469, 408.0f, 3, false},
    };
    LoadHub(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balances are set before the choice, so the frame stepped inside Choose already works
        // with them.
        Fund(c.parts, c.gold, c.essence);
        Choose(1, c.rarity);
        EXPECT_EQ(Interactable(c.rarity == 3 ? "CraftLegButton" : "CraftButton"), c.live);
        EXPECT_EQ(TextOf("CraftParts"), std::to_string(c.parts));
        EXPECT_EQ(TextOf("CraftEssence"), std::to_string(c.essence));
        if (!c.live) {
            // Not even a call past the button hands out an unpaid item.
            const auto before = Inventory::pIcon;
            PanelCraft::instance->Craft();
            EXPECT_TRUE(NewStacks(before).empty());
            // A refused craft must not take the parts either.
            EXPECT_EQ(Currency::spareParts, c.parts);
        }
        ASSERT_TRUE(Click("CraftCloseButton"));
    }
}

TEST_F(CraftingTest, ALegendaryCraftPaysGrantsAndAnnouncesTheItem) {
    LoadHub(10);
    Fund(500, 1000.0f, 4);
    // Cleared first, so that finding it set at the end proves the craft raised it.
    UIScript::isNotifInventory = false;
    Choose(2, 3);
    // This has to be a copy, since the craft changes the live list.
    const auto before = Inventory::pIcon;
    ASSERT_TRUE(Click("CraftLegButton"));
    harness.StepFrames(1);

    // The legendary price at this level is 470 parts, 408 gold and 3 essence: 500 - 470 = 30, 1000
    // - 408 = 592 and 4 - 3 = 1.
    EXPECT_EQ(Currency::spareParts, 30);
    EXPECT_FLOAT_EQ(Currency::gold, 592.0f);
    EXPECT_EQ(Currency::legEssence, 1);
    const auto added = NewStacks(before);
    ASSERT_EQ(added.size(), 1u);
    const InventorySaveInfo& item = added[0];
    // The granted level must equal the one the panel holds, not merely fall inside the offered
    // range.
    EXPECT_EQ(item.lvl, PanelCraft::curLvl);
    EXPECT_GE(item.lvl, 12);
    EXPECT_LE(item.lvl, 14);
    // `name` is the key into the templates, while `namepublic` is the text the player sees.
    const rig::ItemTemplate* made = ItemTemplates().Find(item.name);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Rarity, rig::ItemRarity::Legendary);
    EXPECT_EQ(made->Type, rig::ItemType::Weapon);
    EXPECT_EQ(made->Class, rig::ItemClass::Sword);

    EXPECT_FALSE(Shown("CraftPanel"));
    EXPECT_TRUE(PanelNewItem::instance->IsOpen());
    // An empty name would still match the announcement built from it below, so it is ruled out
    // first.
    ASSERT_FALSE(item.namepublic.empty());
    EXPECT_EQ(TextOf("NewItemText"), "<color=#3BFFE4>" + item.namepublic +
                                         "</color>\n<color=#FFA00D>Legendary</color> Sword\nLevel " +
                                         std::to_string(item.lvl));
    EXPECT_TRUE(UIScript::isNotifInventory);
    EXPECT_EQ(Quests::curProgress[Quests::kCrafts], 1.0f);
    EXPECT_EQ(GameGPS::Get(keys::CraftItemsCount), 1);
}

TEST_F(CraftingTest, CraftedLevelsCoverTheWholeRangeEvenWithTheArenaFlagUp) {
    LoadHub(10);
    // The flag of an arena run that ended without its reset must not hand
    // the crafted item the arena's level.
    GameManager::arena = true;
    // 40 lies well outside the offered 12-14, so an arena level leaking into a craft would show up
    // in the set.
    GameManager::lvlArmor = 40;
    std::set<int> levels;
    for (int i = 0; i < 40; ++i) {
        // Refilled on every pass: at 134 parts and 114 gold a craft, 1000 of each would pay for
        // only seven.
        Fund(1000, 1000.0f, 0);
        Choose(0, 0);
        const auto before = Inventory::pIcon;
        ASSERT_TRUE(Click("CraftButton"));
        const auto added = NewStacks(before);
        ASSERT_EQ(added.size(), 1u);
        levels.insert(added[0].lvl);
        // The announcement stays open after a craft, so it is closed before the next round goes
        // back to the hub's button.
        PanelNewItem::instance->ClosePanel();
    }
    // Every level must turn up and no other. If the three are equally likely, 40 crafts miss one
    // of them about three times in ten million runs.
    EXPECT_EQ(levels, (std::set<int>{12, 13, 14}));
    EXPECT_EQ(GameGPS::Get(keys::CraftItemsCount), 40);
    // The flag is static and would otherwise stay set after this test's body ends.
    GameManager::arena = false;
}

}  // namespace
