// Memory that comes zeroed from the system itself, for the large arrays of
// which a data set uses a corner: its pages are neither written nor touched
// until they are used, whatever the C library's heap does with freed blocks
// (calloc from a heap that kept a freed block writes its zeros one by one,
// and glibc keeps large freed blocks once one has been freed). Small blocks
// come from the heap, where a page of zeros costs nothing worth saving.
#pragma once

#include <cstddef>

// bytes of zeros, or null when there is no memory (or bytes is 0).
void* AllocateZeroedPages(std::size_t bytes);
// Frees what AllocateZeroedPages gave for the same number of bytes.
void FreeZeroedPages(void* memory, std::size_t bytes);
