#pragma once

#include "base/Log.h"
#include "base/Ref.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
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

namespace CallbackParts {

// A callback kept on the heap, shared by the copies of its Action and by each call in progress.
struct Counted {
    std::atomic<int> holders{1};
    void (*destroy)(Counted*);

    void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            destroy(this);
    }
};

template <class Function>
struct CountedFunction final : Counted {
    Function function;
};

template <class Function>
inline constexpr bool kIsStdFunction = false;
template <class Signature>
inline constexpr bool kIsStdFunction<std::function<Signature>> = true;

} // namespace CallbackParts

// An optional callback. Calling it does nothing when it is empty or its owner is gone; it tests false then.
// A lambda that captures `this` goes through Bind, unless the object outlives the callback for certain.
//
// A call may overwrite or destroy the Action that it was made through, and still runs on what it captured: a small
// plain callback is copied out of the Action's own bytes before it runs, and a larger one lives on the heap, shared by
// the Action's copies, and each call holds it until the call returns. A callback that changes what it captured (a
// `mutable` lambda, or a std::function, which may hold one) is called through a copy, so that every call starts from
// what it was made with.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class Function>
        requires(!std::is_same_v<Function, Action> && std::is_invocable_v<Function&, Args&...>)
    Action(Function function) {
        Keep(std::move(function));
    }
    template <class Function>
        requires std::is_invocable_v<Function&, Args&...>
    Action(Bound<Function> bound) : m_owner(bound.owner) {
        Keep(std::move(bound.function));
    }

    Action(const Action& other) : m_kind(other.m_kind), m_bytes(other.m_bytes), m_owner(other.m_owner) {
        if (m_kind && m_kind->counted)
            m_bytes.counted->Hold();
    }
    Action(Action&& other) noexcept
        : m_kind(std::exchange(other.m_kind, nullptr)), m_bytes(other.m_bytes), m_owner(other.m_owner) {}
    Action& operator=(const Action& other) {
        Action(other).Swap(*this);
        return *this;
    }
    Action& operator=(Action&& other) noexcept {
        Action(std::move(other)).Swap(*this);
        return *this;
    }
    ~Action() {
        if (m_kind && m_kind->counted)
            m_bytes.counted->Release();
    }

    explicit operator bool() const { return m_kind && (!m_owner.IsSet() || m_owner.IsAlive()); }
    bool operator==(std::nullptr_t) const { return !*this; }
    LifeId Owner() const { return m_owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const Kind* kind = m_kind;
        if (!kind->counted) {
            kind->call(&m_bytes, args...);
            return;
        }
        const Holding holding(m_bytes.counted);
        kind->call(holding.counted, args...);
    }

private:
    // Copies the callback out of the Action's bytes, or calls the one that they point to, which the caller holds.
    using Call = void (*)(const void* bytes, Args&... args);
    struct Kind {
        Call call;
        bool counted;
    };
    union Bytes {
        alignas(void*) std::array<std::byte, 3 * sizeof(void*)> own;
        CallbackParts::Counted* counted;
    };
    struct Holding {
        CallbackParts::Counted* counted;
        explicit Holding(CallbackParts::Counted* held) : counted(held) { counted->Hold(); }
        Holding(const Holding&) = delete;
        ~Holding() { counted->Release(); }
    };

    template <class Function>
    static constexpr bool kInOwnBytes = sizeof(Function) <= sizeof(Bytes) && alignof(Function) <= alignof(Bytes) &&
                                        std::is_trivially_copyable_v<Function>;
    template <class Function>
    static constexpr bool kCalledInPlace =
        std::is_invocable_v<const Function&, Args&...> && !CallbackParts::kIsStdFunction<Function>;

    template <class Function>
    static constexpr Kind kOwnBytes{[](const void* bytes, Args&... args) {
                                        Function copy = *std::launder(static_cast<const Function*>(bytes));
                                        std::invoke(copy, args...);
                                    },
                                    false};
    template <class Function>
    static constexpr Kind kCounted{[](const void* counted, Args&... args) {
                                       const Function& function =
                                           static_cast<const CallbackParts::CountedFunction<Function>*>(
                                               static_cast<const CallbackParts::Counted*>(counted))
                                               ->function;
                                       if constexpr (kCalledInPlace<Function>) {
                                           std::invoke(function, args...);
                                       } else {
                                           Function copy = function;
                                           std::invoke(copy, args...);
                                       }
                                   },
                                   true};

    template <class Function>
    void Keep(Function function) {
        if constexpr (std::is_pointer_v<Function> || std::is_member_pointer_v<Function>) {
            if (function == nullptr)
                return;
        } else if constexpr (CallbackParts::kIsStdFunction<Function>) {
            if (!function)
                return;
        }
        if constexpr (kInOwnBytes<Function>) {
            new (m_bytes.own.data()) Function(std::move(function));
            m_kind = &kOwnBytes<Function>;
        } else {
            auto* counted = new CallbackParts::CountedFunction<Function>{{}, std::move(function)};
            counted->destroy = [](CallbackParts::Counted* self) {
                delete static_cast<CallbackParts::CountedFunction<Function>*>(self);
            };
            m_bytes.counted = counted;
            m_kind = &kCounted<Function>;
        }
    }

    void Swap(Action& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_bytes, other.m_bytes);
        std::swap(m_owner, other.m_owner);
    }

    // None when empty.
    const Kind* m_kind = nullptr;
    Bytes m_bytes{};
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
