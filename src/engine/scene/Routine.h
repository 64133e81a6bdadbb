#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

struct RoutineTask;

// What a routine waits for. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
// Scaled game time; at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait NextFixedStep();
// Goes on at once when the condition holds already; otherwise it is asked once a frame.
Wait Until(std::function<bool()> condition);

// Work that spans frames. Write it as a named function with its parameters by value, never as a capturing lambda.
// It does nothing until it is started, or awaited by another routine, which then also gets its exceptions.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
        // The object whose member function this is. The routine is never resumed once that is gone.
        LifeId self;

        promise_type() = default;
        template <class Self, class... Parameters>
            requires std::is_convertible_v<Self*, const Tracked*>
        promise_type(Self& object, Parameters&...) : self(static_cast<const Tracked&>(object).Life()) {}

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !m_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend struct RoutineTask;
    std::coroutine_handle<promise_type> m_frame;
};

// A started routine. It tests true while that runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

// Routines of plain objects and static code. Components have StartRoutine and its kin as members.
namespace Routines {

// Runs the routine up to its first wait. It ends with its owner; without one it lasts across scenes.
RoutineHandle Start(Routine routine);
RoutineHandle Start(const Tracked* owner, Routine routine, const std::string& name = {});
void Stop(const Tracked* owner, const std::string& name);
void StopAll(const Tracked* owner);
bool IsRunning(const Tracked* owner, const std::string& name);

// Calls the action after that much scaled time, on a later frame at the earliest.
RoutineHandle After(float seconds, Action<> action);
Routine Delayed(float seconds, Action<> action);

enum class Phase { FixedStep, Frame, EndOfFrame };
// For the frame loop.
void Advance(Phase phase);
void StopEverything();

} // namespace Routines
