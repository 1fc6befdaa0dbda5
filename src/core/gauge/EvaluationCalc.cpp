#include "gauge/EvaluationCalc.h"

#include "gauge/CalcGauge.h"
#include "gauge/GaugePlotSettings.h"

#include <algorithm>

int DepthsInUse(const GaugeSet& gauge) {
    return std::clamp(gauge.DepthCount, 0, std::max(0, gauge.MaxDepth()));
}

int DatesInUse(const GaugeSet& gauge) {
    return std::clamp(gauge.DateCount, 0, std::max(0, gauge.MaxFiles()));
}

GaugeSet TrimmedCopy(const GaugeSet& gauge) {
    const int m = DatesInUse(gauge);
    const int n = DepthsInUse(gauge);
    GaugeSet copy;
    copy.Resize(m, n);
    copy.DateCount = m;
    copy.DepthCount = n;
    for (int i = 1; i <= n; ++i)
        copy.Depth(i) = gauge.Depth(i);
    for (int j = 1; j <= m; ++j) {
        copy.Date(j) = gauge.Date(j);
        copy.DrawFlag(j) = gauge.DrawFlag(j);
        for (int i = 0; i <= n; ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                copy.Reading(j, i, slot) = gauge.Reading(j, i, slot);
    }
    return copy;
}

void CalcEveryDate(GaugeSet& gauge, const EvaluationInput& input) {
    GaugePlotSettings plot;
    plot.DateNo = {input.Reference, 1, DatesInUse(gauge)};
    CalcGauge(gauge, plot, input.Instrument, input.Calibration);
}

float MovementResult(const GaugeSet& calculated, const EvaluationInput& input, int date,
                     int depth, int direction) {
    return calculated.Result(date, depth, (input.Instrument == 1 ? 4 : 2) + direction);
}
