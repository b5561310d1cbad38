/*
 * Lays out a tabbed window on its own canvas and wires every part to one SettingsScript that sits
 * on that canvas. BuildSettingsPanel makes the canvas and the script first, because the click
 * handlers and the parts stored later all refer to the script. A loop over the tab table then
 * makes one tab and one page per entry and runs the entry's page builder. The entry without a
 * builder is remembered and filled last with two VolumeRow rows. The rows hold no settings of
 * their own: their toggles and sliders just call back into the script.
 */
#include "scenes/settings_panel.h"

#include <iterator>
#include <string>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/settings_script.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace hud {

namespace {

constexpr engine::Vector2 kPanelSize{1500.0f, 860.0f};
constexpr engine::Vector2 kTabSize{250.0f, 84.0f};
constexpr float kTabGap = 16.0f;
constexpr float kTabsTop = -150.0f;  // below the title ribbon
// Works out to -150 - 84 - 24 = -258, so the pages start 24 under the tabs and follow them when
// kTabsTop or the tab height changes.
constexpr float kPageTop = kTabsTop - kTabSize.y - 24.0f;
constexpr float kPageMargin = 60.0f;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};  // over the screen behind the panel
constexpr float kRowHeight = 132.0f;
constexpr float kIconSize = 112.0f;
constexpr engine::Vector2 kTrackSize{500.0f, 32.0f};
constexpr float kKnobSize = 56.0f;

struct Row {
    ui::Slider* slider = nullptr;
    ui::Image* icon = nullptr;
};

/// One row: the mute toggle icon, the name, the volume slider.
Row VolumeRow(engine::Transform& panel, const std::string& name, const char* caption, float y,
              std::function<void()> onToggle, std::function<void()> onChange) {
    namespace k = art::keys;
    // The row is 1500 - 520 = 980 wide: the icon takes the first 112, the caption runs from 140 to
    // 310 and the track fills the last 500, from 480 on. A longer caption or a wider track has to
    // fit in the 170 left between them.
    ui::RectTransform& row = Box(panel, name, {kTop, {0.0f, y}, {kPanelSize.x - 520.0f, kRowHeight}});
    Row parts;
    ui::Button& toggle =
        PlainButton(row.transform(), name + "Mute", k::Button("round"),
                    {kLeft, {0.0f, 0.0f}, {kIconSize, kIconSize}}, std::move(onToggle), false);
    // Made with an empty art key: the picture is left to the script, which gets this image
    // together with a pair of sprites.
    parts.icon =
        &Picture(toggle.transform(), "Icon", "", {kCenter, {}, {kIconSize * 0.62f, kIconSize * 0.62f}});
    parts.icon->preserveAspect = true;
    Label(row.transform(), "Caption", caption, 40.0f, {kLeft, {kIconSize + 28.0f, 0.0f}, {170.0f, 60.0f}},
          ui::TextAlign::MiddleLeft);

    ui::Image& track =
        Picture(row.transform(), name + "Slider", k::kSliderBack, {kRight, {0.0f, 0.0f}, kTrackSize}, true);
    // The slider component sits on the track's own object, so the bar must take the pointer as
    // well as the knob.
    track.catchesPointer = true;
    auto& slider = track.object().AddComponent<ui::Slider>();
    ui::RectTransform& area = Fill(track.transform(), "FillArea");
    ui::Image& fill = Picture(area.transform(), "Fill", k::kSliderFill, {}, true);
    ui::RectTransform& fillBox = fill.rectTransform();
    // Both anchors lie on the left edge and span the full height; with no extra size the fill
    // starts at zero width.
    fillBox.anchorMin = {0.0f, 0.0f};
    fillBox.anchorMax = {0.0f, 1.0f};
    fillBox.pivot = {0.0f, 0.5f};
    fillBox.sizeDelta = {0.0f, 0.0f};
    slider.fillRect = &fillBox;
    ui::Image& knob =
        Picture(area.transform(), "Handle", k::kSliderKnob, {kCenter, {}, {kKnobSize, kKnobSize}});
    knob.preserveAspect = true;
    knob.catchesPointer = true;
    // The handle spans the track's height; this much more makes it round.
    knob.rectTransform().sizeDelta = {kKnobSize, kKnobSize - kTrackSize.y};
    slider.handleRect = &knob.rectTransform();
    // The new value is dropped and both rows call the same OnChange, so the script is not told
    // which slider moved.
    slider.onValueChanged.Bind([onChange = std::move(onChange)](float) { onChange(); });
    parts.slider = &slider;
    return parts;
}

}  // namespace

SettingsScript& BuildSettingsPanel() {
    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    ui::Canvas& canvas = MakeCanvas("SettingsCanvas", kPanelLayer);
    auto& settings = canvas.object().AddComponent<SettingsScript>();
    // The handlers below use this plain pointer unchecked. That holds because their buttons sit
    // under the canvas that carries the script; a handler stored elsewhere could outlive it.
    SettingsScript* script = &settings;

    ui::RectTransform& root = Fill(canvas.transform(), "SettingsPanel");
    // The script gets this child, not the canvas it sits on, so hiding the panel leaves the
    // script's own object active.
    settings.Panel = &root.object();
    // The shade takes every tap outside the window, so the hub behind stays still.
    ui::Image& shade = root.object().AddComponent<ui::Image>();
    shade.color = kShade;

    ui::Image& window =
        Picture(root.transform(), "Window", k::Panel("frame"), {kCenter, {}, kPanelSize}, true);
    window.catchesPointer = true;
    engine::Transform& panel = window.transform();
    // The positive offset lifts the 96 high ribbon 36 above the window's top edge, leaving 60 of
    // it inside.
    ui::Image& ribbon =
        Picture(panel, "Title", k::Panel("title"), {kTop, {0.0f, 36.0f}, {460.0f, 96.0f}}, true);
    Label(ribbon.transform(), "TitleText", "Settings", 50.0f, {kCenter, {0.0f, 4.0f}, {440.0f, 80.0f}},
          ui::TextAlign::MiddleCenter, kTextLight)
        .bold = true;
    ui::Button& close = PlainButton(
        panel, "Close", k::kClose, {kTopRight, {-22.0f, -22.0f}, {80.0f, 80.0f}},
        [script] { script->ClosePanel(); }, false);
    close.object().AddComponent<KeyShortcut>(input::Action::Back);

    // The tabs, and under them one page per tab; the script shows one at a time.
    struct Tab {
        const char* name;
        const char* caption;
        void (*build)(ui::RectTransform& page);
    };
    // The order here is the index passed to ShowPage, and the order of the script's tabs and pages
    // lists. Exactly one entry may have a null builder: with none, soundPage stays null and is
    // dereferenced below; with two, the last one wins.
    const Tab tabs[] = {{"Sound", "Sound", nullptr},
                        {"Controls", "Controls", &BuildControlsPage},
                        {"Display", "Display", &BuildDisplayPage},
                        {"Hud", "HUD", &BuildHudPage},
                        {"Saves", "Saves", &BuildSavesPage}};
    const float tabsWidth = std::size(tabs) * kTabSize.x + (std::size(tabs) - 1) * kTabGap;
    ui::RectTransform* soundPage = nullptr;
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const std::string name = tabs[i].name;
        // Centres the row on the window: five tabs and four gaps are 1314 wide, so the tabs sit at
        // -532, -266, 0, 266 and 532.
        const float x =
            -tabsWidth / 2.0f + kTabSize.x / 2.0f + static_cast<float>(i) * (kTabSize.x + kTabGap);
        const int index = static_cast<int>(i);
        ui::Button& tab = PlainButton(
            panel, name + "Tab", k::Button("tab"), {kTop, {x, kTabsTop}, kTabSize},
            [script, index] { script->ShowPage(index); }, true);
        Label(tab.transform(), "Caption", tabs[i].caption, 34.0f, {kCenter, {}, kTabSize},
              ui::TextAlign::MiddleCenter, kTextLight);
        settings.tabs.push_back(tab.GetComponent<ui::Image>());

        // The page is 1500 - 120 = 1380 wide and 860 - 258 - 60 = 542 high, which leaves the same
        // margin below it as at its sides.
        ui::RectTransform& page =
            Box(panel, name + "Page",
                {kTop,
                 {0.0f, kPageTop},
                 {kPanelSize.x - 2.0f * kPageMargin, kPanelSize.y + kPageTop - kPageMargin}});
        settings.pages.push_back(&page.object());
        if (tabs[i].build) {
            tabs[i].build(page);
        } else {
            soundPage = &page;
        }
    }
    settings.tabSprite = art.Find(k::Button("tab"));
    settings.tabChosenSprite = art.Find(k::Button("tab_selected"));

    engine::Transform& soundBox = soundPage->transform();
    Row sound = VolumeRow(
        soundBox, "Sound", "Sound", -40.0f, [script] { script->MuteSound(SettingsScript::kMuteEffects); },
        [script] { script->OnChange(); });
    // The second row starts at -40 - 132 - 24 = -196, one row height and a gap of 24 under the
    // first.
    Row music = VolumeRow(
        soundBox, "Music", "Music", -40.0f - kRowHeight - 24.0f,
        [script] { script->MuteSound(SettingsScript::kMuteMusic); }, [script] { script->OnChange(); });
    settings.sliderSound = sound.slider;
    settings.sliderMusic = music.slider;
    settings.soundImage = sound.icon;
    settings.musicImage = music.icon;
    // Each pair holds the icon for false first and for true second, so it can be indexed by that
    // flag.
    settings.soundSprite = {art.Find(k::SoundIcon(false)), art.Find(k::SoundIcon(true))};
    settings.musicSprite = {art.Find(k::MusicIcon(false)), art.Find(k::MusicIcon(true))};
    return settings;
}

}  // namespace hud
