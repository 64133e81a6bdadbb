#pragma once

#include <cstddef>
#include <cstdint>

// The walks over the scene mostly wait for memory, so they ask ahead for what their coming steps will read.
namespace Prefetch {

inline constexpr size_t kLineBytes = 64;

// Every cache line that the `bytes` bytes from `address` on lie in.
inline void Bytes(const void* address, size_t bytes) {
    const auto start = reinterpret_cast<uintptr_t>(address);
    for (uintptr_t line = start & ~(kLineBytes - 1); line < start + bytes; line += kLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

} // namespace Prefetch
