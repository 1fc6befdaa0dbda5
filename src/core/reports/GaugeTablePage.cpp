/*
 * Draws one page of the gauge calculation table from a page entry of GaugeTableMetrics. Up to
 * BlocksPerPage blocks stand down the page, each with a depth and initial value column on the left
 * and ColumnsPerPage date columns to the right. Each date column holds readings, indicated value,
 * correction and results. The entry's FirstItem and its two directions decide which dates and
 * which direction a block shows. Numbers use the same accessors and masks as GaugeTableRow, so the
 * page and the CSV agree.
 */
#include "common/Dates.h"
#include "common/Numbers.h"
#include "drawing/FigureText.h"
#include "gauge/GaugeSet.h"
#include "reports/GaugeTable.h"
#include "reports/TableText.h"

#include <algorithm>

namespace {

// Row lines of a block part: dotted, solid every tenth row.
void RowLines(TableText& t, double xFrom, double xTo, double y3, int rows) {
    // Draws only the inner lines, rows - 1 of them at a 4.5-mm pitch; the caller draws the block's
    // top and bottom.
    for (int r = 1; r < rows; ++r)
        t.Line(xFrom, y3 + r * 4.5, xTo, y3 + r * 4.5, 1, r % 10 == 0 ? 0 : 2);
}

} // namespace

void DrawGaugeTablePage(Canvas& canvas, const GaugeTableSource& source,
                        const GaugeTableRange& range, const SheetMetrics& m, int page) {
    // A page outside 1..PageCount, or a source without a gauge, draws nothing.
    if (page < 1 || page > m.PageCount || !source.Gauge) return;
    const GaugeSet& gauge = *source.Gauge;
    const bool inclinometer = source.Inclinometer;
    const PagePlanEntry& plan = m.Page(page);
    const int c = m.ColumnsPerPage;
    const int blocks = m.BlocksPerPage;
    const int n = gauge.DepthCount;
    const double h = m.Paper.PrintableHeight;
    const QString resultMask = inclinometer ? QStringLiteral("0.00") : QStringLiteral("0");
    TableText t(canvas, m.OriginLeft(), m.OriginTop(), ProportionalGothic);

    const int rows = plan.LastRow - plan.FirstRow + 1;
    // Block pitch: 15 mm of heads, the rows at 4.5 mm each, and 15 mm before the next block.
    const double blockHeight = 30 + rows * 4.5;
    // The blocks stand one under the other from the top of the page; what the
    // page has to spare (up to 9 mm) goes between the title and the first block.
    const double spare = std::clamp(h - 22 - blocks * blockHeight, 0.0, 9.0);
    const double titleTop = -3;
    // Worked spare: with 190 mm of height, one block of 20 rows (120 mm) leaves 48 mm, so the full
    // 9 mm is added. Two such blocks leave nothing, so no spare is added.
    for (int b = 1; b <= blocks; ++b) {
        const double x0 = 0, x1 = 12;
        double x2 = 30;
        // Blocks follow one another at the block pitch, below the 7-mm title band and the spare.
        const double y0 = 7 + spare + (b - 1) * blockHeight;
        const double y1 = y0 + 5, y2 = y0 + 10, y3 = y0 + 15, y4 = y3 + rows * 4.5;
        // On an A-over-B page the second block switches to OtherDirection; on other pages both
        // directions are the same.
        const int d = b == 1 ? plan.FirstDirection : plan.OtherDirection;
        // Applies when the blocks hold consecutive date groups of direction A. It stops at the
        // first block whose first date lies past Last, so a final page with fewer groups leaves
        // its lower blocks blank.
        if (plan.OtherDirection == 0 && range.Last < plan.FirstItem + c * (b - 1)) break;

        if (b == 1) {
            t.SetSize(16);
            t.TopCentre((30 + c * 60) / 2.0, titleTop, GaugeTableTitle(inclinometer ? 1 : 0));
            t.SetSize(10);
            t.TopLeft(x1 + 10, y0 - 8,
                      QStringLiteral("件　名") + QStringLiteral(" : ") + gauge.SurveyName);
            t.TopRight(x2 + c * 60 - 5, titleTop, PageCaption(page, m.PageCount));
        }

        t.SetSize(9);
        for (double y : {y0, y3, y4})
            t.Line(x0, y, x2, y);
        for (double x : {x0, x1, x2})
            t.Line(x, y0, x, y4);
        RowLines(t, x0, x2, y3, rows);
        t.Centre((x0 + x1) / 2, y0 + 4, QStringLiteral("深度"));
        t.Centre((x0 + x1) / 2, y0 + 11, QStringLiteral("(m)"));
        t.Centre((x1 + x2) / 2, y0 + 4, QStringLiteral("初期値"));
        // The initial value column is headed with the reference date.
        t.Centre((x1 + x2) / 2, y0 + 11, FormatDate(gauge.Date(range.Reference), u"yyyy/m/d"));
        for (int r = 0; r < rows; ++r) {
            const int k = plan.FirstRow + r;
            // Rows past the depth count stay empty.
            if (k > n) break;
            const double y = y3 + (r + 0.5) * 4.5;
            t.MiddleRight(x1 - 2, y, FormatNumber(gauge.Depth(k), u"0.00"));
            // The initial value is taken as in GaugeTableRow: the shape value of the reference
            // date for the inclinometer, the indicated value for the gauge.
            t.MiddleRight(x2 - 4, y,
                          inclinometer
                              ? FormatNumber(gauge.Result(range.Reference, k, 2 + d), u"0.00")
                              : FormatNumber(gauge.Result(range.Reference, k, d), u"0"));
        }

        t.SetSize(10);
        // Every block names the borehole and its own direction, because blocks on one page can
        // differ in direction.
        t.TopLeft(x1 + 10, y0 - 4,
                  QStringLiteral("番  号") + QStringLiteral(" : ") + gauge.BoreholeNo +
                      QStringLiteral("   ") + source.DirectionTexts[std::size_t(d)]);

        t.SetSize(9);
        for (int i = 1; i <= c; ++i) {
            // Consecutive blocks of one direction continue the dates: with c = 3 and FirstItem 7,
            // block 2 shows dates 10 to 12. An A-over-B page repeats the same dates in both
            // blocks.
            const int w = plan.FirstDirection == plan.OtherDirection
                              ? plan.FirstItem + (b - 1) * c + i - 1
                              : plan.FirstItem + i - 1;
            // Each date column is 60 mm wide: two 12-mm readings, then the indicated value (10 mm
            // for the inclinometer, 12 mm for the gauge), then the two results up to 60 mm.
            const double x3 = x2 + 12, x4 = x2 + 24, x5 = x2 + (inclinometer ? 34 : 36),
                         x6 = x2 + 48, x7 = x2 + 60;
            // The divider between the readings starts at y2, so the shared 測定値 head spans both
            // readings; the other dividers start at y1, under the date.
            t.Line(x3, y2, x3, y4);
            for (double x : {x4, x5, x6})
                t.Line(x, y1, x, y4);
            t.Line(x7, y0, x7, y4);
            for (double y : {y0, y1, y3, y4})
                t.Line(x2, y, x7, y);
            // The line under the 測定値 head runs only across the two readings.
            t.Line(x2, y2, x4, y2);
            RowLines(t, x2, x7, y3, rows);

            t.Centre((x2 + x4) / 2, y1 + 2.5, QStringLiteral("測定値"));
            t.Centre((x2 + x3) / 2, y2 + 2.5,
                     inclinometer ? QStringLiteral("0") : QStringLiteral("N"));
            t.Centre((x3 + x4) / 2, y2 + 2.5,
                     inclinometer ? QStringLiteral("180") : QStringLiteral("R"));
            t.Centre((x4 + x5) / 2, y1 + 2.5, QStringLiteral("指示値"));
            // The correction of this date and direction is printed in brackets under the
            // indicated-value head.
            t.Centre((x4 + x5) / 2, y2 + 2.5,
                     u'(' + FormatNumber(gauge.Correction(w, d), u"0.00") + u')');
            t.Centre((x5 + x6) / 2, y2,
                     inclinometer ? QStringLiteral("形状値") : QStringLiteral("変化量"));
            if (inclinometer) {
                t.Centre((x6 + x7) / 2, (y1 + y2) / 2, QStringLiteral("変位量"));
                t.Centre((x6 + x7) / 2, (y2 + y3) / 2, QStringLiteral("(mm)"));
            } else {
                t.Centre((x6 + x7) / 2, y2, QStringLiteral("累積量"));
            }

            // Columns past the last date keep their ruling and heads but get no date or values.
            if (w <= range.Last) {
                t.Centre((x2 + x7) / 2, y0 + 2.5,
                         FormatDate(gauge.Date(w), u"yyyy年m月d日   h:nn"));
                for (int r = 0; r < rows; ++r) {
                    const int k = plan.FirstRow + r;
                    if (k > n) break;
                    const double y = y3 + (r + 0.5) * 4.5;
                    t.MiddleRight(x3 - 1, y, FormatNumber(gauge.Reading(w, k, 2 * d), u"0"));
                    t.MiddleRight(x4 - 1, y, FormatNumber(gauge.Reading(w, k, 2 * d + 1), u"0"));
                    t.MiddleRight(x5 - 1, y, FormatNumber(gauge.Result(w, k, d), u"0"));
                    t.MiddleRight(x6 - 1, y, FormatNumber(gauge.Result(w, k, 2 + d), resultMask));
                    t.MiddleRight(x7 - 1, y, FormatNumber(gauge.Result(w, k, 4 + d), resultMask));
                }
            }
            // The next date column starts at this column's right edge.
            x2 = x7;
        }
    }
}
