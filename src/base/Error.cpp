#include "base/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <map>
#include <memory>
#include <typeinfo>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace {

template <typename T>
bool ReadAt(int file, uint64_t offset, T* items, size_t count = 1) {
    const auto bytes = static_cast<ssize_t>(sizeof(T) * count);
    return pread(file, items, bytes, static_cast<off_t>(offset)) == bytes;
}

// The program exports none of its own functions, which would keep megabytes of symbol tables resident in every
// run, so their names are read from the symbol table of its file, and only when a report asks for one.
std::string ProgramFunctionAt(uint64_t address) {
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    const struct Closer {
        int file;
        ~Closer() { close(file); }
    } closer{file};
    Elf64_Ehdr header;
    if (!ReadAt(file, 0, &header) || std::string_view(reinterpret_cast<char*>(header.e_ident), SELFMAG) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(file, header.e_shoff, sections.data(), sections.size()))
        return {};
    const auto symbols = std::ranges::find(sections, SHT_SYMTAB, &Elf64_Shdr::sh_type);
    if (symbols == sections.end() || symbols->sh_link >= sections.size())
        return {};
    const Elf64_Shdr& names = sections[symbols->sh_link];
    std::vector<Elf64_Sym> batch(4096);
    const uint64_t total = symbols->sh_size / sizeof(Elf64_Sym);
    for (uint64_t first = 0; first < total; first += batch.size()) {
        batch.resize(std::min<uint64_t>(batch.size(), total - first));
        if (!ReadAt(file, symbols->sh_offset + first * sizeof(Elf64_Sym), batch.data(), batch.size()))
            return {};
        for (const Elf64_Sym& symbol : batch) {
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || address < symbol.st_value ||
                address >= symbol.st_value + symbol.st_size || symbol.st_name >= names.sh_size)
                continue;
            std::string name;
            char piece[256];
            for (uint64_t at = names.sh_offset + symbol.st_name; name.size() < (1 << 16); at += sizeof(piece)) {
                const ssize_t read = pread(file, piece, sizeof(piece), static_cast<off_t>(at));
                if (read <= 0)
                    break;
                const std::string_view text(piece, static_cast<size_t>(read));
                name += text.substr(0, text.find('\0'));
                if (text.find('\0') != std::string_view::npos)
                    break;
            }
            return name;
        }
    }
    return {};
}

} // namespace

const std::string& FunctionNameAt(void* address) {
    // Remembered, because the search is slow and a broken update fails in every frame.
    static std::map<void*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(address);
    Dl_info info;
    link_map* object = nullptr;
    if (!isNew || !dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP))
        return entry->second;
    if (object && object->l_name[0] == '\0') {
        if (const std::string name = ProgramFunctionAt(reinterpret_cast<uintptr_t>(address) - object->l_addr);
            !name.empty())
            entry->second = Demangle(name.c_str());
    } else if (info.dli_sname) {
        entry->second = Demangle(info.dli_sname);
    }
    return entry->second;
}

namespace {

// "Use of an empty handle" says nothing without the place, so the report names the nearest callers.
std::string NearestCallers() {
    constexpr int kFramesSearched = 10;
    constexpr int kCallersNamed = 3;
    void* frames[kFramesSearched];
    const int count = backtrace(frames, kFramesSearched);
    std::string callers;
    for (int i = 1, named = 0; i < count && named < kCallersNamed; ++i) {
        // A frame holds the address that its call returns to, which for a call that never returns, as the last
        // of its function, lies already past it.
        const std::string& name = FunctionNameAt(static_cast<char*>(frames[i]) - 1);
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
