/*
 * Keeps a frame of four bars around one button or slider, so the UI can be worked without a
 * pointer. Tick reads the actions and decides whether to click, step a slider, move the focus or
 * scroll a list, and LateTick then places the bars around the result. The state is m_focus
 * together with m_shown, and focusedControl gives null unless both are set. Candidates must pass
 * the pointer's own hit test, so the frame rests on what a tap could reach; ScrollTowards alone
 * goes past that test, to find rows a list has scrolled out of view.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/actions.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace ui {

using engine::Vector2;
using InputAction = input::Action;
using input::Actions;

namespace {

/// Centres closer than this in height (screen pixels) share a row in reading order.
constexpr float kRowTolerance = 8.0f;
/// A sideways step costs this much more than a straight one when choosing where to move.
constexpr float kSidewaysWeight = 2.0f;

// Climbs from the hit object to the root, so a hit on a button's label counts as a hit on the
// button. A null hit gives false.
bool IsOrUnder(const engine::SceneObject* hit, const engine::SceneObject& owner) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->object() == &owner) return true;
    }
    return false;
}

Vector2 CentreOf(const Control& control) {
    return RectTransform::Of(control.object()).screenRect().center();
}

/// Buttons and sliders, the controls the frame may rest on, in reading order.
template <typename T>
void SortByReading(std::vector<T*>& found) {
    std::stable_sort(found.begin(), found.end(), [](const T* a, const T* b) {
        const Vector2 ca = CentreOf(*a);
        const Vector2 cb = CentreOf(*b);
        if (std::fabs(ca.y - cb.y) > kRowTolerance) return ca.y < cb.y;
        return ca.x < cb.x;
    });
}

std::vector<Control*> Framable() {
    std::vector<Control*> found;
    for (Button* button : engine::SceneObject::FindComponents<Button>()) found.push_back(button);
    for (Slider* slider : engine::SceneObject::FindComponents<Slider>()) found.push_back(slider);
    return found;
}

}  // namespace

// Null also when the frame rests on a slider; focusedControl covers both kinds.
Button* FocusNavigator::focused() const {
    return dynamic_cast<Button*>(focusedControl());
}

Control* FocusNavigator::focusedControl() const {
    return m_shown ? m_focus.Get() : nullptr;
}

// Only the centre is tested: a control with its middle covered by a panel or cut off by a mask is
// out of reach, even if its edges show. An empty rect is refused before the costlier hit test.
bool FocusNavigator::IsReachable(const Control& control) {
    if (!control.IsInteractable()) return false;
    const engine::Rect rect = RectTransform::Of(control.object()).screenRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    const PointerHit hit = PointerRouter::HitTest(rect.center());
    return IsOrUnder(hit.object.Get(), control.object());
}

std::vector<Button*> FocusNavigator::Reachable() {
    std::vector<Button*> found;
    for (Button* button : engine::SceneObject::FindComponents<Button>()) {
        if (IsReachable(*button)) found.push_back(button);
    }
    SortByReading(found);
    return found;
}

std::vector<Control*> FocusNavigator::ReachableControls() {
    std::vector<Control*> found;
    for (Control* control : Framable()) {
        if (IsReachable(*control)) found.push_back(control);
    }
    SortByReading(found);
    return found;
}

// Returns false for a move across the track, and Tick then uses that move to leave the slider.
bool FocusNavigator::StepSlider(Slider& slider, Vector2 direction) {
    using Direction = Slider::Direction;
    const bool horizontal =
        slider.direction == Direction::LeftToRight || slider.direction == Direction::RightToLeft;
    // Screen y grows downwards: "up" raises a bottom-to-top slider.
    const float along = horizontal ? direction.x : -direction.y;
    if (along == 0.0f) return false;
    const bool reversed =
        slider.direction == Direction::RightToLeft || slider.direction == Direction::TopToBottom;
    float step = (slider.maxValue - slider.minValue) / kSliderSteps;
    // Without the floor of 1, a short whole-number range would round its step to 0 and the slider
    // would never move.
    if (slider.wholeNumbers) step = std::max(1.0f, std::round(step));
    // A reversed track flips the sign: a move to the right on a right-to-left slider lowers the
    // value.
    slider.SetValue(slider.value() + ((along > 0.0f) != reversed ? step : -step));
    return true;
}

// Scores each candidate by its distance along the direction plus a weighted distance to the side,
// and takes the lowest; on a tie the earlier one stays. Moving right, a control at (100, 0) scores
// 100, and one at (60, 30) scores 60 + 2 * 30 = 120, so the farther but straight one wins.
Control* FocusNavigator::Nearest(const Control& from, Vector2 direction,
                                 const std::vector<Control*>& candidates) {
    const Vector2 start = CentreOf(from);
    Control* best = nullptr;
    float bestScore = 0.0f;
    for (Control* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 v = CentreOf(*candidate) - start;
        const float along = v.x * direction.x + v.y * direction.y;
        if (along < 1.0f) continue;  // not that way (or on top of it)
        const float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
        const float score = along + kSidewaysWeight * sideways;
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void FocusNavigator::OnCreate() {
    auto& canvas =
        object().GetComponent<Canvas>() ? *object().GetComponent<Canvas>() : object().AddComponent<Canvas>();
    canvas.drawOrder = kFrameDrawOrder;
    // Neither the canvas nor its bars take the pointer, or the frame could answer the hit tests
    // that IsReachable depends on.
    canvas.receivesPointer = false;
    // PlaceFrame addresses the bars by index, so this order must match its list of places.
    const std::array<const char*, 4> names{"FocusTop", "FocusBottom", "FocusLeft", "FocusRight"};
    for (const char* name : names) {
        engine::SceneObject& bar = engine::SceneObject::Create(name, &object().transform());
        RectTransform& rt = RectTransform::Of(bar);
        // With anchors and pivot all at the lower-left corner, anchoredPosition is the bar's own
        // corner and sizeDelta its full size, which is how PlaceFrame writes them.
        rt.anchorMin = {0.0f, 0.0f};
        rt.anchorMax = {0.0f, 0.0f};
        rt.pivot = {0.0f, 0.0f};
        auto& image = bar.AddComponent<Image>();
        image.color = frameColor;
        image.catchesPointer = false;
        bar.SetActive(false);
        m_bars.emplace_back(&image);
    }
}

void FocusNavigator::Tick() {
    // A pointer press hands control back to the pointer. An unset navigates callback puts no limit
    // on the frame.
    if (input::Input::GetPointerDown() || (navigates && !navigates())) {
        Hide();
        return;
    }
    constexpr std::array<InputAction, 4> moves{InputAction::MoveUp, InputAction::MoveDown,
                                               InputAction::MoveLeft, InputAction::MoveRight};
    constexpr std::array<Vector2, 4> ways{Vector2{0.0f, -1.0f}, Vector2{0.0f, 1.0f}, Vector2{-1.0f, 0.0f},
                                          Vector2{1.0f, 0.0f}};
    int way = -1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // If several moves are pressed in one frame, the last in the list wins, so right beats up.
        if (Actions::Pressed(moves[i])) way = static_cast<int>(i);
    }
    way = Repeat(way, [&](std::size_t i) { return Actions::Held(moves[i]); });
    const bool tab = !Actions::Suspended() && input::Input::GetKeyDown(input::Key::Tab);
    const bool fromPad = way >= 0 && Actions::LastDevice() == input::Device::Gamepad;
    // A hidden frame comes up only for Tab or a move made on a gamepad; other moves are left alone
    // until it shows.
    if (!m_shown && !tab && !fromPad) return;

    Control* current = m_focus.Get();
    const bool stillThere = current && IsReachable(*current);
    // Walking every button costs a hit test each: only when the frame must move.
    if (m_shown && stillThere && way < 0 && !tab) {
        auto* button = dynamic_cast<Button*>(current);
        if (button && Actions::Pressed(InputAction::Confirm)) button->Click();
        return;
    }
    // A framed slider takes the moves along its track as steps of its value.
    auto* slider = dynamic_cast<Slider*>(current);
    // A move that StepSlider refuses falls through and moves the frame instead.
    if (m_shown && stillThere && slider && way >= 0 && !tab &&
        StepSlider(*slider, ways[static_cast<std::size_t>(way)]))
        return;
    const std::vector<Control*> candidates = ReachableControls();
    if (!m_shown || !stillThere) {
        // Brought up, or the framed button went away (its panel closed): start over.
        m_shown = true;
        // The press that brings the frame up only places it and does not move it as well. With no
        // candidates the frame counts as shown but has no focus, and each later Tick looks again.
        m_focus = candidates.empty() ? nullptr : candidates.front();
        return;
    }
    if (way >= 0) {
        const Vector2 direction = ways[static_cast<std::size_t>(way)];
        if (Control* next = Nearest(*current, direction, candidates)) {
            m_focus = next;
        } else if (Control* hidden = ScrollTowards(*current, direction)) {
            m_focus = hidden;  // in view from the next layout on
        }
    } else {
        // Tab goes on to the next control in reading order and wraps from the last to the first.
        auto at = std::find(candidates.begin(), candidates.end(), current);
        m_focus = (at == candidates.end() || at + 1 == candidates.end()) ? candidates.front() : *(at + 1);
    }
}

// Finds the nearest row of the enclosing list in the given direction, scrolls it into view and
// returns it. Null means there is no scroll view with content around the control, or no row that
// way, and the focus then stays put. The next Tick puts the returned row through IsReachable like
// any other focus.
Control* FocusNavigator::ScrollTowards(const Control& from, Vector2 direction) {
    ScrollView* scroll = nullptr;
    for (const engine::Transform* t = from.transform().parent(); t && !scroll; t = t->parent()) {
        scroll = t->object().GetComponent<ScrollView>();
    }
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return nullptr;
    // The list's rows out of view: live and tappable but for the mask.
    std::vector<Control*> rows;
    for (Control* row : Framable()) {
        // Only IsInteractable is asked, because a row hidden by the mask would fail the hit test
        // in IsReachable.
        if (row == &from || !row->IsInteractable()) continue;
        for (const engine::Transform* t = row->transform().parent(); t; t = t->parent()) {
            if (t == &content->transform()) {
                rows.push_back(row);
                break;
            }
        }
    }
    Control* next = Nearest(from, direction, rows);
    if (!next) return nullptr;
    RectTransform& viewport = scroll->viewport ? *scroll->viewport : RectTransform::Of(scroll->object());
    const engine::Rect view = viewport.screenRect();
    const engine::Rect row = RectTransform::Of(next->object()).screenRect();
    const engine::Rect all = content->screenRect();
    // Screen pixels to move the content by, then the same as a share of its travel.
    const float below = (row.y + row.height) - (view.y + view.height);
    const float above = view.y - row.y;
    const float right = (row.x + row.width) - (view.x + view.width);
    const float left = view.x - row.x;
    Vector2 at = scroll->normalizedPosition();
    if (scroll->vertical && all.height > view.height) {
        const float travel = all.height - view.height;
        // Lower rows lie towards a smaller vertical position. With content 500 high in a view of
        // 300 the travel is 200, so a row ending 50 below the view takes 50 / 200 = 0.25 off.
        if (below > 0.0f) at.y -= below / travel;
        if (above > 0.0f) at.y += above / travel;
    }
    if (scroll->horizontal && all.width > view.width) {
        const float travel = all.width - view.width;
        if (right > 0.0f) at.x += right / travel;
        if (left > 0.0f) at.x -= left / travel;
    }
    scroll->StopMovement();
    // Clamped because a row near either end may ask for more than the travel that is left.
    scroll->SetNormalizedPosition({std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)});
    return next;
}

// Turns a held direction into repeated moves. A new press is passed on at once and restarts the
// clock; the first repeat is due after kRepeatAfter and each later one kRepeatEvery after that.
int FocusNavigator::Repeat(int pressed, const std::function<bool(std::size_t)>& held) {
    if (pressed >= 0) {
        m_heldWay = pressed;
        m_heldFor = 0.0f;
        m_repeats = 0;
        return pressed;
    }
    // Letting go or hiding the frame ends the repeat for good; only a new press starts another.
    if (m_heldWay < 0 || !m_shown || !held(static_cast<std::size_t>(m_heldWay))) {
        m_heldWay = -1;
        return -1;
    }
    // Real seconds: a paused battle's panel walks as fast as any other.
    m_heldFor += engine::Time::realStep();
    const float due = kRepeatAfter + static_cast<float>(m_repeats) * kRepeatEvery;
    if (m_heldFor < due) return -1;
    // At most one repeat is given per call, so a long frame does not make the focus jump over
    // several controls at once.
    ++m_repeats;
    return m_heldWay;
}

void FocusNavigator::LateTick() {
    // Placed again each time, not only when the focus changes, so the bars follow a control that
    // scrolls or moves.
    PlaceFrame();
}

void FocusNavigator::OnDeactivate() {
    Hide();
}

void FocusNavigator::Hide() {
    m_shown = false;
    m_focus = nullptr;
    // Called with the focus already cleared, so it switches the bars off at once instead of
    // leaving them up until the next LateTick.
    PlaceFrame();
}

void FocusNavigator::PlaceFrame() {
    Control* button = focusedControl();
    const bool live = button && button->isRunning();
    for (const engine::Ref<Image>& bar : m_bars) {
        if (Image* image = bar.Get()) image->object().SetActive(live);
    }
    // The count is checked because the loop below indexes four bars.
    if (!live || m_bars.size() != 4) return;
    auto* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const engine::Rect r = RectTransform::Of(button->object()).screenRect();
    // Screen y grows downwards and canvas y upwards, so the low corner comes from the rect's
    // bottom edge and the high corner from its top.
    const Vector2 low = canvas->ScreenToCanvasPoint({r.x, r.y + r.height}) - Vector2{kFramePad, kFramePad};
    const Vector2 high = canvas->ScreenToCanvasPoint({r.x + r.width, r.y}) + Vector2{kFramePad, kFramePad};
    const float w = kFrameWidth;
    // The top and bottom bars reach over the corners and the side bars fit between them. With low
    // x 100, high x 200 and a width of 4, the top bar starts at 96 and is 108 long, ending at 204.
    const Vector2 size = high - low;
    // clang-format off
    const std::array<std::pair<Vector2, Vector2>, 4> places{{
        {{low.x - w, high.y}, {size.x + 2.0f * w, w}},  // top
        {{low.x - w, low.y - w}, {size.x + 2.0f * w, w}},  // bottom
        {{low.x - w, low.y}, {w, size.y}},  // left
        {{high.x, low.y}, {w, size.y}},  // right
    }};
    // clang-format on
    for (std::size_t i = 0; i < 4; ++i) {
        Image* image = m_bars[i].Get();
        if (!image) continue;
        image->color = frameColor;
        RectTransform& rt = RectTransform::Of(image->object());
        rt.anchoredPosition = places[i].first;
        rt.sizeDelta = places[i].second;
        rt.Apply();
    }
}

bool FocusShown() {
    for (FocusNavigator* navigator : engine::SceneObject::FindComponents<FocusNavigator>()) {
        if (navigator->isRunning() && navigator->shown()) return true;
    }
    return false;
}

}  // namespace ui
