// The bag through a real bag panel in a scene: stacks by long name, using up
// items, the stored list read back with its stats recomputed from the store,
// the money counter's limits, the list rows reused and copied, and the store
// save that carries a new stack in the very record it writes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/tutorial.h"
#include "items/inventory.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"
#include "items/item_names.h"
#include "items/store_data.h"
#include "persistence/aes.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/store.h"
#include "platform/rig/item_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/bag_panel.h"
#include "testing/game_harness.h"

namespace {

// These are template names without a level. The bag's long names append it in brackets, as in
// Test.Helmet.Rare[3].
constexpr const char* kHelmet = "Test.Helmet.Rare";
constexpr const char* kSword = "Test.Sword.Common";

// The component is made outside any scene and carries just a name and an icon. Shared ownership
// lets the store's template list and its entry point to the same object.
std::shared_ptr<const InventoryComponent> TemplateObject(const std::string& name, const std::string& icon) {
    auto object = std::make_shared<InventoryComponent>();
    object->name = name;
    object->_icon = icon;
    return object;
}

/// A store of three entries and a catalogue of its two equipment templates.
void InstallStore() {
    // Equipment entries are named with [1], the level their stats are given for, while the
    // potion's name has no suffix. Tests that search by name rely on this difference.
    StoreData store;
    store.storeName = "Main";
    auto potion = TemplateObject("HealthPotion", "item/potion");
    auto helmet = TemplateObject(kHelmet, "item/helmet/1/0");
    auto sword = TemplateObject(kSword, "item/sword/0/0");
    store.templateObjects = {potion, helmet, sword};
    StoreItem p;
    p.name = "HealthPotion";
    p.namepublic = "Health Potion";
    p.description = "Heals";
    p.templateObject = potion;
    StoreItem h;
    h.name = std::string(kHelmet) + "[1]";
    h.namepublic = "Rare Cap";
    h.templateObject = helmet;
    // Stats with fractions make growth by level visible: a bag that copied the level 1 values
    // would not match StatsAt for a higher level.
    h.def = 3.3f;
    h.agility = 1.7f;
    h.intellect = 0.9f;
    h.type = "Helmet";
    StoreItem s;
    s.name = std::string(kSword) + "[1]";
    s.namepublic = "Short Sword";
    s.templateObject = sword;
    s.damage = 11.1f;
    s.type = "Weapon";
    s.subtype = "Sword";
    store.items = {p, h, s};
    // The current store and the shared catalogue are global, so installing them here replaces
    // whatever an earlier test left behind.
    StoreData::SetCurrent(std::move(store));
    rig::ItemCatalogue::SetShared(rig::ItemCatalogue(
        {{kHelmet, rig::ItemRarity::Rare, rig::ItemType::Helmet, rig::ItemClass::None, kHelmet},
         {kSword, rig::ItemRarity::Basic, rig::ItemType::Weapon, rig::ItemClass::Sword, kSword}}));
}

// Takes the template name and adds the [1] of the store entry. The result is the level 1 base that
// tests hand to StatsAt to get the expected stats.
const StoreItem& Entry(const std::string& shortName) {
    const StoreItem* entry = StoreData::Current().Find(shortName + "[1]");
    EXPECT_NE(entry, nullptr) << shortName;
    return *entry;
}

/// The bag's record as the save store holds it now.
InventoryDataState StoredRecord() {
    // Reads the text in the save store and not the live list in Inventory::pIcon, so a test sees
    // what a save has put there. An unreadable record fails the test but returns an empty state,
    // so the caller can carry on.
    auto record = InventoryFromJson(GameGPS::Get(keys::Inventory));
    EXPECT_TRUE(record.has_value());
    return record.value_or(InventoryDataState{});
}

/// Log lines of a level, while it lives.
class LogLines {
public:
    // The sink captures this, so the object must stay where it is while it lives. Messages arrive
    // as views and are copied into strings, and those of other levels are dropped.
    explicit LogLines(engine::LogLevel level) {
        engine::Log::SetSink([this, level](engine::LogLevel l, std::string_view message) {
            if (l == level) lines.emplace_back(message);
        });
    }
    // The sink has to go before the lines do, or a later message would be written into a destroyed
    // vector.
    ~LogLines() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

// Each test gets its own store, harness and registered bag scene. A test first sets the stored
// record and the configure hook, then calls Start, since the bag reads both while the scene loads.
class BagTest : public ::testing::Test {
protected:
    BagTest() {
        InstallStore();
        Tutorial::isOverTut = true;  // the store saves
        // The scene is registered here but built on LoadScene, so the hook is looked up at that
        // moment and may still be set after this constructor has run.
        harness.RegisterScene("Bag", [this] {
            auto& shop = engine::SceneObject::Create("InventoryShop").AddComponent<InventoryShop>();
            BuildBagPanel(shop, false);
            // Scene data is set before the components wake.
            if (configure) configure(*engine::SceneObject::FindComponent<Inventory>());
        });
    }

    Inventory& Start() {
        harness.LoadScene("Bag");
        // The bag is reached through its static handle, which is filled by the time the scene has
        // loaded.
        Inventory* bag = Inventory::_internal.Get();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }

    // An empty hook is skipped. It runs on each load, so a test can replace it between two calls
    // of Start.
    std::function<void(Inventory&)> configure;
    // Declared last and so destroyed first, while the hook that its registered scene reaches
    // through this still exists.
    delvetest::GameHarness harness;
};

TEST_F(BagTest, EquipmentStacksByTemplateAndLevelAndThePotionByItself) {
    Start();
    // The first two adds share name and level and merge into one stack of 2. Level 4 makes a
    // different long name and so a second stack.
    Inventory::AddItem(kHelmet, 3, 1);
    Inventory::AddItem(kHelmet, 3, 1);
    Inventory::AddItem(kHelmet, 4, 1);
    Inventory::AddItem("HealthPotion", 0, 20);
    // Ignored: nothing to add, or no name.
    Inventory::AddItem(kSword, 2, 0);
    Inventory::AddItem(kSword, 2, -3);
    Inventory::AddItem("", 2, 1);

    // Stacks stand in the order they first came, and the indexes below depend on that. ASSERT
    // guards them against a shorter list.
    ASSERT_EQ(Inventory::pIcon.size(), 3u);
    const InventorySaveInfo& three = Inventory::pIcon[0];
    EXPECT_EQ(three.item, std::string(kHelmet) + "[3]");
    EXPECT_EQ(three.name, kHelmet);
    // The search name leads back to the store's level 1 entry, whatever level the stack has.
    EXPECT_EQ(three.searchName, std::string(kHelmet) + "[1]");
    EXPECT_EQ(three.counter, 2);
    EXPECT_EQ(three.lvl, 3);
    EXPECT_TRUE(three.isNew);
    EXPECT_TRUE(three.filled && three.isInside && three.isInventory);
    EXPECT_EQ(three.namepublic, "Rare Cap");
    EXPECT_EQ(three.type, "Helmet");
    EXPECT_EQ(three.icon, "item/helmet/1/0");
    // The expected stats come from the same growth function, so they can be compared exactly, with
    // no tolerance.
    const item_names::ItemStats grown = item_names::StatsAt(Entry(kHelmet), 3);
    EXPECT_EQ(three.def, grown.def);
    EXPECT_EQ(three.agility, grown.agility);
    EXPECT_EQ(three.intellect, grown.intellect);

    EXPECT_EQ(Inventory::pIcon[1].item, std::string(kHelmet) + "[4]");
    EXPECT_EQ(Inventory::pIcon[1].counter, 1);
    const InventorySaveInfo& potion = Inventory::pIcon[2];
    EXPECT_EQ(potion.item, "HealthPotion");
    // With no level in its name, the potion has the same text as its item, name and search name.
    EXPECT_EQ(potion.name, "HealthPotion");
    EXPECT_EQ(potion.searchName, "HealthPotion");
    EXPECT_EQ(potion.lvl, 0);
    EXPECT_EQ(potion.counter, 20);
    EXPECT_EQ(potion.description, "Heals");

    EXPECT_EQ(Inventory::CountItem(std::string(kHelmet) + "[3]"), 2);
    EXPECT_EQ(Inventory::CountItem(std::string(kHelmet) + "[9]"), 0);
    // The potion was added after both helmets, yet the icon is still the helmet's, so adding a
    // potion does not touch this field.
    EXPECT_EQ(InventoryShop::spriteItem, "item/helmet/1/0") << "the last equipment item that came";
}

TEST_F(BagTest, UsingTakesFromTheFirstStackAndTheLastItemGoesWhateverIsAsked) {
    struct Case {
        const char* what;
        int stack;  // items in the stack
        std::string name;
        int use;
        int left;  // 0: the stack is gone
    };
    const std::string helmet = std::string(kHelmet) + "[2]";
    // Using more than the stack holds removes it and leaves no debt: 3 minus 5 gives 0. Zero,
    // negative counts and unknown names leave all 3 in place.
    const Case cases[] = {
        {"part of a stack", 3, helmet, 2, 1},
        {"more than the stack holds", 3, helmet, 5, 0},
        {"all of it", 3, helmet, 3, 0},
        {"two from a stack of one", 1, helmet, 2, 0},
        {"nothing", 3, helmet, 0, 3},
        {"a negative count", 3, helmet, -1, 3},
        {"a name no stack has", 3, "Nope[2]", 1, 3},
        {"no name", 3, "", 1, 3},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is static and would carry one row's leftovers into the next, where AddItem
        // would stack on top of them.
        Inventory::pIcon.clear();
        Inventory::AddItem(kHelmet, 2, c.stack);
        Inventory::UseItem(c.name, c.use);
        EXPECT_EQ(Inventory::CountItem(helmet), c.left);
        // An emptied stack must leave the list. A stack kept with a count of 0 would pass the
        // count check above but fail here.
        EXPECT_EQ(Inventory::FindStack(helmet) != nullptr, c.left > 0);
        EXPECT_EQ(StoredRecord().items.size(), c.left > 0 ? 1u : 0u) << "the store was saved";
    }
}

TEST_F(BagTest, ALoadedStackTakesItsLevelFromItsNameAndItsStatsFromTheStore) {
    // An old record: the level only in the name, stats that no longer match the store.
    InventoryDataState old;
    InventorySaveData helmet;
    helmet.Item = std::string(kHelmet) + "[6]";
    helmet.Counter = 2;
    // The level contradicts the [6] in the name, and the stats are far from any the store would
    // give, so each check below shows which source won.
    helmet.Lvl = 0;
    helmet.Def = 999.0f;
    helmet.Agility = -5.0f;
    helmet.isNew = true;
    InventorySaveData potion;
    potion.Item = "HealthPotion";
    potion.Counter = 7;
    old.items = {helmet, potion};
    old.Money = "4321";
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restoring old saves" : "keeping what was saved");
        // The record is written before Start because the bag reads it on loading, and again on
        // each pass so that the second does not depend on anything the first stored.
        GameGPS::Set(keys::Inventory, InventoryToJson(old));
        // The flag is captured by value because the hook is a member and outlives this loop's
        // variable.
        configure = [restore](Inventory& bag) { bag.restoreOldSaveGames = restore; };
        Start();
        ASSERT_EQ(Inventory::pIcon.size(), 2u);
        const InventorySaveInfo& stack = Inventory::pIcon[0];
        // Count, marker and money are taken from the record in both modes; the flag decides about
        // level, stats and shown name.
        EXPECT_EQ(stack.counter, 2);
        EXPECT_TRUE(stack.isNew);
        EXPECT_EQ(Inventory::Money, 4321);
        if (restore) {
            EXPECT_EQ(stack.lvl, 6);
            const item_names::ItemStats grown = item_names::StatsAt(Entry(kHelmet), 6);
            EXPECT_EQ(stack.def, grown.def);
            EXPECT_EQ(stack.agility, grown.agility);
            EXPECT_EQ(stack.namepublic, "Rare Cap");
        } else {
            // With the flag off the saved values stand as they were. The shown name stays empty
            // because the record has no member for it.
            EXPECT_EQ(stack.lvl, 0);
            EXPECT_EQ(stack.def, 999.0f);
            EXPECT_EQ(stack.agility, -5.0f);
            EXPECT_EQ(stack.namepublic, "");
        }
        EXPECT_EQ(Inventory::pIcon[1].item, "HealthPotion");
        EXPECT_EQ(Inventory::pIcon[1].counter, 7);
    }
}

TEST_F(BagTest, AnEmptyStoreGivesTheStartingMoneyAndTheCounterStaysWithinItsLimits) {
    // The limit lies well below the starting 10000, which still stands after loading. The limit
    // takes effect once AdjustMoney runs.
    configure = [](Inventory& bag) { bag.moneyLimit = 500; };
    Inventory& bag = Start();
    EXPECT_EQ(Inventory::Money, bag.money) << "no record: the starting value";
    EXPECT_EQ(bag.textMoney->text, "Деньги: 10000");

    struct Case {
        int money, add, expected;
    };
    // 20 - 50 would be -30 and stops at 0, and 10 + 1000 stops at the limit of 500. In the last
    // row the plain int sum would overflow, yet the result must be the limit and not a wrapped
    // negative number.
    const Case cases[] = {
        {20, -50, 0}, {10, 100, 110}, {10, 1000, 500}, {499, 1, 500}, {400, 2147483647, 500}};
    for (const Case& c : cases) {
        // Money is set directly to give each row its own start. The label is checked after
        // AdjustMoney, which has to refresh it.
        Inventory::Money = c.money;
        Inventory::AdjustMoney(c.add);
        EXPECT_EQ(Inventory::Money, c.expected) << c.money << " + " << c.add;
        EXPECT_EQ(bag.textMoney->text, "Деньги: " + std::to_string(c.expected));
    }
    GameGPS::Save();
    // The last row left the counter at 500, and the record stores it as text.
    EXPECT_EQ(StoredRecord().Money, "500");
}

TEST_F(BagTest, TheListReusesItsRowsHidesTheRestAndCopiesTheFirstForMore) {
    Inventory& bag = Start();
    // Fills the bag with n separate stacks of one sword: levels 1 to n keep them apart, and counts
    // run from 2 to n + 1. Every second stack, from the first on, is marked as seen, so both
    // marker colours occur. Sort then redraws the rows.
    auto stacks = [&bag](int n) {
        Inventory::pIcon.clear();
        for (int i = 0; i < n; ++i) Inventory::AddItem(kSword, i + 1, i + 2);
        for (int i = 0; i < n; i += 2) Inventory::pIcon[static_cast<std::size_t>(i)].isNew = false;
        bag.Sort();
    };
    engine::Transform& grid = bag.gridNew->transform();
    ASSERT_EQ(grid.childCount(), 1) << "the panel comes with its first row";

    stacks(5);
    ASSERT_EQ(grid.childCount(), 5);
    // Object addresses are kept to tell a reused row from one that was destroyed and built again.
    std::vector<engine::SceneObject*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(&grid.GetChild(i)->object());

    stacks(3);
    ASSERT_EQ(grid.childCount(), 5) << "rows are kept";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(&grid.GetChild(i)->object(), rows[static_cast<std::size_t>(i)]);
        // Rows 0 to 2 show the three stacks, while rows 3 and 4 stay in the grid but are switched
        // off.
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->isActive(), i < 3);
    }

    // The five existing rows are used first, including the two hidden ones, which must become
    // active again. Two copies make up the seven.
    stacks(7);
    ASSERT_EQ(grid.childCount(), 7) << "two rows copied from the first";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        engine::SceneObject& row = grid.GetChild(i)->object();
        const InventorySaveInfo& stack = Inventory::pIcon[static_cast<std::size_t>(i)];
        EXPECT_TRUE(row.isActive());
        // A row takes the long name of its stack as its object name, and the lookup at the end of
        // this test finds it by that name.
        EXPECT_EQ(row.name, stack.item);
        auto* icon = row.GetComponent<InventoryIcon>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->item, stack.item);
        // Copied rows start out as the first row, so the count, colour and level checks prove that
        // each copy was filled from its own stack.
        EXPECT_EQ(icon->counter, i + 2);
        EXPECT_TRUE(icon->isInventory && icon->isInside);
        EXPECT_EQ(icon->_iconCountText->text, std::to_string(i + 2));
        EXPECT_EQ(icon->iconCountImage->color, stack.isNew ? icon->newColor : icon->oldColor);
        EXPECT_EQ(icon->_nameText->text, "<color=green>Short Sword</color>");
        EXPECT_EQ(icon->_levelText->text, "Lvl " + std::to_string(i + 1));
        ASSERT_NE(icon->_iconImage->sprite, nullptr);
    }
    bag.Show(false);
    EXPECT_NE(delvetest::Find(std::string(kSword) + "[7]"), nullptr)
        << "the open bag's row is found by its stack";
}

TEST_F(BagTest, AListWithoutAFirstRowSaysSoAndShowsNothing) {
    Start();
    engine::SceneObject& grid = engine::SceneObject::Create("EmptyGrid");
    // A second bag is built by hand with a grid that has no children, because the scene's own
    // panel comes with a first row.
    Inventory& bare = engine::SceneObject::Create("BareBag").AddComponent<Inventory>();
    bare.gridNew = grid;
    Inventory::AddItem(kSword, 1, 1);
    // Capturing starts after the item is added, so the single expected warning can come from Sort
    // alone.
    LogLines warnings(engine::LogLevel::Warning);
    bare.Sort();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.lines[0],
              "Не создан первый элемент в rectview предметов, нужно добавить хотя бы один предмет, например, "
              "аптечку!");
    // New rows are copies of the first one, so without it there is nothing to copy and the grid
    // stays empty.
    EXPECT_EQ(grid.transform().childCount(), 0);
}

TEST_F(BagTest, AnUnreadableStoredListIsKeptUntilTheBagChanges) {
    // The text stops inside the first item, so the item, the list and the object are all left
    // unclosed.
    const std::string broken = "{\"items\": [{\"Item\": \"Old[3]\", \"Counter\": 2";
    GameGPS::Set(keys::Inventory, broken);
    {
        // The capture must be in place before the scene loads, since the warning comes while the
        // bag reads its record. The block ends it before the saves below.
        LogLines warnings(engine::LogLevel::Warning);
        Start();
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("\"Inventory\""), std::string::npos) << warnings.lines[0];
    }
    EXPECT_TRUE(Inventory::pIcon.empty());
    // Saving twice checks that the first save does not leave a state in which the second would
    // overwrite the text.
    GameGPS::Save();
    GameGPS::Save();
    EXPECT_EQ(GameGPS::Get(keys::Inventory), broken) << "saves leave what cannot be read as it was";

    // The first real change ends the protection: the unreadable text is replaced by a list with
    // just the new sword.
    Inventory::AddItem(kSword, 1, 1);
    const InventoryDataState now = StoredRecord();
    ASSERT_EQ(now.items.size(), 1u) << "the bag changed: its list is stored";
    EXPECT_EQ(now.items[0].Item, std::string(kSword) + "[1]");
}

TEST_F(BagTest, NothingIsStoredBeforeABagHasReadTheStoredList) {
    // The 77 differs from the starting money of 10000, so a record written from a bag's defaults
    // would be noticed.
    GameGPS::Set(keys::Inventory, "{\"items\":[],\"Field\":[],\"Money\":\"77\"}");
    // AddItem is static and can be called with no bag present, which is why the save must check
    // whether the stored list has been read.
    Inventory::AddItem(kSword, 1, 1);  // no bag in this scene yet
    GameGPS::Save();
    EXPECT_EQ(StoredRecord().Money, "77") << "the stored list is not replaced by one never read";
}

TEST_F(BagTest, ANewStackSavedOnceIsInTheRecordTheSaveWrote) {
    Start();
    Inventory::AddItem(kSword, 5, 1);  // a chest's item: the add saves once

    // What the next start-up reads: the record in the preference store.
    auto record = DecodeRecord(prefs::Store::GetString(GameGPS::currentProfile), AES::Settings());
    ASSERT_TRUE(record.IsOk()) << record.Error();
    std::string inventory;
    // If the key is absent the string stays empty, which InventoryFromJson refuses, so the check
    // below reports it.
    for (const SaveData& item : record.Value().items)
        if (item.Key == keys::Inventory.name) inventory = item.Value;
    auto stored = InventoryFromJson(inventory);
    ASSERT_TRUE(stored.has_value()) << inventory;
    ASSERT_EQ(stored->items.size(), 1u);
    EXPECT_EQ(stored->items[0].Item, std::string(kSword) + "[5]");
    EXPECT_EQ(stored->items[0].Lvl, 5);
    EXPECT_EQ(stored->items[0].Damage, item_names::StatsAt(Entry(kSword), 5).damage);
    EXPECT_TRUE(stored->items[0].isNew);
}

}  // namespace
