#pragma once

#include <cstddef>

// Where scene objects and components live. The frame walks thousands of them, scattered over the heap, and waits
// more for the translation of their addresses than for their bytes: here they lie side by side, in the order made,
// on pages large enough that a few cover the whole scene. Freed blocks serve the next block of their size.
namespace ScenePool {

void* Allocate(size_t bytes);
void Free(void* block, size_t bytes);

} // namespace ScenePool
