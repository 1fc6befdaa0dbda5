#include "CalcTable.h"

#include "CsvNumber.h"

#include "common/Dates.h"
#include "drawing/FigureText.h"
#include "gauge/GaugeSet.h"
#include "reports/GaugeTable.h"
#include "reports/ReportWorkbooks.h"

#include <algorithm>

namespace {

// The extremes are sums like the last columns and share their digits.
float SumScale(const CalcTable& table) {
    return std::max(table.scale[5], table.scale[6]);
}

} // namespace

CalcTable MakeCalcTable(const GaugeSet& g, bool inclinometer, int first, int last) {
    CalcTable table;
    table.inclinometer = inclinometer;
    for (int j = first; j <= last; ++j)
        for (int i = 1; i <= g.DepthCount; ++i)
            for (int d = 0; d < 2; ++d)
                table.rows.push_back(
                    {j,
                     i,
                     d,
                     {g.Depth(i), g.Reading(j, i, 2 * d), g.Reading(j, i, 2 * d + 1),
                      g.Correction(j, d), g.Result(j, i, d), g.Result(j, i, 2 + d),
                      g.Result(j, i, 4 + d)}});
    for (const CalcTable::Row& row : table.rows)
        for (int c = 0; c < CalcTable::Columns; ++c)
            table.scale[c] =
                std::max(table.scale[c], ColumnScale(std::span<const float>(&row.values[c], 1)));
    return table;
}

QString CalcCsv(const CalcTable& table, const GaugeSet& g) {
    QString out = table.inclinometer
                      ? QStringLiteral("date_index,date,depth_index,depth,direction,first,second,"
                                       "correction,corrected,shape,displacement\n")
                      : QStringLiteral("date_index,date,depth_index,depth,direction,first,second,"
                                       "correction,corrected,change,cumulative\n");
    for (const CalcTable::Row& row : table.rows) {
        out += QString::number(row.date) + u',' +
               DateTimeFromSerial(g.Date(row.date)).toString(u"yyyy-MM-ddTHH:mm:ss") + u',' +
               QString::number(row.depth);
        for (int c = 0; c < CalcTable::Columns; ++c) {
            out += u',' + CsvNumber(row.values[c], table.scale[c]);
            if (c == 0) out += row.direction == 0 ? QStringLiteral(",A") : QStringLiteral(",B");
        }
        out += u'\n';
    }
    const float sums = SumScale(table);
    out += QStringLiteral("max,%1,min,%2\n")
               .arg(CsvNumber(g.Largest, sums), CsvNumber(g.Smallest, sums));
    return out;
}

Workbook CalcWorkbook(const CalcTable& table, const GaugeSet& g,
                      const std::array<QString, 2>& directions) {
    // The columns of the rows in the table's heads and masks: depth, the
    // readings, correction, indicated value and the two results.
    static constexpr std::array<int, CalcTable::Columns> TableColumn{0, 2, 3, 5, 4, 6, 7};
    const GaugeTableTexts heads = GaugeTableHeads(table.inclinometer);
    const GaugeTableTexts masks = GaugeTableMasks(table.inclinometer);
    const std::array<QString, 2> names = DirectionSheetNames(directions);
    Workbook book;
    book.font = ProportionalGothic;
    for (int d = 0; d < 2; ++d) {
        WorkbookSheet sheet;
        sheet.name = names[std::size_t(d)];
        sheet.rows = GaugeTableTopRows(g, table.inclinometer, directions[std::size_t(d)]);
        // The extremes of both directions stand above the rows, on each sheet.
        const float sums = SumScale(table);
        sheet.rows.push_back({TextCell(QStringLiteral("最大値"), WorkbookCell::Look::Caption),
                              NumberCell(CsvNumber(g.Largest, sums), masks[7]),
                              TextCell(QStringLiteral("最小値"), WorkbookCell::Look::Caption),
                              NumberCell(CsvNumber(g.Smallest, sums), masks[7])});
        WorkbookRow headRow;
        for (const QString& head :
             {QStringLiteral("日付番号"), QStringLiteral("測定日時"), QStringLiteral("深度番号")})
            headRow.push_back(TextCell(head, WorkbookCell::Look::Head));
        for (int column : TableColumn)
            headRow.push_back(TextCell(heads[std::size_t(column)], WorkbookCell::Look::Head));
        sheet.rows.push_back(std::move(headRow));
        sheet.frozenRows = int(sheet.rows.size());
        // The rows of the table alternate between the directions.
        sheet.bodyRowCount = int((table.rows.size() + std::size_t(1 - d)) / 2);
        // The date to the second, as the CSV gives it; once per date, the
        // depths of a date following one another.
        sheet.bodyRow = [&table, &g, masks, d, date = 0, serial = 0.0](int b) mutable {
            const CalcTable::Row& row = table.rows[2 * std::size_t(b) + std::size_t(d)];
            if (row.date != date) {
                date = row.date;
                serial = SerialFromDateTime(DateTimeFromSerial(g.Date(row.date)));
            }
            WorkbookRow cells{NumberCell(QString::number(row.date), QStringLiteral("0")),
                              DateCell(serial, QStringLiteral("yyyy/m/d h:mm")),
                              NumberCell(QString::number(row.depth), QStringLiteral("0"))};
            cells.reserve(3 + CalcTable::Columns);
            for (int c = 0; c < CalcTable::Columns; ++c)
                cells.push_back(NumberCell(CsvNumber(row.values[c], table.scale[c]),
                                           masks[std::size_t(TableColumn[std::size_t(c)])]));
            return cells;
        };
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}
