#pragma once

#include <optional>

// Tells the draw list, which keeps the quads of what has not changed from one frame to the next, that a field of a
// renderer's look has changed. `field` is the field's address, within its renderer.
void LookChanged(const void* field);
// Rises with each such change, of any renderer: what was read of the looks at one count still holds while it stands.
uint64_t LookChanges();

// A field of a renderer's look that reads as its plain value and tells the draw list of each change on assignment.
template <class T>
class LookField {
public:
    LookField() = default;
    LookField(const T& value) : m_value(value) {}
    LookField(const LookField&) = delete;
    LookField& operator=(const T& value) {
        const bool same = m_value == value;
        m_value = value;
        if (!same)
            LookChanged(this);
        return *this;
    }
    LookField& operator=(const LookField& other) { return *this = other.m_value; }
    LookField& operator+=(const T& step) { return *this = m_value + step; }
    LookField& operator-=(const T& step) { return *this = m_value - step; }

    operator const T&() const { return m_value; }
    const T& Get() const { return m_value; }

private:
    T m_value{};
};

// A class held whole, such as a picture, whose only change is assignment: its reads are its own.
template <class T>
class LookValue : public T {
public:
    LookValue() = default;
    LookValue(const T& value) : T(value) {}
    LookValue(const LookValue&) = delete;
    LookValue& operator=(const T& value) {
        const bool same = Get() == value;
        static_cast<T&>(*this) = value;
        if (!same)
            LookChanged(this);
        return *this;
    }
    LookValue& operator=(const LookValue& other) { return *this = other.Get(); }

    const T& Get() const { return *this; }
};

// An optional field: read as the optional, changed only by assignment, reset and emplace.
template <class T>
class LookField<std::optional<T>> {
public:
    LookField() = default;
    LookField(const std::optional<T>& value) : m_value(value) {}
    LookField(const LookField&) = delete;
    LookField& operator=(const std::optional<T>& value) {
        const bool same = m_value == value;
        m_value = value;
        if (!same)
            LookChanged(this);
        return *this;
    }
    LookField& operator=(const T& value) { return *this = std::optional<T>(value); }
    LookField& operator=(std::nullopt_t) { return *this = std::optional<T>(); }
    LookField& operator=(const LookField& other) { return *this = other.m_value; }
    void reset() { *this = std::nullopt; }

    operator const std::optional<T>&() const { return m_value; }
    const std::optional<T>& Get() const { return m_value; }
    explicit operator bool() const { return m_value.has_value(); }
    bool has_value() const { return m_value.has_value(); }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const T& value() const { return m_value.value(); }
    template <class U>
    T value_or(U&& fallback) const {
        return m_value.value_or(std::forward<U>(fallback));
    }

private:
    std::optional<T> m_value;
};
