#pragma once
/// Routines: C++20 coroutines that wait across frames.
///
/// A member function returning `Routine` may `co_await` a wait:
///
///     engine::Routine LoadManager::LoadTarget() {
///         co_await engine::WaitRealSeconds(2.0f);
///         ...
///     }
///
/// and is started on its component with `StartRoutine("LoadTarget", LoadTarget())`.
/// It runs at once until its first wait; afterwards the engine resumes it in
/// the frame's routine phase (after Tick). Waiting on another `Routine`
/// runs that one as a nested step and continues when it ends.
///
/// Why the waits store their condition in the promise: the scheduler only ever
/// looks at the innermost running routine of a chain, checks its condition and
/// resumes it; nothing is resumed from inside an awaiter, so a routine never
/// re-enters the scheduler while it is being walked.

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class SceneLoad;

class Routine {
public:
    enum class Wait { None, NextFrame, ScaledSeconds, RealSeconds, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;                          // scaled or real seconds at which to resume
        std::int64_t frame = 0;                      // frame in which the wait began
        std::function<bool()> predicate;             // for Wait::Until
        std::coroutine_handle<promise_type> child;   // nested routine, owned
        std::coroutine_handle<promise_type> parent;  // the routine waiting on this one

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(m_handle); }

    // Waiting on a routine runs it as a nested step.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

/// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of scaled time have passed (never while the time scale is 0).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first routine phase in which the predicate holds (checked once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes once an asynchronous scene load is done.
struct WaitForLoad {
    explicit WaitForLoad(std::shared_ptr<SceneLoad> op) : operation(std::move(op)) {}
    std::shared_ptr<SceneLoad> operation;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
