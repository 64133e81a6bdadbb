#include "base/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <typeinfo>

#include <dlfcn.h>

namespace {

// "Use of an empty handle" says nothing without the place, so the report names the nearest callers.
std::string NearestCallers() {
    constexpr int kFramesSearched = 10;
    constexpr int kCallersNamed = 3;
    void* frames[kFramesSearched];
    const int count = backtrace(frames, kFramesSearched);
    std::string callers;
    for (int i = 1, named = 0; i < count && named < kCallersNamed; ++i) {
        Dl_info info;
        if (!dladdr(frames[i], &info) || !info.dli_sname)
            continue;
        const std::string name = Demangle(info.dli_sname);
        if (name.starts_with("ThrowNullError") || name.starts_with("std::") || name.starts_with("Ref<") ||
            name.starts_with("Shared<"))
            continue;
        callers += (named++ == 0 ? " in " : " < ") + name.substr(0, name.find('('));
    }
    return callers;
}

} // namespace

std::string Demangle(const char* typeName) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeName, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : typeName;
}

std::string ExceptionTypeName(const std::exception& exception) {
    const std::string name = Demangle(typeid(exception).name());
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ThrowNullError() {
    throw NullError("Use of an empty or destroyed handle" + NearestCallers());
}
