/*
 * Plays a list of pointer and key steps through the same Input calls a back end feeds. The builder
 * calls only append a Step to the shared State and return the script for chaining; RunFrame later
 * takes steps from the front, and Advance's Outcome decides whether the frame ends there or the
 * next step runs too. Install runs the script just before Input::BeginFrame, so what a step feeds
 * is read in that same frame. State also remembers what the script holds down, so that Clear can
 * let go of it.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace input {
namespace {

/// Slack for "have `seconds` passed": frame times are sums of doubles, so an
/// exact 0.5 s wait at 60 frames a second must not miss its frame by 1e-16.
constexpr double WaitSlackSeconds = 1e-6;

// Steps that feed input use at least one frame, so two presses in a row land in different frames.
// WaitSeconds, WaitUntil and Do let the next step run in the frame they get through.
enum class StepKind : std::uint8_t {
    Move,
    Press,
    Drag,
    Release,
    ReleaseAt,
    Tap,
    Scroll,
    PressKey,
    ReleaseKey,
    HoldKey,
    Wait,
    WaitSeconds,
    WaitUntil,
    Do
};

/// What a step did with this frame.
enum class Outcome {
    Busy,      ///< used this frame and needs more
    Finished,  ///< used this frame, its last
    Passed,    ///< took no frame: the next step runs in this same frame
};

// One record for every kind; a kind reads only the fields it needs. Advance writes the progress
// fields, so an unfinished step must go back into the list as the same object, not as a fresh
// copy.
struct Step {
    StepKind kind = StepKind::Wait;
    engine::Vector2 point;  ///< target or press point, screen pixels
    Key key = Key::Count;
    int frames = 1;                   ///< length of drags, holds and waits
    double seconds = 0.0;             ///< WaitSeconds
    float notches = 0.0f;             ///< Scroll
    std::function<bool()> condition;  ///< WaitUntil
    std::function<void()> action;     ///< Do

    // progress
    int frame = 0;              ///< frames this step has used so far
    engine::Vector2 from;       ///< where a drag started
    double startSeconds = 0.0;  ///< when a timed wait started
};

}  // namespace

// Held by a shared_ptr because the hook set in Install keeps its own reference and may outlive the
// InputScript.
struct InputScript::State {
    std::deque<Step> steps;
    std::optional<engine::Vector2> pointer;  // last point the script fed
    // This and keysHeld record what the script pressed, not what Input reports, so Clear releases
    // only the script's own presses.
    bool pointerHeld = false;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysHeld{};
    std::uint64_t generation = 0;  // bumped by Clear, so a step that cleared the script is not put back

    void Add(Step step) { steps.push_back(std::move(step)); }

    // Prefers the script's last point, since Input does not know it until the next BeginFrame.
    // Before the script's first pointer step, the real pointer position serves.
    engine::Vector2 PointerNow() const { return pointer ? *pointer : Input::pointerPosition(); }

    void Move(engine::Vector2 to) {
        pointer = to;
        Input::MovePointer(to);
    }
    void Press(engine::Vector2 at) {
        pointer = at;
        pointerHeld = true;
        Input::PressPointer(at);
    }
    void Release(engine::Vector2 at) {
        pointer = at;
        pointerHeld = false;
        Input::ReleasePointer(at);
    }
    void PressKey(Key key) {
        // Key::Count would index one past the end of keysHeld.
        if (key == Key::Count) return;
        keysHeld[static_cast<std::size_t>(key)] = true;
        Input::PressKey(key);
    }
    void ReleaseKey(Key key) {
        if (key == Key::Count) return;
        keysHeld[static_cast<std::size_t>(key)] = false;
        Input::ReleaseKey(key);
    }

    Outcome Advance(Step& step) {
        // `frame` is 0 on a step's first run; step.frame already counts the current one.
        const int frame = step.frame++;
        switch (step.kind) {
            case StepKind::Move:
                Move(step.point);
                return Outcome::Finished;
            case StepKind::Press:
                Press(step.point);
                return Outcome::Finished;
            case StepKind::Drag: {
                // Taken when the drag begins, not when it was added, because earlier steps decide
                // where the pointer is by then.
                if (frame == 0) step.from = PointerNow();
                // A drag from (0, 0) to (100, 0) over 4 frames feeds x = 25, 50, 75, 100. Zero or
                // negative lengths act as 1 and jump straight to the target.
                const int frames = std::max(1, step.frames);
                const int done = frame + 1;
                // The last frame lands exactly on the target, whatever the rounding.
                Move(done >= frames
                         ? step.point
                         : engine::Vector2::Lerp(step.from, step.point, static_cast<float>(done) / frames));
                return done >= frames ? Outcome::Finished : Outcome::Busy;
            }
            case StepKind::Release:
                Release(PointerNow());
                return Outcome::Finished;
            case StepKind::ReleaseAt:
                Release(step.point);
                return Outcome::Finished;
            case StepKind::Tap:
                // Press and release go to separate frames, so the game sees GetPointer() true for
                // one frame.
                if (frame == 0) {
                    Press(step.point);
                    return Outcome::Busy;
                }
                Release(step.point);
                return Outcome::Finished;
            case StepKind::Scroll:
                Input::Scroll(step.notches);
                return Outcome::Finished;
            case StepKind::PressKey:
                PressKey(step.key);
                return Outcome::Finished;
            case StepKind::ReleaseKey:
                ReleaseKey(step.key);
                return Outcome::Finished;
            case StepKind::HoldKey:
                if (frame == 0) PressKey(step.key);
                // The key is down for `frames` frames and the release takes one more: with 3, it
                // is pressed on frame 0, held on 1 and 2, and released on 3.
                if (frame < std::max(1, step.frames)) return Outcome::Busy;
                ReleaseKey(step.key);
                return Outcome::Finished;
            case StepKind::Wait:
                // Wait(0) passes without using a frame. Wait(2) is Busy on frame 0 and Finished on
                // frame 1, so exactly two frames go by with nothing fed.
                if (frame >= step.frames) return Outcome::Passed;
                return frame + 1 >= step.frames ? Outcome::Finished : Outcome::Busy;
            case StepKind::WaitSeconds: {
                const double now = engine::Time::realtimeSinceStartupAsDouble();
                // The clock starts when the step is reached, so time spent in earlier steps does
                // not count.
                if (frame == 0) step.startSeconds = now;
                return now - step.startSeconds + WaitSlackSeconds >= step.seconds ? Outcome::Passed
                                                                                  : Outcome::Busy;
            }
            case StepKind::WaitUntil:
                // An empty condition passes, where calling it would throw. When installed, this
                // runs before Input::BeginFrame, so a condition that reads Input sees the previous
                // frame's state.
                return !step.condition || step.condition() ? Outcome::Passed : Outcome::Busy;
            case StepKind::Do:
                // Steps the action adds go to the end of the list, behind those already waiting.
                if (step.action) step.action();
                return Outcome::Passed;
        }
        return Outcome::Passed;
    }

    void RunFrame() {
        while (!steps.empty()) {
            // The step leaves the list while it runs: an action or a condition may
            // add steps or clear the script without pulling it from under us.
            Step step = std::move(steps.front());
            // While it runs, the step is missing from remainingSteps(), and a last step sees
            // done() as true.
            steps.pop_front();
            const std::uint64_t before = generation;
            const Outcome outcome = Advance(step);
            if (outcome == Outcome::Busy) {
                // Goes back to the front with its progress. If its own condition cleared the
                // script, the generation has changed and the step is dropped.
                if (generation == before) steps.push_front(std::move(step));
                return;
            }
            // A Passed step falls through to the next one: a WaitUntil that comes true, a Do and a
            // PressKey can all run in one frame.
            if (outcome == Outcome::Finished) return;
        }
    }

    void Clear() {
        steps.clear();
        ++generation;
        // The releases go through Input's queue, so the game gets normal "up" edges at the next
        // BeginFrame. Release and ReleaseKey reset the held flags, so a second Clear feeds
        // nothing.
        if (pointerHeld) Release(PointerNow());
        for (std::size_t i = 0; i < keysHeld.size(); ++i) {
            if (keysHeld[i]) ReleaseKey(static_cast<Key>(i));
        }
    }
};

InputScript::InputScript() : m_state(std::make_shared<State>()) {}

InputScript::~InputScript() {
    // An installed hook stays in place after this; with its list empty it just calls
    // Input::BeginFrame.
    m_state->Clear();
}

InputScript& InputScript::MovePointer(engine::Vector2 to) {
    Step step;
    step.kind = StepKind::Move;
    step.point = to;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::PressPointer(engine::Vector2 at) {
    Step step;
    step.kind = StepKind::Press;
    step.point = at;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::DragTo(engine::Vector2 to, int frames) {
    Step step;
    step.kind = StepKind::Drag;
    step.point = to;
    step.frames = frames;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::ReleasePointer() {
    Step step;
    step.kind = StepKind::Release;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::ReleasePointer(engine::Vector2 at) {
    Step step;
    step.kind = StepKind::ReleaseAt;
    step.point = at;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::Tap(engine::Vector2 at) {
    Step step;
    step.kind = StepKind::Tap;
    step.point = at;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::Scroll(float notches) {
    Step step;
    step.kind = StepKind::Scroll;
    step.notches = notches;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::PressKey(Key key) {
    Step step;
    step.kind = StepKind::PressKey;
    step.key = key;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::ReleaseKey(Key key) {
    Step step;
    step.kind = StepKind::ReleaseKey;
    step.key = key;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::TapKey(Key key) {
    // Down for one frame, released in the next.
    return HoldKey(key, 1);
}

InputScript& InputScript::HoldKey(Key key, int frames) {
    Step step;
    step.kind = StepKind::HoldKey;
    step.key = key;
    step.frames = frames;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::Wait(int frames) {
    Step step;
    step.kind = StepKind::Wait;
    step.frames = std::max(0, frames);
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::WaitSeconds(double seconds) {
    Step step;
    step.kind = StepKind::WaitSeconds;
    step.seconds = seconds;
    m_state->Add(std::move(step));
    return *this;
}

InputScript& InputScript::WaitUntil(std::function<bool()> condition) {
    Step step;
    step.kind = StepKind::WaitUntil;
    step.condition = std::move(condition);
    m_state->Add(std::move(step));
    return *this;
}

// The action runs when its turn comes, not here, so anything it captures by reference must still
// be alive then. The same goes for WaitUntil's condition.
InputScript& InputScript::Do(std::function<void()> action) {
    Step step;
    step.kind = StepKind::Do;
    step.action = std::move(action);
    m_state->Add(std::move(step));
    return *this;
}

bool InputScript::done() const {
    return m_state->steps.empty();
}

int InputScript::remainingSteps() const {
    return static_cast<int>(m_state->steps.size());
}

void InputScript::Clear() {
    m_state->Clear();
}

void InputScript::RunFrame() {
    // When calling this by hand instead of through Install, follow it with Input::BeginFrame, or
    // the fed events stay in the queue.
    m_state->RunFrame();
}

void InputScript::Install() {
    // Captures the state rather than `this`, so the hook never touches a destroyed script. The
    // order inside matters: with BeginFrame first, each step would be read a frame late.
    engine::Engine::SetInputHook([state = m_state] {
        state->RunFrame();
        Input::BeginFrame();
    });
}

}  // namespace input
