#include "scenes/level_panels.h"

#include <functional>
#include <string>

#include "flow/boss_type_data.h"
#include "flow/panel_about_boss.h"
#include "flow/panel_arena.h"
#include "flow/panel_select_diff.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/input/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/hud_window.h"

namespace hud {

namespace {

using engine::Vector2;
namespace k = art::keys;

// Over the hub's own panels (the bag, the equipment), so a battle panel
// opened with the keyboard while one of them is open still shows on top.
constexpr int kLevelPanelsLayer = kPanelLayer + 1;

constexpr float kTitleSize = 56.0f;
constexpr Vector2 kWordButton{300.0f, 104.0f};
constexpr float kWordCaption = 40.0f;

// The level panel: a row of five level buttons between the arrows, under it
// the strength text on the left and the boss and the rune on the right.
constexpr Vector2 kLevelPanelSize{1320.0f, 860.0f};
constexpr Vector2 kLevelButton{176.0f, 176.0f};
constexpr float kLevelGap = 24.0f;
constexpr float kSelectBorder = 14.0f;  // the chosen level's glow around its button
constexpr float kRowY = -(kWindowTitleHeight + 56.0f);
constexpr Vector2 kArrow{96.0f, 96.0f};
constexpr float kArrowGap = 40.0f;  // from the row's end to the arrow's edge
constexpr Vector2 kMarkSize{72.0f, 72.0f};
constexpr float kLevelCaption = 38.0f;
constexpr float kLowerY = kRowY - kLevelButton.y - kSelectBorder - 30.0f;
constexpr Vector2 kInfoSize{640.0f, 264.0f};
constexpr float kInfoText = 34.0f;
constexpr Vector2 kBossButton{420.0f, 150.0f};
constexpr Vector2 kRuneBox{420.0f, 96.0f};
constexpr float kRightColumnX = 330.0f;  // the boss and rune column's centre, from the panel's

// The arena and boss panels: a short text and a button.
constexpr Vector2 kArenaPanelSize{1000.0f, 560.0f};
constexpr Vector2 kBossPanelSize{960.0f, 460.0f};
constexpr float kBodyText = 42.0f;

/// A worded button; `x` from the window's bottom centre.
ui::Button& WordButton(engine::Transform& body, const std::string& name, const std::string& caption,
                       std::string_view face, float x, std::function<void()> onClick) {
    return hud::WordButton(body, name, caption, face, {kBottom, {x, kWindowButtonsFromBottom}, kWordButton},
                           std::move(onClick), kWordCaption, "Caption");
}

void BuildLevelRow(engine::Transform& body, PanelSelectDiff& panel) {
    engine::Ref<PanelSelectDiff> ref(panel);
    const float row =
        PanelSelectDiff::kPageSize * kLevelButton.x + (PanelSelectDiff::kPageSize - 1) * kLevelGap;
    for (int i = 0; i < PanelSelectDiff::kPageSize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        const float x =
            -row * 0.5f + kLevelButton.x * 0.5f + static_cast<float>(i) * (kLevelButton.x + kLevelGap);
        const Vector2 glow{kLevelButton.x + 2.0f * kSelectBorder, kLevelButton.y + 2.0f * kSelectBorder};
        ui::Image& back = Picture(body, "LevelSelect" + n, k::Button("gold"),
                                  {kTop, {x, kRowY + kSelectBorder}, glow}, true);
        ui::Button& button = PlainButton(back.transform(), "LevelButton" + n, k::Button("normal"),
                                         {kCenter, {}, kLevelButton}, Ticked([ref, i] {
                                             if (ref) ref->SelectLvl(i);
                                         }));
        ui::Image& mark =
            Picture(button.transform(), "LevelMark" + n, k::kLock, {kCenter, {0.0f, 26.0f}, kMarkSize});
        mark.preserveAspect = true;
        ui::Text& caption = Label(button.transform(), "LevelCaption" + n, "", kLevelCaption,
                                  {kBottom, {0.0f, 14.0f}, {kLevelButton.x - 12.0f, 54.0f}});
        caption.bold = true;
        caption.wrapping = false;
        panel.selectBG[at] = back;
        panel.buttonLevel[at] = button;
        panel.closeImage[at] = mark;
        panel.textLvl[at] = caption;
    }
    const float arrowX = row * 0.5f + kArrowGap + kArrow.x * 0.5f;
    const float arrowY = kRowY - kLevelButton.y * 0.5f + kArrow.y * 0.5f;
    ui::Button& prev =
        PlainButton(body, "LevelPrevButton", k::kArrowLeft, {kTop, {-arrowX, arrowY}, kArrow}, Ticked([ref] {
                        if (ref) ref->NextorPrev(false);
                    }),
                    false);
    ui::Button& next =
        PlainButton(body, "LevelNextButton", k::kArrowRight, {kTop, {arrowX, arrowY}, kArrow}, Ticked([ref] {
                        if (ref) ref->NextorPrev(true);
                    }),
                    false);
    panel.buttonArrow = {engine::Ref<ui::Button>(prev), engine::Ref<ui::Button>(next)};
}

void BuildLevelLower(engine::Transform& body, PanelSelectDiff& panel, PanelAboutBoss& boss) {
    const float left = -kLevelPanelSize.x * 0.5f + kWindowMargin + kInfoSize.x * 0.5f;
    ui::Image& inset =
        Picture(body, "LevelInfo", k::Panel("inset"), {kTop, {left, kLowerY}, kInfoSize}, true);
    ui::Text& info =
        Label(inset.transform(), "LevelInfoText", "", kInfoText,
              {kCenter, {}, {kInfoSize.x - 48.0f, kInfoSize.y - 28.0f}}, ui::TextAlign::MiddleLeft);
    panel.textInfo = info;

    engine::Ref<PanelAboutBoss> bossRef(boss);
    MenuButton bossButton = IconButton(body, "BossInfoButton", k::ResistIcon(0), "Boss ability",
                                       {kTop, {kRightColumnX, kLowerY}, kBossButton}, Ticked([bossRef] {
                                           if (bossRef) bossRef->OpenPanel();
                                       }),
                                       k::Button("blue"), 34.0f);
    panel.bossIcon = bossButton.icon;

    // The rune: a hint while one could be put on, else the one put on.
    const float runeY = kLowerY - kBossButton.y - 18.0f;
    ui::RectTransform& notif = Box(body, "LevelRuneNotif", {kTop, {kRightColumnX, runeY}, kRuneBox});
    Picture(notif.transform(), "Icon", k::Rune(0), {kLeft, {0.0f, 0.0f}, {96.0f, 96.0f}}).preserveAspect =
        true;
    Label(notif.transform(), "Text", "A rune can raise the\nloot of this run", 28.0f,
          {kRight, {0.0f, 0.0f}, {kRuneBox.x - 110.0f, kRuneBox.y}}, ui::TextAlign::MiddleLeft);
    panel.Notif = &notif.object();
    ui::Image& rune = Picture(body, "LevelRuneIcon", k::Rune(0),
                              {kTop, {kRightColumnX - kRuneBox.x * 0.5f + 48.0f, runeY}, {96.0f, 96.0f}});
    rune.preserveAspect = true;
    Label(rune.transform(), "Text", "Rune put on\nthis run", 28.0f,
          {kLeft, {110.0f, 0.0f}, {kRuneBox.x - 110.0f, 96.0f}}, ui::TextAlign::MiddleLeft);
    rune.object().SetActive(false);
    panel.selectedRune = rune;
}

PanelSelectDiff& BuildLevelPanel(engine::SceneObject& host, engine::Transform& canvas, PanelAboutBoss& boss) {
    auto& panel = host.AddComponent<PanelSelectDiff>();
    panel.BossData = &BossTypeData::Shared();
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    panel.spriteFinish = {art.Find(k::kLock), art.Find(k::kCheck)};

    Window window = MakeWindow(canvas, "LevelPanel", "Choose a level", kLevelPanelSize, {kTitleSize});
    panel.Panel = window.root;
    engine::Ref<PanelSelectDiff> ref(panel);
    CloseCross(*window.body, "LevelCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    BuildLevelRow(*window.body, panel);
    BuildLevelLower(*window.body, panel, boss);
    const float half = kWordButton.x * 0.5f + 20.0f;
    WordButton(*window.body, "LevelClassicButton", "Classic", "blue", -half, Ticked([ref] {
        if (ref) ref->OpenPanelClassic();
    }));
    panel.buttonFight = WordButton(*window.body, "LevelFightButton", "Fight", "gold", half, Ticked([ref] {
        if (ref) ref->Fight();
    }));
    return panel;
}

PanelArena& BuildArenaPanel(engine::SceneObject& host, engine::Transform& canvas) {
    auto& arena = host.AddComponent<PanelArena>();
    Window window = MakeWindow(canvas, "ArenaPanel", "Arena", kArenaPanelSize, {kTitleSize});
    arena.Panel = window.root;
    engine::Ref<PanelArena> ref(arena);
    CloseCross(*window.body, "ArenaCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    const float height =
        kArenaPanelSize.y - kWindowTitleHeight - kWordButton.y - 2.0f * kWindowButtonsFromBottom - 60.0f;
    arena.txtLvl = Label(
        *window.body, "ArenaText", "", kBodyText,
        {kTop, {0.0f, -(kWindowTitleHeight + 60.0f)}, {kArenaPanelSize.x - 2.0f * kWindowMargin, height}});
    WordButton(*window.body, "ArenaFightButton", "Fight", "gold", 0.0f, Ticked([ref] {
        if (ref) ref->Fight();
    }));
    return arena;
}

void BuildBossPanel(PanelAboutBoss& boss, engine::Transform& canvas) {
    Window window = MakeWindow(canvas, "BossPanel", "Boss", kBossPanelSize, {kTitleSize});
    boss.Panel = window.root;
    engine::Ref<PanelAboutBoss> ref(boss);
    CloseCross(*window.body, "BossCloseButton", Ticked([ref] {
        if (ref) ref->ClosePanel();
    }));
    const float top = -(kWindowTitleHeight + 70.0f);
    const Vector2 icon{150.0f, 150.0f};
    ui::Image& kind =
        Picture(*window.body, "BossKind", k::ResistIcon(0), {kTopLeft, {kWindowMargin, top}, icon});
    kind.preserveAspect = true;
    boss.kindIcon = kind;
    boss.textInfo =
        Label(*window.body, "BossText", "", kBodyText,
              {kTopRight, {-kWindowMargin, top}, {kBossPanelSize.x - 3.0f * kWindowMargin - icon.x, icon.y}},
              ui::TextAlign::MiddleLeft);
}

/// Back (Esc, the pad's B) closes the top battle panel: the boss panel first,
/// as it opens over the level panel; one press closes one panel. MoveLeft and
/// MoveRight (the arrows, A and D) turn the level panel's pages while it is
/// the top panel and the focus frame is not walking the panel instead.
class LevelPanelKeys : public engine::Component {
public:
    engine::Ref<PanelSelectDiff> levels;
    engine::Ref<PanelArena> arena;
    engine::Ref<PanelAboutBoss> boss;

    void Tick() override {
        using input::Action;
        using input::Actions;
        const bool levelsOnTop = levels && levels->IsOpen() && !(boss && boss->IsOpen());
        const bool turn = Actions::Pressed(Action::MoveLeft) || Actions::Pressed(Action::MoveRight);
        if (levelsOnTop && turn && !ui::FocusShown()) {
            // Through the arrow buttons, so a key does what a tap does and no more.
            const std::size_t arrow = Actions::Pressed(Action::MoveRight) ? 1 : 0;
            if (ui::Button* button = levels->buttonArrow[arrow].Get()) button->Click();
        }
        if (!Actions::Pressed(Action::Back)) return;
        if (boss && boss->IsOpen()) {
            boss->ClosePanel();
        } else if (levels && levels->IsOpen()) {
            levels->ClosePanel();
        } else if (arena && arena->IsOpen()) {
            arena->ClosePanel();
        }
    }
};

}  // namespace

LevelPanels BuildLevelPanels() {
    ui::Canvas& canvas = MakeCanvas("LevelPanels", kLevelPanelsLayer);
    engine::SceneObject& host = canvas.object();
    engine::Transform& root = canvas.transform();
    LevelPanels panels;
    panels.arena = &BuildArenaPanel(host, root);
    // The level panel's boss button opens the boss panel, which is built after
    // it so that it draws (children draw in order) and takes taps over it.
    panels.boss = &host.AddComponent<PanelAboutBoss>();
    panels.levels = &BuildLevelPanel(host, root, *panels.boss);
    BuildBossPanel(*panels.boss, root);
    auto& keys = host.AddComponent<LevelPanelKeys>();
    keys.levels = *panels.levels;
    keys.arena = *panels.arena;
    keys.boss = *panels.boss;
    return panels;
}

}  // namespace hud
