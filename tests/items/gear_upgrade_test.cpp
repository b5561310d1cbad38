// Gear upgrade in the real hub: the panel opens the bag in its upgrade mode,
// a tap on a bag row picks the item, the panel prices it and shows what the
// upgrade really adds, and an upgrade either replaces the item by the same
// item three levels higher or fails and costs the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/quests.h"
#include "equipment_fixture.h"
#include "items/gear_upgrade.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "platform/engine/random.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/vt.h"

namespace equiptest {
namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

std::string F(double v) {
    return VT::StringTransformation(v);
}

/// The draw of 1 to 100 the next upgrade will make, without making it.
int NextDraw() {
    const engine::Random::State state = engine::Random::GetState();
    const int draw = engine::Random::Range(1, 101);
    engine::Random::SetState(state);
    return draw;
}

class GearUpgradeTest : public EquipmentTest {
protected:
    /// The hub with the bag closed and plenty to pay with.
    void StartClosed() {
        StartHub();
        Inventory::_internal->Hide(false);
        Currency::gold = 100000.0f;
        Currency::runeUpgrade = 100000;
    }
    /// The upgrade panel open and the bag row of `longName` tapped.
    ::testing::AssertionResult Pick(const std::string& longName) {
        if (auto opened = Click("Upgrade"); !opened) return opened;
        if (auto picked = Click(longName); !picked) return picked;
        harness.StepFrames(1);
        return ::testing::AssertionSuccess();
    }
    static bool Live(const char* name) {
        const ui::Button* b = ui::FindButton(name);
        return b && b->interactable;
    }
};

TEST_F(GearUpgradeTest, OpeningAsksForAnItemAndShowsTheBagInUpgradeMode) {
    StartClosed();
    ASSERT_TRUE(Click("Upgrade"));
    EXPECT_TRUE(Shown("UpgradePanel"));
    EXPECT_TRUE(GearUpgrade::isOpen);
    EXPECT_EQ(TextOf("UpgradeInfo"), "Select Equipment");
    EXPECT_EQ(TextOf("UpgradePrice"), "0");
    EXPECT_EQ(TextOf("UpgradePriceGold"), "0");
    EXPECT_FALSE(Shown("UpgradeButton"));
    // The bag without the equipment panel, with the balances the upgrade spends.
    EXPECT_TRUE(Shown("InventoryPanel"));
    EXPECT_FALSE(Shown("EquipPanel"));
    EXPECT_EQ(TextOf("BagGold"), F(100000.0));
    EXPECT_EQ(TextOf("BagRuneUpgrade"), F(100000.0));

    // A row now picks the item instead of opening the item info.
    Inventory::AddItem(kCap, 4, 1);
    ASSERT_TRUE(Click(Long(kCap, 4)));
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("ItemInfoPanel"));
    EXPECT_TRUE(GearUpgrade::isAppoint);
    EXPECT_EQ(TextOf("UpgradeTitle"), std::string("Name of ") + kCap);

    // The cross closes both; the bag's rows show the item info again.
    ASSERT_TRUE(Click("UpgradeCloseButton"));
    EXPECT_FALSE(Shown("UpgradePanel"));
    EXPECT_FALSE(Shown("InventoryPanel"));
    EXPECT_FALSE(InventoryShop::isUpgradeOpen);

    // So does the bag's Esc.
    ASSERT_TRUE(Click("Upgrade"));
    input::Input::PressKey(input::Key::Escape);
    harness.StepFrames(1);
    input::Input::ReleaseKey(input::Key::Escape);
    EXPECT_FALSE(Shown("UpgradePanel"));
    EXPECT_FALSE(Shown("InventoryPanel"));
    EXPECT_FALSE(GearUpgrade::isOpen);
}

TEST_F(GearUpgradeTest, PriceAndChanceFollowRarityAndLevel) {
    struct Case {
        const char* id;
        int lvl;
        int runes, gold, chance;
    };
    const Case cases[] = {
        {kCap, 10, 50, 110, 100},  // up to level 10 it always works
        {kCap, 11, 52, 114, 89},   // then 100 less the level
        {kRareCap, 20, 90, 230, 80},       {kEpicCap, 50, 230, 670, 50},
        {kEpicCap, 92, 398, 1174, 8},      {kLegendaryCap, 93, 588, 1930, 7},  // never below 7
        {kLegendaryCap, 95, 600, 1970, 7},
    };
    StartClosed();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.lvl));
        Inventory::AddItem(c.id, c.lvl, 1);
        ASSERT_TRUE(Pick(Long(c.id, c.lvl)));
        EXPECT_EQ(GearUpgrade::instance->price, c.runes);
        EXPECT_EQ(GearUpgrade::instance->priceGold, c.gold);
        EXPECT_EQ(TextOf("UpgradePrice"), F(c.runes));
        EXPECT_EQ(TextOf("UpgradePriceGold"), F(c.gold));
        const std::string info = TextOf("UpgradeInfo");
        EXPECT_NE(info.find("\nUpgrade Chance: " + std::to_string(c.chance) + "%"), std::string::npos)
            << info;
        EXPECT_TRUE(Shown("UpgradeButton"));
        EXPECT_TRUE(Live("UpgradeButton"));
        ASSERT_TRUE(Click("UpgradeCloseButton"));
    }
}

TEST_F(GearUpgradeTest, ThePreviewShowsWhatTheThreeLevelsReallyAdd) {
    StartClosed();
    Inventory::AddItem(kSword, 4, 1);
    ASSERT_TRUE(Pick(Long(kSword, 4)));
    // The sword: Damage 6 and Agility 1 at level 1, grown per level.
    const double damage4 = 6.0 * std::pow(1.2, 3), damage7 = 6.0 * std::pow(1.2, 6);
    const double agility4 = std::pow(1.13, 3), agility7 = std::pow(1.13, 6);
    const std::string want = std::string("<color=green>Common</color>\nLevel: 4<color=green> +3</color>") +
                             "\nDamage: " + F(static_cast<float>(damage4)) + "<color=green> +" +
                             F(static_cast<float>(damage7) - static_cast<float>(damage4)) + "</color>" +
                             "\nDefense: 0<color=green> +0</color>" +
                             "\nAgility: " + F(static_cast<float>(agility4)) + "<color=green> +" +
                             F(static_cast<float>(agility7) - static_cast<float>(agility4)) + "</color>" +
                             "\nIntelligence: 0<color=green> +0</color>\nUpgrade Chance: 100%";
    EXPECT_EQ(TextOf("UpgradeInfo"), want);
    EXPECT_NEAR(GearUpgrade::instance->plusStat[0], damage7 - damage4, 1e-3);
}

TEST_F(GearUpgradeTest, ShortBalancesAndThePotionKeepTheButtonDead) {
    StartClosed();
    Inventory::AddItem(kRareCap, 20, 1);
    struct Case {
        const char* what;
        float gold;
        int runes;
        bool live;
    };
    const Case cases[] = {
        {"exactly the price", 230.0f, 90, true},
        {"a rune short", 230.0f, 89, false},
        {"gold short", 229.5f, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Currency::gold = c.gold;
        Currency::runeUpgrade = c.runes;
        ASSERT_TRUE(Pick(Long(kRareCap, 20)));
        const std::string info = TextOf("UpgradeInfo");
        EXPECT_NE(info.find(c.live ? "\nUpgrade Chance: 80%" : "\nNot enough resources"), std::string::npos);
        EXPECT_TRUE(Shown("UpgradeButton"));
        EXPECT_EQ(Live("UpgradeButton"), c.live);
        const ui::Image* face = GearUpgrade::instance->btnUpgradeImage.Get();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->color.r, c.live ? 1.0f : 0.0f);
        if (!c.live) {
            GearUpgrade::instance->Upgrade();  // nothing past the button upgrades unpaid
            EXPECT_EQ(Inventory::CountItem(Long(kRareCap, 20)), 1);
            EXPECT_EQ(Currency::runeUpgrade, c.runes);
        }
        ASSERT_TRUE(Click("UpgradeCloseButton"));
    }
    Currency::gold = 100000.0f;
    Currency::runeUpgrade = 100000;
    ASSERT_TRUE(Pick("HealthPotion"));
    EXPECT_NE(TextOf("UpgradeInfo").find("\nUpgrade not available"), std::string::npos);
    EXPECT_FALSE(Shown("UpgradeButton"));
}

TEST_F(GearUpgradeTest, ASuccessReplacesTheItemByOneThreeLevelsHigher) {
    StartClosed();
    Inventory::AddItem(kSword, 4, 2);
    Currency::gold = 1000.0f;
    Currency::runeUpgrade = 100;
    ASSERT_TRUE(Pick(Long(kSword, 4)));
    ASSERT_TRUE(Click("UpgradeButton"));  // level 4: the draw cannot fail
    harness.StepFrames(1);

    EXPECT_EQ(Inventory::CountItem(Long(kSword, 4)), 1);
    EXPECT_EQ(Inventory::CountItem(Long(kSword, 7)), 1);
    EXPECT_EQ(Currency::runeUpgrade, 100 - (2 * 4 + 30));
    EXPECT_FLOAT_EQ(Currency::gold, 1000.0f - (4 * 4 + 70));
    EXPECT_TRUE(PanelNewItem::instance->IsOpen());
    EXPECT_EQ(TextOf("NewItemText"), "Upgrade Successfully! \nLevel: 7");
    EXPECT_FALSE(Shown("UpgradePanel"));
    EXPECT_FALSE(Shown("InventoryPanel"));
    EXPECT_EQ(Quests::curProgress[Quests::kUpgrades], 1.0f);
    EXPECT_EQ(GameGPS::Get(keys::UpgradeItemsCount), 1);

    // Reopened, it waits for a new choice.
    PanelNewItem::instance->ClosePanel();
    ASSERT_TRUE(Click("Upgrade"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("UpgradeInfo"), "Select Equipment");
    EXPECT_FALSE(Shown("UpgradeButton"));
}

TEST_F(GearUpgradeTest, TheDrawDecidesAndAFailureChargesInFullAndKeepsTheItem) {
    StartClosed();
    Inventory::AddItem(kEpicCap, 50, 1);
    ASSERT_TRUE(Pick(Long(kEpicCap, 50)));
    int failures = 0, successes = 0;
    // A level-50 item succeeds for draws 1 to 50: try until one fails, checking each draw.
    for (int attempt = 0; attempt < 40 && failures == 0; ++attempt) {
        const int draw = NextDraw();
        const float gold = Currency::gold;
        const int runes = Currency::runeUpgrade;
        ASSERT_TRUE(Click("UpgradeButton"));
        harness.StepFrames(1);
        EXPECT_EQ(Currency::runeUpgrade, runes - 230);
        EXPECT_FLOAT_EQ(Currency::gold, gold - 670.0f);
        if (draw > 50) {
            ++failures;
            EXPECT_EQ(TextOf("Allert"), "Upgrade Failed");
            EXPECT_EQ(Inventory::CountItem(Long(kEpicCap, 50)), 1);
            EXPECT_EQ(Inventory::CountItem(Long(kEpicCap, 53)), 0);
            EXPECT_TRUE(Shown("UpgradePanel")) << "another attempt can follow at once";
            EXPECT_TRUE(Live("UpgradeButton"));
            EXPECT_EQ(TextOf("BagRuneUpgrade"), F(Currency::runeUpgrade));
            EXPECT_EQ(Quests::curProgress[Quests::kUpgrades], static_cast<float>(successes))
                << "only a success counts";
        } else {
            ++successes;
            EXPECT_EQ(Inventory::CountItem(Long(kEpicCap, 53)), 1) << "draw " << draw;
            PanelNewItem::instance->ClosePanel();
            Inventory::UseItem(Long(kEpicCap, 53), 1);
            Inventory::AddItem(kEpicCap, 50, 1);
            ASSERT_TRUE(Pick(Long(kEpicCap, 50)));
        }
    }
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace equiptest
