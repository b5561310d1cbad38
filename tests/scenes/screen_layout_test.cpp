// The hub and the battle screens on the windows players have, from a 4:3
// laptop to a 21:9 monitor and a 4K screen: every control and label is whole
// on the screen, none covers another, and the pictures behind keep their shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/panel_about_boss.h"
#include "flow/panel_arena.h"
#include "flow/panel_select_diff.h"
#include "items/char_stats.h"
#include "items/gear_upgrade.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/item_list.h"
#include "items/item_names.h"
#include "items/panel_craft.h"
#include "items/panel_modifiers.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/render/render_system.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_purchase_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/control.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/ads_views.h"
#include "scenes/bag_panel.h"
#include "scenes/battle_hud.h"
#include "scenes/craft_panels.h"
#include "scenes/equip_panel.h"
#include "scenes/flow_scenes.h"
#include "scenes/hub_layout.h"
#include "scenes/item_small_panels.h"
#include "scenes/quests_panel.h"
#include "scenes/service_overlays.h"
#include "scenes/shop_panel.h"
#include "testing/game_harness.h"

namespace {

// The checks measure widget rectangles against the same width and height that Show hands to the
// harness screen, so both must be in the units of screenRect.
struct Window {
    int width;   // pixels
    int height;  // pixels
};

// 1000 x 800 is where a player found only the "Q" of Quests left to see;
// 2400 x 1080 is a 20:9 phone held sideways.
constexpr Window kWindows[] = {{800, 600},   {1000, 800},  {1024, 768},  {1280, 720},
                               {1920, 1080}, {2400, 1080}, {2560, 1080}, {3840, 2160}};

// The sizes the interface and text scales are checked on: the smallest and the
// largest 16:9 windows, the common one and the phone.
constexpr Window kScaledWindows[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {3840, 2160}};

constexpr float kSlack = 0.01f;  // pixels: rectangles that only touch do not overlap

/// A control or a label as the player sees it.
struct Widget {
    // Borrowed from the live scene: a list of widgets is built and used up within one check,
    // before the next Show loads another scene.
    const engine::SceneObject* object;
    // Already cut to the clip of a scroll view, so it can be smaller than the object's own
    // rectangle.
    engine::Rect rect;  // screen pixels
};

// Names a widget in failure messages by its place in the tree: a "Label" in a "Button" on
// "HubCanvas" reads "HubCanvas/Button/Label". The loop starts at the parent because the object's
// own name is there already, and it puts names in front until no parent is left.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->object().name + "/" + path;
    return path;
}

// Starts at inner itself, so an object counts as within itself. Objects are compared by address
// because names need not be unique.
bool IsWithin(const engine::SceneObject& inner, const engine::SceneObject& outer) {
    for (const engine::Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->object() == &outer) return true;
    return false;
}

// Two rectangles overlap when they run into each other by more than kSlack on both axes. With a
// ending at x = 100 and b starting at 100, the test asks whether 100 > 100.01 and says no; with b
// starting at 99 it asks whether 100 > 99.01 and says yes, and the y axis decides.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.width > b.x + kSlack && b.x + b.width > a.x + kSlack && a.y + a.height > b.y + kSlack &&
           b.y + b.height > a.y + kSlack;
}

/// What a player can press and read on each canvas that is drawn: buttons,
/// sliders, the joystick and every label with text.
std::vector<std::vector<Widget>> VisibleWidgetsByCanvas() {
    // One list per active canvas, kept apart because widgets are compared only with others of
    // their own canvas. A canvas with nothing to press or read still adds an empty list.
    std::vector<std::vector<Widget>> canvases;
    for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) {
        // The reference holds only until the next emplace_back, which may move the lists. The walk
        // below is finished by then.
        std::vector<Widget>& widgets = canvases.emplace_back();
        ui::CanvasWalk::ForEachGraphic(*canvas, [&](ui::Visual& graphic, const ui::DrawContext& context) {
            engine::SceneObject& object = graphic.object();
            auto* text = dynamic_cast<ui::Text*>(&graphic);
            // A text object with an empty string is skipped: it shows nothing, so its rectangle
            // may lie under or over other widgets.
            const bool label = text && !text->text.empty();
            // Looks only at the graphic's own object, not at its parents. A plain picture inside a
            // button is therefore no widget, while a label with text inside it is a second one
            // next to the button.
            const bool control = object.GetComponent<ui::Control>() || object.GetComponent<ui::Joystick>();
            // What a scroll view's mask lets show is what the player sees of it.
            const engine::Rect whole = graphic.rectTransform().screenRect();
            // A row 40 pixels high with 30 of them inside the view counts as 30 high. Uncut, its
            // masked part could be reported as off the screen or as covering a button below the
            // list.
            const engine::Rect seen =
                context.clip ? ui::CanvasWalk::Intersect(whole, context.clipRect) : whole;
            // A row scrolled wholly out of the view is not on the screen at all.
            const bool hidden = context.clip && (seen.width <= 0.0f || seen.height <= 0.0f);
            // Only clipped graphics can be hidden here. A control without a clip stays in the list
            // even at zero size, so its position is still checked against the screen.
            if ((label || control) && !hidden) widgets.push_back({&object, seen});
        });
    }
    return canvases;
}

// The common check of these tests: call it after a frame has been stepped on the opened screen. It
// compares widgets of one canvas only, so a dialog on a canvas of its own may cover what lies
// beneath. The expectations do not stop the test, so one run reports the other misplaced widgets
// too.
void ExpectWholeAndApart(const Window& window) {
    for (const std::vector<Widget>& widgets : VisibleWidgetsByCanvas()) {
        for (std::size_t a = 0; a < widgets.size(); ++a) {
            const Widget& w = widgets[a];
            const engine::Rect& r = w.rect;
            // The slack forgives rounding at the edges: on a window 800 wide, a right edge at
            // 800.005 passes and one at 800.02 fails.
            EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= window.width + kSlack &&
                        r.y + r.height <= window.height + kSlack)
                << PathOf(*w.object) << " reaches off the screen";
            // Starting after a looks at a pair once, so one overlap gives one message.
            for (std::size_t b = a + 1; b < widgets.size(); ++b) {
                const Widget& o = widgets[b];
                // A label lies on its own button by design, so parent and descendant are not
                // compared. Two labels side by side in the same button still are, since neither is
                // within the other.
                if (IsWithin(*w.object, *o.object) || IsWithin(*o.object, *w.object)) continue;
                EXPECT_FALSE(Overlap(r, o.rect)) << PathOf(*w.object) << " covers " << PathOf(*o.object);
            }
        }
    }
}

/// Every background picture on the screen is drawn with its own shape and
/// covers the whole screen, cropped to it.
void ExpectBackgroundsKeepTheirShape(const Window& window) {
    // The background sprites are recognised by address in the drawn frame, so this works on the
    // sprites the art library hands out, not on copies of them.
    std::vector<const art::Sprite*> pictures;
    for (int n = 0; n < art::keys::kBackgrounds; ++n)
        pictures.push_back(art::ArtLibrary::Get().Find(art::keys::Background(n)));
    int drawn = 0;
    // Reads what was drawn last, so a frame must have been stepped since the scene was loaded;
    // Show does that.
    for (const render::ScreenItem& item : render::RenderSystem::lastFrame().screen) {
        // The screen list holds other kinds of items as well; for those get_if gives null, and the
        // null test has to come before the sprite is read.
        const auto* quad = std::get_if<render::ScreenQuad>(&item);
        if (!quad || std::find(pictures.begin(), pictures.end(), quad->sprite) == pictures.end()) continue;
        ++drawn;
        const engine::Rect& r = quad->rect;
        // The cast makes this a float division. With integers a picture of 1600 x 900 would have
        // the shape 1 instead of 1.778.
        const float shape = static_cast<float>(quad->sprite->pixels.width) / quad->sprite->pixels.height;
        // The tolerance is one percent of the shape itself: for 1.778 the drawn rectangle may
        // differ by about 0.018.
        EXPECT_NEAR(r.width / r.height, shape, shape * 0.01f) << "the picture is squashed";
        // Tests the rectangle before clipping: it must reach the window's edges or run past them,
        // give or take half a pixel.
        EXPECT_TRUE(r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= window.width - 0.5f &&
                    r.y + r.height >= window.height - 0.5f)
            << "the picture leaves the screen's edge bare";
        // A picture that keeps its shape has to stick out on most windows. At 16:9 it needs a
        // width of about 1067 to fill the height of 800 x 600, so some 267 pixels must be cut off
        // by the clip.
        const engine::Rect shown = quad->clip ? ui::CanvasWalk::Intersect(r, quad->clipRect) : r;
        EXPECT_TRUE(shown.x >= -0.5f && shown.y >= -0.5f && shown.x + shown.width <= window.width + 0.5f &&
                    shown.y + shown.height <= window.height + 0.5f)
            << "the picture is not cropped to the screen";
    }
    // Without this count a frame with no background would pass, as the loop would have checked
    // nothing. Two would mean one background drawn over another.
    EXPECT_EQ(drawn, 1);
}

// Shared ground for the layout tests. A test registers any extra scenes, calls Show for a window,
// opens a panel, steps the frames it needs and then runs the checks.
class ScreenLayoutTest : public ::testing::Test {
protected:
    ScreenLayoutTest() {
        harness.RegisterHudScenes();
        // The loading screen as the game builds it, with somewhere to go afterwards.
        harness.RegisterScene("Loading", [] {
            // Set inside the builder, so a load of this scene sets the destination anew before the
            // loading screen is built.
            LoadManager::NameScene = "Hub";
            BuildLoadingScene();
        });
    }

    // Resizes before loading, so the scene is built for this window and not adapted to it
    // afterwards. The frame stepped at the end lays the scene out and draws it, which the checks
    // rely on. Loading afresh also keeps a panel opened for one case out of the next.
    void Show(const Window& window, const std::string& scene) {
        harness.screen().Resize(window.width, window.height);
        harness.LoadScene(scene);
        harness.StepFrames(1);
    }

    // GoogleTest makes a new fixture for each test, so scenes registered here do not carry over;
    // that is why "BagHub" is registered in two tests.
    delvetest::GameHarness harness;
};

// The background check belongs here as well as the widget check: it expects exactly one background
// picture in the frame.
TEST_F(ScreenLayoutTest, TheHubHoldsOnEveryWindow) {
    for (const Window& window : kWindows) {
        // The expectations sit in helpers that do not name the window in their messages. The trace
        // adds it, such as "1280x720", to failures raised in this scope.
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        Show(window, "Hub");
        ExpectWholeAndApart(window);
        ExpectBackgroundsKeepTheirShape(window);
    }
}

TEST_F(ScreenLayoutTest, TheBattleHudHoldsOnEveryWindow) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        Show(window, "SampleScene");
        ExpectWholeAndApart(window);
    }
}

// Opens one panel at a time over a newly loaded battle, so a failure points at one panel on one
// window.
TEST_F(ScreenLayoutTest, TheBattlePanelsHoldOnEveryWindow) {
    using Open = void (*)(CharacterControls&);
    struct Panel {
        const char* name;
        // A plain function pointer, so the entries below must be lambdas without captures; they
        // reach the scene through the argument or through statics.
        Open open;
    };
    // The first two panels are only switched on; the others open through the game's own calls,
    // which may also fill them or change other state.
    const Panel panels[] = {
        {"win", [](CharacterControls& c) { c.PanelWin->SetActive(true); }},
        {"next stage", [](CharacterControls& c) { c.PanelNextStage->SetActive(true); }},
        {"lose", [](CharacterControls& c) { c.GetPanelLose(true); }},
        {"exit", [](CharacterControls& c) { c.OpenExitPanel(); }},
        {"pause", [](CharacterControls&) { BattlePause::instance->Pause(); }},
        {"items received",
         [](CharacterControls& c) {
             for (int i = 0; i < 20; ++i) {  // more than the list shows at once: it scrolls
                 // The three lists grow in step: one entry in each describes the same item, so
                 // they must be pushed together.
                 ItemList::itemRarity.emplace_back("Legendary");
                 ItemList::itemType.emplace_back("Shield");
                 ItemList::itemLvl.push_back(100 + i);
             }
             // As a float this is held as 123456792. It still has nine digits, and the length of
             // the number is what tries the layout.
             ItemList::goldList = 123456789.0f;
             ItemList::runeUpgradeList = 99999;
             ItemList::sparePartsList = 99999;
             // Comes last, so the items and sums are in place when the panel opens.
             c.PanelItemsReceived();
         }},
    };
    // Eight windows times six panels make 48 loads of the battle.
    for (const Window& window : kWindows) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         panel.name);
            Show(window, "SampleScene");
            // The instance is read after Show, so it is that of the battle just loaded and not of
            // the previous case.
            panel.open(*CharacterControls::instance);
            // The panel opened after Show's frame, so it needs one of its own to be laid out
            // before it is measured.
            harness.StepFrames(1);
            ExpectWholeAndApart(window);
        }
    }
}

TEST_F(ScreenLayoutTest, TheHubsBattlePanelsHoldOnEveryWindow) {
    using Open = void (*)();
    struct Panel {
        const char* name;
        Open open;
    };
    const Panel panels[] = {
        {"levels", [] { PanelSelectDiff::instance->OpenPanel(); }},
        {"levels with the rune hint",
         [] {
             // Set before the panel opens, because this amount is what makes this case differ from
             // the plain "levels" one.
             Currency::Rune = {1, 0, 0};
             PanelSelectDiff::instance->OpenPanel();
         }},
        {"boss",
         [] {
             // The level panel is opened first and then closed again. Left open, its labels would
             // be reported as covered by the boss panel.
             PanelSelectDiff::instance->OpenPanel();
             PanelSelectDiff::instance->ClosePanel();  // the boss panel covers it on purpose
             PanelAboutBoss::instance->OpenPanel();
         }},
        {"arena", [] { engine::SceneObject::FindComponent<PanelArena>()->OpenPanel(); }},
    };
    // Long numbers: five-digit levels and records.
    GameManager::lvlMax = 99996;
    // Static values like this one do not belong to a scene, so they are set once ahead of the
    // loop.
    GameManager::recordLvlArena = 99999;
    for (const Window& window : kWindows) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         panel.name);
            Show(window, "Hub");
            panel.open();
            harness.StepFrames(1);
            ExpectWholeAndApart(window);
        }
    }
}

// The bag is tried in two settings, the hub and the battle, which are built with opposite flags.
TEST_F(ScreenLayoutTest, TheOpenBagHoldsOnEveryWindow) {
    // The screens with their item panels, as the game's scenes add them.
    harness.RegisterScene("BagHub", [] {
        BuildHubLayout();
        // The equipment panel is built first because the bag panel takes the object it returns.
        BuildBagPanel(BuildEquipPanel(true), true);
    });
    harness.RegisterScene("BagBattle", [] {
        BuildBattleHud();
        BuildBagPanel(BuildEquipPanel(false), false);
    });
    for (const Window& window : kWindows) {
        for (const char* scene : {"BagHub", "BagBattle"}) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " + scene);
            Show(window, scene);
            // More stacks than the list shows at once, long names and counts among them.
            Inventory::pIcon.clear();
            // Filled after Show and before the bag opens, so the list shows these twelve stacks
            // and not what the loaded scene started with.
            for (int i = 0; i < 12; ++i) {
                InventorySaveInfo stack;
                // Item and name get the same text, and the index in brackets makes the twelve
                // stacks differ from one another.
                stack.item = stack.name =
                    "Delve.Helmet.Horned.Legendary.With.A.Long.Name[" + std::to_string(i) + "]";
                // Seven digits, from 1000000 to 1000011, to try the width of the count label.
                stack.counter = 1000000 + i;
                stack.lvl = 100 + i;
                Inventory::pIcon.push_back(stack);
            }
            // The next line calls through this pointer, so the test has to stop here if the scene
            // made no inventory.
            ASSERT_NE(Inventory::_internal.Get(), nullptr);
            Inventory::_internal->Show(false);
            harness.StepFrames(1);
            ExpectWholeAndApart(window);
        }
    }
}

TEST_F(ScreenLayoutTest, TheHubsItemPanelsHoldOnEveryWindow) {
    // The hub with its hero, dressed by the equipment panel, and the small panels.
    harness.RegisterScene("ItemPanelsHub", [] {
        BuildHubLayout();
        BuildBagPanel(BuildEquipPanel(true), true);
        hud::BuildItemSmallPanels();
    });
    using Open = void (*)();
    // As in the battle test, the panels open through captureless lambdas, here without an
    // argument, so they find their panel by its static instance.
    struct Panel {
        const char* name;
        Open open;
    };
    const std::string longName = "<color=#FFA00D>Horned Helmet Of The Long Name</color>";
    // Static so that the lambdas in the table can use it: a captureless lambda may name a static
    // local but not an ordinary one such as longName.
    static std::string caption;
    caption = longName;
    // The chest entries differ in their first argument and in their texts: the common and epic
    // ones leave the last text empty, while the legendary one fills both, so it has the most to
    // fit.
    const Panel panels[] = {
        {"runes",
         [] {
             Currency::Rune = {99999, 0, 12345};
             PanelModifiers::idAppoint = 1;
             PanelModifiers::instance->OpenPanel();
         }},
        {"stats", [] { CharStats::instance->OpenPanel(); }},
        {"one thing got", [] { PanelNewItem::instance->OpenPanel(caption + " has been crafted!", nullptr); }},
        {"common chest", [] { PanelNewItem::instance->OpenPanel(0, nullptr, nullptr, caption, {}); }},
        {"epic chest", [] { PanelNewItem::instance->OpenPanel(1, nullptr, nullptr, caption, {}); }},
        {"legendary chest", [] { PanelNewItem::instance->OpenPanel(2, nullptr, nullptr, caption, caption); }},
    };
    // Long numbers: a five-digit level, big sums and chest amounts.
    GameManager::lvlMax = 99996;
    // Chest amounts are set before a chest entry opens the panel.
    Shop::goldChest = 99999;
    Shop::hpChest = 99999;
    Shop::runeChest = 99999;
    for (const Window& window : kWindows) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         panel.name);
            Show(window, "ItemPanelsHub");
            panel.open();
            // Measured during the pop-in, the rectangles would not be the ones the player ends up
            // with.
            harness.StepFrames(20);  // past the new-item panel's pop-in
            ExpectWholeAndApart(window);
        }
    }
}

TEST_F(ScreenLayoutTest, TheHubsCraftPanelsHoldOnEveryWindow) {
    // The hub with the bag, the item panels and the crafting panels, as the game builds it.
    harness.RegisterScene("CraftHub", [] {
        BuildHubLayout();
        // Kept in a reference because two later builders need it: the bag panel and the
        // disassembly question.
        InventoryShop& shop = BuildEquipPanel(true);
        BuildBagPanel(shop, true);
        hud::BuildItemSmallPanels();
        hud::BuildDisassembleQuestion(shop);
        hud::BuildCraftPanels();
    });
    // Being constexpr, its value can be used in the captureless lambdas below.
    constexpr const char* kItem = "Delve.Helmet.Cap.Legendary";
    using Open = void (*)();
    struct Panel {
        const char* name;
        Open open;
        // The layout check alone would also pass if the panel had failed to open, since the bare
        // hub is in order. Looking for this object rules that out.
        const char* shows;  // what the panel shows once open
    };
    // The two craft entries follow the same steps but end on different buttons: rarity 3 must show
    // "CraftLegButton" and rarity 0 "CraftButton". The other two first need an item chosen from a
    // list.
    const Panel panels[] = {
        {"a legendary craft",
         [] {
             PanelCraft::instance->OpenPanel();
             PanelCraft::instance->ChooseArmor(4);
             PanelCraft::instance->ChooseRarity(3);
         },
         "CraftLegButton"},
        {"a common craft",
         [] {
             PanelCraft::instance->OpenPanel();
             PanelCraft::instance->ChooseArmor(1);
             PanelCraft::instance->ChooseRarity(0);
         },
         "CraftButton"},
        {"gear upgrade",
         [] {
             // The list must be open before its row can be clicked. The row is found by the long
             // name made from kItem and level 99990, so both must match the item added in the loop
             // below.
             GearUpgrade::instance->Open();
             ui::ClickButton(item_names::LongName(kItem, 99990));
         },
         "UpgradeButton"},
        {"the disassembly question",
         [] {
             // Three steps that depend on each other: show the bag, choose the item, then press
             // its disassemble button, which should bring up the question.
             Inventory::_internal->Show(false);
             ui::ClickButton(item_names::LongName(kItem, 99990));
             ui::ClickButton("DisassembleLegButton");
         },
         "DisassemblePanel"},
    };
    // Long numbers: a five-digit level, big balances and prices.
    GameManager::lvlMax = 99996;
    for (const Window& window : kWindows) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         panel.name);
            Show(window, "CraftHub");
            // Balances and the item are put in after the load and before the panel opens, so the
            // panel opens on them.
            Currency::spareParts = 99999999;
            Currency::legEssence = 99999;
            // More than a 32-bit integer can hold, which gold can take because it is a float.
            Currency::gold = 9.9e9f;
            Currency::runeUpgrade = 99999999;
            // Without this item the gear upgrade and disassembly entries would have no row to
            // click.
            Inventory::AddItem(kItem, 99990, 1);
            panel.open();
            harness.StepFrames(20);  // past the question's pop-in
            EXPECT_TRUE(delvetest::Shown(panel.shows));
            ExpectWholeAndApart(window);
        }
    }
}

TEST_F(ScreenLayoutTest, TheShopHoldsOnEveryWindow) {
    // The hub with the shop and the new-item panel it announces purchases in.
    harness.RegisterScene("ShopHub", [] {
        BuildHubLayout();
        hud::BuildItemSmallPanels();
        hud::BuildShopPanel();
    });
    struct Page {
        const char* name;
        int tab;    // the tab shown, or -1 for a chest's page
        // Read only when tab is -1; the entries with a tab leave it at 0.
        int chest;  // the page's chest
    };
    const Page pages[] = {{"chests", 0, 0},          {"gold", 1, 0},        {"gems", 2, 0}, {"runes", 3, 0},
                          {"legendary page", -1, 2}, {"common page", -1, 0}};
    for (const Window& window : kWindows) {
        for (const Page& page : pages) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         page.name);
            Show(window, "ShopHub");
            // Long numbers: big balances, and the free chest's countdown running.
            Currency::gems = 99999999;
            Currency::gold = 9.9e9f;
            Shop& shop = *Shop::instance;
            // Set on the shop of the scene just loaded. The two frames stepped below take only a
            // fraction of a second from it, so the countdown is still running when the panel is
            // measured.
            shop.timeAdChest = 299.0f;
            shop.OpenPanel();
            // The panel is opened first in both cases; this then picks a tab or a chest's page.
            if (page.tab >= 0)
                shop.SetCurr(page.tab);
            else
                shop.OpenAboutChest(page.chest);
            harness.StepFrames(2);
            // Builds the name of the expected page from the number: the gems entry, tab 2, looks
            // for "ShopTabContent2", and the legendary page for "ShopAboutChest2".
            EXPECT_TRUE(delvetest::Shown(page.tab >= 0 ? "ShopTabContent" + std::to_string(page.tab)
                                                       : "ShopAboutChest" + std::to_string(page.chest)));
            ExpectWholeAndApart(window);
        }
    }
}

// The purchase dialog and the video are brought up by the services, not by a panel of the hub, so
// the test installs local services and plays the part of their listener.
TEST_F(ScreenLayoutTest, TheStoreDialogAndTheVideoHoldOnEveryWindow) {
    harness.RegisterScene("ServicesHub", [] {
        BuildHubLayout();
        hud::BuildServiceOverlays();
    });
    services::LocalPurchaseSettings settings;
    settings.dataDir = harness.dataDir();
    // Lets the purchase wait in its dialog, which is what is measured; Answer below ends the wait.
    settings.ask = true;
    auto store = std::make_unique<services::LocalPurchaseService>(settings);
    auto ads =
        std::make_unique<services::LocalAdService>(services::LocalAdSettings{services::AdPlayback::Video});
    // Taken before ownership moves to Install. Moving a unique_ptr leaves the object where it is,
    // so the references stay good while the services remain installed.
    services::LocalPurchaseService& storeRef = *store;
    services::LocalAdService& adsRef = *ads;
    services::PurchaseService::Install(std::move(store));
    services::AdService::Install(std::move(ads));
    // The shop and the ad component, as far as the services need them.
    struct Game final : services::PurchaseListener, services::AdListener {
        // Null until OnInitialized delivers it; the test checks that before it buys anything.
        services::PurchaseController* controller = nullptr;
        void OnInitialized(services::PurchaseController& c, services::PurchaseExtensions&) override {
            controller = &c;
        }
        void OnInitializeFailed(services::InitializationFailureReason) override {}
        services::PurchaseProcessingResult ProcessPurchase(const services::Purchase&) override {
            return services::PurchaseProcessingResult::Complete;
        }
        void OnPurchaseFailed(const services::Product&, services::PurchaseFailureReason) override {}
        void OnInitializationComplete() override {}
        void OnInitializationFailed(services::InitializationError, const std::string&) override {}
        void OnShowComplete(const std::string&, services::ShowCompletionState) override {}
    } game;
    // The tour would open over the hub while the video runs.
    GameGPS::Set(keys::isOverTut, true);
    GameGPS::Set(keys::isOverTutBattle, true);
    storeRef.Initialize(game, {{"1150gems"}});
    // Gives the store a frame to report back through OnInitialized.
    harness.StepFrames(1);
    ASSERT_NE(game.controller, nullptr);
    struct Stage {
        const char* name;
        // Doubles as the switch between the two services: a negative value starts a purchase,
        // others start a video and then let it run this long.
        double seconds;  // into the video; negative: the purchase dialog
        const char* shows;
    };
    // The two video entries catch the same video in different states: after 1 second the skip
    // button is expected, after 5.5 seconds the close button.
    const Stage stages[] = {{"purchase dialog", -1.0, "PurchaseBuyButton"},
                            {"video running", 1.0, "AdVideoSkipButton"},
                            {"video run out", 5.5, "AdVideoCloseButton"}};
    for (const Window& window : kWindows) {
        for (const Stage& stage : stages) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                         stage.name);
            Show(window, "ServicesHub");
            if (stage.seconds < 0.0) {
                game.controller->InitiatePurchase("1150gems");
            } else {
                adsRef.Show("Rewarded_Android", game);
            }
            harness.StepFrames(1);
            if (stage.seconds > 0.0) harness.StepSeconds(stage.seconds);
            EXPECT_TRUE(delvetest::Shown(stage.shows));
            ExpectWholeAndApart(window);
            // Both services outlive the scene, so a dialog or a video left over would reach into
            // the next case. The two calls run after each stage, whichever service it used, and
            // the frame after them lets the change take effect.
            storeRef.Answer(false);
            adsRef.Detach(game);
            harness.StepFrames(1);
        }
    }
    // The listener is a local object, so the store has to let go of it before the test returns.
    storeRef.Detach(game);
}

// The rewarded-video offers stand on their own canvas over the hub and the
// battle HUD: they must stay on the screen and clear of every control and
// label of the canvases beneath.
TEST_F(ScreenLayoutTest, TheAdOffersAndTheirConfirmationHoldOnEveryWindow) {
    // Runs first in both scene builders, so the ad components exist before the offers are built.
    const auto gameManager = [] {
        engine::SceneObject& managers = engine::SceneObject::Create("GameManager");
        managers.AddComponent<AdsManager>();
        managers.AddComponent<AdsOnScene>();
    };
    // Captures the helper by copy, so the stored builder does not depend on the local variable.
    harness.RegisterScene("AdsHub", [gameManager] {
        gameManager();
        BuildHubLayout();
        hud::BuildAdOffers(true);
    });
    harness.RegisterScene("AdsBattle", [gameManager] {
        gameManager();
        BuildBattleHud();
        hud::BuildAdOffers(false);
    });
    // Compares across canvases, which ExpectWholeAndApart does not do. Widgets are sorted into
    // those under "AdOffers" and the rest, and a pair is then made of one from each side; offers
    // against each other are left to the other check.
    const auto expectOffersClear = [] {
        const engine::SceneObject* offers = engine::SceneObject::Find("AdOffers");
        // A failed ASSERT inside a lambda leaves only the lambda, so the test itself goes on with
        // the next check.
        ASSERT_NE(offers, nullptr);
        std::vector<Widget> mine, others;
        for (const std::vector<Widget>& canvas : VisibleWidgetsByCanvas())
            for (const Widget& w : canvas) (IsWithin(*w.object, *offers) ? mine : others).push_back(w);
        // With no offer on the screen the loops below would compare nothing and pass.
        EXPECT_FALSE(mine.empty()) << "no offer is shown";
        for (const Widget& offer : mine)
            for (const Widget& other : others)
                EXPECT_FALSE(Overlap(offer.rect, other.rect))
                    << PathOf(*offer.object) << " covers " << PathOf(*other.object);
    };
    for (const Window& window : kWindows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        Show(window, "AdsHub");
        AdsOnScene& hub = *AdsOnScene::_internal;
        // With the three timers at zero the offers should come up within the next two frames,
        // which the loop after them confirms.
        hub.timerRunes = hub.timerGems = hub.timerGold = 0.0f;
        harness.StepFrames(2);
        for (const char* offer : {"AdOfferRunes", "AdOfferGems", "AdOfferGold"})
            EXPECT_TRUE(delvetest::Shown(offer)) << offer;
        ExpectWholeAndApart(window);
        expectOffersClear();
        // Clicked only after the offers were checked against the hub. The confirmation that opens
        // is held just to the check within its own canvas, as a dialog may lie over the hub's
        // controls.
        ASSERT_TRUE(delvetest::Click("AdOfferGold"));
        harness.StepFrames(1);
        EXPECT_TRUE(delvetest::Shown("AskForAdsPanel"));
        ExpectWholeAndApart(window);

        // Another scene takes the hub's place here, so the hub reference above must not be used
        // any more; the ad component is looked up again.
        Show(window, "AdsBattle");
        AdsOnScene::_internal->ButtonPotion->SetActive(true);  // the battle's offer, as a battle shows it
        harness.StepFrames(1);
        ExpectWholeAndApart(window);
        expectOffersClear();
    }
}

TEST_F(ScreenLayoutTest, TheHubsQuestPanelHoldsOnEveryWindow) {
    harness.RegisterScene("QuestHub", [] {
        BuildHubLayout();
        hud::BuildQuestsPanel();
    });
    // Long numbers: counters and goals many claims on, every quest claimable.
    GameManager::lvlMax = 99999999;
    // Together with the level above, this serves quests that go by the level or the arena record
    // and not by a counter of their own.
    GameManager::recordLvlArena = 99999999;
    Quests::isFirstEnter = false;
    for (int m = 0; m < Quests::kQuests; ++m) {
        Quests::curProgress[static_cast<std::size_t>(m)] = 99999999;
        // Well below the progress of 99999999, so the goal counts as reached and the claim can be
        // offered.
        Quests::statQuest[static_cast<std::size_t>(m)] = 5242880.0f;
    }
    for (const Window& window : kWindows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        Show(window, "QuestHub");
        Quests::instance->OpenPanel(false);
        harness.StepFrames(1);
        // Confirms that the panel is open with its mark for a claimable quest; a closed panel
        // would leave only the bare hub to measure.
        EXPECT_TRUE(delvetest::Shown("QuestNotif6"));
        ExpectWholeAndApart(window);
    }
}

TEST_F(ScreenLayoutTest, TheLoadingScreenKeepsItsPictureInShape) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        // Show steps a single frame, so the screen is measured at its start, before it has had
        // time to move on to the hub.
        Show(window, "Loading");
        ExpectWholeAndApart(window);
        ExpectBackgroundsKeepTheirShape(window);
    }
}

TEST_F(ScreenLayoutTest, TheSettingsPagesHoldOnEveryWindow) {
    for (const Window& window : kWindows) {
        // The word gives both names: "Hud" clicks "HudTab" and then expects "HudPage".
        for (const char* tab : {"Sound", "Controls", "Display", "Hud", "Saves"}) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " + tab);
            Show(window, "Hub");
            // The tabs can be clicked only once the settings are open, so a failure here ends the
            // test instead of setting off others.
            ASSERT_TRUE(delvetest::Click("SettingsButton"));
            ASSERT_TRUE(delvetest::Click(std::string(tab) + "Tab"));
            harness.StepFrames(1);
            EXPECT_TRUE(delvetest::Shown(std::string(tab) + "Page"));
            ExpectWholeAndApart(window);
        }
    }
}

// The player's interface and text size, smallest to largest, with the screens
// most played on: every control still whole and apart, and the scale really
// in force (the hub's buttons grow with it as far as the screen allows).
TEST_F(ScreenLayoutTest, TheScreensHoldAtEveryInterfaceAndTextSize) {
    harness.RegisterScene("BagHub", [] {
        BuildHubLayout();
        BuildBagPanel(BuildEquipPanel(true), true);
    });
    struct Sizes {
        float ui;
        float text;
    };
    // The ends of both ranges, and between them a larger interface with plain and with the largest
    // text, since text can outgrow its control even where the control itself fits.
    const Sizes sizes[] = {{GameOptions::kMinUiScale, GameOptions::kMinTextScale},
                           {1.5f, 1.0f},
                           {1.5f, GameOptions::kMaxTextScale},
                           {GameOptions::kMaxUiScale, GameOptions::kMaxTextScale}};
    using Open = void (*)();
    struct Screen {
        const char* name;
        const char* scene;
        Open open;
    };
    const Screen screens[] = {
        {"hub", "Hub", [] {}},
        {"battle", "SampleScene", [] {}},
        {"bag", "BagHub", [] { Inventory::_internal->Show(false); }},
        {"display page", "Hub",
         [] {
             // A failed ASSERT here leaves only the lambda; the checks after open still run.
             ASSERT_TRUE(delvetest::Click("SettingsButton"));
             ASSERT_TRUE(delvetest::Click("DisplayTab"));
         }},
        {"sound page", "Hub", [] { ASSERT_TRUE(delvetest::Click("SettingsButton")); }},
    };
    for (const Sizes& size : sizes) {
        // Starts from a copy of the current options, so only the two sizes change and the others
        // stay as they were.
        GameOptions options = GameOptions::Current();
        options.uiScale = size.ui;
        options.textScale = size.text;
        // Applied before Show, so the scenes are built at these sizes.
        GameOptions::Apply(options);
        for (const Window& window : kScaledWindows) {
            for (const Screen& screen : screens) {
                SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                             screen.name + " at " + std::to_string(size.ui) + "/" +
                             std::to_string(size.text));
                Show(window, screen.scene);
                screen.open();
                harness.StepFrames(2);
                ExpectWholeAndApart(window);
                // Wrapped in a string because comparing two char pointers with == would compare
                // addresses.
                if (std::string(screen.name) == "hub") {
                    const engine::SceneObject* canvas = engine::SceneObject::Find("HubCanvas");
                    ASSERT_NE(canvas, nullptr);
                    // The factor the canvas would have at interface size 1: the geometric mean of
                    // the width and height ratios to 1920 x 1080. It is 0.667 for 1280 x 720 and
                    // about 1.118 for 2400 x 1080. Dividing the canvas's real factor by it leaves
                    // the player's size alone: a factor of 1.0 on 1280 x 720 comes out as 1.5.
                    const float fitted = std::sqrt(window.width / 1920.0f * (window.height / 1080.0f));
                    const float scale = canvas->GetComponent<ui::Canvas>()->scaleFactor() / fitted;
                    // Smaller always; larger at least part of the way on every window.
                    if (size.ui < 1.0f) EXPECT_NEAR(scale, size.ui, 0.01f);
                    // A window without room may hold the size back, so the exact value is not
                    // asked for: at a setting of 1.5, a result of 1.2 passes and 1.0, where the
                    // setting had no effect, fails.
                    if (size.ui > 1.0f) EXPECT_GT(scale, 1.05f);
                }
            }
        }
    }
}

}  // namespace
