// How the heap treats the large buffers of a big output. A PDF of thousands
// of pages or a workbook of a whole data set grows and frees buffers of many
// megabytes again and again; left to its defaults the C library hands each of
// them back to the system and maps it anew, and the page faults cost a
// quarter of the time. Elsewhere this does nothing.
#pragma once

// Keeps freed heap memory for reuse up to a bound, for the rest of the run.
void KeepLargeBuffersForReuse();
