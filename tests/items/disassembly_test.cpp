// Taking a bag item apart in the real hub: the Disassemble button asks
// first, the answer pays the item's spare parts (and an essence for a
// legendary one) and takes exactly one item, and keeping it or Esc changes
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "economy/quests.h"
#include "equipment_fixture.h"
#include "items/panel_disassemble.h"
#include "persistence/currency.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace equiptest {
namespace {

using delvetest::Click;
using delvetest::Shown;

// Adds a key tap to the equipment fixture, for the test that answers the question with Esc instead
// of a button.
class DisassemblyTest : public EquipmentTest {
protected:
    // The key is held for one whole frame and released for another, so the game sees the press,
    // and the next tap starts from a key that is up.
    void Tap(input::Key key) {
        input::Input::PressKey(key);
        harness.StepFrames(1);
        input::Input::ReleaseKey(key);
        harness.StepFrames(1);
    }
};

TEST_F(DisassemblyTest, EachRarityPaysItsPartsAndTakesOneItem) {
    struct Case {
        const char* id;
        int parts, essence;
    };
    // The parts are added to a balance of 5, so the legendary cap must leave 5 + 65 = 70 and one
    // essence, while the common cap leaves 15 and none.
    const Case cases[] = {
        {kCap, 10, 0},
        {kRareCap, 25, 0},
        {kEpicCap, 40, 0},
        {kLegendaryCap, 65, 1},
    };
    StartHub();
    // Quest progress and the saved counter are not reset between cases, so both must equal the
    // number of confirmed answers: 3 after the epic cap.
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string item = Long(c.id, 6);
        Inventory::AddItem(c.id, 6, 2);
        Currency::spareParts = 5;
        Currency::legEssence = 0;
        Select(item);
        // A legendary item has its own button, and the case's essence tells which of the two to
        // tap.
        ASSERT_TRUE(Click(c.essence ? "DisassembleLegButton" : "DisassembleButton"));
        harness.StepFrames(1);
        ASSERT_TRUE(Shown("DisassemblePanel"));
        const ui::Image* icon = PanelDisassemble::instance->imageIcon.Get();
        ASSERT_TRUE(icon && icon->sprite);
        // The store lists each item under its level 1 name, so the icon of this level 6 cap is
        // looked up with "[1]".
        EXPECT_EQ(icon->sprite->key, StoreData::Current().Find(std::string(c.id) + "[1]")->icon());

        ASSERT_TRUE(Click("DisassembleConfirmButton"));
        ++done;
        EXPECT_EQ(Currency::spareParts, 5 + c.parts);
        EXPECT_EQ(Currency::legEssence, c.essence);
        EXPECT_EQ(Inventory::CountItem(item), 1) << "one of the two is gone";
        EXPECT_FALSE(Shown("DisassemblePanel"));
        EXPECT_FALSE(Shown("ItemInfoPanel"));
        EXPECT_EQ(Quests::curProgress[Quests::kDisassemblies], static_cast<float>(done));
        EXPECT_EQ(GameGPS::Get(keys::DessItemsCount), done);

        // A second confirm without a new choice takes nothing more.
        InventoryShop::_internal->Disassemble();
        EXPECT_EQ(Inventory::CountItem(item), 1);
        EXPECT_EQ(Currency::spareParts, 5 + c.parts);
    }
}

TEST_F(DisassemblyTest, KeepingTheItemOrEscChangesNothing) {
    StartHub();
    const std::string item = Long(kEpicCap, 3);
    Inventory::AddItem(kEpicCap, 3, 1);
    Currency::spareParts = 0;
    Select(item);
    ASSERT_TRUE(Click("DisassembleButton"));
    ASSERT_TRUE(Click("DisassembleCancelButton"));
    EXPECT_FALSE(Shown("DisassemblePanel"));
    EXPECT_TRUE(Shown("ItemInfoPanel"));

    // No new Select comes first: cancelling must leave the item chosen and its info open, or this
    // tap would fail.
    ASSERT_TRUE(Click("DisassembleButton"));
    Tap(input::Key::Escape);
    EXPECT_FALSE(Shown("DisassemblePanel"));
    EXPECT_TRUE(Shown("ItemInfoPanel")) << "one Esc closes the question alone";
    EXPECT_EQ(Inventory::CountItem(item), 1);
    EXPECT_EQ(Currency::spareParts, 0);
    EXPECT_EQ(Quests::curProgress[Quests::kDisassemblies], 0.0f);
}

}  // namespace
}  // namespace equiptest
