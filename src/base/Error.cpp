#include "base/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <map>
#include <memory>
#include <typeinfo>

#include <dlfcn.h>

namespace {

// Remembered, because the search is slow and a broken update fails in every frame.
const std::string& FunctionAt(void* address) {
    static std::map<void*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(address);
    if (Dl_info info; isNew && dladdr(address, &info) && info.dli_sname)
        entry->second = Demangle(info.dli_sname);
    return entry->second;
}

// "Use of an empty handle" says nothing without the place, so the report names the nearest callers.
std::string NearestCallers() {
    constexpr int kFramesSearched = 10;
    constexpr int kCallersNamed = 3;
    void* frames[kFramesSearched];
    const int count = backtrace(frames, kFramesSearched);
    std::string callers;
    for (int i = 1, named = 0; i < count && named < kCallersNamed; ++i) {
        const std::string& name = FunctionAt(frames[i]);
        if (name.empty() || name.starts_with("ThrowNullError") || name.starts_with("std::") ||
            name.starts_with("Ref<") || name.starts_with("Shared<"))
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
