#pragma once

// A callback that can be told from others, so that a list can refuse it twice or take it off again: a static
// function, or a member function of one object, written `{this, &Panel::OnChange}`. It is skipped once that
// object is gone.
template <class... Args>
class Listener {
public:
    template <class... Parameters>
    Listener(void (*function)(Parameters...)) : m_action(function), m_function(BytesOf(function)) {}
    template <class Owner, class Member>
        requires std::is_member_function_pointer_v<Member>
    Listener(Owner* owner, Member member) : m_action(Bind(owner, member)), m_function(BytesOf(member)) {}

    void operator()(Args... args) const { m_action(args...); }
    bool operator==(const Listener& other) const {
        return m_action.Owner() == other.m_action.Owner() && m_function == other.m_function;
    }

private:
    template <class Pointer>
    static std::string BytesOf(Pointer pointer) {
        const auto bytes = std::bit_cast<std::array<char, sizeof pointer>>(pointer);
        return {bytes.begin(), bytes.end()};
    }

    Action<Args...> m_action;
    std::string m_function;
};
