#include "gauge/CalcGauge.h"


#include <algorithm>
#include <cmath>

namespace {

struct Extremes {
    float largest = 0;
    float smallest = 0;
    void Meet(float v) {
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
};

} // namespace

void CalcGauge(GaugeSet& g, const GaugePlotSettings& plot, int instrument, float calibration) {
    Extremes ext;
    const int n = std::clamp(g.DepthCount, 0, std::max(0, g.MaxDepth()));
    const int m = std::clamp(g.DateCount, 0, std::max(0, g.MaxFiles()));
    if (n < 1 || m < 1) {
        g.Largest = g.Smallest = 0;
        return;
    }

    // EndIsLatest: the last index stands for the date count while the results
    // are formed; the stored index stays 0.
    int last = plot.DateNo[2];
    if (plot.EndIsLatest == 1 || last == 0) last = m;
    last = std::clamp(last, 1, m);
    const int first = std::clamp(plot.DateNo[1], 1, last);
    const int ref = plot.DateNo[0];
    const bool haveRef = ref >= 1 && ref <= m;
    const bool inclinometer = instrument == 1;

    // Step 1: corrected values; the correction is added before the coefficient.
    const float coefficient = inclinometer ? 1.0f : calibration;
    for (int j = 1; j <= m; ++j) {
        const float* corr = &g.R[g.RIndex(j, 0, 0)];
        const float* r = &g.R[g.RIndex(j, 1, 0)];
        float* c = &g.C[g.CIndex(j, 1, 0)];
        for (int i = 1; i <= n; ++i, r += GaugeSet::ReadingSlots, c += GaugeSet::ResultSlots) {
            for (int d = 0; d < 2; ++d)
                c[d] = ((r[2 * d] - r[2 * d + 1]) / 2 + corr[2 * d]) * coefficient;
        }
    }

    auto base = [&](int i, int slot) { return haveRef ? g.Result(ref, i, slot) : 0.0f; };

    if (!inclinometer) {
        for (int j = first; j <= last; ++j) {
            for (int i = 1; i <= n; ++i)
                for (int d = 0; d < 2; ++d)
                    g.Result(j, i, 2 + d) = g.Result(j, i, d) - base(i, d);
            for (int d = 0; d < 2; ++d) {
                g.Result(j, n, 4 + d) = g.Result(j, n, 2 + d);
                for (int i = n - 1; i >= 1; --i) {
                    const float v = g.Result(j, i + 1, 4 + d) + g.Result(j, i, 2 + d);
                    g.Result(j, i, 4 + d) = v;
                    ext.Meet(v);
                }
            }
        }
    } else {
        const float tilt = calibration;
        auto shape = [&](int j) {
            for (int d = 0; d < 2; ++d) {
                // With one depth the interval reaches up to D(0) = 0.
                g.Result(j, n, 2 + d) =
                    g.Result(j, n, d) * tilt * std::fabs(g.Depth(n) - g.Depth(n - 1));
                for (int i = n - 1; i >= 1; --i) {
                    const float v =
                        g.Result(j, i + 1, 2 + d) +
                        g.Result(j, i, d) * tilt * std::fabs(g.Depth(i + 1) - g.Depth(i));
                    g.Result(j, i, 2 + d) = v;
                    ext.Meet(v);
                }
            }
        };
        // The reference shape first, so that a reference outside first..last still serves.
        if (haveRef) shape(ref);
        for (int j = first; j <= last; ++j)
            shape(j);
        for (int j = first; j <= last; ++j)
            for (int i = 1; i <= n; ++i)
                for (int d = 0; d < 2; ++d)
                    g.Result(j, i, 4 + d) = g.Result(j, i, 2 + d) - base(i, 2 + d);
    }
    g.Largest = ext.largest;
    g.Smallest = ext.smallest;
}
