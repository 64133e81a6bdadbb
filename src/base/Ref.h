#pragma once

#include "base/Error.h"

#include <cstdint>
#include <functional>
#include <type_traits>

// Names one life of one Tracked object: a slot of a global table and the generation that the slot had then.
// The default value names nothing and is never alive.
class LifeId {
public:
    bool IsAlive() const { return s_generations[m_slot] == m_generation; }
    bool IsSet() const { return m_slot != 0; }
    uint64_t Key() const { return uint64_t{m_generation} << 32 | m_slot; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    static LifeId Begin();
    void End() const;

    static uint32_t* s_generations;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// Base of everything that a Ref can point to or that can own a callback. A copy is another object.
class Tracked {
public:
    Tracked() : m_life(LifeId::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    LifeId Life() const { return m_life; }
    bool IsAlive() const { return m_life.IsAlive(); }

protected:
    // Kills every handle ahead of the destructor.
    void EndLife() { m_life.End(); }

private:
    LifeId m_life;
};

// A weak, checked handle. It tests false when empty or when its object is gone, and `->` then throws.
// Two handles are equal when they name the same object, alive or not; a dead one also equals nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : m_object(object), m_life(object ? object->Life() : LifeId()) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_object(other.Get()), m_life(other.Life()) {}

    explicit operator bool() const { return m_life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life.IsAlive())
            ThrowNullError();
        return m_object;
    }
    // Null when empty or dead. Never store the result.
    T* Get() const { return m_life.IsAlive() ? m_object : nullptr; }
    LifeId Life() const { return m_life; }

    // Empty unless the object is alive and a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(std::nullptr_t) const { return !m_life.IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_life == other.Life();
    }
    bool operator==(const Tracked* object) const { return object ? m_life == object->Life() : !m_life.IsAlive(); }

private:
    T* m_object = nullptr;
    LifeId m_life;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return std::hash<uint64_t>()(ref.Life().Key()); }
};
