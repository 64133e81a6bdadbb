/*
 * Reads the names and values of an enum from the text of its declaration and converts between the
 * two. The constructor walks the members in order and fills two parallel lists, which `NameOf` and
 * `ValueOf` search from the front. `ValueOf` falls back on plain numbers, and the constructor
 * relies on it for values given after '='.
 */
#include "base/Enum.h"

#include "base/Error.h"

#include <algorithm>
#include <charconv>

#include <strings.h>

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> EnumNumber(std::string_view text) {
    const bool hex = text.starts_with("0x");
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, failure] = std::from_chars(text.data() + (hex ? 2 : 0), end, value, hex ? 16 : 10);
    // The whole text must be used up, so "12a" gives nothing, as does a number too big for an int.
    return failure == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!WithoutBlanks(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            // Only the members read so far can be named here: "A, B = 4, C, D = B" gives 0, 4, 5
            // and 4.
            const std::optional<int> given = ValueOf(member.substr(equals + 1), false);
            if (!given)
                throw Error("The value of an enum member is not a literal: " + std::string(member));
            next = *given;
        }
        m_names.emplace_back(WithoutBlanks(member.substr(0, equals)));
        m_values.push_back(next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    // When members share a value, the first one declared gives the name.
    const auto found = std::ranges::find(m_values, value);
    return found == m_values.end() ? std::to_string(value) : m_names[found - m_values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    name = WithoutBlanks(name);
    for (size_t i = 0; i < m_names.size(); ++i) {
        const std::string& known = m_names[i];
        // Without the size check, "Re" would match "Red" when case is ignored.
        if (known.size() == name.size() &&
            (ignoreCase ? strncasecmp(known.data(), name.data(), name.size()) == 0 : known == name))
            return m_values[i];
    }
    return EnumNumber(name);
}
