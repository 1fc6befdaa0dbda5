#include "platform/HeapTuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // on glibc it also says that this is glibc (__GLIBC__)
#endif

void KeepLargeBuffersForReuse() {
#if defined(__GLIBC__)
    // Buffers up to 32 MiB come from the heap instead of a mapping of their
    // own; the heap grows in steps of 64 MiB, and up to 256 MiB of freed
    // memory stays with the process (what it holds at its peak is the same).
    constexpr int MiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
    mallopt(M_TOP_PAD, 64 * MiB);
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
#endif
}
