// Memory for page images of tens of megabytes, which are written once from
// end to end: where the system has large pages (2 MiB) the block is aligned
// to them and asked to be mapped in them, in a few steps instead of thousands,
// which makes clearing a page many times faster. Elsewhere it is plain heap
// memory.
#pragma once

#include <cstddef>

// At least bytes of memory, or null when there is none.
void* AllocatePageMemory(std::size_t bytes);
// Frees what AllocatePageMemory gave (null does nothing).
void FreePageMemory(void* memory);
