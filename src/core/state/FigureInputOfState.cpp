/*
 * Gathers the state's parts the drawing reads into one figure input.
 */
#include "state/FigureInputOfState.h"

#include "state/CommonState.h"

FigureInput FigureInputOf(const CommonState& state) {
    return {state.DrawKind,  state.GaugePlot,  state.GaugeData, state.Defaults,
            state.RowStyles, state.SeriesPlot, state.Styles,    state.RowPointName};
}
