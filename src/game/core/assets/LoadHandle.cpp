/*
 * Tracks one shared operation: Start makes the state, and Complete settles its promise, which ends
 * the wait of callbacks and coroutines.
 */
#include "game/core/assets/LoadHandle.h"

LoadHandle LoadHandle::Start() {
    LoadHandle handle;
    handle.m_state = MakeShared<State>();
    return handle;
}

void LoadHandle::OnCompleted(Action<const LoadHandle&> callback) const {
    // Both outcomes run the same callback, which asks the handle how it ended.
    const auto report = [self = *this, callback] { Log::Guard("asset load", [&] { callback(self); }); };
    if (m_state)
        m_state->done.Then(report, [report](const Error&) { report(); });
}

void LoadHandle::Complete(std::any result) const {
    if (!result.has_value())
        return m_state->done.Reject(Error("The operation failed"));
    // After a release the value is dropped, but the promise still resolves so that waiters end.
    if (IsValid())
        m_state->result = std::move(result);
    m_state->done.Resolve();
}

void LoadHandle::Release() const {
    if (!IsValid())
        return;
    m_state->isReleased = true;
    m_state->result.reset();
}

Wait LoadHandle::operator co_await() const {
    return Until([self = *this] { return self.IsDone(); });
}
