/*
 * Adapts the gauge table routines to the common state: each state overload builds the source or
 * range from CommonState and forwards it to the reports overload, so pages and CSV see one source.
 */
#include "state/GaugeTableOfState.h"

#include "reports/ReportCsv.h"
#include "state/CommonState.h"

GaugeTableSource GaugeTableSourceOf(const CommonState& state) {
    // DrawKind 1 sets the instrument flag; the two direction texts are slots 0 and 1, the current
    // job's pair.
    return {&state.GaugeData, state.DrawKind == 1,
            {state.Styles.DirectionTexts[0], state.Styles.DirectionTexts[1]}};
}

GaugeTableRange GaugeTableRangeOf(const CommonState& state) {
    return GaugeTableRangeOf(state.GaugeData, state.GaugePlot, state.RowStyles[1].Draw != 0);
}

void DrawGaugeTablePage(Canvas& canvas, const CommonState& state, const GaugeTableRange& range,
                        const SheetMetrics& metrics, int page) {
    DrawGaugeTablePage(canvas, GaugeTableSourceOf(state), range, metrics, page);
}

QString GaugeTableCsv(const CommonState& state, const GaugeTableRange& range) {
    return GaugeTableCsv(GaugeTableSourceOf(state), range);
}
