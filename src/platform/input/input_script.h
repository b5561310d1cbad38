#pragma once
/// Scripted input for harness tests and the headless bot: a list of steps fed
/// to `Input` from the engine's input hook, one frame at a time.
///
/// Frames are counted as the game sees them. Each step begins in the frame
/// after its predecessor's last frame, except the steps that take no frame
/// (Wait(0), a finished WaitSeconds or WaitUntil, Do), which hand over at once.
/// So `PressPointer(a).DragTo(b, 3).ReleasePointer()` reads: frame 1 down at a;
/// frames 2 to 4 the pointer moves a third of the way each, ending on b; frame 5
/// up at b. Steps may be added at any time, also while the script runs.

#include <functional>
#include <memory>

#include "platform/engine/math.h"
#include "platform/input/input.h"

namespace input {

class InputScript {
public:
    InputScript();
    /// Clears the script (see Clear).
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // ---- pointer steps (screen pixels, origin top-left)
    /// Moves the pointer to a point; 1 frame.
    InputScript& MovePointer(engine::Vector2 to);
    /// Presses at a point; 1 frame (the "down" frame).
    InputScript& PressPointer(engine::Vector2 at);
    /// Moves in a straight line from where the pointer is to `to`, arriving on
    /// the last of `frames` frames (at least 1).
    InputScript& DragTo(engine::Vector2 to, int frames);
    /// Releases where the pointer is / at a point; 1 frame (the "up" frame).
    InputScript& ReleasePointer();
    InputScript& ReleasePointer(engine::Vector2 at);
    /// A click: press at a point, release there the next frame; 2 frames.
    InputScript& Tap(engine::Vector2 at);
    /// Turns the wheel, in notches (positive away from the user); 1 frame.
    InputScript& Scroll(float notches);

    // ---- key steps
    /// Presses / releases a key and leaves it so; 1 frame each. Together they
    /// hold one key while other steps run.
    InputScript& PressKey(Key key);
    InputScript& ReleaseKey(Key key);
    /// Presses a key and releases it the next frame; 2 frames.
    InputScript& TapKey(Key key);
    /// Holds a key down for `frames` frames (at least 1) and releases it in the
    /// frame after; frames + 1 frames in all.
    InputScript& HoldKey(Key key, int frames);

    // ---- waiting and hooks
    /// Feeds nothing for `frames` frames.
    InputScript& Wait(int frames);
    /// Feeds nothing until `seconds` of real time (scripted under the scripted
    /// clock; not slowed by the time scale) have passed since the step began.
    InputScript& WaitSeconds(double seconds);
    /// Feeds nothing until the condition holds; it is asked once a frame, before
    /// the frame's input, so it sees what the previous frame left.
    InputScript& WaitUntil(std::function<bool()> condition);
    /// Runs an action at this point of the script (it may feed Input or add
    /// steps); takes no frame.
    InputScript& Do(std::function<void()> action);

    /// True when every step has run.
    bool done() const;
    /// Steps not yet finished, the running one included.
    int remainingSteps() const;
    /// Drops the steps not yet run and lets go of the pointer and the keys the
    /// script still holds down (their "up" comes next frame).
    void Clear();

    /// Feeds this frame's part of the script; the first half of the hook.
    void RunFrame();
    /// Makes "RunFrame, then Input::BeginFrame" the engine's input hook.
    /// Engine::Init clears the hooks: install after it. The hook shares the
    /// script's state, so it never dangles: a script that goes while installed
    /// clears itself (as Clear does) and the hook goes on as Input::Install's.
    void Install();

private:
    struct State;                    // the steps and what the script holds down
    std::shared_ptr<State> m_state;  // shared with the installed hook
};

}  // namespace input
