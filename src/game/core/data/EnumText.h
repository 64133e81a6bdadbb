#pragma once

#include "base/Parse.h"
#include "base/Text.h"

// Reads an enum the way table cells write one: a member's name, several names joined by commas, or a number.
class EnumText {
public:
    template <class T>
    static std::optional<T> Find(std::string_view text, bool ignoreCase) {
        if (const std::optional<int> number = Parse::Int(text)) {
            return static_cast<T>(*number);
        }
        int64_t bits = 0;
        for (const std::string& name : Text::Split(text, ',')) {
            const std::optional<T> member = FindMember<T>(Text::Trim(name), ignoreCase);
            if (!member) {
                return std::nullopt;
            }
            bits |= static_cast<int64_t>(*member);
        }
        return static_cast<T>(bits);
    }

    template <class T>
    static T Require(const std::string& text, bool ignoreCase) {
        const std::optional<T> value = Find<T>(text, ignoreCase);
        if (!value) {
            throw Error("Requested value '" + text + "' was not found.");
        }
        return *value;
    }

private:
    template <class T>
    static std::optional<T> FindMember(const std::string& name, bool ignoreCase) {
        if (!ignoreCase) {
            return EnumParse<T>(name);
        }
        for (const T member : EnumValues<T>()) {
            if (Text::EqualsIgnoreCase(EnumName(member), name)) {
                return member;
            }
        }
        return std::nullopt;
    }
};
