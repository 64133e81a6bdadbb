/*
 * Demangles runtime type names, since `type.name()` is implementation-defined and may be
 * unreadable.
 */
#include "game/core/module/IService.h"

std::string ModuleTypeName(const std::type_info& type) {
    return Demangle(type.name());
}
