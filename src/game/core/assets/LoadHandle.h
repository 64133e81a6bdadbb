#pragma once

#include "game/core/patterns/Promise.h"

#include <any>

// One operation of the asset catalogue. Copies share it, and it keeps its result until it is released.
class LoadHandle {
public:
    static LoadHandle Start();

    bool IsValid() const { return m_state && !m_state->isReleased; }
    bool IsDone() const { return !m_state || m_state->done.State() != Statuses::Pending; }
    bool Succeeded() const { return m_state && m_state->done.State() == Statuses::Resolved; }
    bool operator==(const LoadHandle&) const = default;

    // Nothing while it runs, after a failure or a release, and for a result of another type.
    template <class T>
    std::optional<T> Result() const {
        const T* result = m_state ? std::any_cast<T>(&m_state->result) : nullptr;
        return result ? std::optional<T>(*result) : std::nullopt;
    }

    // Runs at once when the operation has already ended.
    void OnCompleted(Action<const LoadHandle&> callback) const;
    // An empty result is a failure.
    void Complete(std::any result) const;
    void Release() const;

    Wait operator co_await() const;

private:
    struct State {
        Promise<> done;
        std::any result;
        bool isReleased = false;
    };

    Shared<State> m_state;
};
