// The bot's visit to the bag, over a small stand-in for the hub's panels
// that names its objects and writes its info texts as the game does: it
// puts on what is better, re-reads the rows after each equip (the worn item
// comes back into the bag, rows are renamed), weighs a bow against the
// shield it takes off, fills an empty slot, counts the bag's gear, closes
// the panels, and ends even when an equip never takes or there is no bag.
// Asked to, it takes apart what it will not wear (never the potions, nor the
// rows of a slot it could not read) through the disassembly question.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/outfitter.h"
#include "bot/player_hand.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/vt.h"
#include "testing/game_harness.h"

namespace {

using bot::GearKind;
using bot::GearSlot;

// Plays out one bag visit from the first tap to the last count. A visit loads a scene that wears
// the starting kit, lets the test change it, builds the panels, then takes turns between one
// outfitter step and one frame. Taps run callbacks that change the bag and the worn slots and lay
// the rows out again. The item remembered when a row is tapped is the one that the equip button
// and the disassembly question later act on. The tests compare the outfitter's own counts with
// what happened in the panels.
struct Gear {
    std::string name;  // long name, the row's name
    GearKind kind;
    std::array<float, 4> stats;  // damage, defence, agility, intellect
    // The name alone makes two pieces the same, so two pieces with one name and different stats
    // would merge into one stack. Give each test item a name of its own.
    bool operator==(const Gear& o) const { return name == o.name; }
};

// The kind must have a slot, because the optional is read unchecked; GearKind::Unknown has none. A
// sword and a bow give the same index.
std::size_t SlotIndex(GearKind kind) {
    return static_cast<std::size_t>(*bot::SlotOf(kind));
}

/// The hub's bag, equipment and item info panels as far as the bot sees them.
class StandInPanels {
public:
    // Take() erases a stack when its count reaches 0, so set-ups should start their stacks at 1 or
    // more.
    std::vector<std::pair<Gear, int>> bag;  // gear stacks and their counts, in list order
    // Above zero this gives a single row ahead of the gear, whatever the number. Tapping that row
    // shows nothing, since ShowStack() looks only through the gear.
    int potions = 20;
    // Indexed by SlotIndex(); Run() fills it as helmet, armour, shield, weapon.
    std::array<std::optional<Gear>, 4> worn;
    bool stubbornEquip = false;  // the equip button takes the tap and does nothing
    bool noQuestion = false;     // the disassemble buttons take the tap and ask nothing
    bool noShieldIcon = false;   // the shield slot cannot be read
    // Counts taps, also those that change nothing, so a test can tell a repeated useless tap from
    // a single one.
    int equips = 0;
    int disassembled = 0;
    int legendaryDisassembled = 0;

    // Call it after the set-up, since noShieldIcon is read here; the other two flags are read at
    // each tap and the bag at each layout. The panels start active and are hidden at the end,
    // which leaves the "Bag" button as the only way in.
    void Build() {
        // The callback uses panels that are created further down. That works because it reads the
        // members when tapped, not now.
        Button(nullptr, "Bag", [this] {
            panel->SetActive(true);
            equipPanel->SetActive(true);
            Layout();
        });
        panel = &engine::SceneObject::Create("InventoryPanel");
        engine::SceneObject& list = engine::SceneObject::Create("InventoryList", &panel->transform());
        grid = &engine::SceneObject::Create("InventoryGrid", &list.transform());
        Button(panel, "InventoryCloseButton", [this] {
            panel->SetActive(false);
            equipPanel->SetActive(false);
            info->SetActive(false);
        });
        equipPanel = &engine::SceneObject::Create("EquipPanel");
        for (int s = 0; s < bot::kGearSlots; ++s) {
            const std::string word(bot::SlotWord(static_cast<GearSlot>(s)));
            // Without the icon there is nothing to tap, so the slot's content stays unknown to the
            // bot, although `worn` still holds the shield.
            if (noShieldIcon && static_cast<GearSlot>(s) == GearSlot::Shield) continue;
            Button(equipPanel, "Icon" + word,
                   [this, s, word] { ShowWorn(static_cast<std::size_t>(s), word); });
        }
        info = &engine::SceneObject::Create("ItemInfoPanel");
        title = &Label("ItemInfoTitle");
        text = &Label("ItemInfoText");
        count = &Label("ItemInfoCount");
        equip = Button(info, "EquipButton", [this] { Equip(); });
        // The tap does nothing; the button matters by being visible, which it is for a worn item
        // and not for one from the bag.
        unequip = Button(info, "UnequipButton", [] {});
        Button(info, "ItemInfoCloseButton", [this] { info->SetActive(false); });
        takeApart = Button(info, "DisassembleButton", [this] { Ask(false); });
        takeApartLeg = Button(info, "DisassembleLegButton", [this] { Ask(true); });
        question = &engine::SceneObject::Create("DisassemblePanel");
        Button(question, "DisassembleConfirmButton", [this] { TakeApart(); });
        Button(question, "DisassembleCancelButton", [this] { question->SetActive(false); });
        panel->SetActive(false);
        equipPanel->SetActive(false);
        info->SetActive(false);
        question->SetActive(false);
    }

    // An empty slot equals no gear, so this is false for it without a separate check.
    bool Wears(const Gear& g) const { return worn[SlotIndex(g.kind)] == g; }
    int InBag(const std::string& name) const {
        for (const auto& [g, n] : bag)
            if (g.name == name) return n;
        return 0;
    }

    engine::SceneObject* panel = nullptr;
    engine::SceneObject* equipPanel = nullptr;
    engine::SceneObject* info = nullptr;

private:
    engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name,
                                std::function<void()> fn) {
        engine::SceneObject& o = engine::SceneObject::Create(name, parent ? &parent->transform() : nullptr);
        o.AddComponent<ui::Button>().onClick.Bind(std::move(fn));
        return &o;
    }
    ui::Text& Label(const char* name) {
        return engine::SceneObject::Create(name, &info->transform()).AddComponent<ui::Text>();
    }

    // Goes through the game's own number formatting, so the bot has to parse the same short forms
    // as in play.
    static std::string F(float x) { return VT::StringTransformation(x); }
    /// The info text as the game writes it, compared with `against` when given.
    static std::string Info(const Gear& g, const std::optional<Gear>& against) {
        static constexpr std::array<const char*, 4> kLabels = {"Damage", "Defense", "Agility",
                                                               "Intelligence"};
        std::string out = "\nLevel: 1";
        for (std::size_t s = 0; s < 4; ++s) {
            out += std::string("\n") + kLabels[s] + ": <color=#83FBC5>" + F(g.stats[s]) + "</color>";
            // With nothing worn in the slot the line ends after the amount, and the bot gets no
            // brackets to read.
            if (!against) continue;
            const float d = g.stats[s] - against->stats[s];
            // The sign turns at -1, not at 0. A mail of 2 defence against the leather's 5 gives d
            // = -3 and a red "-3", while d = -0.5 would come out as a green "+0.5". The amount is
            // printed without its own sign, so the prefix is the only one.
            out += (d > -1.0f ? "(<color=green>+" : "(<color=red>-") + F(std::fabs(d)) + "</color>)";
        }
        return out;
    }

    /// Lays the rows out again: the first rows are reused and renamed, the rest hidden.
    void Layout() {
        std::vector<std::string> names;
        if (potions > 0) names.push_back("HealthPotion");
        for (const auto& [g, n] : bag) names.push_back(g.name);
        const auto& rows = grid->transform().children();
        // Starts at the number of rows already there, so only the missing ones are made: with 3
        // rows and 5 names, i runs over 3 and 4.
        for (std::size_t i = rows.size(); i < names.size(); ++i) {
            engine::SceneObject* row = Button(grid, "row", {});
            // Bound after creation because the callback needs the row itself. It reads the row's
            // name at the tap, so a row renamed by a later layout opens its new stack and not the
            // one it was made for.
            row->GetComponent<ui::Button>()->onClick.Bind([this, row] { ShowStack(row->name); });
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->SetActive(i < names.size());
            if (i < names.size()) rows[i]->name = names[i];
        }
    }

    // A name that is not in the bag, such as the potions', leaves the info panel as it was.
    void ShowStack(const std::string& name) {
        for (const auto& [g, n] : bag) {
            if (g.name != name) continue;
            // Equip() and TakeApart() act on this copy, not on the row, so it must be set whenever
            // the panel shows a bag item.
            shown = g;
            title->text = g.name;
            // Compares only with the item in the same slot. A bow is set against the sword here,
            // and the text says nothing of the shield it would take off; the bot has to account
            // for that itself.
            text->text = Info(g, worn[SlotIndex(g.kind)]);
            count->text = std::to_string(n);
            info->SetActive(true);
            equip->SetActive(true);
            unequip->SetActive(false);
            // The rarity is read from the name, and exactly one of the two disassemble buttons is
            // shown for it.
            const bool legendary = g.name.find(".Legendary[") != std::string::npos;
            takeApart->SetActive(!legendary);
            takeApartLeg->SetActive(legendary);
        }
    }

    void Ask(bool legendary) {
        if (noQuestion || !shown) return;
        // Kept until the confirm tap, because the question panel has one confirm button for both
        // kinds.
        askedLegendary = legendary;
        question->SetActive(true);
    }

    // Removes one piece per confirmation and closes the info panel even if the stack has more. Two
    // thin mails therefore need the row opened, the button tapped and the question confirmed
    // twice.
    void TakeApart() {
        if (!shown) return;
        ++disassembled;
        if (askedLegendary) ++legendaryDisassembled;
        Take(*shown);
        info->SetActive(false);
        question->SetActive(false);
        Layout();
    }

    void ShowWorn(std::size_t slot, const std::string& word) {
        // Forgets the last bag item, so a later tap on equip or confirm cannot act on something no
        // longer shown.
        shown.reset();
        info->SetActive(true);
        equip->SetActive(false);
        takeApart->SetActive(false);
        takeApartLeg->SetActive(false);
        count->text.clear();
        if (!worn[slot]) {
            title->text = word;
            // The reader takes these words as an empty slot; the title is then the slot's word
            // rather than an item's name.
            text->text = "Is not equipped yet\n";
            unequip->SetActive(false);
            return;
        }
        title->text = worn[slot]->name;
        text->text = Info(*worn[slot], std::nullopt);
        unequip->SetActive(true);
    }

    void Take(const Gear& g) {
        for (auto it = bag.begin(); it != bag.end(); ++it) {
            if (!(it->first == g)) continue;
            // Erasing invalidates the iterator, so the loop must be left right after it, as the
            // next line does. When a stack is used up, the rows below it move up by one.
            if (--it->second == 0) bag.erase(it);
            return;
        }
    }
    // Empties the slot into the bag and does nothing if it is already empty. The reset comes last
    // because the slot's item is read until then.
    void Return(std::optional<Gear>& slot) {
        if (!slot) return;
        auto stack =
            std::find_if(bag.begin(), bag.end(), [&slot](const auto& s) { return s.first == *slot; });
        if (stack != bag.end())
            ++stack->second;
        else
            bag.push_back({*slot, 1});  // a new stack goes to the end of the list
        slot.reset();
    }

    void Equip() {
        // Counted before the early return, so that a stubborn button still shows how often it was
        // tapped.
        ++equips;
        if (!shown || stubbornEquip) return;
        const Gear g = *shown;
        // The old item goes back before the new one is taken out, so the swap leaves the number of
        // pieces in the bag unchanged. A bow or a shield that also pushes out the other adds one
        // more.
        Return(worn[SlotIndex(g.kind)]);
        // A bow and a shield exclude each other.
        auto& shield = worn[static_cast<std::size_t>(GearSlot::Shield)];
        auto& weapon = worn[static_cast<std::size_t>(GearSlot::Weapon)];
        // The sword, if any, already went back above, as it shares the bow's slot; this line
        // returns the second piece.
        if (g.kind == GearKind::Bow) Return(shield);
        // Only a bow has to go; a sword stays on beside the shield.
        if (g.kind == GearKind::Shield && weapon && weapon->kind == GearKind::Bow) Return(weapon);
        Take(g);
        worn[SlotIndex(g.kind)] = g;
        info->SetActive(false);
        Layout();
    }

    engine::SceneObject* grid = nullptr;
    engine::SceneObject* question = nullptr;
    engine::SceneObject* takeApart = nullptr;
    engine::SceneObject* takeApartLeg = nullptr;
    bool askedLegendary = false;
    engine::SceneObject* equip = nullptr;
    engine::SceneObject* unequip = nullptr;
    ui::Text* title = nullptr;
    ui::Text* text = nullptr;
    ui::Text* count = nullptr;
    // Empty until a bag row is tapped and again after a worn slot is looked at. It is not cleared
    // when the info panel closes.
    std::optional<Gear> shown;
};

// These four are the kit worn at the start of a visit; the expected gains in the tests are worked
// out against their stats.
const Gear kCap{"Delve.Helmet.Cap.Common[1]", GearKind::Helmet, {0, 3, 1, 0}};
const Gear kLeather{"Delve.Armor.Leather.Common[1]", GearKind::Armor, {0, 5, 1, 0}};
const Gear kRound{"Delve.Shield.Round.Common[1]", GearKind::Shield, {0, 4, 0, 0}};
const Gear kShort{"Delve.Sword.Short.Common[1]", GearKind::Sword, {6, 0, 1, 0}};

/// One bag visit over the stand-in panels, in a harness of its own.
struct StandInVisit {
    explicit StandInVisit(bool takeApart = false) : outfitter(takeApart) {}
    /// Runs the visit; false if it did not end.
    bool Run(const std::function<void(StandInPanels&)>& setUp, bool withBag = true) {
        harness.RegisterScene("StandInHub", [this, setUp, withBag] {
            if (!withBag) return;
            // The kit comes first so that the set-up can empty or replace a slot, and the panels
            // last so that they see its flags. Without a bag the scene stays empty and the set-up
            // is not called, which is why that test may pass an empty function.
            panels.worn = {kCap, kLeather, kRound, kShort};
            setUp(panels);
            panels.Build();
        });
        harness.LoadScene("StandInHub");
        for (int step = 0; step < kMostFrames; ++step) {
            hand.NextStep();
            outfitter.Step(hand);
            if (outfitter.done()) return true;
            harness.StepFrames(1);
        }
        return false;
    }

    // A hundred frames beyond Outfitter::kMostSteps, so the test does not cut off a visit that
    // needs all those steps.
    static constexpr int kMostFrames = bot::Outfitter::kMostSteps + 100;
    // Declared first, so it is built before the panels, the hand and the outfitter and destroyed
    // after them.
    delvetest::GameHarness harness;
    StandInPanels panels;
    bot::PlayerHand hand;
    bot::Outfitter outfitter;
};

TEST(BotOutfitter, PutsOnTheBetterDropsAndLeavesTheRestThenClosesThePanels) {
    StandInVisit v;
    auto& panels = v.panels;
    auto& outfitter = v.outfitter;
    const Gear great{"Delve.Helmet.Great.Rare[3]", GearKind::Helmet, {0, 7, 2, 1}};
    const Gear thin{"Delve.Armor.Mail.Common[1]", GearKind::Armor, {0, 2, 1, 0}};
    const Gear slightBow{
        "Delve.Bow.Short.Common[2]", GearKind::Bow, {8, 0, 1, 0}};  // +2 damage, less the shield
    // The great helmet gains 4 defence, 1 agility and 1 intellect over the cap. The mail loses 3
    // defence to the leather, and the bow's 2 damage costs the round shield's 4 defence.
    ASSERT_TRUE(v.Run([&](StandInPanels& p) { p.bag = {{thin, 1}, {great, 2}, {slightBow, 1}}; }));
    EXPECT_TRUE(panels.Wears(great));
    EXPECT_TRUE(panels.Wears(kLeather));
    EXPECT_TRUE(panels.Wears(kRound)) << "a bow barely better than the sword is not worth the shield";
    EXPECT_TRUE(panels.Wears(kShort));
    EXPECT_EQ(panels.InBag(kCap.name), 1) << "the cap came back into the bag";
    EXPECT_EQ(panels.InBag(great.name), 1);
    EXPECT_EQ(outfitter.worn(), 1);
    EXPECT_EQ(panels.equips, 1);
    ASSERT_TRUE(outfitter.bagRead());
    // 1 mail, 2 helmets and 1 bow. At the end one helmet is worn and the cap has taken its place
    // in the bag, so the count is 4 again.
    EXPECT_EQ(outfitter.gearAtStart(), 4) << "the potions are not gear";
    EXPECT_EQ(outfitter.gearAtEnd(), 4);
    EXPECT_FALSE(panels.panel->isActiveInTree());
    EXPECT_FALSE(panels.info->isActiveInTree());
}

TEST(BotOutfitter, WeighsTheBowAndTheShieldAgainstWhatTheyTakeOffAndFillsAnEmptySlot) {
    const Gear greatBow{"Delve.Bow.Long.Epic[4]", GearKind::Bow, {30, 0, 3, 0}};
    const Gear tower{"Delve.Shield.Tower.Rare[2]", GearKind::Shield, {0, 9, 0, 0}};
    const Gear poorShield{"Delve.Shield.Buckler.Common[1]", GearKind::Shield, {0, 1, 0, 0}};
    struct Case {
        const char* what;
        std::function<void(StandInPanels&)> setUp;
        std::vector<Gear> wearing;
        int worn;
    };
    const std::vector<Case> cases = {
        // The bow goes on and the shield off; then no shield is worth the bow.
        {"a bow far better than sword and shield",
         [&](StandInPanels& p) {
             // The bow brings 24 damage and 2 agility over the sword for the shield's 4 defence.
             // Afterwards the tower shield would fill an empty slot but cost the bow, so it stays
             // in the bag.
             p.bag = {{greatBow, 1}, {tower, 1}};
         },
         {greatBow, kCap, kLeather},
         1},
        {"an empty shield slot takes even a poor shield",
         [&](StandInPanels& p) {
             p.bag = {{poorShield, 1}};
             p.worn[static_cast<std::size_t>(GearSlot::Shield)].reset();
         },
         {poorShield, kShort},
         1},
        {"two better shields: the best is worn, once",
         [&](StandInPanels& p) {
             // The lesser one first in the list: the best of all is the one taken.
             p.bag = {{poorShield, 1},
                      {Gear{"Delve.Shield.Heater.Rare[1]", GearKind::Shield, {0, 6, 0, 0}}, 1},
                      {tower, 1}};
         },
         {tower},
         1},
        {"nothing better",
         [&](StandInPanels& p) {
             // The buckler has 1 defence against the round shield's 4, so no tap on equip is
             // expected.
             p.bag = {{poorShield, 3}};
         },
         {kRound, kShort},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInVisit v;
        ASSERT_TRUE(v.Run(c.setUp));
        for (const Gear& g : c.wearing) EXPECT_TRUE(v.panels.Wears(g)) << g.name;
        EXPECT_EQ(v.outfitter.worn(), c.worn);
        // Equal counts mean that no tap on equip was wasted and no item was put on and then
        // swapped again.
        EXPECT_EQ(v.panels.equips, c.worn);
        EXPECT_FALSE(v.panels.panel->isActiveInTree());
    }
}

TEST(BotOutfitter, AnEquipThatNeverTakesEndsTheVisitUncounted) {
    const Gear great{"Delve.Helmet.Great.Rare[3]", GearKind::Helmet, {0, 7, 2, 1}};
    StandInVisit v;
    auto& panels = v.panels;
    auto& outfitter = v.outfitter;
    ASSERT_TRUE(v.Run([&](StandInPanels& p) {
        p.bag = {{great, 1}};
        p.stubbornEquip = true;
    }));
    EXPECT_EQ(panels.equips, 1) << "tapped once, seen not to take, not tapped again";
    EXPECT_EQ(outfitter.worn(), 0);
    EXPECT_FALSE(panels.panel->isActiveInTree());
}

TEST(BotOutfitter, WithoutABagTheVisitEndsAtOnceHavingReadNothing) {
    StandInVisit v;
    ASSERT_TRUE(v.Run({}, false));
    EXPECT_FALSE(v.outfitter.bagRead());
    EXPECT_EQ(v.outfitter.worn(), 0);
}

TEST(BotOutfitter, TakesApartWhatItWillNotWearButNeverThePotionsNorAnUnreadSlotsRows) {
    const Gear great{"Delve.Helmet.Great.Rare[3]", GearKind::Helmet, {0, 7, 2, 1}};
    const Gear thin{"Delve.Armor.Mail.Common[1]", GearKind::Armor, {0, 2, 1, 0}};
    const Gear goldBuckler{"Delve.Shield.Buckler.Legendary[1]", GearKind::Shield, {0, 1, 0, 0}};
    struct Case {
        const char* what;
        std::function<void(StandInPanels&)> setUp;
        int disassembled, legendary, gearLeft;
    };
    const std::vector<Case> cases = {
        {"the cap the great helmet replaced, both thin mails, the legendary buckler by its own button",
         [&](StandInPanels& p) {
             // The great helmet goes on and the cap comes back, which leaves 2 mails, the buckler
             // and the cap: 4 pieces, 1 of them legendary.
             p.bag = {{thin, 2}, {great, 1}, {goldBuckler, 1}};
         },
         4, 1, 0},
        {"a shield slot it cannot read keeps the shields",
         [&](StandInPanels& p) {
             // Only the mail goes. The buckler is weaker than the worn round shield, but with that
             // slot unread the bot has nothing to judge it by and keeps it.
             p.bag = {{thin, 1}, {goldBuckler, 1}};
             p.noShieldIcon = true;
         },
         1, 0, 1},
        {"no question comes: the rest is kept",
         [&](StandInPanels& p) {
             // All 3 pieces stay, and the visit must still end instead of waiting for the
             // question.
             p.bag = {{thin, 2}, {goldBuckler, 1}};
             p.noQuestion = true;
         },
         0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInVisit v(true);
        ASSERT_TRUE(v.Run(c.setUp));
        EXPECT_EQ(v.outfitter.disassembled(), c.disassembled);
        // The panels count confirmed pieces on their own, so the outfitter cannot claim one that
        // is still in the bag.
        EXPECT_EQ(v.panels.disassembled, c.disassembled);
        EXPECT_EQ(v.panels.legendaryDisassembled, c.legendary);
        EXPECT_EQ(v.panels.potions, 20) << "the potions are never taken apart";
        EXPECT_EQ(v.outfitter.gearAtEnd(), c.gearLeft) << "the last count is of what is left";
        EXPECT_FALSE(v.panels.panel->isActiveInTree());
    }
}

}  // namespace
