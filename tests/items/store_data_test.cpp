// The store catalogue: the shipped one agrees with the template catalogue
// and holds sensible entries, a broken file is refused with one line that
// names the file, the entry and the fault, the game's catalogues load once on
// first use, and the store overrides of old saves find their objects by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/store_data.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/rig/item_catalogue.h"
#include "testing/game_harness.h"
#include "testing/log_capture.h"

namespace {

using nlohmann::json;

// Parses the built-in template list afresh for each caller. An EXPECT cannot leave a function that
// returns a value, so after a failed parse the caller gets an empty catalogue rather than a
// dereferenced missing result.
rig::ItemCatalogue Templates() {
    auto result = rig::ItemCatalogue::Parse(BuiltInItemsJson(), "items.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.catalogue : rig::ItemCatalogue();
}

TEST(StoreData, TheShippedStoreHasOneEntryPerTemplateAndThePotion) {
    const rig::ItemCatalogue templates = Templates();
    const auto result = StoreData::Parse(BuiltInStoreJson(), "store.json", templates);
    ASSERT_TRUE(result.ok()) << result.error;
    const StoreData& store = *result.store;
    // One entry per template and one for the potion. This has to be an ASSERT, because the loop
    // below indexes the entries by template position.
    ASSERT_EQ(store.items.size(), templates.size() + 1);
    // The template objects run parallel to the entries, potion included, so both lists must have
    // the same length.
    ASSERT_EQ(store.templateObjects.size(), store.items.size());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const rig::ItemTemplate& t = templates[i];
        SCOPED_TRACE(t.Id);
        // In the templates' order, so the old overrides' positions match too.
        EXPECT_EQ(store.items[i].name, t.Id + "[1]");
        // Compared by address: each lookup must land on the very entry at position i, so a second
        // entry with equal contents would not pass.
        EXPECT_EQ(store.Find(item_names::SearchName(t.Id)), &store.items[i]);
        EXPECT_EQ(store.FindByTemplate(t.Id), &store.items[i]);
        // This lookup takes the bare template Id, without the "[1]" that the entry's name carries.
        EXPECT_EQ(store.FindTemplateObject(t.Id), store.items[i].templateObject);
    }
    const StoreItem* potion = store.Find("HealthPotion");
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->icon(), "item/potion");
    EXPECT_EQ(potion->namepublic, "Health Potion");
    EXPECT_FALSE(potion->description.empty());
    EXPECT_EQ(store.Find("Nothing[1]"), nullptr);

    const StoreItem* kettle = store.Find("Delve.Helmet.Kettle.Rare[1]");
    ASSERT_NE(kettle, nullptr);
    EXPECT_EQ(kettle->namepublic, "Rare Kettle Helm");
    // After the slot come the rarity and then the variant: a Rare item has rarity 1, and the
    // kettle look is variant 1. The Legendary composite bow below has rarity 3 and variant 3.
    EXPECT_EQ(kettle->icon(), "item/helmet/1/1");
    EXPECT_EQ(kettle->type, "Helmet");
    // For a weapon the second part of the icon is its subtype, here "bow", and not the slot name.
    EXPECT_EQ(store.Find("Delve.Bow.Composite.Legendary[1]")->icon(), "item/bow/3/3");
    EXPECT_EQ(store.Find("Delve.Bow.Composite.Legendary[1]")->subtype, "Bow");
}

TEST(StoreData, EachSlotHasItsOwnStatsAndRarerItemsAreStronger) {
    const rig::ItemCatalogue templates = Templates();
    const auto result = StoreData::Parse(BuiltInStoreJson(), "store.json", templates);
    ASSERT_TRUE(result.ok()) << result.error;
    // The plain sum of an entry's four stats, the one figure the grade comparison at the end of
    // the loop uses.
    auto total = [](const StoreItem& e) { return e.damage + e.def + e.agility + e.intellect; };
    for (const rig::ItemTemplate& t : templates.templates()) {
        SCOPED_TRACE(t.Id);
        // Dereferenced without a check because Parse refuses a store in which a template has no
        // entry, and the parse was asserted above.
        const StoreItem& e = *result.store->FindByTemplate(t.Id);
        // Each slot has its own set of nonzero stats, and the others must be exactly zero. A new
        // stat on a slot therefore needs a change here as well as in the data.
        switch (t.Type) {
            case rig::ItemType::Helmet:
                EXPECT_TRUE(e.def > 0 && e.intellect > 0 && e.damage == 0 && e.agility == 0);
                break;
            case rig::ItemType::Armor:
                EXPECT_TRUE(e.def > 0 && e.agility > 0 && e.damage == 0 && e.intellect == 0);
                break;
            case rig::ItemType::Shield:
                EXPECT_TRUE(e.def > 0 && e.damage == 0 && e.agility == 0 && e.intellect == 0);
                break;
            case rig::ItemType::Weapon:
                EXPECT_GT(e.damage, 0.0f);
                EXPECT_EQ(e.def, 0.0f);
                // A weapon's second stat depends on its class: swords have agility, every other
                // class has intellect.
                if (t.Class == rig::ItemClass::Sword)
                    EXPECT_TRUE(e.agility > 0 && e.intellect == 0);
                else
                    EXPECT_TRUE(e.intellect > 0 && e.agility == 0);
                break;
        }
        // The same look one grade up is worth more in every stat it has.
        if (t.Rarity == rig::ItemRarity::Legendary) continue;
        // Cuts the rarity off the Id so that the next one can be put on:
        // "Delve.Helmet.Kettle.Rare" becomes "Delve.Helmet.Kettle", and with ".Epic" it names the
        // next grade.
        const std::string look = t.Id.substr(0, t.Id.rfind('.'));
        // The last branch is reached by Epic alone, since Legendary items have already been
        // skipped.
        const char* next = t.Rarity == rig::ItemRarity::Basic  ? ".Rare"
                           : t.Rarity == rig::ItemRarity::Rare ? ".Epic"
                                                               : ".Legendary";
        const StoreItem* up = result.store->FindByTemplate(look + next);
        ASSERT_NE(up, nullptr);
        EXPECT_GT(total(*up), total(e));
    }
}

// The store text exists twice, built in and in the data folder, and a change to one must reach the
// other. A file that cannot be opened gives an empty text, which fails the comparison too.
TEST(StoreData, TheBuiltInCopyIsTheDataFolderFile) {
    std::ifstream in(std::string(DELVE_DATA_DIR) + "/store.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), BuiltInStoreJson());
}

// One way to damage the shipped store: the edit works on a parsed copy, and the error is the
// complete message expected, not a part of it.
struct Broken {
    const char* what;
    std::function<void(json& doc)> edit;
    std::string error;
};

TEST(StoreData, ABrokenStoreIsRefusedWithOneLineNamingEntryAndFault) {
    const rig::ItemCatalogue templates = Templates();
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // list, and the edits would never reach the document.
    auto items = [](json& doc) -> json& { return doc["items"]; };
    // The cases lean on the order of the shipped file: entry 0 is the short sword, 2 the leather
    // armor, 3 the cap and 4 the kettle helm. With 80 templates the potion is entry 80, so a
    // duplicate pushed on the end is entry 81. Reordering the data changes these messages.
    const Broken cases[] = {
        {"a typo in a field", [&](json& d) { items(d)[3]["damge"] = 1; },
         "store.json: entry 3 (\"Delve.Helmet.Cap.Common[1]\"): unknown field \"damge\""},
        {"a template without an entry", [&](json& d) { items(d).erase(4); },
         "store.json: template 4 (\"Delve.Helmet.Kettle.Common\") has no entry: add one named "
         "\"Delve.Helmet.Kettle.Common[1]\""},
        {"an entry without a template", [&](json& d) { items(d)[4]["name"] = "Delve.Helmet.Pot.Common[1]"; },
         "store.json: entry 4 (\"Delve.Helmet.Pot.Common[1]\"): there is no template "
         "\"Delve.Helmet.Pot.Common\" in the item catalogue"},
        {"an entry not keyed at level 1",
         [&](json& d) { items(d)[4]["name"] = "Delve.Helmet.Kettle.Common[2]"; },
         "store.json: entry 4 (\"Delve.Helmet.Kettle.Common[2]\"): \"name\" must be a template Id followed "
         "by "
         "\"[1]\""},
        {"the slot disagrees", [&](json& d) { items(d)[0]["type"] = "Shield"; },
         "store.json: entry 0 (\"Delve.Sword.Short.Common[1]\"): \"type\" is \"Shield\" but the template is "
         "a "
         "Weapon"},
        {"the subtype disagrees", [&](json& d) { items(d)[0]["subtype"] = "Bow"; },
         "store.json: entry 0 (\"Delve.Sword.Short.Common[1]\"): \"subtype\" is \"Bow\" but the template's "
         "is "
         "\"Sword\""},
        {"a helmet with a subtype", [&](json& d) { items(d)[3]["subtype"] = "Sword"; },
         "store.json: entry 3 (\"Delve.Helmet.Cap.Common[1]\"): \"subtype\" is \"Sword\" but the template's "
         "is "
         "\"\""},
        {"a name used twice", [&](json& d) { items(d).push_back(items(d)[3]); },
         "store.json: entry 81 (\"Delve.Helmet.Cap.Common[1]\"): the name is already used by an earlier "
         "entry"},
        {"a negative stat", [&](json& d) { items(d)[3]["def"] = -1.5; },
         "store.json: entry 3 (\"Delve.Helmet.Cap.Common[1]\"): \"def\" may not be negative"},
        {"a stat as text", [&](json& d) { items(d)[3]["agility"] = "2"; },
         "store.json: entry 3 (\"Delve.Helmet.Cap.Common[1]\"): \"agility\" must be a number"},
        {"an icon of another rarity", [&](json& d) { items(d)[3]["icon"] = "item/helmet/1/0"; },
         "store.json: entry 3 (\"Delve.Helmet.Cap.Common[1]\"): icon \"item/helmet/1/0\" is not of the form "
         "\"item/helmet/0/<variant 0 to 3>\" (the template's slot and rarity)"},
        {"an icon as a file path", [&](json& d) { items(d)[0]["icon"] = "../icons/sword.png"; },
         "store.json: entry 0 (\"Delve.Sword.Short.Common[1]\"): icon \"../icons/sword.png\" is not of the "
         "form "
         "\"item/sword/0/<variant 0 to 3>\" (the template's slot and rarity)"},
        {"an icon variant past the looks", [&](json& d) { items(d)[0]["icon"] = "item/sword/0/4"; },
         "store.json: entry 0 (\"Delve.Sword.Short.Common[1]\"): icon \"item/sword/0/4\" is not of the form "
         "\"item/sword/0/<variant 0 to 3>\" (the template's slot and rarity)"},
        {"no potion", [&](json& d) { items(d).erase(items(d).size() - 1); },
         "store.json: has no \"HealthPotion\" entry: the potion needs one"},
        {"a potion with a slot", [&](json& d) { items(d)[items(d).size() - 1]["type"] = "Helmet"; },
         "store.json: entry 80 (\"HealthPotion\"): the potion has no \"type\" or \"subtype\""},
        {"no display name", [&](json& d) { items(d)[2].erase("namepublic"); },
         "store.json: entry 2 (\"Delve.Armor.Leather.Common[1]\"): \"namepublic\" is missing"},
        {"an entry that is not an object", [&](json& d) { items(d)[2] = 7; },
         "store.json: entry 2: must be an object with name, namepublic, icon, …"},
        {"a typo at the top", [&](json& d) { d["itemz"] = json::array(); },
         "store.json: unknown field \"itemz\" (storeName, items)"},
        {"no list", [&](json& d) { d.erase("items"); },
         "store.json: must be an object whose \"items\" is a list"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed again for every case, so that each edit starts from the undamaged store and one
        // fault never hides another.
        json doc = json::parse(BuiltInStoreJson());
        c.edit(doc);
        const auto result = StoreData::Parse(doc.dump(), "store.json", templates);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
        // Holds the one-line rule even if an expected message above were itself written with a
        // line break.
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    // The text stops inside the list. Only the start of the message is pinned, so the detail after
    // it may vary.
    const auto notJson = StoreData::Parse("{\"items\": [", "store.json", templates);
    EXPECT_TRUE(notJson.error.starts_with("store.json: not valid JSON")) << notJson.error;
    // A number past what a double holds is refused like any other bad JSON, not thrown.
    const auto huge = StoreData::Parse("{\"items\": [{\"damage\": 8.1e309}]}", "store.json", templates);
    EXPECT_FALSE(huge.ok());
    EXPECT_TRUE(huge.error.starts_with("store.json: not valid JSON")) << huge.error;
    // Load puts the path it was given in front of the message, whereas Parse uses the label passed
    // to it.
    const auto missing = StoreData::Load("/nonexistent/store.json", templates);
    EXPECT_EQ(missing.error, "/nonexistent/store.json: cannot be read (is the data folder right?)");
    const auto file = StoreData::Load(std::string(DELVE_DATA_DIR) + "/store.json", templates);
    EXPECT_TRUE(file.ok()) << file.error;
}

// gtest builds a new fixture for each test, so each has its own harness. The first test counts on
// no catalogue being installed when it starts.
class GameStore : public ::testing::Test {
protected:
    delvetest::GameHarness harness;
};

TEST_F(GameStore, TheFirstUseLoadsBothCataloguesAndABrokenPairInstallsNothing) {
    std::string error;
    json doc = json::parse(BuiltInStoreJson());
    doc["items"].erase(doc["items"].size() - 1);
    // The templates are sound here and only the store lacks its potion, yet neither may be
    // installed: the two are accepted as a pair or not at all.
    EXPECT_FALSE(LoadItemCatalogues(BuiltInItemsJson(), doc.dump(), &error));
    EXPECT_EQ(error, "data/store.json: has no \"HealthPotion\" entry: the potion needs one");
    // HasCurrent only asks. Calling Current here would load the built-in pair and spoil the check.
    EXPECT_FALSE(StoreData::HasCurrent());
    EXPECT_EQ(rig::ItemCatalogue::Shared().size(), 0u);
    {
        delvetest::LogCapture log;
        // Called without an error string, the failure shows up in the log as a single error line.
        // This time the store is sound and the templates are at fault.
        EXPECT_FALSE(LoadItemCatalogues("[]", BuiltInStoreJson()));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].starts_with("items: data/items.json: ")) << log.Errors()[0];
    }

    // The first use of the store loads the built-in pair.
    EXPECT_EQ(StoreData::Current().items.size(), 81u);
    // Reading the shared catalogue does not load it, as the size of 0 above showed. It is filled
    // now because loading the store brought the templates along.
    EXPECT_EQ(rig::ItemCatalogue::Shared().size(), 80u);
    EXPECT_TRUE(EnsureItemCatalogues(&error));
    // The string still held the potion message from the first failed load, so this also shows that
    // a successful call clears it.
    EXPECT_TRUE(error.empty());
    // The same object by address, not a copy of it.
    EXPECT_EQ(&ItemTemplates(), &rig::ItemCatalogue::Shared());

    // A store a test installs is the one in use.
    StoreData mine;
    mine.storeName = "Mine";
    StoreData::SetCurrent(mine);
    EXPECT_EQ(StoreData::Current().storeName, "Mine");
    // After a reset the next use loads again.
    StoreData::ResetClassState();
    // Both halves are reset, since they are loaded together. The shipped name "Main" then shows
    // that the installed store is gone.
    rig::ItemCatalogue::ResetClassState();
    EXPECT_EQ(StoreData::Current().storeName, "Main");
    EXPECT_EQ(ItemTemplates().size(), 80u);
}

TEST_F(GameStore, OldSaveOverridesFindTheirObjectByNameOnly) {
    // A copy of its own: the overrides go into it, while the current store keeps the shipped
    // entries that the checks below compare against.
    StoreData store = StoreData::Current();
    const auto objects = store.templateObjects;
    // Taken before the walk, to show later that an unknown name leaves the object alone.
    const auto keptObject = store.items[2].templateObject;
    // Entry 1: a sound override; entry 2: one whose name is no item of ours,
    // shaped like a path; entry 3: none; entry 4: an empty name ends the walk.
    GameGPS::Set(keys::savedLvl[1], 7);
    GameGPS::Set(keys::savedName[1], std::string("Delve.Helmet.Horned.Epic[7]"));
    GameGPS::Set(keys::savedNamePublic[1], std::string("Old Horns"));
    GameGPS::Set(keys::savedDamage[1], 1.5f);
    GameGPS::Set(keys::savedDef[1], 2.5f);
    GameGPS::Set(keys::savedAgility[1], 3.5f);
    GameGPS::Set(keys::savedIntellect[1], 4.5f);
    GameGPS::Set(keys::savedType[1], std::string("Helmet"));
    GameGPS::Set(keys::savedSubtype[1], std::string(""));
    GameGPS::Set(keys::savedLvl[2], 12);
    GameGPS::Set(keys::savedName[2], std::string("../../../etc/passwd[12]"));
    GameGPS::Set(keys::savedLvl[4], 3);
    GameGPS::Set(keys::savedName[4], std::string(""));
    // This override would be sound by itself, so entry 5 staying unchanged can only mean that the
    // walk stopped at entry 4.
    GameGPS::Set(keys::savedLvl[5], 3);
    GameGPS::Set(keys::savedName[5], std::string("Delve.Helmet.Cap.Rare[3]"));
    const std::string fifth = store.items[5].name;

    // Capturing starts after the store has been loaded and just before the walk, so the warnings
    // counted below come from the overrides.
    delvetest::LogCapture log;
    ApplyLegacyOverrides(store, objects);
    const StoreItem& one = store.items[1];
    EXPECT_EQ(one.name, "Delve.Helmet.Horned.Epic[7]");
    EXPECT_EQ(one.namepublic, "Old Horns");
    EXPECT_EQ((item_names::ItemStats{one.damage, one.def, one.agility, one.intellect}),
              (item_names::ItemStats{1.5f, 2.5f, 3.5f, 4.5f}));
    EXPECT_EQ(one.lvl, 7);
    EXPECT_EQ(one.type, "Helmet");
    // The template name is the saved name without its level: "[7]" is dropped, and the rest finds
    // the object.
    EXPECT_EQ(one.templateName(), "Delve.Helmet.Horned.Epic");
    EXPECT_EQ(one.templateObject, StoreData::Current().FindTemplateObject("Delve.Helmet.Horned.Epic"));

    // The saved name is taken over even though no object answers to it; only the object stays as
    // it was.
    EXPECT_EQ(store.items[2].name, "../../../etc/passwd[12]");
    EXPECT_EQ(store.items[2].templateObject, keptObject) << "a name not found keeps the entry's object";
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << "entries 2 and 4 name nothing of ours";
    // The walk goes upward through the entries, so the first warning belongs to entry 2.
    EXPECT_NE(warnings[0].find("../../../etc/passwd"), std::string::npos) << warnings[0];

    EXPECT_EQ(store.items[3].name, StoreData::Current().items[3].name);
    // The empty name is still written into entry 4 before the walk ends.
    EXPECT_EQ(store.items[4].name, "");
    EXPECT_EQ(store.items[5].name, fifth) << "the walk ends after the first entry without a name";
}

}  // namespace
