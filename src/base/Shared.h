#pragma once

#include "base/Error.h"

#include <memory>
#include <type_traits>
#include <utility>

// Shared, optional ownership of a plain object. Unlike std::shared_ptr, using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : m_pointer(std::move(pointer)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : m_pointer(other.Pointer()) {}

    explicit operator bool() const { return m_pointer != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_pointer)
            ThrowNullError();
        return m_pointer.get();
    }
    T* Get() const { return m_pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return m_pointer; }

    // Empty unless the object is a U.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(m_pointer));
    }

    bool operator==(std::nullptr_t) const { return !m_pointer; }
    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }

private:
    std::shared_ptr<T> m_pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Base of a class that hands out a Shared of itself. It must have been made by MakeShared.
template <class T>
class EnableShared : public std::enable_shared_from_this<T> {
public:
    Shared<T> SharedFromThis() { return Shared<T>(this->shared_from_this()); }
};

template <class T>
struct std::hash<Shared<T>> {
    size_t operator()(const Shared<T>& shared) const { return std::hash<const void*>()(shared.Get()); }
};
