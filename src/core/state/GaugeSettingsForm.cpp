/*
 * Serves the gauge plot settings window. OpenGaugeSettings turns the state's plot settings and row
 * styles, with the window's opening defaults, into the field texts. CheckGaugeSettings refuses
 * fields that cannot be stored. StoreGaugeSettings writes the fields back into the state. It needs
 * the opening: each real field still equal to its opening text keeps its exact value, and an empty
 * choice keeps the opening style.
 */
#include "state/GaugeSettingsForm.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "gauge/GaugeSettingsRules.h"
#include "common/SettingsNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The gauge rows offer only solid, dashed and dotted lines.
constexpr int OfferedLineStyles = 3;
// An index outside 0 to 14 shows in the window as no choice.
constexpr int OfferedColors = 15;

QString Whole(double value) {
    return FormatNumber(value, u"0");
}

// The measurement a number stands for (0 the latest); 0 when it has no date.
double DateOfNumber(const GaugeSet& gauge, int number) {
    // Number 0 stands for the latest date; with 4 dates, 0 gives date 4, and 7 gives 0.
    const int j = number == 0 ? gauge.DateCount : number;
    return j >= 1 && j <= gauge.DateCount ? gauge.Date(j) : 0.0;
}

void ShowFrameMonth(GaugeSettingsFields& f, int k, std::optional<FrameMonth> month) {
    // Without a month the fields keep their present texts.
    if (!month) return;
    f.FrameYear[std::size_t(k)] = QString::number(month->Year);
    f.FrameMonth[std::size_t(k)] = QString::number(month->Month);
}

// A field whose number is still the one shown at opening keeps the value it
// opened with ("12.30" left from "12.3" shown for 12.25 stays 12.25).
bool Untouched(const QString& text, const QString& openedText) {
    // The texts are compared as numbers, so an equal value written differently still counts as
    // untouched.
    return ValueOf(text) == ValueOf(openedText);
}
float RealOf(const QString& text, const QString& openedText, float openedValue) {
    return Untouched(text, openedText) ? openedValue : SingleOf(ValueOf(text));
}

} // namespace

double ChangeUnitFactor(const CommonState& state) {
    // UnitFactors[1] for the inclinometer job, UnitFactors[0] for any other job.
    return state.Styles.UnitFactors[state.JobKind == Job::Inclinometer ? 1 : 0];
}

GaugeSettingsOpening OpenGaugeSettings(const CommonState& state) {
    GaugeSettingsOpening opened;
    GaugePlotSettings& p = opened.Plot;
    // Opening works on copies and leaves the state unchanged.
    p = state.GaugePlot;
    std::copy_n(state.RowStyles.begin(), opened.Rows.size(), opened.Rows.begin());
    const GaugeSet& gauge = state.GaugeData;

    // Opening defaults.
    if (p.DateNo[0] == 0) p.DateNo = {1, 1, 0};
    p.EveryNth = std::max(p.EveryNth, 1);
    if (p.DepthScaleText.isEmpty()) p.DepthScaleText = QStringLiteral("1/200");
    if (p.ChangePer10mm == 0) p.ChangePer10mm = 1000;
    if (p.MmPerDay == 0) p.MmPerDay = 1;
    if (p.LeftMargin == 0) p.LeftMargin = 30;
    if (p.BottomMargin == 0) p.BottomMargin = 20;
    if (p.DepthBottom == 0 && gauge.DepthCount >= 1) p.DepthBottom = gauge.Depth(gauge.DepthCount);
    // The default draw rows are worked out on a copy, and only their Draw flags go into the opened
    // rows.
    RowStyleTable rows = state.RowStyles;
    SwitchOnDefaultDrawRows(rows, HasSecondDirection(gauge));
    for (int r = 0; r <= 5; ++r) {
        opened.Rows[std::size_t(r)].Draw = rows[std::size_t(r)].Draw;
        if (opened.Rows[std::size_t(r)].Mark.isEmpty())
            opened.Rows[std::size_t(r)].Mark = QStringLiteral("なし");
    }

    GaugeSettingsFields& f = opened.Fields;
    for (std::size_t i = 0; i < 3; ++i) {
        f.DateNumber[i] = Whole(p.DateNo[i]);
        f.DateText[i] = DateTextOfNumber(gauge, p.DateNo[i]);
    }
    // The frame: the stored months, else those of the first and last drawn dates.
    auto monthOf = [](double serial) -> std::optional<FrameMonth> {
        if (!IsDateSet(serial)) return std::nullopt;
        return ShownFrameStart(serial);
    };
    // A stored frame month wins; otherwise the start comes from the first drawn date and the end
    // from the last (0 the latest). An unset date leaves the fields as they were.
    ShowFrameMonth(f, 0,
                   IsDateSet(p.FrameStart) ? std::optional(ShownFrameStart(p.FrameStart))
                                           : monthOf(DateOfNumber(gauge, p.DateNo[1])));
    ShowFrameMonth(f, 1,
                   IsDateSet(p.FrameEnd) ? std::optional(ShownFrameEnd(p.FrameEnd))
                                         : monthOf(DateOfNumber(gauge, p.DateNo[2])));

    f.EveryNth = Whole(p.EveryNth);
    f.DepthScale = p.DepthScaleText;
    f.ChangeScale =
        FormatNumber(ChangeScaleField(p.ChangePer10mm, ChangeUnitFactor(state)), u"0.0");
    f.MmPerDay = FormatNumber(p.MmPerDay, u"0.00");
    f.LeftMargin = Whole(p.LeftMargin);
    f.BottomMargin = Whole(p.BottomMargin);
    f.Depth[0] = FormatNumber(p.DepthTop, u"0.0");
    f.Depth[1] = FormatNumber(p.DepthBottom, u"0.0");
    for (std::size_t k = 0; k < 3; ++k)
        f.Ticks[k] = QString::number(p.DepthTicks[k]);

    for (std::size_t r = 0; r < f.Rows.size(); ++r) {
        const RowStyle& s = opened.Rows[r];
        GaugeRowFields& row = f.Rows[r];
        // A line style or colour the lists do not offer shows as -1, and storing then keeps the
        // old value.
        row.LineStyle = s.LineStyle >= 0 && s.LineStyle < OfferedLineStyles ? s.LineStyle : -1;
        row.ColorIndex = s.ColorIndex >= 0 && s.ColorIndex < OfferedColors ? s.ColorIndex : -1;
        row.Width = QString::number(s.Width);
        // A mark unknown to the style list shows empty and is kept the same way on storing.
        row.Mark = state.Styles.Marks.contains(s.Mark) ? s.Mark : QString();
        row.MarkSize = FormatNumber(s.MarkSize, u"0.0");
        row.Draw = s.Draw != 0;
    }
    f.Emphasis = p.EmphasisDepths;
    f.SeriesFile = p.SeriesSettingsFile;
    f.SeriesDraw = opened.Rows[SeriesPanelRow].Draw != 0;
    f.RainFile = p.RainFile;
    f.RainDraw = p.RainDraw != 0;
    f.StratumFile = p.StratumFile;
    f.StratumDraw = p.StratumDraw != 0;
    f.FigureName = p.FigureName;
    // The stored name uses CR LF, and the field shows plain line feeds.
    f.FigureName.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    f.FigureNameAbove = p.FigureNameAbove != 0;
    return opened;
}

std::optional<GaugeSettingsFault> CheckGaugeSettings(const GaugeSettingsFields& fields,
                                                     int instrument) {
    using Field = GaugeSettingsFault::Field;
    // Faults are reported one at a time in this order: depth scale, change scale, then the first
    // tick interval below 1 (its index k).
    if (!DepthScaleOf(fields.DepthScale))
        return GaugeSettingsFault{
            Field::DepthScale, 0,
            QStringLiteral("深度の縮尺は「1/200」のように、「1/」に続けて0より大きい数値で入力"
                           "してください。")};
    const double change = ValueOf(fields.ChangeScale);
    // A change scale of value 0 is refused; the message speaks of displacement for the
    // inclinometer and of change otherwise.
    if (change == 0)
        return GaugeSettingsFault{
            Field::ChangeScale, 0,
            (instrument == 1 ? QStringLiteral("変位量") : QStringLiteral("変化量")) +
                QStringLiteral("の縮尺には0以外の数値を入力してください。")};
    for (int k = 0; k < 3; ++k)
        if (WholeNumberOfText(fields.Ticks[std::size_t(k)]) <= 0)
            return GaugeSettingsFault{
                Field::Tick, k, QStringLiteral("深度目盛間隔には1以上の数値を入力してください。")};
    return std::nullopt;
}

void StoreGaugeSettings(const GaugeSettingsOpening& opened, const GaugeSettingsFields& f,
                        CommonState& state) {
    const GaugeSettingsFields& was = opened.Fields;
    GaugePlotSettings& p = state.GaugePlot;
    const int count = state.GaugeData.DateCount;

    for (std::size_t i = 0; i < 3; ++i) {
        const int n = WholeNumberOfText(f.DateNumber[i]);
        // A number outside 0 to the date count keeps the opened number; with 5 dates, 7 keeps the
        // old number and 0 means the latest.
        p.DateNo[i] = n >= 0 && n <= count ? n : opened.Plot.DateNo[i];
    }
    p.EndIsLatest = p.DateNo[2] == 0 ? 1 : 0;
    // A value AcceptedEveryNth does not accept becomes 1.
    p.EveryNth = AcceptedEveryNth(f.EveryNth, count).value_or(1);

    p.FrameStart = FrameDateOfFields(f.FrameYear[0], f.FrameMonth[0], false);
    p.FrameEnd = FrameDateOfFields(f.FrameYear[1], f.FrameMonth[1], true);

    p.DepthScaleText = f.DepthScale;
    // A scale text that does not parse gives 200, the same as the default 1/200; state.Scale
    // follows the plot.
    p.DepthScale = SingleOf(DepthScaleOf(f.DepthScale).value_or(200));
    state.Scale = p.DepthScale;

    // An unedited change scale keeps the exact stored value, not one recomputed from the rounded
    // field text.
    p.ChangePer10mm = Untouched(f.ChangeScale, was.ChangeScale)
                          ? opened.Plot.ChangePer10mm
                          : ChangePer10mmOf(ValueOf(f.ChangeScale), ChangeUnitFactor(state));
    p.MmPerDay = RealOf(f.MmPerDay, was.MmPerDay, opened.Plot.MmPerDay);
    // Margins, tick intervals and widths are read as whole numbers, with no fallback to the
    // opening values.
    p.LeftMargin = WholeNumberOfText(f.LeftMargin);
    p.BottomMargin = WholeNumberOfText(f.BottomMargin);
    p.DepthTop = RealOf(f.Depth[0], was.Depth[0], opened.Plot.DepthTop);
    p.DepthBottom = RealOf(f.Depth[1], was.Depth[1], opened.Plot.DepthBottom);
    for (std::size_t k = 0; k < 3; ++k)
        p.DepthTicks[k] = WholeNumberOfText(f.Ticks[k]);

    for (std::size_t r = 0; r < f.Rows.size(); ++r) {
        const GaugeRowFields& row = f.Rows[r];
        const RowStyle& before = opened.Rows[r];
        RowStyle& s = state.RowStyles[r];
        // A -1 choice or an empty mark keeps the style the window opened with.
        s.LineStyle = row.LineStyle >= 0 ? row.LineStyle : before.LineStyle;
        s.ColorIndex = row.ColorIndex >= 0 ? row.ColorIndex : before.ColorIndex;
        s.Width = WholeNumberOfText(row.Width);
        s.Mark = row.Mark.isEmpty() ? before.Mark : row.Mark;
        s.MarkSize = RealOf(row.MarkSize, was.Rows[r].MarkSize, before.MarkSize);
        s.Draw = row.Draw ? 1 : 0;
    }
    p.SeriesSettingsFile = f.SeriesFile;
    state.RowStyles[SeriesPanelRow].Draw = f.SeriesDraw ? 1 : 0;

    const auto& rows = state.RowStyles;
    // As in the defaults, a drawn row 2 to 5 switches the days diagram on, and clearing those rows
    // does not switch it off.
    if (rows[2].Draw || rows[3].Draw || rows[4].Draw || rows[5].Draw) p.DaysDiagramOn = 1;

    p.EmphasisDepths = f.Emphasis;
    p.RainDraw = f.RainDraw ? 1 : 0;
    p.RainFile = f.RainFile;
    p.StratumFile = f.StratumFile;
    p.StratumDraw = f.StratumDraw ? 1 : 0;
    p.FigureNameAbove = f.FigureNameAbove ? 1 : 0;
    // The above-or-below choice is also copied into the state's defaults.
    state.Defaults.ZuIchi = p.FigureNameAbove;
    // The name is rewritten only when it was edited, so an untouched name keeps its stored line
    // breaks; a lone LF would otherwise become CR LF.
    if (f.FigureName != was.FigureName) {
        p.FigureName = f.FigureName;
        p.FigureName.replace(u'\n', QStringLiteral("\r\n"));
    }
}
