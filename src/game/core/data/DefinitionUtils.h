#pragma once

#include "game/core/data/EnumText.h"

// Helpers of the loaders that turn table rows into definitions.
namespace DefinitionUtils {

// False when there was nothing to add.
template <class T>
bool AddListOverNull(std::vector<T>& target, const std::vector<T>& added) {
    target.insert(target.end(), added.begin(), added.end());
    return !added.empty();
}

// The zero member for empty text. Case counts, and a text that names no member throws.
template <class T>
T GetEnum(const std::string& name) {
    return name.empty() ? T() : EnumText::Require<T>(name, false);
}

} // namespace DefinitionUtils
