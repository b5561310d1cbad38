/*
 * Builds the objects a tour needs and hands them to a Tutorial component, which runs the stages.
 * The rings come first: StageFrame makes one hidden ring per call, and the caller passes them to
 * BuildTutorial as a list. BuildTutorial then adds the blocker, the text panel and the two buttons
 * on a canvas of their own and stores what the Tutorial works with in its fields. The buttons only
 * call back into that component.
 */
#include "scenes/tutorial_layer.h"

#include "flow/tutorial.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/color_pulse.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace hud {

namespace {
constexpr engine::Vector2 kPanelSize{1040.0f, 330.0f};
constexpr engine::Vector2 kPanelOffset{0.0f, 40.0f};
constexpr engine::Color kBlocker{0.0f, 0.0f, 0.0f, 0.25f};
constexpr float kTextSize = 38.0f;
constexpr engine::Vector2 kButtonSize{230.0f, 84.0f};  // next and skip
// Skip is placed from the right edge by 36 + 230 + 24 = 290 units, which leaves this gap between
// it and Next.
constexpr float kButtonGap = 24.0f;
}  // namespace

engine::SceneObject& StageFrame(engine::Transform& target, float margin) {
    // The negative inset pushes the edges outwards, so a margin of 14 makes the ring 28 units
    // wider and higher than its target.
    ui::RectTransform& box = Fill(target, "StageFrame", -margin);
    auto& ring = box.object().AddComponent<ui::Image>();
    ring.SetSprite(art::keys::Panel("stage_frame"));
    ring.type = ui::Image::Type::Sliced;
    // The ring lies over the control it highlights, so it must let presses through to it.
    ring.catchesPointer = false;
    box.object().AddComponent<ImageColorLerp>();  // pulses, so the eye finds it
    box.object().SetActive(false);
    return box.object();
}

Tutorial& BuildTutorial(const std::vector<engine::SceneObject*>& frames) {
    namespace k = art::keys;
    ui::Canvas& canvas = MakeCanvas("TutorialCanvas", kTutorialLayer);
    auto& tutorial = canvas.object().AddComponent<Tutorial>();
    // The order is kept, so a frame's index in StageFrames is its place in the caller's list.
    for (engine::SceneObject* frame : frames) tutorial.StageFrames.emplace_back(frame);

    ui::RectTransform& blocker = Fill(canvas.transform(), "NonTouch");
    blocker.object().AddComponent<ui::Image>().color = kBlocker;
    tutorial.NonTouch = &blocker.object();

    ui::Image& panel = Picture(canvas.transform(), "TutorialPanel", k::Panel("frame"),
                               {kCenter, kPanelOffset, kPanelSize}, true);
    // Stops presses on the panel from reaching the controls it covers.
    panel.catchesPointer = true;
    tutorial.Panel = &panel.object();
    // The text area is 952 by 190 units: 44 are left free on each side and 36 above.
    ui::Text& text = Label(panel.transform(), "TutorialText", "", kTextSize,
                           {kTopLeft, {44.0f, -36.0f}, {kPanelSize.x - 88.0f, kPanelSize.y - 140.0f}},
                           ui::TextAlign::UpperLeft);
    tutorial.textOnPanel = &text;
    // The button callbacks run long after this function has returned, so they keep a copy of this
    // pointer. The component must live as long as the buttons, which sit on its own canvas.
    Tutorial* owner = &tutorial;
    ui::Button& next =
        PlainButton(panel.transform(), "TutorialNext", k::Button("green"),
                    {kBottomRight, {-36.0f, 30.0f}, kButtonSize}, [owner] { owner->NextStage(); });
    Label(next.transform(), "Caption", "Next", 40.0f, {kCenter, {0.0f, 2.0f}, {220.0f, 70.0f}}).bold = true;
    // Beside it, for a player who knows the game already.
    ui::Button& skip = PlainButton(panel.transform(), "TutorialSkip", k::Button("normal"),
                                   {kBottomRight, {-36.0f - kButtonSize.x - kButtonGap, 30.0f}, kButtonSize},
                                   [owner] { owner->Skip(); });
    Label(skip.transform(), "Caption", "Skip", 40.0f, {kCenter, {0.0f, 2.0f}, {220.0f, 70.0f}}).bold = true;
    return tutorial;
}

}  // namespace hud
