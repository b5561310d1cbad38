// The item template catalogue: the shipped file, and what the loader refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "platform/art/sprite.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/character.h"
#include "platform/rig/item_catalogue.h"
#include "testing/harness.h"

namespace {

using nlohmann::json;
using rig::ItemCatalogue;
using rig::ItemClass;
using rig::ItemRarity;
using rig::ItemType;

// DELVE_DATA_DIR comes from the build, so these tests read the real data file and an edit to
// items.json can change their outcome.
const std::filesystem::path kItems = std::filesystem::path(DELVE_DATA_DIR) / "items.json";

// Reads the file afresh on each call, so a caller may spoil its copy without touching the next
// one's. A file that cannot be opened makes json::parse throw, which gtest reports as a failure.
json Shipped() {
    std::ifstream in(kItems);
    return json::parse(in);
}

// Pins the order of the first four templates, a minimum choice for each rarity and slot, and the
// lookups by Id.
TEST(ItemCatalogueTest, TheShippedCatalogueLoadsWithTheStartingKitFirstAndEveryRarityOfEverySlot) {
    const auto result = ItemCatalogue::Load(kItems);
    ASSERT_TRUE(result.ok()) << result.error;
    const ItemCatalogue& items = *result.catalogue;

    const ItemType kit[] = {ItemType::Weapon, ItemType::Shield, ItemType::Armor, ItemType::Helmet};
    // The position is part of the contract: 0 is the weapon, 1 the shield, 2 the armour and 3 the
    // helmet. The malformed cases further down spoil entries by these same positions.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)].Type, kit[i]);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].Rarity, ItemRarity::Basic) << "the kit is Common gear";
    }
    EXPECT_EQ(items[0].Class, ItemClass::Sword);

    // Several templates of each rarity for each slot, so loot has a choice.
    std::set<std::string> ids;
    // Four rarities times five slots gives 20 combinations. Swords and bows count as separate
    // slots because both have the type Weapon; the other slots carry the class None.
    for (ItemRarity r : {ItemRarity::Basic, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary})
        for (auto [type, cls] : {std::pair{ItemType::Helmet, ItemClass::None},
                                 {ItemType::Armor, ItemClass::None},
                                 {ItemType::Shield, ItemClass::None},
                                 {ItemType::Weapon, ItemClass::Sword},
                                 {ItemType::Weapon, ItemClass::Bow}}) {
            int n = 0;
            // The comparison yields 0 or 1, so n counts the templates that match rarity, type and
            // class together.
            for (const auto& t : items.templates()) n += t.Rarity == r && t.Type == type && t.Class == cls;
            EXPECT_GE(n, 3) << rig::ItemRarityName(r) << " " << rig::ItemTypeName(type) << " "
                            << rig::ItemClassName(cls);
        }
    // insert reports false in second when the Id is already in the set, so a failure prints the
    // repeated Id.
    for (const auto& t : items.templates()) EXPECT_TRUE(ids.insert(t.Id).second) << t.Id;
    // IndexOf has to undo operator[]: the Id taken from position 5 leads back to 5.
    EXPECT_EQ(items.IndexOf(items[5].Id), 5);
    EXPECT_EQ(items.Find("Delve.Helmet.Nope"), nullptr);
}

// Ties the catalogue to the character art. Each template is put on one hero through the key the
// rig expects, and the layer it should fill is then checked in each facing.
TEST(ItemCatalogueTest, EveryTemplateDressesTheHeroInEveryView) {
    delvetest::Harness harness;
    const auto result = ItemCatalogue::Load(kItems);
    ASSERT_TRUE(result.ok()) << result.error;
    rig::Character& hero = engine::SceneObject::Create("Hero").AddComponent<rig::Character>();
    for (const auto& t : result.catalogue->templates()) {
        // The starting values already describe a helmet, which is why its case below only breaks.
        rig::EquipmentPart part = rig::EquipmentPart::Helmet;
        std::string key = t.Id;  // helmets and armour are worn by Id, the rest by SpriteId
        rig::Layer layer = rig::Layer::Helmet;
        switch (t.Type) {
            case ItemType::Helmet:
                break;
            case ItemType::Armor:
                // An armour key dresses several layers; the vest stands in for the suit in this
                // check.
                part = rig::EquipmentPart::Armor, layer = rig::Layer::Vest;
                break;
            case ItemType::Shield:
                part = rig::EquipmentPart::Shield, key = t.SpriteId, layer = rig::Layer::Shield;
                break;
            case ItemType::Weapon:
                // Only the class separates the two weapon slots: a Bow goes to the bow slot, and
                // any other class is held as a one-handed melee weapon.
                part =
                    t.Class == ItemClass::Bow ? rig::EquipmentPart::Bow : rig::EquipmentPart::MeleeWeapon1H;
                key = t.SpriteId;
                layer = rig::Layer::Weapon;
                break;
        }
        // The same hero is dressed again and again, so a refused key could leave the previous
        // template's sprite in the layer. Stopping here keeps the checks below from passing on
        // that leftover.
        ASSERT_TRUE(hero.Equip(part, key)) << t.Id;
        for (int f = 0; f < rig::kFacings; ++f) {
            const auto* r = hero.PartRenderer(static_cast<rig::Facing>(f), layer);
            // The terms run left to right, so a missing renderer or sprite fails the check instead
            // of being dereferenced. IsBlank also catches a sprite that exists but has nothing
            // drawn on it.
            EXPECT_TRUE(r && r->enabled() && r->sprite && !r->sprite->pixels.IsBlank())
                << t.Id << " facing " << f;
        }
    }
}

// One way to break the shipped catalogue, with the piece of the error message that has to name the
// fault.
struct Malformed {
    const char* what;
    // Edits the parsed document in place; the rest of the file stays as shipped, so the fault made
    // here is the one the loader should meet.
    std::function<void(json&)> spoil;
    const char* error;  // a part of the one-line error
};

TEST(ItemCatalogueTest, MalformedCataloguesAreRefusedWithTheEntryAndTheFault) {
    // The numbers index the shipped list. Entry 0 is the starting weapon, 1 the shield, 2 the
    // armour and 3 the helmet, so erasing "Class" from entry 0 leaves a weapon without one, while
    // giving entry 3 a class puts one on a helmet.
    const Malformed cases[] = {
        {"no list", [](json& d) { d = json::object(); }, "\"templates\" is a list"},
        {"entry not an object", [](json& d) { d["templates"][7] = "Delve.Helmet.Cap.Rare"; },
         "template 7: must be an object"},
        {"missing field", [](json& d) { d["templates"][9].erase("Rarity"); }, "template 9 (\"Delve."},
        {"missing field named", [](json& d) { d["templates"][9].erase("SpriteId"); },
         "\"SpriteId\" is missing"},
        {"wrong value type", [](json& d) { d["templates"][9]["Rarity"] = 2; }, "\"Rarity\" must be a text"},
        {"duplicate Id", [](json& d) { d["templates"][12]["Id"] = d["templates"][11]["Id"]; },
         "already used by template 11"},
        {"unknown rarity", [](json& d) { d["templates"][8]["Rarity"] = "Shiny"; },
         "unknown Rarity \"Shiny\""},
        {"the unrolled grade", [](json& d) { d["templates"][8]["Rarity"] = "Common"; }, "are \"Basic\""},
        {"unknown type", [](json& d) { d["templates"][8]["Type"] = "Boots"; }, "unknown Type \"Boots\""},
        {"weapon without class", [](json& d) { d["templates"][0].erase("Class"); },
         "a Weapon needs a \"Class\""},
        {"unknown class", [](json& d) { d["templates"][0]["Class"] = "Axe"; }, "unknown Class \"Axe\""},
        {"class off a weapon", [](json& d) { d["templates"][3]["Class"] = "Sword"; },
         "only weapons have a \"Class\""},
        {"typo in a field", [](json& d) { d["templates"][5]["Rarty"] = "Rare"; }, "unknown field \"Rarty\""},
        {"undrawable sprite", [](json& d) { d["templates"][1]["SpriteId"] = "Delve.Shield.Kite.Common"; },
         "\"Delve.Shield.Kite.Common\" is not a sprite the character art can draw"},
        {"sprite of another slot",
         [](json& d) { d["templates"][1]["SpriteId"] = "Delve.Sword.Short.Common"; },
         "must be a \"Delve.Shield.<Look>.<Rarity>\" key"},
        {"helmet Id not a sprite", [](json& d) { d["templates"][3]["Id"] = "Starter Cap"; },
         "worn by its Id"},
        {"level brackets in an Id", [](json& d) { d["templates"][1]["Id"] = "Shield[1]"; },
         "may not contain '['"},
        {"kit out of order", [](json& d) { std::swap(d["templates"][1], d["templates"][2]); },
         "template 1 (\"Delve.Armor.Leather.Common\") must be a Shield"},
        {"a rarity missing for a slot",
         [](json& d) {
             // Copies the list without its Epic bows. Entries that are not weapons have no
             // "Class", so value() supplies an empty text for them where a plain lookup on a const
             // object would need the key to exist.
             json kept = json::array();
             for (const json& t : d["templates"])
                 if (!(t["Rarity"] == "Epic" && t.value("Class", "") == "Bow")) kept.push_back(t);
             d["templates"] = kept;
         },
         "no Epic Bow template"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = Shipped();
        c.spoil(doc);
        // The document goes back to text so that it takes the same parsing path as a file. The
        // second argument is the name the error must start with.
        const auto result = ItemCatalogue::Parse(doc.dump(), "data/items.json");
        EXPECT_FALSE(result.ok());
        // rfind with position 0 can only match at the very start, so this is a prefix test.
        EXPECT_EQ(result.error.rfind("data/items.json: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
    }
}

// Load and Parse report trouble through the result, never by throwing, and the message begins with
// the name they were given.
TEST(ItemCatalogueTest, UnreadableAndBrokenFilesSayWhichFile) {
    const auto missing = ItemCatalogue::Load("/nonexistent/items.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("/nonexistent/items.json: cannot be read"), std::string::npos);

    const auto broken = ItemCatalogue::Parse("{\"templates\": [", "items.json");
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("items.json: not valid JSON"), std::string::npos) << broken.error;

    // A number past what a double holds is refused like any other bad JSON, not thrown.
    const auto huge = ItemCatalogue::Parse("{\"templates\": [{\"Id\": 1e400}]}", "items.json");
    // nlohmann::json raises out_of_range for this number and not parse_error, so a handler for
    // parse errors alone would let it escape.
    EXPECT_FALSE(huge.ok());
    EXPECT_NE(huge.error.find("items.json: not valid JSON"), std::string::npos) << huge.error;
}

// Covers the one catalogue shared by the game: a failed load must leave the loaded templates in
// place and log the file's name.
TEST(ItemCatalogueTest, TheGamesCatalogueKeepsWhatItHadWhenANewFileIsBad) {
    std::vector<std::string> log;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    // Holds only if nothing earlier in the process left a catalogue loaded, which is why the test
    // resets the class state at its end.
    EXPECT_EQ(ItemCatalogue::Shared().size(), 0u);
    ASSERT_TRUE(ItemCatalogue::LoadShared(kItems).ok());
    const std::size_t loaded = ItemCatalogue::Shared().size();
    EXPECT_GT(loaded, 0u);

    const auto bad = ItemCatalogue::LoadShared("/nonexistent/items.json");
    EXPECT_FALSE(bad.ok());
    // The size stands for the content here: a load that cleared first and failed afterwards would
    // show 0.
    EXPECT_EQ(ItemCatalogue::Shared().size(), loaded);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("/nonexistent/items.json"), std::string::npos);

    ItemCatalogue::ResetClassState();
    EXPECT_EQ(ItemCatalogue::Shared().size(), 0u);
    // The sink writes into the local log by reference, so it has to be removed before that vector
    // goes away.
    engine::Log::SetSink({});
}

}  // namespace
