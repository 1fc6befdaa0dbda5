// Limits that the machine can hold: MaxFiles × MaxDepth size the gauge arrays
// and MaxWLdata the time-series buffers, so a settings file asking for tens of
// gigabytes must not be taken as it is.
#pragma once

#include <QString>
#include <cstdint>

struct CommonState;

// The machine's physical memory in bytes; 0 when the system does not say.
std::uint64_t PhysicalMemoryBytes();

// Bytes the arrays of a gauge data set and the time-series buffers take.
std::uint64_t GaugeArrayBytes(int maxFiles, int maxDepth);
std::uint64_t SeriesBufferBytes(int maxWLdata);

// Limits whose arrays would not fit in a quarter of memoryBytes fall back to
// the built-in values (MaxFiles 500 and MaxDepth 200 together, MaxWLdata
// 5000). Returns the message that tells the user, empty when all fit or the
// memory is unknown (0).
QString FitLimitsToMemory(CommonState& state, std::uint64_t memoryBytes);
