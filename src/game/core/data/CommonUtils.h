#pragma once

#include "game/core/data/EnumText.h"

#include <any>

class CommonUtils {
public:
    // Ignores case. A text that names no member throws.
    template <class T>
    static T ParseEnum(const std::string& text) {
        return EnumText::Require<T>(text, true);
    }
};

// Reads what a class declares about itself as `static constexpr SomeAttribute Attribute`, or inherits.
class AttributeExtensions {
public:
    template <class Type, class A, class V, class Selector>
    static V GetAttributeValue(Selector select) {
        if constexpr (requires { static_cast<const A&>(Type::Attribute); }) {
            return select(Type::Attribute);
        } else {
            return V();
        }
    }
};

// Takes typed values out of untyped argument lists.
class ObjectArrayExtensions {
public:
    template <class T>
    static T ConvertTo(const std::any& value) {
        if (!value.has_value()) {
            throw Error("Can't convert!");
        }
        return std::any_cast<T>(value);
    }

    // Leaves out the values that are not a T.
    template <class T>
    static std::vector<T> As(const std::vector<std::any>& values) {
        std::vector<T> converted;
        for (const std::any& value : values) {
            if (const T* typed = std::any_cast<T>(&value)) {
                converted.push_back(*typed);
            }
        }
        return converted;
    }
};
