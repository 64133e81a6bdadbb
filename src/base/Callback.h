#pragma once

#include "base/Log.h"
#include "base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

// A function together with the object that it belongs to. Converts to any Action that can call it.
template <class Function>
struct Bound {
    LifeId owner;
    Function function;
};

// Ties a lambda or a member function to its owner: the callback is skipped once the owner is gone.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = [owner, function](auto&&... args) -> decltype(void((owner->*function)(args...))) {
            (owner->*function)(args...);
        };
        return Bound<decltype(call)>{owner->Life(), call};
    } else {
        return Bound<Function>{owner->Life(), std::move(function)};
    }
}

template <class Owner, class Function>
auto Bind(Ref<Owner> owner, Function function) {
    return Bind(&*owner, std::move(function));
}

// An optional callback. Calling it does nothing when it is empty or its owner is gone; it tests false then.
// A lambda that captures `this` goes through Bind, unless the object outlives the callback for certain.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class Function>
        requires(!std::is_same_v<Function, Action> && std::is_invocable_v<Function&, Args&...>)
    Action(Function function) : m_function(std::move(function)) {}
    template <class Function>
        requires std::is_invocable_v<Function&, Args&...>
    Action(Bound<Function> bound) : m_function(std::move(bound.function)), m_owner(bound.owner) {}

    explicit operator bool() const { return m_function && (!m_owner.IsSet() || m_owner.IsAlive()); }
    bool operator==(std::nullptr_t) const { return !*this; }
    LifeId Owner() const { return m_owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // A copy, because a callback may overwrite the field that holds it.
        const auto function = m_function;
        function(args...);
    }

private:
    std::function<void(Args&...)> m_function;
    LifeId m_owner;
};

// A list of listeners. Raise calls those that were listening when it began, each guarded on its own.
template <class... Args>
class Event {
public:
    // A member function or a lambda of the owner.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        m_listeners.push_back({Bind(owner, function), KeyOf(function)});
    }
    template <class Owner, class Function>
    void Add(Ref<Owner> owner, Function function) {
        Add(&*owner, function);
    }

    // A static function, an Action or the result of Bind.
    template <class Function>
    void Add(Function function) {
        m_listeners.push_back({function, KeyOf(function)});
    }

    // Takes off the latest registration of that member function.
    template <class Owner, class Member>
    void Remove(Owner* owner, Member member) {
        RemoveLatest(owner->Life(), KeyOf(member));
    }
    template <class Owner, class Member>
    void Remove(Ref<Owner> owner, Member member) {
        RemoveLatest(owner.Life(), KeyOf(member));
    }
    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        RemoveLatest({}, KeyOf(function));
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(m_listeners, [&](const Listener& listener) { return listener.action.Owner() == owner->Life(); });
    }
    void Clear() { m_listeners.clear(); }

    bool IsEmpty() const { return Count() == 0; }
    int Count() const {
        int count = 0;
        for (const Listener& listener : m_listeners)
            count += listener.action ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.action; });
        for (const Listener& listener : std::vector(m_listeners))
            Log::Guard("listener", [&] { listener.action(args...); });
    }

private:
    // The bytes of a function pointer or member pointer; all zero for a lambda.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        Action<Args...> action;
        Key key;
    };

    template <class Function>
    static Key KeyOf([[maybe_unused]] const Function& function) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void RemoveLatest(LifeId owner, const Key& key) {
        for (size_t i = m_listeners.size(); i-- > 0;) {
            if (m_listeners[i].action.Owner() == owner && m_listeners[i].key == key) {
                m_listeners.erase(m_listeners.begin() + i);
                return;
            }
        }
    }

    std::vector<Listener> m_listeners;
};
