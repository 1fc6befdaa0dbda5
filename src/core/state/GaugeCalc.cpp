/*
 * Runs the gauge room's calculation and date count on the state's open data set, with the tilt
 * coefficient only for DrawKind 1.
 */
#include "state/GaugeCalc.h"

#include "gauge/CalcGauge.h"
#include "gauge/CountDates.h"
#include "state/CommonState.h"

void CalcGauge(CommonState& state) {
    const bool inclinometer = state.DrawKind == 1;
    CalcGauge(state.GaugeData, state.GaugePlot, state.DrawKind,
              inclinometer ? state.TiltCoefficent : state.StrCoefficent);
}

int CountDates(CommonState& state) {
    return CountDates(state.GaugeData, state.MaxFiles);
}
