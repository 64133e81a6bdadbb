#pragma once

// Reads an enum the way table cells write one: a member's name, a number, or several of them joined by commas.
class EnumText {
public:
    template <class T>
    static std::optional<T> Find(std::string_view text, bool ignoreCase) {
        int bits = 0;
        for (const std::string& name : Text::Split(text, ',')) {
            const std::optional<T> member = EnumParse<T>(name, ignoreCase);
            if (!member)
                return std::nullopt;
            bits |= static_cast<int>(*member);
        }
        return static_cast<T>(bits);
    }

    template <class T>
    static T Require(const std::string& text, bool ignoreCase) {
        const std::optional<T> value = Find<T>(text, ignoreCase);
        if (!value)
            throw Error("Requested value '" + text + "' was not found.");
        return *value;
    }
};
