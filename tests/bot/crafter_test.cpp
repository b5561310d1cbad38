// The bot's visit to the crafting panel, over a small stand-in that names its
// objects and writes its offer as the game does (the offer remade every
// frame, the craft buttons greyed while a balance is short): the weakest slot
// is looked at first, the best affordable rarity that beats the worn piece is
// crafted, nothing is crafted when no offer beats what is worn, and
// the panels are closed either way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bot/crafter.h"
#include "bot/player_hand.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "testing/game_harness.h"

namespace {

using bot::GearKind;
using bot::WornSlot;

constexpr std::array<const char*, 5> kTypes = {"Helmet", "Armor", "Sword", "Bow", "Shield"};
constexpr std::array<const char*, 4> kRarityLines = {
    "<color=green>Common</color>", "<color=#4796FF>Rare</color>", "<color=#F848FF>Epic</color>",
    "<color=#FFA00D>Legendary</color>"};

/// The hub's crafting panel as far as the bot sees it: offers two to four
/// levels above `lvlMax`, each rarity dearer than the last.
class StandInCraft : public engine::Component {
public:
    int lvlMax = 10;
    int parts = 0;                                         // the wallet's spare parts
    std::array<int, 4> priceParts = {100, 200, 300, 400};  // by rarity
    std::vector<std::pair<int, int>> crafted;              // slot and rarity of each craft

    engine::SceneObject* panel = nullptr;
    engine::SceneObject* newItem = nullptr;

    void Build() {
        Button(nullptr, "Crafting", [this] {
            slot = rarity = -1;
            panel->SetActive(true);
        });
        panel = &engine::SceneObject::Create("CraftPanel");
        for (int s = 0; s < 5; ++s)
            Button(panel, "CraftSlotButton" + std::to_string(s), [this, s] { slot = s; });
        for (int r = 0; r < 4; ++r)
            Button(panel, "CraftRarityButton" + std::to_string(r), [this, r] { rarity = r; });
        descr = &engine::SceneObject::Create("CraftDescr", &panel->transform()).AddComponent<ui::Text>();
        craft = Button(panel, "CraftButton", [this] { Craft(); })->GetComponent<ui::Button>();
        legCraft = Button(panel, "CraftLegButton", [this] { Craft(); })->GetComponent<ui::Button>();
        Button(panel, "CraftCloseButton", [this] { panel->SetActive(false); });
        newItem = &engine::SceneObject::Create("NewItemPanel");
        Button(newItem, "NewItemCloseButton", [this] { newItem->SetActive(false); });
        panel->SetActive(false);
        newItem->SetActive(false);
    }

    void Tick() override {
        if (!panel || !panel->isActiveInTree()) return;
        const bool chosen = slot >= 0 && rarity >= 0;
        descr->text = chosen ? std::string("Armor Type: ") + kTypes[static_cast<std::size_t>(slot)] +
                                   "\nArmor Rarity: " + kRarityLines[static_cast<std::size_t>(rarity)] +
                                   "\nLevel: " + std::to_string(lvlMax + 2) + "-" + std::to_string(lvlMax + 4)
                             : "Please select an armor type and rarity";
        const bool affordable = chosen && parts >= priceParts[static_cast<std::size_t>(rarity)];
        craft->object().SetActive(rarity != 3);
        legCraft->object().SetActive(rarity == 3);
        craft->interactable = affordable;
        legCraft->interactable = affordable;
    }

private:
    engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name,
                                std::function<void()> fn) {
        engine::SceneObject& o = engine::SceneObject::Create(name, parent ? &parent->transform() : nullptr);
        o.AddComponent<ui::Button>().onClick.Bind(std::move(fn));
        return &o;
    }

    void Craft() {
        parts -= priceParts[static_cast<std::size_t>(rarity)];
        crafted.emplace_back(slot, rarity);
        panel->SetActive(false);
        newItem->SetActive(true);
    }

    ui::Text* descr = nullptr;
    ui::Button* craft = nullptr;
    ui::Button* legCraft = nullptr;
    int slot = -1, rarity = -1;
};

WornSlot Worn(GearKind kind, int rarity, int level) {
    WornSlot slot;
    slot.state = WornSlot::State::Worn;
    slot.kind = kind;
    slot.reading.rarity = rarity;
    slot.reading.level = level;
    slot.reading.anyStat = true;
    return slot;
}

struct CraftVisit {
    /// Runs the visit; false if it did not end.
    bool Run(const bot::WornOutfit& worn, const std::function<void(StandInCraft&)>& setUp) {
        harness.RegisterScene("StandInHub", [this, setUp] {
            engine::SceneObject& root = engine::SceneObject::Create("Crafting desk");
            craft = &root.AddComponent<StandInCraft>();
            setUp(*craft);
            craft->Build();
        });
        harness.LoadScene("StandInHub");
        bot::Crafter crafter(worn);
        for (int step = 0; step < bot::Crafter::kMostSteps + 100; ++step) {
            hand.NextStep();
            crafter.Step(hand);
            if (crafter.done()) {
                crafted = crafter.crafted();
                return true;
            }
            harness.StepFrames(1);
        }
        return false;
    }

    delvetest::GameHarness harness;
    bot::PlayerHand hand;
    StandInCraft* craft = nullptr;
    bool crafted = false;
};

TEST(BotCrafter, CraftsTheBestAffordablePieceForTheWeakestSlotThatBeatsWhatIsWorn) {
    // Worn: helmet Rare 5, armour Epic 13, shield Common 11, sword Legendary 20. Offers are of levels 12
    // to 14.
    const bot::WornOutfit worn = {Worn(GearKind::Helmet, 1, 5), Worn(GearKind::Armor, 2, 13),
                                  Worn(GearKind::Shield, 0, 11), Worn(GearKind::Sword, 3, 20)};
    struct Case {
        const char* what;
        int parts;
        int slot, rarity;  // the craft made; -1 for none
    };
    const std::vector<Case> cases = {
        {"the helmet (the lowest level), as Legendary when it can be paid", 1000, 0, 3},
        {"the helmet, as the best rarity the parts pay for", 250, 0, 1},
        {"the helmet, as Common: seven levels up outweigh a rarity step down", 150, 0, 0},
        {"nothing affordable", 50, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraftVisit v;
        ASSERT_TRUE(v.Run(worn, [&](StandInCraft& craft) { craft.parts = c.parts; }));
        EXPECT_EQ(v.crafted, c.slot >= 0);
        if (c.slot >= 0) {
            ASSERT_EQ(v.craft->crafted.size(), 1u) << "one craft a visit";
            EXPECT_EQ(v.craft->crafted[0], std::make_pair(c.slot, c.rarity));
        } else {
            EXPECT_TRUE(v.craft->crafted.empty());
        }
        EXPECT_FALSE(v.craft->panel->isActiveInTree());
        EXPECT_FALSE(v.craft->newItem->isActiveInTree());
    }
}

TEST(BotCrafter, CraftsNothingWhenEveryWornPieceIsAboveTheOffers) {
    const bot::WornOutfit worn = {Worn(GearKind::Helmet, 3, 20), Worn(GearKind::Armor, 3, 20),
                                  Worn(GearKind::Shield, 3, 20), Worn(GearKind::Bow, 3, 20)};
    CraftVisit v;
    ASSERT_TRUE(v.Run(worn, [](StandInCraft& craft) { craft.parts = 100000; }));
    EXPECT_FALSE(v.crafted);
    EXPECT_TRUE(v.craft->crafted.empty());
    EXPECT_FALSE(v.craft->panel->isActiveInTree());
}

}  // namespace
