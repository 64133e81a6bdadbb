#pragma once

#include <variant>

// The text of the value that a variant holds, as ToText writes it; empty when it holds std::monostate.
template <class... Types>
std::string VariantText(const std::variant<Types...>& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::string();
            else
                return ToText(held);
        },
        value);
}
