/*
 * Draws one page of a record list laid out by SheetMetrics. The page holds pairs of 60-mm
 * date-time and value columns side by side, and each pair is filled top to bottom before the next.
 * Rows come from the page entry's FirstItem..LastItem, which are 1-based row numbers of
 * RecordList::Rows.
 */
#include "reports/RecordPage.h"

#include "drawing/FigureText.h"
#include "reports/TableText.h"

QString RecordTitle(const RecordHeading& heading) {
    switch (heading.Kind) {
    case 0:
        return QStringLiteral("孔内水位測定記録");
    case 1:
        return QStringLiteral("降水量測定記録");
    default:
        return heading.KindText + QStringLiteral("測定記録");
    }
}

void DrawRecordPage(Canvas& canvas, const RecordList& list, const RecordHeading& heading,
                    const SheetMetrics& m, int page) {
    if (page < 1 || page > m.PageCount) return;
    // Each pair is 35 mm of date-time and 25 mm of value.
    constexpr double P = 60;
    const PagePlanEntry& plan = m.Page(page);
    const int pairs = m.ColumnsPerPage;
    const double x0 = m.ColX[0];
    const double x9 = x0 + pairs * P;
    TableText t(canvas, m.OriginLeft(), m.OriginTop(), FixedGothic);

    const double headerMiddle = (m.RowY[0] + m.RowY[1]) / 2;
    const QString valueHeading = heading.KindText + u'(' + heading.Unit + u')';
    // The largest size from 10 points down in 0.1-point steps narrower than 23 mm.
    double valueSize = 10;
    // The size is set again before each width test. The floor at about 4 points stops the loop for
    // a heading that never fits.
    for (t.SetSize(valueSize); valueSize > 4.05 && t.Width(valueHeading) >= 23;
         t.SetSize(valueSize))
        valueSize -= 0.1;
    for (int i = 1; i <= pairs; ++i) {
        t.SetSize(10);
        t.Centre(x0 + (i - 1) * P + 17.5, headerMiddle, QStringLiteral("測定日時"));
        t.SetSize(valueSize);
        t.Centre(x0 + i * P - 12.5, headerMiddle, valueHeading);
    }

    t.SetSize(16);
    t.BottomCentre((x0 + x9) / 2, m.RowY[0] - 5, RecordTitle(heading));
    t.SetSize(10);
    t.BottomLeft(x0 + 15, m.RowY[0] - 1, QStringLiteral("名　称：") + u' ' + heading.PointName);
    t.BottomRight(x9 - 5, m.RowY[0] - 1, PageCaption(page, m.PageCount));

    // The bound on the list size stops items past the end on the last page.
    for (int k = plan.FirstItem; k <= plan.LastItem && k <= int(list.Rows.size()); ++k) {
        const int j = k - plan.FirstItem;
        // Item j of the page goes to pair j / RowsPerColumn, row j % RowsPerColumn: with 50 rows
        // per column, j = 73 lands in pair 1, row 23.
        const int c = j / m.RowsPerColumn, r = j % m.RowsPerColumn;
        const double y = m.RowY[1] + (r + 0.5) * m.RowHeight;
        const auto& row = list.Rows[std::size_t(k - 1)];
        t.Centre(x0 + c * P + 17.5, y, row[0]);
        // Values stand right, 2 mm from the pair's edge, with any mark included.
        t.MiddleRight(x0 + (c + 1) * P - 2, y, row[1]);
    }

    for (double y : {m.RowY[0], m.RowY[1], m.RowY[2]})
        t.Line(x0, y, x9, y, 3);
    t.Line(x0, m.RowY[0], x0, m.RowY[2], 3);
    for (int i = 1; i <= pairs; ++i) {
        t.Line(x0 + i * P, m.RowY[0], x0 + i * P, m.RowY[2], 3);
        t.Line(x0 + (i - 1) * P + 35, m.RowY[0], x0 + (i - 1) * P + 35, m.RowY[2], 1);
    }
    // Row lines run through every row slot, so a partly filled last page is still fully ruled.
    for (int r = 1; r < m.RowsPerColumn; ++r)
        t.Line(x0, m.RowY[1] + r * m.RowHeight, x9, m.RowY[1] + r * m.RowHeight, 1);
}
