/*
 * Fills the plot settings left unset (zero or empty) with the values the plot settings window
 * would give, so that a figure read straight from a file draws like one set through that window.
 * Fields already set keep their values, except EndIsLatest, which always follows DateNo[2]. The
 * row styles get their marks, their default draw flags and the days diagram switch.
 */
#include "state/FigureDefaults.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "plotsettings/GaugeSettingsRules.h"

#include <QStringView>
#include <algorithm>

namespace {

// First day of the month of a date, and of the month after it.
double MonthStart(double serial) {
    const QDate d = DateFromSerial(serial);
    return SerialFromParts(d.year(), d.month(), 1);
}
double NextMonthStart(double serial) {
    const QDate d = DateFromSerial(serial).addMonths(1);
    return SerialFromParts(d.year(), d.month(), 1);
}

} // namespace

void ApplyPlotWindowDefaults(CommonState& state) {
    auto& plot = state.GaugePlot;
    auto& gauge = state.GaugeData;
    const int count = gauge.DateCount;

    // No reference chosen: the reference and first measurement are 1, and the last is 0, which
    // means the latest.
    if (plot.DateNo[0] == 0) plot.DateNo = {1, 1, 0};
    plot.EndIsLatest = plot.DateNo[2] == 0 ? 1 : 0;
    if (plot.EveryNth < 1) plot.EveryNth = 1;
    if (plot.DepthScaleText.isEmpty()) plot.DepthScaleText = QStringLiteral("1/200");
    if (!(plot.DepthScale > 0)) {
        // The scale text looks like "1/200", so the number after its first two characters is the
        // scale; a text that does not give a positive number yields 200.
        const double scale = ValueOf(QStringView(plot.DepthScaleText).mid(2));
        plot.DepthScale = scale > 0 ? float(scale) : 200.0f;
    }
    if (plot.ChangePer10mm == 0) plot.ChangePer10mm = 1000;
    if (plot.MmPerDay == 0) plot.MmPerDay = 1;
    if (plot.LeftMargin == 0) plot.LeftMargin = 30;
    if (plot.BottomMargin == 0) plot.BottomMargin = 20;
    if (plot.DepthBottom == 0 && gauge.DepthCount >= 1)
        plot.DepthBottom = gauge.Depth(gauge.DepthCount);
    for (int& tick : plot.DepthTicks)
        if (tick < 1) tick = 1;

    // Last number 0 stands for the latest date, the date count.
    const int last = plot.DateNo[2] == 0 ? count : plot.DateNo[2];
    // The frame runs from the first of the first drawn date's month to the first of the month
    // after the last drawn date; dates in March and June give 1 March to 1 July.
    if (plot.FrameStart == 0 && gauge.Date(plot.DateNo[1]) >= 1)
        plot.FrameStart = MonthStart(gauge.Date(plot.DateNo[1]));
    if (plot.FrameEnd == 0 && gauge.Date(last) >= 1)
        plot.FrameEnd = NextMonthStart(gauge.Date(last));

    auto& rows = state.RowStyles;
    for (int r = 0; r <= 5; ++r)
        if (rows[std::size_t(r)].Mark.isEmpty()) rows[std::size_t(r)].Mark = QStringLiteral("なし");
    SwitchOnDefaultDrawRows(rows, HasSecondDirection(gauge));
    // If any of rows 2 to 5 is drawn, the days diagram is switched on; it is never switched off
    // here.
    if (rows[2].Draw || rows[3].Draw || rows[4].Draw || rows[5].Draw) plot.DaysDiagramOn = 1;
}
