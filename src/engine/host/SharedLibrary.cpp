/*
 * Opens a shared library at run time and looks up its symbols, keeping the text of the first
 * failure instead of throwing.
 */
#include "engine/internal/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* file) : m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle)
        m_failure = std::string("cannot be loaded: ") + dlerror();
}

void* SharedLibrary::Symbol(const char* name) {
    void* symbol = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!symbol && m_failure.empty())
        m_failure = std::string("lacks ") + name;
    return symbol;
}
