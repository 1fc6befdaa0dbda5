#include "drawing/Measurements.h"

#include "gauge/GaugeSet.h"
#include "plotsettings/GaugePlotSettings.h"

#include <algorithm>

std::vector<int> SelectedMeasurements(const GaugePlotSettings& plot, const GaugeSet& gauge,
                                     bool firstExempt) {
    const int first = plot.DateNo[1];
    const int last = std::min(plot.DateNo[2], std::min(gauge.DateCount, gauge.MaxFiles()));
    std::vector<int> selected;
    for (int j = std::max(first, 1); j <= last; ++j) {
        if (!(firstExempt && j == first)) {
            if (plot.EveryNth >= 2 && (j - first) % plot.EveryNth != 0) continue;
            if (gauge.DrawFlag(j) == 0) continue;
        }
        selected.push_back(j);
    }
    return selected;
}
