/*
 * Puts the state into its fresh gauge-job form: ResetGaugeRowStyles restyles rows 0 to 5,
 * StartNewGaugeData resizes and empties the gauge set and sets the new-data plot values, and
 * StartGaugeJob runs them in that order.
 */
#include "state/NewGaugeData.h"

#include "state/CommonState.h"

#include <algorithm>

void ResetGaugeRowStyles(CommonState& state) {
    for (int row = 0; row < 6; ++row) {
        RowStyle& style = state.RowStyles[std::size_t(row)];
        style.LineStyle = 0;
        style.Width = 1;
        style.Mark = QStringLiteral("●");
        style.MarkSize = 5;
        style.Draw = 0;
        // Each row takes its own colour from GaugeRowColors; rows 6 and beyond are left as they
        // were.
        style.ColorIndex = GaugeRowColors[std::size_t(row)];
    }
}

void StartNewGaugeData(CommonState& state) {
    GaugeSet& data = state.GaugeData;
    // The arrays are sized from the current limits, so FitLimitsToMemory must already have run for
    // oversized settings to be refused.
    data.Resize(state.MaxFiles, state.MaxDepth);
    data.SurveyName.clear();
    data.BoreholeNo.clear();
    data.DrilledLength = 0;
    data.GroundHeight = 0;
    data.Memo.clear();
    data.DepthCount = 0;
    data.DateCount = 0;
    data.Largest = 0;
    data.Smallest = 0;

    state.Stratum.Clear();
    state.WaterLevelFile.clear();
    state.CurrentGaugeFile.clear();

    GaugePlotSettings& plot = state.GaugePlot;
    plot.RainFile.clear();
    plot.SeriesSettingsFile.clear();
    plot.StratumFile.clear();
    plot.DepthTop = 0;
    plot.DepthBottom = 0;
    plot.DepthTicks = {10, 1, 5};
    const int instrument = InstrumentIndex(state.JobKind);
    // The figure name depends on JobKind and on the Zumei default read from the settings file, so
    // both must be set before this call.
    plot.FigureName = state.Styles.InstrumentNames[std::size_t(instrument)] + state.Defaults.Zumei;
    plot.FigureNameAbove = 1;
    plot.DateNo[0] = 0;
    plot.DateNo[1] = 0;
    plot.EveryNth = 1;
    plot.DaysDiagramOn = 0;

    state.CurrentDirection = 0;
    state.CurrentDateIndex = 1;
    state.RowsInUse = 14;
    state.DateColumnsShown = 6;
}

void StartGaugeJob(CommonState& state) {
    ResetGaugeRowStyles(state);
    StartNewGaugeData(state);
}
