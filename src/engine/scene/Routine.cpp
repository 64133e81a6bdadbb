/*
 * Runs coroutines across frames. Start wraps a routine in a task, lists it and resumes it up to
 * its first wait; Advance then resumes the tasks that are due in each phase of the frame. An
 * awaited routine runs inside its caller's task: a wait records the innermost frame there, and a
 * finished routine hands control back to its caller. Tasks end when they finish, are stopped or
 * lose their owner, and leave the list at the end of Advance.
 */
#include "engine/scene/Routine.h"

#include "engine/internal/FrameClock.h"

// A started routine: the outermost coroutine, the innermost one that waits, and what that waits for.
struct RoutineTask {
    using Frame = std::coroutine_handle<Routine::promise_type>;

    // The task being resumed, through which a wait finds where to record itself. Resume saves and
    // restores it, because a routine may start another one while it runs.
    static inline RoutineTask* s_executing = nullptr;

    Routine root;
    std::coroutine_handle<> waiting;
    Wait wait;
    double dueTime = 0;
    int waitFrame = 0;
    LifeId owner;
    std::string name;
    bool stopped = false;
    bool executing = false;

    // `root` is declared first and so is already set when `waiting` reads its frame. An empty
    // routine gives a task that is stopped from the start.
    explicit RoutineTask(Routine routine) : root(std::move(routine)), waiting(root.m_frame), stopped(!waiting) {}

    bool IsRunning() const { return !stopped && (!owner.IsSet() || owner.IsAlive()); }

    // A coroutine's frame must not be destroyed while it runs, so a task that stops itself is just
    // marked, and Resume calls this again after it has suspended. Dropping the root also destroys
    // the nested routines, which live in their callers' frames.
    void Stop() {
        stopped = true;
        if (!executing)
            root = {};
    }

    // A nested routine whose object is gone counts as finished, and its caller goes on. False when nothing is left.
    bool UnwindOrphans() {
        // Goes from the innermost frame outwards, so the outermost orphan decides. If A awaits B,
        // B awaits C and B's object is gone, A is next to run, even if C's object lives. The
        // cleared wait lets A go on in the next frame.
        for (std::coroutine_handle<> frame = waiting; frame;) {
            const Routine::promise_type& promise = Frame::from_address(frame.address()).promise();
            if (promise.self.IsSet() && !promise.self.IsAlive()) {
                waiting = promise.caller;
                wait = {};
            }
            frame = promise.caller;
        }
        return static_cast<bool>(waiting);
    }

    bool IsDue(Routines::Phase phase) const {
        using enum Wait::Kind;
        // These two tests pair each special wait with its own phase; what gets past them is an
        // ordinary wait in the Frame phase.
        if (wait.kind == EndOfFrame || phase == Routines::Phase::EndOfFrame)
            return wait.kind == EndOfFrame && phase == Routines::Phase::EndOfFrame;
        if (wait.kind == FixedStep || phase == Routines::Phase::FixedStep)
            return wait.kind == FixedStep && phase == Routines::Phase::FixedStep;
        // Even a wait of 0 seconds lasts until a later frame.
        if (waitFrame == g_frameClock.frame)
            return false;
        // Sums of frame lengths fall a hair short of round numbers.
        constexpr double kSlack = 1e-5;
        switch (wait.kind) {
        case Seconds: return g_frameClock.now + kSlack >= dueTime;
        case RealSeconds: return g_frameClock.realTime + kSlack >= dueTime;
        case Condition: return wait.condition();
        default: return true;
        }
    }

    void Resume() {
        RoutineTask* outer = std::exchange(s_executing, this);
        executing = true;
        waiting.resume();
        executing = false;
        s_executing = outer;
        // The root stays suspended at its end, so its stored exception can still be rethrown here,
        // inside the guard.
        if (root.m_frame.done()) {
            Log::Guard("routine", [&] { root.await_resume(); });
            stopped = true;
        }
        if (stopped)
            Stop();
    }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
    static auto* tasks = new std::vector<std::shared_ptr<RoutineTask>>;
    return *tasks;
}

template <class Predicate>
void StopTasks(Predicate matches) {
    // By index, because a frame's destructors may start routines.
    for (size_t i = 0; i < Tasks().size(); ++i)
        if (matches(*Tasks()[i]))
            Tasks()[i]->Stop();
}

} // namespace

// A nested routine records its wait in the outermost task too, since that is the one being
// resumed. The due time matters for the two timed kinds alone, each measured on its own clock.
void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineTask& task = *RoutineTask::s_executing;
    task.waiting = waiting;
    task.waitFrame = g_frameClock.frame;
    task.dueTime = seconds + (kind == Kind::RealSeconds ? g_frameClock.realTime : g_frameClock.now);
    task.wait = *this;
}

Wait NextFrame() {
    return {};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

std::coroutine_handle<>
Routine::promise_type::ReturnToCaller::await_suspend(std::coroutine_handle<promise_type> done) noexcept {
    // Resumes the awaiting routine directly. A root has no caller, and the no-op coroutine returns
    // control to Resume.
    const std::coroutine_handle<> caller = done.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.m_frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    failure = std::current_exception();
}

Routine::Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame dies with `replaced`, after m_frame has its new value, so a destructor in that
    // frame that stops the same task finds nothing left to destroy.
    const Routine replaced = std::move(*this);
    m_frame = std::exchange(other.m_frame, nullptr);
    return *this;
}

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // The link to the caller is followed at the end of the routine and by UnwindOrphans.
    m_frame.promise().caller = caller;
    return m_frame;
}

void Routine::await_resume() const {
    if (m_frame && m_frame.promise().failure)
        std::rethrow_exception(m_frame.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock())
        task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The handle is copied into the condition but holds the task weakly, so waiting for a routine
    // does not keep it alive. A stopped routine ends the wait as a finished one does.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace Routines {

RoutineHandle Start(Routine routine) {
    return Start(nullptr, std::move(routine));
}

RoutineHandle Start(const Tracked* owner, Routine routine, const std::string& name) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    task->owner = owner ? owner->Life() : LifeId();
    task->name = name;
    // An empty routine, a dead owner or a member routine whose object is gone starts nothing.
    if (!task->IsRunning() || !task->UnwindOrphans())
        return {};
    // Listed before it first runs, so that Stop and StopAll called from inside the routine can
    // find it.
    Tasks().push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Stop(const Tracked* owner, const std::string& name) {
    StopTasks([&](const RoutineTask& task) { return task.owner == owner->Life() && task.name == name; });
}

void StopAll(const Tracked* owner) {
    StopTasks([&](const RoutineTask& task) { return task.owner == owner->Life(); });
}

bool IsRunning(const Tracked* owner, const std::string& name) {
    return std::ranges::any_of(Tasks(), [&](const auto& task) {
        return task->IsRunning() && task->owner == owner->Life() && task->name == name;
    });
}

RoutineHandle After(float seconds, Action<> action) {
    return Start(Delayed(seconds, std::move(action)));
}

Routine Delayed(float seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

void Advance(Phase phase) {
    // Tasks started during the pass lie beyond `count` and get their first turn in the next one.
    // The list may grow meanwhile, but the tasks are held by pointer and stay where they are.
    for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
        RoutineTask& task = *Tasks()[i];
        bool due = false;
        if (!task.IsRunning() || !task.UnwindOrphans() || !Log::Guard("routine", [&] { due = task.IsDue(phase); }))
            task.Stop();
        else if (due && task.IsRunning())
            task.Resume();
    }
    std::erase_if(Tasks(), [](const auto& task) { return task->stopped; });
}

void StopEverything() {
    StopTasks([](const RoutineTask&) { return true; });
}

} // namespace Routines
