/*
 * Moves the gauge file's parts between the common state and the gauge room. GaugeFileOf and
 * GaugeEntryPartsOf refer to the parts where they are. TakeGaugeFile and PutGaugeFile carry them
 * out as a value and back, as a read does around ReadGauge.
 */
#include "state/GaugeParts.h"

#include "state/CommonState.h"

#include <utility>

GaugeFileView GaugeFileOf(const CommonState& state) {
    return {state.GaugeData,      state.GaugePlot,      state.StrCoefficent,
            state.TiltCoefficent, state.WaterLevelFile, state.RowStyles};
}

GaugeFileContent TakeGaugeFile(CommonState& state) {
    GaugeFileContent content;
    content.Data = std::move(state.GaugeData);
    content.Plot = std::move(state.GaugePlot);
    content.StrCoefficent = state.StrCoefficent;
    content.TiltCoefficent = state.TiltCoefficent;
    content.WaterLevelFile = std::move(state.WaterLevelFile);
    // RowStyles is copied, not moved, so the state keeps its styles while the content is out;
    // PutGaugeFile then replaces them.
    content.RowStyles = state.RowStyles;
    return content;
}

void PutGaugeFile(CommonState& state, GaugeFileContent content) {
    state.GaugeData = std::move(content.Data);
    state.GaugePlot = std::move(content.Plot);
    state.StrCoefficent = content.StrCoefficent;
    state.TiltCoefficent = content.TiltCoefficent;
    state.WaterLevelFile = std::move(content.WaterLevelFile);
    state.RowStyles = std::move(content.RowStyles);
}

GaugeEntryParts GaugeEntryPartsOf(CommonState& state) {
    return {state.GaugeData,        state.StrCoefficent,    state.TiltCoefficent,
            state.JobKind,          state.MaxFiles,         state.CurrentDateIndex,
            state.CurrentDirection, state.RowsInUse,        state.DateColumnsShown};
}
