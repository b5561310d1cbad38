// The item info popup in the hub: a bag item's lines with their comparison
// against the worn item, an empty slot's words, a worn item, the potion, the
// disassembly buttons by rarity and the new-item marker a look clears.
#include "equipment_fixture.h"
#include "platform/art/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/vt.h"

namespace equiptest {
namespace {

// Builds one stat line as the popup writes it. The line break comes first, so lines can be
// appended straight after the level, and an empty comparison adds nothing.
std::string Line(const char* label, const char* value, const char* comparison) {
    return std::string("\n") + label + ": <color=#83FBC5>" + value + "</color>" + comparison;
}

TEST_F(EquipmentTest, ABagItemComparesEachStatWithTheWornOne) {
    StartHub();
    Inventory::AddItem(kRareCap, 1, 1);  // 0.5 and 1.5 under the worn cap in Damage and Defense
    // Selecting the row opens the popup. The worn cap has the higher Defense and the lower Damage,
    // so a single item shows both a loss and a gain, and the two equal stats show +0.
    Select(Long(kRareCap, 1));
    ASSERT_TRUE(delvetest::Shown("ItemInfoPanel"));
    EXPECT_EQ(delvetest::TextOf("ItemInfoTitle"), std::string("Name of ") + kRareCap);
    // The numbers are the game's whole-number format: 9.5 shows as 10, a
    // difference of 0.5 as 1 and of 1.5 as 2; above -1 the sign is a green plus.
    EXPECT_EQ(delvetest::TextOf("ItemInfoText"), "<color=#4796FF>Rare</color>\nLevel: 1" +
                                                     Line("Damage", "10", "(<color=green>+1</color>)") +
                                                     Line("Defense", "9", "(<color=red>-2</color>)") +
                                                     Line("Agility", "2", "(<color=green>+0</color>)") +
                                                     Line("Intelligence", "1", "(<color=green>+0</color>)"));
    EXPECT_EQ(delvetest::TextOf("ItemInfoCount"), "1");
    EXPECT_TRUE(delvetest::Shown("EquipButton"));
    EXPECT_FALSE(delvetest::Shown("UnequipButton"));
    // The long name is stored as the popup opens, so the item is already chosen for taking apart
    // before that button is pressed.
    EXPECT_EQ(Shop().itemToDisassemble, Long(kRareCap, 1));

    // With the helmet slot empty there is nothing to compare with.
    ASSERT_TRUE(delvetest::Click("IconHelmet"));
    // The worn cap has to be on show before it can be taken off, hence the click on its slot
    // first. The same bag item is then selected again, and its stats come without any bracketed
    // difference.
    ASSERT_TRUE(delvetest::Click("UnequipButton"));
    Select(Long(kRareCap, 1));
    EXPECT_EQ(delvetest::TextOf("ItemInfoText"),
              "<color=#4796FF>Rare</color>\nLevel: 1" + Line("Damage", "10", "") + Line("Defense", "9", "") +
                  Line("Agility", "2", "") + Line("Intelligence", "1", ""));
}

// The word does double duty: it completes the name of the slot's icon and is also the popup's
// title when the slot is empty. The text is the whole body, so the extra hint for shield and
// weapon is checked as well.
struct EmptySlot {
    const char* word;
    const char* text;
};

TEST_F(EquipmentTest, AnEmptySlotSaysSoAndAWornOneOffersUnequip) {
    StartHub();
    const EmptySlot cases[] = {
        {"Helmet", "Is not equipped yet\n"},
        {"Armor", "Is not equipped yet\n"},
        {"Shield", "Is not equipped yet\n<color=#FF7474>Don't use shield with bow</color>"},
        {"Weapon", "Is not equipped yet\n<color=#FF7474>Don't use bow with shield</color>"},
    };
    for (const EmptySlot& c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(delvetest::Click(std::string("Icon") + c.word));  // the kit's item
        // rfind with position 0 matches at the start alone, which makes this a prefix test. It
        // fixes rarity, level and the first label but leaves the kit's actual stats open.
        EXPECT_EQ(
            delvetest::TextOf("ItemInfoText").rfind("<color=green>Common</color>\nLevel: 1\nDamage: ", 0),
            0u);
        EXPECT_TRUE(delvetest::Shown("UnequipButton"));
        EXPECT_FALSE(delvetest::Shown("EquipButton"));
        EXPECT_FALSE(delvetest::Shown("DisassembleButton"));
        // Taking the item off empties the slot, so the same icon clicked again now leads to the
        // empty text.
        ASSERT_TRUE(delvetest::Click("UnequipButton"));

        ASSERT_TRUE(delvetest::Click(std::string("Icon") + c.word));
        EXPECT_EQ(delvetest::TextOf("ItemInfoTitle"), c.word);
        EXPECT_EQ(delvetest::TextOf("ItemInfoText"), c.text);
        EXPECT_EQ(delvetest::TextOf("ItemInfoCount"), "");
        EXPECT_FALSE(delvetest::Shown("EquipButton"));
        EXPECT_FALSE(delvetest::Shown("UnequipButton"));
        EXPECT_FALSE(delvetest::Shown("DisassembleButton"));
        EXPECT_FALSE(delvetest::Shown("DisassembleLegButton"));
        // The popup is closed at the end of each pass, so the next slot starts without a panel
        // left open.
        ASSERT_TRUE(delvetest::Click("ItemInfoCloseButton"));
        EXPECT_FALSE(delvetest::Shown("ItemInfoPanel"));
    }
}

TEST_F(EquipmentTest, AWornItemShowsItsStatsAtItsLevelWithoutComparison) {
    StartHub();
    // Level 3 sets this cap apart from the level 1 one the hub starts with, so the text below
    // shows that the newly worn item is read.
    Inventory::AddItem(kCap, 3, 1);
    Select(Long(kCap, 3));
    ASSERT_TRUE(delvetest::Click("EquipButton"));
    ASSERT_TRUE(delvetest::Click("IconHelmet"));
    const item_names::ItemStats s = item_names::StatsAt(*StoreData::Current().FindByTemplate(kCap), 3);
    // The popup's own number format is used, so the test does not repeat its rounding. The
    // temporary strings behind c_str() live until the comparison ends, and Line copies them.
    auto f = [](float v) { return VT::StringTransformation(v); };
    EXPECT_EQ(delvetest::TextOf("ItemInfoText"),
              "<color=green>Common</color>\nLevel: 3" + Line("Damage", f(s.damage).c_str(), "") +
                  Line("Defense", f(s.def).c_str(), "") + Line("Agility", f(s.agility).c_str(), "") +
                  Line("Intelligence", f(s.intellect).c_str(), ""));
    EXPECT_EQ(Shop().inventorySaveInfo.item, Long(kCap, 3));
    // The worn piece itself counts as 1 in the saved info, while the label shows what the bag
    // holds. The single cap left the bag when it was equipped, so the label is empty.
    EXPECT_EQ(Shop().inventorySaveInfo.counter, 1);
    EXPECT_EQ(delvetest::TextOf("ItemInfoCount"), "") << "none of it left in the bag";
}

// The flag picks the button and the text fields to check, parts is the number shown in them, and
// background is the index passed to ItemBackground.
struct Disassembly {
    const char* id;
    bool legendary;
    const char* parts;
    int background;
};

TEST_F(EquipmentTest, TheDisassembleButtonAndItsPartsFollowTheRarity) {
    StartHub();
    const Disassembly cases[] = {
        {kCap, false, "10", 0},
        {kRareCap, false, "25", 1},
        {kEpicCap, false, "40", 2},
        {kLegendaryCap, true, "65", 3},
    };
    for (const Disassembly& c : cases) {
        SCOPED_TRACE(c.id);
        // All four caps come at level 4, so the differences in parts and background follow from
        // rarity and not from level.
        Inventory::AddItem(c.id, 4, 1);
        Select(Long(c.id, 4));
        // Just one of the two buttons may show. A legendary item has its own, with a separate
        // parts field and an essence count of 1 beside it.
        EXPECT_EQ(delvetest::Shown("DisassembleButton"), !c.legendary);
        EXPECT_EQ(delvetest::Shown("DisassembleLegButton"), c.legendary);
        if (c.legendary) {
            EXPECT_EQ(Shop().textPartsLeg->text, c.parts);
            EXPECT_EQ(Shop().textEssence->text, "1");
            EXPECT_EQ(Shop().rarityItem, "Legendary");
        } else {
            EXPECT_EQ(Shop().textParts->text, c.parts);
        }
        // The sprite must exist before the next line reads its key.
        ASSERT_NE(Shop().avatarBGImage->sprite, nullptr);
        EXPECT_EQ(Shop().avatarBGImage->sprite->key, art::keys::ItemBackground(c.background));
    }
    // The button asks first, showing the item it would take apart.
    ASSERT_TRUE(delvetest::Click("DisassembleLegButton"));
    harness.StepFrames(1);
    EXPECT_TRUE(delvetest::Shown("DisassemblePanel"));
    // The click opened the question panel and a frame has passed, yet the count is still 1.
    EXPECT_EQ(Inventory::CountItem(Long(kLegendaryCap, 4)), 1) << "nothing is taken before the answer";
}

TEST_F(EquipmentTest, APotionShowsItsDescriptionAndNoEquipButtons) {
    StartHub();
    // The test adds no potion itself: the 20 shown are already in the bag when the hub starts.
    Select("HealthPotion");
    EXPECT_EQ(delvetest::TextOf("ItemInfoTitle"), "Health Potion");
    EXPECT_EQ(delvetest::TextOf("ItemInfoText"), "Restores a third of your health");
    EXPECT_EQ(delvetest::TextOf("ItemInfoCount"), "20");
    EXPECT_FALSE(delvetest::Shown("EquipButton"));
    EXPECT_FALSE(delvetest::Shown("UnequipButton"));
    EXPECT_FALSE(delvetest::Shown("DisassembleButton"));
    // The hidden button is not the sole guard, since Equip itself must refuse the potion and leave
    // the count at 20.
    Shop().Equip();  // even called directly, a potion is not worn
    EXPECT_EQ(Inventory::CountItem("HealthPotion"), 20);
}

TEST_F(EquipmentTest, LookingAtANewStackClearsItsMarkerAndTheBagClosingHidesThePopup) {
    StartHub();
    Inventory::AddItem(kEpicCap, 2, 1);
    // The pointer is checked before the next line reads through it, as FindStack gives null when
    // no stack has the name.
    ASSERT_NE(Inventory::FindStack(Long(kEpicCap, 2)), nullptr);
    ASSERT_TRUE(Inventory::FindStack(Long(kEpicCap, 2))->isNew);
    Select(Long(kEpicCap, 2));
    // The marker is cleared in the bag's own list, and the popup's copy checked below must agree
    // with it.
    EXPECT_FALSE(Inventory::FindStack(Long(kEpicCap, 2))->isNew);
    EXPECT_TRUE(Shop().inventorySaveInfo.filled);
    EXPECT_FALSE(Shop().inventorySaveInfo.isNew);

    // A row whose stack is gone opens nothing.
    Shop().Hide();
    // No stack of level 99 was added, so the lookup finds nothing: the panel stays closed and the
    // saved info is left unfilled.
    Select("Delve.Helmet.Cap.Epic[99]");
    EXPECT_FALSE(delvetest::Shown("ItemInfoPanel"));
    EXPECT_FALSE(Shop().inventorySaveInfo.filled);

    Select(Long(kEpicCap, 2));
    ASSERT_TRUE(delvetest::Shown("ItemInfoPanel"));
    // The bag is hidden while the popup is open, and the popup is checked after one more frame has
    // run.
    Inventory::_internal->Hide(false);
    harness.StepFrames(1);
    EXPECT_FALSE(delvetest::Shown("ItemInfoPanel"));
}

}  // namespace
}  // namespace equiptest
