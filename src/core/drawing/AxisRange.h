// A value axis with round tick steps (1, 2 or 5 times a power of ten) that
// covers given values, and the tick labels of such an axis.
#pragma once

#include <QString>
#include <vector>

struct AxisRange {
    double Low = 0;  // first tick
    double High = 1; // last tick
    double Step = 1;

    double Span() const { return High - Low; }
    std::vector<double> Ticks() const;
};

// The smallest round range over low..high with at most maxIntervals steps
// (at least one); withZero takes 0 into it. An empty or flat span gets one
// step around its value.
AxisRange RoundRange(double low, double high, int maxIntervals, bool withZero);

// The label of a tick: as many decimals as the step needs, no "-0".
QString TickText(double value, double step);
