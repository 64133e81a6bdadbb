#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace FormatDetail {
std::string Integer(int64_t value, std::string_view format);
std::string Unsigned(uint64_t value, std::string_view format);
std::string Single(float value, std::string_view format);
std::string Double(double value, std::string_view format);

template <class T>
constexpr bool kIsVariant = false;
template <class... Kinds>
constexpr bool kIsVariant<std::variant<Kinds...>> = true;
} // namespace FormatDetail

// A value as "en" text. Numbers take the formats N, F, D, X, P, G and R with an optional precision, or a pattern
// such as "0.0#" or "#,##0"; dates take their own. Booleans are "True" and "False", named enums their name, an
// empty optional nothing, a variant the text of what it holds (nothing for `std::monostate`), and any other type
// answers through its `ToString()`.
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { EnumName(value); }) {
            if (format.empty()) {
                return std::string(EnumName(value));
            }
        }
        return FormatDetail::Integer(static_cast<int64_t>(value), format);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return FormatDetail::Integer(value, format);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatDetail::Unsigned(value, format);
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatDetail::Single(value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatDetail::Double(static_cast<double>(value), format);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? ToText(*value, format) : std::string();
    } else if constexpr (requires { value.what(); }) {
        return value.what();
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        return std::string();
    } else if constexpr (FormatDetail::kIsVariant<T>) {
        return std::visit([&](const auto& held) { return ToText(held, format); }, value);
    } else {
        return value ? value->ToString() : std::string();
    }
}

// A borrowed argument of `Format`, with its type erased so that a call costs almost nothing to compile.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : m_value(&value), m_print([](const void* erased, std::string_view format) {
              return ToText(*static_cast<const T*>(erased), format);
          }) {}

    std::string Print(std::string_view format) const { return m_print(m_value, format); }

private:
    const void* m_value;
    std::string (*m_print)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);
// `Format` for arguments whose number is only known at run time.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

// Fills "{0}", "{1:n0}" and "{2,5}"; "{{" and "}}" are braces. A malformed pattern or a missing argument throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
    return FormatArguments(pattern, {arguments.begin(), arguments.size()});
}

// The texts of all the values, one after another.
template <class... Args>
std::string Concat(const Args&... args) {
    std::string text;
    ((text += ToText(args)), ...);
    return text;
}

// The texts of a range's items with a separator between them.
template <class Range>
std::string JoinText(std::string_view separator, const Range& items) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(ToText(item));
        before = separator;
    }
    return text;
}
