// The colours of a run of dates drawn over one another, from the oldest to
// the newest: a ramp of palette colours from cool dark blue to red, so the
// eye reads the order of the curves without a legend.
#pragma once

#include <array>

// Palette indices of the ramp, oldest first: navy, blue, teal, green, olive,
// maroon, red.
inline constexpr std::array<int, 7> DateRampColors{1, 9, 3, 2, 6, 4, 12};

// The colour of date k (0-based, oldest first) of count dates: the ramp spread
// evenly over the dates, the newest always red; a single date is red.
int DateRampColor(int k, int count);

// The place of a palette colour on the ramp (0 oldest), or -1 when it is not on it.
int DateRampStep(int colorIndex);
