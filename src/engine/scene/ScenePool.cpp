#include "engine/internal/ScenePool.h"

#include <sys/mman.h>

#include <array>
#include <mutex>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = 16;
// Larger blocks are few and come from the heap.
constexpr size_t kLargest = 1024;
constexpr size_t kLargePage = size_t{2} << 20;
// Address space only: memory is taken as blocks are first written.
constexpr size_t kReserved = size_t{4} << 30;
#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    char* start = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::array<FreeBlock*, kLargest / kGrain + 1> freed{};

    Pool() {
        void* reserved = mmap(nullptr, kReserved + kLargePage, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED)
            return;
        const auto aligned = (reinterpret_cast<uintptr_t>(reserved) + kLargePage - 1) & ~(kLargePage - 1);
        start = next = reinterpret_cast<char*>(aligned);
        end = start + kReserved;
    }

    // Blocks tile the pool in the order made, so a large page that the next block leaves behind is written whole:
    // it becomes one large page then, and taking none before keeps the part still unwritten from holding memory.
    void* Take(size_t bytes) {
        char* block = std::exchange(next, next + bytes);
        const uintptr_t filled = reinterpret_cast<uintptr_t>(block) & ~(kLargePage - 1);
        if ((reinterpret_cast<uintptr_t>(next) & ~(kLargePage - 1)) != filled)
            madvise(reinterpret_cast<void*>(filled), kLargePage, MADV_COLLAPSE);
        return block;
    }

    bool Holds(const void* block) const { return block >= start && block < end; }
};

Pool& ThePool() {
    // Never destroyed: blocks may be freed by static destructors.
    static auto* pool = new Pool;
    return *pool;
}

size_t ClassOf(size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

} // namespace

namespace ScenePool {

void* Allocate(size_t bytes) {
    if (!kPooled || bytes > kLargest)
        return ::operator new(bytes);
    Pool& pool = ThePool();
    const size_t size = ClassOf(bytes);
    {
        const std::scoped_lock hold(pool.lock);
        if (FreeBlock* block = pool.freed[size]) {
            pool.freed[size] = block->next;
            return block;
        }
        if (pool.next && pool.end - pool.next >= static_cast<ptrdiff_t>(size * kGrain))
            return pool.Take(size * kGrain);
    }
    return ::operator new(bytes);
}

void Free(void* block, size_t bytes) {
    Pool& pool = ThePool();
    if (!kPooled || !pool.Holds(block))
        return ::operator delete(block);
    const size_t size = ClassOf(bytes);
    const std::scoped_lock hold(pool.lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freed[size];
    pool.freed[size] = freed;
}

} // namespace ScenePool
