// Writing a report to PDF allocates and frees buffers of ten megabytes for
// every page; by default the C library hands such memory back to the system
// at once and maps it anew for the next page, which costs more than writing
// the page. Both programs keep freed blocks of that size for reuse.
#pragma once

// Call once at start-up, before the first window or job. Does nothing where
// the C library has no such setting.
void KeepFreedMemoryForReuse();
