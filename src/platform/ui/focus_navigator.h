#pragma once
/// `FocusNavigator`: walks the screen's buttons without a pointer. One sits
/// in each scene; the d-pad (or the stick) moves a visible frame from button
/// to button by their rectangles, Confirm taps the framed button and the
/// panels' own Back closes them as Esc does.
///
/// Which buttons: the active, interactable ones a tap could reach now, that
/// is, the pointer's hit test at the button's centre lands on the button (or
/// on a child of it). A panel over the hub hides what lies under its shade,
/// so the frame stays inside the topmost panel without knowing of panels;
/// a row scrolled out of its list is out of reach as it is for a finger
/// (until the frame walks the list there, below).
///
/// When the frame shows: the first d-pad or stick press brings it up on the
/// first button in reading order (top row first, left to right), as does Tab
/// on the keyboard; after that the move actions (arrows, W A S D, the d-pad,
/// as bound) walk it and Tab steps to the next button. Any pointer press
/// hides it again, so a mouse or a finger sees no frame. While `navigates`
/// says no (a battle with no panel open, where the d-pad walks the hero) the
/// frame hides and the keys are left alone.
///
/// Moving: of the buttons whose centre lies that way from the framed one's
/// centre, the nearest wins, a sideways step counting twice a straight one,
/// so "right" prefers the button on the same row. With none that way the
/// frame stays, unless the framed button is a row of a scrolling list with
/// more rows that way: the list scrolls the next one into view. A direction
/// held down repeats after a short wait.
///
/// Sliders take the frame too (the sound page's volumes): while one is framed,
/// the moves along its track step its value by a tenth of its range, as a
/// player expects of arrows on a slider; the moves across it walk on.
///
/// The frame is four bars on its own canvas drawn over every other one; the
/// navigator's object carries that canvas.

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace ui {

class Button;
class Control;
class Image;
class Slider;

class FocusNavigator : public engine::Component {
public:
    static constexpr int kFrameDrawOrder = 10000;  ///< above every screen canvas
    static constexpr float kFrameWidth = 6.0f;     ///< canvas units
    static constexpr float kFramePad = 4.0f;       ///< canvas units the frame stands off the button
    static constexpr float kRepeatAfter = 0.4f;    ///< seconds a direction is held before the frame repeats
    static constexpr float kRepeatEvery = 0.12f;   ///< seconds between repeated steps after that
    static constexpr float kSliderSteps = 10.0f;   ///< presses from one end of a framed slider to the other

    /// When set and answering false, nothing is navigated and the frame hides.
    std::function<bool()> navigates;
    engine::Color frameColor{1.0f, 0.84f, 0.3f, 1.0f};

    /// The framed button while the frame shows; nullptr otherwise (or while it frames a slider).
    Button* focused() const;
    /// The framed button or slider while the frame shows; nullptr otherwise.
    Control* focusedControl() const;
    bool shown() const { return m_shown; }

    /// Whether a tap could reach the button (or slider) now (see the header comment).
    static bool IsReachable(const Control& control);
    /// The buttons a tap could reach now, in reading order.
    static std::vector<Button*> Reachable();
    /// The buttons and sliders a tap could reach now, in reading order: where the frame may go.
    static std::vector<Control*> ReachableControls();
    /// Of `candidates`, the nearest from `from` along `direction` (screen
    /// pixels, y down: up is (0, -1)); nullptr when none lies that way.
    static Control* Nearest(const Control& from, engine::Vector2 direction,
                            const std::vector<Control*>& candidates);
    /// Steps a framed `slider` by a tenth of its range for a move `direction`
    /// along its track (with its direction: right raises a left-to-right one);
    /// false for a move across it, which walks on.
    static bool StepSlider(Slider& slider, engine::Vector2 direction);

    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    void OnDeactivate() override;

private:
    void Hide();
    /// The direction to step this frame: `pressed` (-1 for none), or the held
    /// one again once it has been held long enough.
    int Repeat(int pressed, const std::function<bool(std::size_t)>& held);
    /// With nothing in reach that way from a row of a scrolling list, the list
    /// scrolls to bring its next row that way into view; that row, or nullptr.
    static Control* ScrollTowards(const Control& from, engine::Vector2 direction);
    void PlaceFrame();

    engine::Ref<Control> m_focus;
    bool m_shown = false;
    std::vector<engine::Ref<Image>> m_bars;  // top, bottom, left, right
    int m_heldWay = -1;                      // the direction held since its press
    float m_heldFor = 0.0f;                  // real seconds
    int m_repeats = 0;
};

/// Whether a navigator's frame shows in the scene: a shortcut of its own
/// (Enter opening the level panel) leaves Confirm and the arrows to it then.
bool FocusShown();

}  // namespace ui
