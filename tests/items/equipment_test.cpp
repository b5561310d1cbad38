// The equipment panel through the hub's own scene: the starting kit, putting
// on and taking off (the bow and the shield excluding each other), the stat
// sums following what is worn through any sequence, a scene start rebuilding
// from the store, and the hero's look following its gear in the hub and in
// battle, after a respawn too.
#include <map>
#include <random>

#include "equipment_fixture.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/save_record.h"
#include "platform/art/sprite.h"
#include "platform/prefs/store.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/character.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hub_hero.h"
#include "scenes/hud_services.h"

namespace equiptest {
namespace {

using rig::EquipmentPart;

// The gem balance set before the hub's first start and the one expected after it.
struct GemCase {
    int before;
    int after;
};

// Runs the kit test once per GemCase, each time with a new fixture and harness, so that each
// balance meets a first start of its own.
class FirstStart : public EquipmentTest, public ::testing::WithParamInterface<GemCase> {};

// The balance is set before StartHub because it is the hub's start that hands out the kit and tops
// up the gems; set later, it would overwrite the result.
TEST_P(FirstStart, GivesTheKitOnceAndTopsUpTheGems) {
    GameGPS::Set(keys::gems, GetParam().before);
    StartHub();

    EXPECT_EQ(Currency::gems, GetParam().after);
    EXPECT_EQ(Inventory::CountItem("HealthPotion"), 20);
    // Templates 3, 2, 1 and 0 at level 1, in the slots, the store and on the hero.
    struct Worn {
        // Ties together the four places where one worn item shows: word names the slot icon, id is
        // the template, position is the template's index kept in the store, and part is where the
        // hero carries it.
        const char* word;
        const char* id;
        int position;
        EquipmentPart part;
    };
    const Worn kit[] = {{"Helmet", kCap, 3, EquipmentPart::Helmet},
                        {"Armor", kArmor, 2, EquipmentPart::Armor},
                        {"Shield", kShield, 1, EquipmentPart::Shield},
                        {"Weapon", kSword, 0, EquipmentPart::MeleeWeapon1H}};
    // These two arrays follow the order of the kit rows, helmet, armour, shield, weapon, because
    // one index walks all three. Reordering one alone would compare a slot with another slot's
    // keys.
    const keys::TextKey* names[] = {&keys::helmetName, &keys::armorName, &keys::shieldName,
                                    &keys::weaponName};
    const keys::IntKey* positions[] = {&keys::HelmetEquip, &keys::ArmorEquip, &keys::ShieldEquip,
                                       &keys::WeaponEquip};
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(kit[s].word);
        EXPECT_EQ(Slot(kit[s].word).nameIcon, Long(kit[s].id, 1));
        EXPECT_EQ(Slot(kit[s].word).lvl, 1);
        EXPECT_TRUE(Slot(kit[s].word).isEquip);
        EXPECT_EQ(GameGPS::Get(*names[s]), Long(kit[s].id, 1));
        EXPECT_EQ(GameGPS::Get(*positions[s]), kit[s].position);
        EXPECT_EQ(hero->equipped(kit[s].part), kit[s].id);
    }
    EXPECT_EQ(Slot("Weapon").subtype, "Sword");
    EXPECT_EQ(hero->curClass, ClassChar::Warrior);
    // The kit's base stats added up as cap, armour, shield, sword: damage 10 + 0 + 0 + 6 = 16,
    // defense 10 + 8 + 5 + 0 = 23, agility 2 + 1 + 0 + 1 = 4, intellect 1 + 1 + 0 + 0 = 2.
    EXPECT_TRUE(SumsAre({16.0f, 23.0f, 4.0f, 2.0f}));
    EXPECT_FALSE(GameGPS::Get(keys::isFirstEnter));

    // The next start (after the tour, which saves the bag) rebuilds what is
    // worn and gives nothing again.
    Tutorial::isOverTut = true;
    GameGPS::Save();
    harness.LoadScene("Hub");
    harness.StepFrames(2);
    // A kit given twice would show here as 40 potions, and worn items counted twice would double
    // the sums below.
    EXPECT_EQ(Inventory::CountItem("HealthPotion"), 20);
    EXPECT_EQ(Currency::gems, GetParam().after);
    EXPECT_TRUE(SumsAre({16.0f, 23.0f, 4.0f, 2.0f}));
    EXPECT_EQ(Slot("Helmet").nameIcon, Long(kCap, 1));
}

// From 100 the start adds 250, while 300 stays as it is, so the two cases tell a top-up from a
// flat gift. The generator names the runs From100 and From300.
INSTANTIATE_TEST_SUITE_P(Gems, FirstStart, ::testing::Values(GemCase{100, 350}, GemCase{300, 300}),
                         [](const auto& info) { return "From" + std::to_string(info.param.before); });

// A save whose tour is over but whose kit is still to come (an older record):
// the record on disk says the kit was given as soon as it was, so a game
// closed before the next timed save does not hand it out again.
TEST_F(EquipmentTest, TheKitIsMarkedGivenInTheRecordAtOnce) {
    Tutorial::isOverTut = true;
    StartHub();
    // The stored record is decoded directly, since GameGPS::Get would give the value without
    // showing that it had been written to the record.
    auto record = DecodeRecord(prefs::Store::GetString(GameGPS::currentProfile), AES::Settings());
    ASSERT_TRUE(record.IsOk()) << record.Error();
    // It starts empty, so a record without the key fails the comparison just as one that still
    // says the kit is to come. The flag is stored as text, "0" for false.
    std::string given;
    for (const SaveData& item : record.Value().items)
        if (item.Key == keys::isFirstEnter.name) given = item.Value;
    EXPECT_EQ(given, "0");
}

// The game's own catalogues: their first four templates make a kit the hero can wear.
class ShippedCatalogues : public EquipmentTest {
protected:
    // Leaves out the base SetUp's InstallCatalogues on purpose, so the store and the templates are
    // the game's own. Calling the base here would turn this into a second test of the small
    // catalogue.
    void SetUp() override { harness.RegisterGameScenes(); }
};

// The ids of the game's own kit are not spelled out here, so the test asks only that each slot and
// hero part is filled and that the sums match what the saved names give.
TEST_F(ShippedCatalogues, TheKitIsWornAndDrawn) {
    StartHub();
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const std::pair<const char*, EquipmentPart> slots[] = {{"Helmet", EquipmentPart::Helmet},
                                                           {"Armor", EquipmentPart::Armor},
                                                           {"Shield", EquipmentPart::Shield},
                                                           {"Weapon", EquipmentPart::MeleeWeapon1H}};
    for (const auto& [word, part] : slots) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(Slot(word).isEquip);
        EXPECT_FALSE(hero->equipped(part).empty());
    }
    EXPECT_TRUE(SumsAre(WornSums()));
    // WornSums skips items the store cannot find, so the comparison above would also hold with
    // zero on both sides. This line rules that out.
    EXPECT_GT(Sums().damage + Sums().def, 0.0f);
}

TEST_F(EquipmentTest, AHigherHelmetSendsTheWornOneBackIntoTheBag) {
    StartHub();
    Inventory::AddItem(kCap, 2, 1);
    Inventory::AddItem(kCap, 5, 1);
    ASSERT_TRUE(Wear(Long(kCap, 2)));  // the kit's level-1 cap goes back
    ASSERT_TRUE(Wear(Long(kCap, 5)));

    // Three caps were in play: levels 1 and 2 are now in the bag and level 5 is worn. Each change
    // must return exactly the cap it replaced, at that cap's own level.
    EXPECT_EQ(Inventory::CountItem(Long(kCap, 2)), 1);
    EXPECT_EQ(Inventory::CountItem(Long(kCap, 5)), 0);
    EXPECT_EQ(Inventory::CountItem(Long(kCap, 1)), 1);
    EXPECT_EQ(GameGPS::Get(keys::helmetName), Long(kCap, 5));
    EXPECT_EQ(Slot("Helmet").nameIcon, Long(kCap, 5));
    EXPECT_EQ(Slot("Helmet").lvl, 5);
    EXPECT_TRUE(SumsAre(WornSums()));
    // A second check that does not lean on the saved names, as WornSums does. The rest of the kit
    // gives damage 6, defense 8 + 5 = 13, agility 1 + 1 = 2 and intellect 1, and the level 5 cap
    // comes on top.
    const item_names::ItemStats cap5 = item_names::StatsAt(*StoreData::Current().FindByTemplate(kCap), 5);
    EXPECT_TRUE(SumsAre({cap5.damage + 6.0f, cap5.def + 13.0f, cap5.agility + 2.0f, cap5.intellect + 1.0f}));
    EXPECT_FALSE(delvetest::Shown("ItemInfoPanel")) << "putting on closes the popup";
}

TEST_F(EquipmentTest, ABowAndAShieldSendEachOtherBack) {
    StartHub();
    Inventory::AddItem(kBow, 1, 1);
    // One tap moves two items: the sword leaves because the bow takes its slot, the shield because
    // it cannot be worn with a bow. Both must turn up in the bag below.
    ASSERT_TRUE(Wear(Long(kBow, 1)));
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->curClass, ClassChar::Archer);
    EXPECT_EQ(hero->equipped(EquipmentPart::Bow), kBow);
    EXPECT_TRUE(hero->equipped(EquipmentPart::Shield).empty());
    EXPECT_NE(hero->arrowSprite, nullptr) << "the shots fly as the bow's own arrow";
    EXPECT_FALSE(GameGPS::Get(keys::isShieldEquip));
    EXPECT_TRUE(Slot("Shield").nameIcon.empty());
    EXPECT_EQ(Inventory::CountItem(Long(kShield, 1)), 1);
    EXPECT_EQ(Inventory::CountItem(Long(kSword, 1)), 1);
    EXPECT_TRUE(SumsAre(WornSums()));

    // The way back is not symmetric: the shield sends the bow off, but the sword does not return
    // by itself. The weapon slot stays empty while the hero still goes back to the Warrior class.
    ASSERT_TRUE(Wear(Long(kShield, 1)));
    EXPECT_EQ(hero->curClass, ClassChar::Warrior);
    EXPECT_TRUE(hero->equipped(EquipmentPart::Bow).empty());
    EXPECT_EQ(hero->equipped(EquipmentPart::Shield), kShield);
    EXPECT_EQ(hero->arrowSprite, nullptr);
    EXPECT_FALSE(GameGPS::Get(keys::isWeaponEquip));
    EXPECT_TRUE(Slot("Weapon").nameIcon.empty());
    EXPECT_EQ(Inventory::CountItem(Long(kBow, 1)), 1);
    EXPECT_TRUE(SumsAre(WornSums()));
}

TEST_F(EquipmentTest, ASwordKeepsTheShieldAndAnOddWeaponComesOffWithoutAPart) {
    StartHub();
    // This item is a sword to the rig's catalogue but an "Axe" to the store. Going on, it fills
    // the one-handed weapon part and leaves the shield alone.
    Inventory::AddItem(kAxe, 3, 1);
    ASSERT_TRUE(Wear(Long(kAxe, 3)));
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(GameGPS::Get(keys::isShieldEquip));
    EXPECT_EQ(hero->equipped(EquipmentPart::Shield), kShield);
    EXPECT_EQ(hero->equipped(EquipmentPart::MeleeWeapon1H), kAxe);
    EXPECT_EQ(Inventory::CountItem(Long(kSword, 1)), 1);
    EXPECT_TRUE(SumsAre(WornSums()));

    // Neither a bow nor a sword: the slot empties and the item comes back,
    // but no part of the hero is taken off.
    ASSERT_TRUE(TakeOffSlot("Weapon"));
    EXPECT_FALSE(GameGPS::Get(keys::isWeaponEquip));
    EXPECT_TRUE(Slot("Weapon").nameIcon.empty());
    EXPECT_FALSE(Slot("Weapon").isEquip);
    EXPECT_EQ(Inventory::CountItem(Long(kAxe, 3)), 1);
    // The slot, the saved flag and the sums no longer count the axe, yet the hero still carries
    // it. The hero's part therefore cannot be used to tell whether a weapon is worn.
    EXPECT_EQ(hero->equipped(EquipmentPart::MeleeWeapon1H), kAxe);
    EXPECT_EQ(hero->curClass, ClassChar::Warrior);
    EXPECT_TRUE(SumsAre(WornSums()));
}

TEST_F(EquipmentTest, AStartRebuildsFromTheStore) {
    // A record from an earlier build: a cap saved without its level, no armour,
    // a bow, and a shield whose item the store no longer knows.
    GameGPS::Set(keys::isFirstEnter, false);
    // The keys are written before StartHub, which reads them as it rebuilds the slots, the sums
    // and the hero. The first-enter flag is off, so no kit covers them up.
    GameGPS::Set(keys::isHelmetEquip, true);
    GameGPS::Set(keys::helmetName, std::string(kCap));
    GameGPS::Set(keys::isArmorEquip, false);
    GameGPS::Set(keys::isShieldEquip, true);
    GameGPS::Set(keys::shieldName, std::string("Delve.Shield.Gone.Common[4]"));
    GameGPS::Set(keys::isWeaponEquip, true);
    GameGPS::Set(keys::weaponName, Long(kBow, 2));
    StartHub();

    // Only the cap and the bow may count. The cap adds its plain 10, 10, 2 and 1, because a name
    // without a suffix reads as level 0 and gets no growth, and the bow adds its stats at level 2.
    const item_names::ItemStats bow2 = item_names::StatsAt(*StoreData::Current().FindByTemplate(kBow), 2);
    EXPECT_TRUE(SumsAre({10.0f + bow2.damage, 10.0f + bow2.def, 2.0f + bow2.agility, 1.0f + bow2.intellect}))
        << "the cap without a suffix counts its base stats, the unknown shield nothing";
    EXPECT_EQ(Slot("Helmet").nameIcon, kCap);
    EXPECT_EQ(Slot("Helmet").lvl, 0);
    EXPECT_TRUE(Slot("Armor").nameIcon.empty());
    const ui::Image* armor = Shop().armorIcon.Get();
    ASSERT_NE(armor, nullptr);
    ASSERT_NE(armor->sprite, nullptr);
    // An empty slot shows a picture of its own at half opacity, whereas the filled helmet slot
    // beside it is fully opaque.
    EXPECT_EQ(armor->sprite->key, art::keys::SlotIcon(1));
    EXPECT_FLOAT_EQ(armor->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Shop().helmetIcon->color.a, 1.0f);
    EXPECT_TRUE(GameGPS::Get(keys::isShieldEquip)) << "the unknown shield's keys stay";
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->curClass, ClassChar::Archer);
    EXPECT_EQ(hero->equipped(EquipmentPart::Helmet), kCap);
    EXPECT_TRUE(hero->equipped(EquipmentPart::Armor).empty());
    // The saved flag still says a shield is worn, next to a bow. As the store cannot find that
    // item, the hero gets no shield part and stays an Archer.
    EXPECT_TRUE(hero->equipped(EquipmentPart::Shield).empty());
    EXPECT_EQ(hero->equipped(EquipmentPart::Bow), kBow);
}

// Any sequence of putting on, taking off and scene starts keeps the sums
// equal to the worn items, and loses or makes no item.
TEST_F(EquipmentTest, TheSumsFollowTheWornItemsThroughAnySequence) {
    StartHub();
    // Two copies of each, so an item can be worn while its twin lies in the bag. None repeats a
    // kit item's level, so with the kit there are 16 different names and 24 + 4 = 28 pieces of
    // gear.
    const std::vector<std::pair<const char*, int>> stock{
        {kBow, 1},   {kBow, 4}, {kSword, 2},   {kAxe, 3},     {kShield, 2},       {kShield, 6},
        {kArmor, 3}, {kCap, 2}, {kRareCap, 7}, {kEpicCap, 1}, {kLegendaryCap, 9}, {kArmor, 12}};
    for (const auto& [id, lvl] : stock) Inventory::AddItem(id, lvl, 2);

    // Counts each piece of gear by its full name, level included, in the bag and in the slots
    // together. Moving an item between the two leaves the map unchanged, while a lost, doubled or
    // relevelled item changes it. Potions are left out because they are never worn.
    auto holdings = [] {
        std::map<std::string, int> held;
        for (const InventorySaveInfo& stack : Inventory::pIcon)
            if (stack.name != "HealthPotion") held[stack.item] += stack.counter;
        const keys::BoolKey* worn[] = {&keys::isHelmetEquip, &keys::isArmorEquip, &keys::isShieldEquip,
                                       &keys::isWeaponEquip};
        const keys::TextKey* names[] = {&keys::helmetName, &keys::armorName, &keys::shieldName,
                                        &keys::weaponName};
        for (int s = 0; s < 4; ++s)
            if (GameGPS::Get(*worn[s])) ++held[GameGPS::Get(*names[s])];
        return held;
    };
    const auto start = holdings();
    const char* words[] = {"Helmet", "Armor", "Shield", "Weapon"};
    // The seed is fixed, so each run takes the same steps and a failing step number can be reached
    // again.
    std::mt19937 pick(20261224);
    for (int step = 0; step < 150; ++step) {
        // Of ten values, 0 to 4 put something on, 5 to 7 take something off, 8 rebuilds from the
        // store and 9 lets a frame pass.
        const int action = static_cast<int>(pick() % 10);
        std::string did;
        if (action < 5) {
            std::vector<std::string> gear;
            for (const InventorySaveInfo& stack : Inventory::pIcon)
                if (stack.name != "HealthPotion") gear.push_back(stack.item);
            if (gear.empty()) continue;
            const std::string& item = gear[pick() % gear.size()];
            did = "wear " + item;
            ASSERT_TRUE(Wear(item)) << did;
        } else if (action < 8) {
            const char* word = words[pick() % 4];
            did = std::string("take off ") + word;
            ASSERT_TRUE(delvetest::Click(std::string("Icon") + word));
            // The slot picked may be empty, and then there may be nothing to take off. The button
            // is tapped only when it shows, and an info panel still open is closed so that it does
            // not carry over into the next step.
            if (delvetest::Shown("UnequipButton")) {
                ASSERT_TRUE(delvetest::Click("UnequipButton"));
            }
            if (delvetest::Shown("ItemInfoPanel")) {
                ASSERT_TRUE(delvetest::Click("ItemInfoCloseButton"));
            }
        } else if (action == 8) {
            did = "scene start";
            // Called in the running scene, without a load, so the sums already hold the worn
            // items. The rebuild must start them afresh, or every item would count twice.
            Shop().StartEquip();
        } else {
            did = "a frame";
            harness.StepFrames(1);
        }
        // Checked after each step, not just at the end, so the first step that breaks a rule stops
        // the test and names itself.
        ASSERT_TRUE(SumsAre(WornSums())) << "after step " << step << ": " << did;
        ASSERT_EQ(holdings(), start) << "after step " << step << ": " << did;
        // The name is looked up only when a weapon is worn. The entry can then be used without a
        // null check, since every weapon in this test comes from the installed catalogue.
        const bool bow = GameGPS::Get(keys::isWeaponEquip) &&
                         StoreData::Current()
                                 .FindByTemplate(item_names::ShortNameOf(GameGPS::Get(keys::weaponName)))
                                 ->subtype == "Bow";
        ASSERT_FALSE(bow && GameGPS::Get(keys::isShieldEquip)) << "a bow and a shield at once, step " << step;
    }
}

TEST_F(EquipmentTest, TheHeroShowsItsGearInTheHubAndInBattleAfterARespawnToo) {
    StartHub();
    Character4D* hubHero = Hero();
    ASSERT_NE(hubHero, nullptr);
    EXPECT_EQ(hubHero->object().name, "HubHero");
    Inventory::AddItem(kBow, 3, 1);
    Inventory::AddItem(kEpicCap, 2, 1);
    ASSERT_TRUE(Wear(Long(kBow, 3)));
    ASSERT_TRUE(Wear(Long(kEpicCap, 2)));
    EXPECT_EQ(hubHero->equipped(EquipmentPart::Bow), kBow);
    EXPECT_EQ(hubHero->equipped(EquipmentPart::Helmet), kEpicCap);
    ASSERT_TRUE(TakeOffSlot("Armor"));
    EXPECT_TRUE(hubHero->equipped(EquipmentPart::Armor).empty());
    // Taken once in the hub and kept as the yardstick for the battle and the respawn. Wearing the
    // same gear in a new scene must not add to it.
    const item_names::ItemStats worn = WornSums();

    // Looks the hero up again on each call, because the battle and the respawn each bring a new
    // one. An ASSERT in here leaves only the lambda, so the test itself goes on after a failure.
    auto expectDressed = [&](const char* when) {
        SCOPED_TRACE(when);
        Character4D* hero = Hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->equipped(EquipmentPart::Bow), kBow);
        EXPECT_EQ(hero->equipped(EquipmentPart::Helmet), kEpicCap);
        EXPECT_TRUE(hero->equipped(EquipmentPart::Armor).empty());
        EXPECT_TRUE(hero->equipped(EquipmentPart::Shield).empty());
        EXPECT_EQ(hero->curClass, ClassChar::Archer);
        EXPECT_TRUE(SumsAre(worn)) << "counted once";
    };

    GameManager::StartBattle(false);
    ASSERT_TRUE(harness.StepUntil([] { return engine::Scenes::CurrentScene().name == "SampleScene"; }, 600));
    harness.StepFrames(3);  // the hero comes with the level, in its first frame
    expectDressed("in battle");

    Character4D* fallen = Hero();
    ASSERT_NE(fallen, nullptr);
    // The old hero goes first, and a frame passes before Respawn. Were it still there, the lookup
    // by tag could return it, and the check would say nothing about the new hero.
    engine::Destroy(&fallen->object());
    harness.StepFrames(1);
    auto* manager = engine::SceneObject::FindComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->Respawn();
    harness.StepFrames(2);
    expectDressed("after the respawn");

    // The battle's bag puts on too; nothing is taken apart there.
    Inventory::AddItem(kLegendaryCap, 4, 1);
    OpenBag();
    Select(Long(kLegendaryCap, 4));
    // Both buttons are checked because a legendary item has a separate one, and this cap would
    // bring up that one in the hub.
    EXPECT_FALSE(delvetest::Shown("DisassembleButton"));
    EXPECT_FALSE(delvetest::Shown("DisassembleLegButton"));
    ASSERT_TRUE(delvetest::Click("EquipButton"));
    EXPECT_EQ(Hero()->equipped(EquipmentPart::Helmet), kLegendaryCap);
    EXPECT_EQ(Inventory::CountItem(Long(kEpicCap, 2)), 1);
    EXPECT_TRUE(SumsAre(WornSums()));
}

// The hall shows the hub's hero as it is dressed, large, between the
// equipment panel and the bag, and in front of the bag's backdrop while the
// bag is open.
TEST_F(EquipmentTest, TheHallShowsTheHeroAsDressedBetweenThePanels) {
    StartHub();
    Inventory::AddItem(kEpicCap, 1, 1);
    ASSERT_TRUE(Wear(Long(kEpicCap, 1)));
    harness.StepFrames(1);
    Character4D* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->IsSetUp()) << "the hall's hero takes no part in any fight";
    EXPECT_FALSE(hero->newHpBar);
    RigPortrait* portrait = engine::SceneObject::FindComponent<RigPortrait>();
    ASSERT_NE(portrait, nullptr);
    ui::Canvas* canvas = portrait->canvas();
    ASSERT_NE(canvas, nullptr);

    // The portrait is asked directly for what it draws, with its own canvas and scale, so the
    // rectangles can be compared with the panels' screen rectangles below.
    ui::DrawContext context;
    context.canvas = canvas;
    context.scaleFactor = canvas->scaleFactor();
    std::vector<render::ScreenItem> drawn;
    portrait->Emit(context, drawn);
    const render::SpriteView* helmet = hero->PartRenderer(rig::Facing::Front, rig::Layer::Helmet);
    ASSERT_NE(helmet, nullptr);
    ASSERT_NE(helmet->sprite, nullptr);
    bool helmetShown = false;
    // The bounds start inside out, so the first rectangle sets all four. With nothing drawn,
    // bottom - top stays hugely negative and the size check below fails. Screen y grows downwards,
    // so the top is the smallest y.
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    for (const auto& item : drawn) {
        const auto* quad = std::get_if<render::ScreenQuad>(&item);
        ASSERT_NE(quad, nullptr);
        // The helmet is recognised by its sprite, the very one on the hero's front view, so a
        // portrait with a different helmet would not pass.
        helmetShown = helmetShown || quad->sprite == helmet->sprite;
        top = std::min(top, quad->rect.y);
        bottom = std::max(bottom, quad->rect.y + quad->rect.height);
        left = std::min(left, quad->rect.x);
        right = std::max(right, quad->rect.x + quad->rect.width);
    }
    EXPECT_TRUE(helmetShown) << "the worn helmet is drawn";
    EXPECT_GT(bottom - top, 250.0f) << "large enough to see the gear";
    const ui::RectTransform* equipment = &ui::RectTransform::Of(*delvetest::Find("EquipPanel"));
    const ui::RectTransform* bag = &ui::RectTransform::Of(*delvetest::Find("InventoryPanel"));
    const engine::Rect equipRect = equipment->screenRect();
    const engine::Rect bagRect = bag->screenRect();
    // Uses the outermost edges of everything drawn, so no part of the hero, a bow or helmet
    // included, may reach over either panel.
    EXPECT_GT(left, equipRect.x + equipRect.width) << "right of the equipment panel";
    EXPECT_LT(right, bagRect.x) << "left of the bag";

    EXPECT_GT(canvas->drawOrder, hud::kPanelLayer - 2) << "over the bag's backdrop while the bag is open";
    Inventory::_internal->Hide(false);
    // The portrait gets a frame after the bag closes before its draw order is read again. The same
    // canvas must move from above the backdrop to below the hub's buttons.
    harness.StepFrames(1);
    EXPECT_LT(canvas->drawOrder, hud::kHudLayer) << "behind the hub's buttons while it is closed";
}

}  // namespace
}  // namespace equiptest
