#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an `enum class` whose names are known at run time. Values, where given, are integer literals.
// Use it at namespace scope: NAMED_ENUM(Season, Spring = 1, Summer, Autumn);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

// The names and values of one enum, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;
    const std::vector<int>& Values() const { return m_values; }

private:
    std::vector<std::string> m_names;
    std::vector<int> m_values;
};

// The member's name, or the number in decimal when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// Reads a member's name or any decimal number; white space around it is ignored.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    if (const std::optional<int> value = EnumTable::Of<E>().ValueOf(name, ignoreCase))
        return static_cast<E>(*value);
    return std::nullopt;
}

// The members in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int value : EnumTable::Of<E>().Values())
        values.push_back(static_cast<E>(value));
    return values;
}
