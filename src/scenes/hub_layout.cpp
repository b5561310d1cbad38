#include "scenes/hub_layout.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/skills_panel.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "flow/panel_arena.h"
#include "flow/panel_select_diff.h"
#include "flow/tutorial.h"
#include "items/char_stats.h"
#include "items/gear_upgrade.h"
#include "items/inventory.h"
#include "items/panel_craft.h"
#include "items/panel_modifiers.h"
#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/bg_change.h"
#include "presentation/settings_script.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "presentation/user_info.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/level_panels.h"
#include "scenes/settings_panel.h"
#include "scenes/tutorial_layer.h"

namespace {

using engine::Vector2;
using hud::Pin;

constexpr float kTopBarHeight = 116.0f;
constexpr float kEdge = 40.0f;  // canvas units from the screen's edges
constexpr Vector2 kMenuButton{168.0f, 168.0f};
constexpr float kMenuGap = 26.0f;
constexpr float kDockLeft = 260.0f;  // the dock starts right of the left column
constexpr Vector2 kFightSize{380.0f, 210.0f};
constexpr Vector2 kArenaSize{260.0f, 210.0f};
constexpr float kBigCaption = 44.0f;  // the fight and arena words
// Between the dock and the battle buttons, so they read as two groups.
constexpr float kRowGap = 2.0f * kMenuGap;
constexpr int kColumnButtons = 4;
constexpr int kDockButtons = 4;

// What the two groups need at full size, canvas units.
constexpr float kStep = kMenuButton.x + kMenuGap;  // from one menu button to the next (they are square)
constexpr float kDockWidth = kDockButtons * kMenuButton.x + (kDockButtons - 1) * kMenuGap;
constexpr float kRowWidth = kDockWidth + kRowGap + kArenaSize.x + kMenuGap + kFightSize.x;
constexpr float kColumnHeight = kColumnButtons * kMenuButton.y + (kColumnButtons - 1) * kMenuGap;

/// The bag's button opens the bag (and the equipment beside it), or closes it.
void ToggleBag() {
    if (Inventory* bag = Inventory::_internal.Get()) bag->Toggle();
}

/// The stats button opens the character stats panel (scenes/item_small_panels.h).
void OpenStats() {
    if (CharStats* stats = CharStats::instance.Get()) stats->OpenPanel();
}

/// The runes button opens the rune panel, which sounds as it opens.
void OpenRunes() {
    if (PanelModifiers* runes = PanelModifiers::instance.Get()) runes->OpenPanel();
}

/// The skills button opens the skill panel, which sounds as it opens.
void OpenSkills() {
    if (SkillsPanel* skills = SkillsPanel::instance.Get()) skills->OpenSkillPanel(true);
}

/// The crafting button opens the crafting panel, which sounds as it opens.
void OpenCrafting() {
    if (PanelCraft* craft = PanelCraft::instance.Get()) craft->OpenPanel();
}

/// The upgrade button opens gear upgrade beside the bag, which it opens to choose from.
void OpenUpgrade() {
    if (GearUpgrade* upgrade = GearUpgrade::instance.Get()) upgrade->Open();
}

/// The shop button opens the shop on its chests, which sounds as it opens.
void OpenShop() {
    if (Shop* shop = Shop::instance.Get()) shop->OpenPanel();
}

/// The quests button opens the quest panel, which sounds as it opens.
void OpenQuests() {
    if (Quests* quests = Quests::instance.Get()) quests->OpenPanel(true);
}

/// A feature of the hub: its button and what the button opens.
struct Feature {
    const char* name;     ///< the button's object
    const char* icon;     ///< menu icon name
    const char* caption;  ///< the word under the icon
    void (*open)();       ///< the button's tap
};

// The left column, top to bottom, and the dock, left to right.
constexpr Feature kColumn[kColumnButtons] = {{"Skills", "skills", "Skills", OpenSkills},
                                             {"Bag", "bag", "Bag", ToggleBag},
                                             {"Stats", "stats", "Stats", OpenStats},
                                             {"Runes", "runes", "Runes", OpenRunes}};
constexpr Feature kDock[kDockButtons] = {{"Shop", "shop", "Shop", OpenShop},
                                         {"Crafting", "craft", "Crafting", OpenCrafting},
                                         {"Upgrade", "upgrade", "Upgrade", OpenUpgrade},
                                         {"Quests", "quests", "Quests", OpenQuests}};

/// Where the groups stand at a scale (1 is full size), from their corners.
float ColumnY(int i, float scale) {
    const float middle = -kTopBarHeight * 0.5f;  // centred in the room under the top bar
    return middle + (0.5f * (kColumnButtons - 1) - static_cast<float>(i)) * kStep * scale;
}
float DockX(int i, float scale) {
    return kDockLeft + static_cast<float>(i) * kStep * scale;
}
float ArenaX(float scale) {
    return -kEdge - (kFightSize.x + kMenuGap) * scale;
}

void Scale(ui::RectTransform& rt, float scale) {
    rt.transform().localScale = {scale, scale, 1.0f};
}

/// Keeps the hub whole on a window of any shape. The canvas is the reference
/// screen scaled to the window, so a 4:3 window gets a narrower, taller canvas
/// and a 21:9 one a wider, lower one. When the bottom row (the dock, then the
/// arena and fight buttons) is wider than the canvas allows, it shrinks as one,
/// each group still in its corner; when the left column is taller than the
/// room under the top bar, it shrinks about its middle. Nothing grows past
/// its full size, so a wide screen keeps the buttons at their corners with the
/// hall between them.
class HubFit : public engine::Component, public ui::LayoutHook {
public:
    std::vector<engine::Ref<ui::RectTransform>> column;  ///< top to bottom
    std::vector<engine::Ref<ui::RectTransform>> dock;    ///< left to right
    engine::Ref<ui::RectTransform> arena;
    engine::Ref<ui::RectTransform> fight;

    /// The canvas's size is final here and its buttons are placed next.
    void PreLayoutChildren() override {
        const Vector2 room = ui::RectTransform::Of(object()).size();
        const float row = std::clamp((room.x - kDockLeft - kEdge) / kRowWidth, 0.0f, 1.0f);
        const float tall = std::clamp((room.y - kTopBarHeight - 2.0f * kMenuGap) / kColumnHeight, 0.0f, 1.0f);
        for (std::size_t i = 0; i < column.size(); ++i) {
            if (ui::RectTransform* rt = column[i].Get()) {
                rt->anchoredPosition = {kEdge, ColumnY(static_cast<int>(i), tall)};
                Scale(*rt, tall);
            }
        }
        for (std::size_t i = 0; i < dock.size(); ++i) {
            if (ui::RectTransform* rt = dock[i].Get()) {
                rt->anchoredPosition = {DockX(static_cast<int>(i), row), kEdge};
                Scale(*rt, row);
            }
        }
        if (ui::RectTransform* rt = arena.Get()) {
            rt->anchoredPosition = {ArenaX(row), kEdge};
            Scale(*rt, row);
        }
        if (ui::RectTransform* rt = fight.Get()) {
            rt->anchoredPosition = {-kEdge, kEdge};
            Scale(*rt, row);
        }
    }
};

void BuildBackground() {
    namespace k = art::keys;
    ui::Canvas& canvas = hud::MakeCanvas("HubBackground", hud::kBackgroundLayer, false);
    ui::RectTransform& area = hud::Fill(canvas.transform(), "Background");
    auto& image = area.object().AddComponent<ui::Image>();
    image.catchesPointer = false;
    image.cover = true;  // the hall keeps its shape on any window, cropped at the edges
    auto& picker = area.object().AddComponent<BGChange>();
    picker.BG = &image;
    for (int n = 0; n < k::kBackgrounds; ++n)
        picker.BGs.push_back(art::ArtLibrary::Get().Find(k::Background(n)));
}

/// A framed amount with its icon: gold or gems.
ui::Text& Amount(engine::Transform& parent, const std::string& name, std::string_view icon, float x) {
    ui::Image& box =
        hud::Picture(parent, name, art::keys::Panel("inset"), {hud::kLeft, {x, 0.0f}, {300.0f, 76.0f}}, true);
    hud::Picture(box.transform(), "Icon", icon, {hud::kLeft, {6.0f, 0.0f}, {64.0f, 64.0f}});
    ui::Text& value = hud::Label(box.transform(), name + "Value", "0", 40.0f,
                                 {hud::kRight, {-18.0f, 0.0f}, {210.0f, 60.0f}}, ui::TextAlign::MiddleRight,
                                 hud::kTextGold);
    value.bold = true;
    value.wrapping = false;
    return value;
}

struct TopBar {
    engine::SceneObject* playerInfo = nullptr;
    ui::Text* gold = nullptr;
    ui::Text* gems = nullptr;
    ui::Button* settings = nullptr;
};

TopBar BuildTopBar(engine::Transform& hudRoot, SettingsScript& settings) {
    namespace k = art::keys;
    TopBar bar;
    ui::Image& strip = hud::Picture(hudRoot, "TopBar", k::Panel("banner"), {}, true);
    ui::RectTransform& rt = strip.rectTransform();
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = {0.5f, 1.0f};
    rt.anchoredPosition = {};
    rt.sizeDelta = {0.0f, kTopBarHeight};
    strip.catchesPointer = true;  // a tap on the bar is not a tap on the hall

    ui::RectTransform& info =
        hud::Box(strip.transform(), "PlayerInfo", {hud::kLeft, {20.0f, 0.0f}, {950.0f, 100.0f}});
    bar.playerInfo = &info.object();
    ui::Image& badge = hud::Picture(info.transform(), "PlayerLevel", k::Button("round"),
                                    {hud::kLeft, {6.0f, 0.0f}, {96.0f, 96.0f}});
    ui::Text& level =
        hud::Label(badge.transform(), "LevelValue", "1", 42.0f, {hud::kCenter, {0.0f, 2.0f}, {90.0f, 60.0f}},
                   ui::TextAlign::MiddleCenter, hud::kTextGold);
    level.bold = true;
    level.wrapping = false;
    badge.object().AddComponent<UserInfo>().lvlText = &level;
    hud::Label(info.transform(), "LevelCaption", "Level", 36.0f,
               {hud::kLeft, {116.0f, 0.0f}, {150.0f, 60.0f}}, ui::TextAlign::MiddleLeft);
    bar.gold = &Amount(info.transform(), "Gold", k::kGold, 300.0f);
    bar.gems = &Amount(info.transform(), "Gems", k::kGems, 630.0f);

    SettingsScript* panel = &settings;
    bar.settings = hud::IconButton(
                       strip.transform(), "SettingsButton", k::MenuIcon("settings"), "",
                       {hud::kRight, {-24.0f, 0.0f}, {96.0f, 96.0f}}, [panel] { panel->OpenPanel(); },
                       k::Button("round"))
                       .button;
    return bar;
}

}  // namespace

void BuildHubLayout() {
    namespace k = art::keys;
    GameOptions::Current();  // the player's interface scale, text size and palette before the first layout
    hud::EnsureSoundManager();
    hud::AddSpriteCollector();
    BuildBackground();

    SettingsScript& settings = hud::BuildSettingsPanel();
    ui::Canvas& canvas = hud::MakeCanvas("HubCanvas", hud::kHudLayer);
    canvas.smallestSize = hud::kHubHudSmallestCanvas;  // its controls sit at the edges: it grows further
    engine::Transform& root = canvas.transform();
    UIScript& script = hud::BuildAlertLayer();

    TopBar bar = BuildTopBar(root, settings);
    script.goldText = bar.gold;
    script.gemText = bar.gems;

    // Placed at full size; HubFit fits them to the window at every layout.
    auto& fit = canvas.object().AddComponent<HubFit>();
    std::vector<hud::MenuButton> column;
    for (int i = 0; i < kColumnButtons; ++i) {
        const Feature& f = kColumn[i];
        column.push_back(hud::IconButton(root, f.name, k::MenuIcon(f.icon), f.caption,
                                         {hud::kLeft, {kEdge, ColumnY(i, 1.0f)}, kMenuButton}, f.open));
        fit.column.emplace_back(&column.back().face->rectTransform());
    }
    std::vector<hud::MenuButton> dock;
    for (int i = 0; i < kDockButtons; ++i) {
        const Feature& f = kDock[i];
        dock.push_back(hud::IconButton(root, f.name, k::MenuIcon(f.icon), f.caption,
                                       {hud::kBottomLeft, {DockX(i, 1.0f), kEdge}, kMenuButton}, f.open));
        fit.dock.emplace_back(&dock.back().face->rectTransform());
    }

    // The fight and arena buttons open their panels, which sound as they open.
    hud::LevelPanels panels = hud::BuildLevelPanels();
    engine::Ref<PanelSelectDiff> levels(panels.levels);
    engine::Ref<PanelArena> arenaPanel(panels.arena);
    hud::MenuButton fight = hud::IconButton(
        root, "Fight", k::MenuIcon("levels"), "Fight", {hud::kBottomRight, {-kEdge, kEdge}, kFightSize},
        [levels] {
            if (levels) levels->OpenPanel();
        },
        k::Button("gold"), kBigCaption);
    fight.caption->bold = true;
    hud::MenuButton arena = hud::IconButton(
        root, "Arena", k::MenuIcon("arena"), "Arena", {hud::kBottomRight, {ArenaX(1.0f), kEdge}, kArenaSize},
        [arenaPanel] {
            if (arenaPanel) arenaPanel->OpenPanel();
        },
        k::Button("blue"), kBigCaption);
    arena.caption->bold = true;
    script.btnArena = {arena.face, arena.icon};
    fit.fight = &fight.face->rectTransform();
    fit.arena = &arena.face->rectTransform();

    script.NotifImage = column[0].notif;           // skills
    script.NotifImageInventory = column[1].notif;  // bag
    script.NotifImageQuest = dock[3].notif;        // quests

    // The tour, in the order it talks: the player's panel, skills, bag, shop,
    // crafting, gear upgrade, stats, fight, arena, quests.
    hud::BuildTutorial({
        &hud::StageFrame(bar.playerInfo->transform(), 6.0f),
        &hud::StageFrame(column[0].button->transform()),
        &hud::StageFrame(column[1].button->transform()),
        &hud::StageFrame(dock[0].button->transform()),
        &hud::StageFrame(dock[1].button->transform()),
        &hud::StageFrame(dock[2].button->transform()),
        &hud::StageFrame(column[2].button->transform()),
        &hud::StageFrame(fight.button->transform()),
        &hud::StageFrame(arena.button->transform()),
        &hud::StageFrame(dock[3].button->transform()),
    });
}
