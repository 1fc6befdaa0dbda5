#include "reports/AnnualTable.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <QDate>
#include <cmath>

bool AnnualTable::DayExists(int column, int day) const {
    return day >= 1 && day <= QDate(YearOf(column), MonthOf(column), 1).daysInMonth();
}

bool AnnualTable::IsBold(const QString& text, int kind, const QString& format) const {
    if (!HasData || text == EmptyAnnualCell || text.isEmpty()) return false;
    // Compared as printed, so that a value shown like the extreme is set like it.
    return text == FormatNumber(Maximum, format) ||
           (kind != 1 && text == FormatNumber(Minimum, format));
}

QString AnnualTitle(const AnnualSeries& series) {
    switch (series.Kind) {
    case 0:
        return QStringLiteral("孔内水位測定記録");
    case 1:
        return QStringLiteral("地域降水量年表");
    default:
        return series.ItemName + QStringLiteral("測定記録");
    }
}

AnnualTable BuildAnnualTable(const AnnualSeries& series, int year, bool fiscal) {
    AnnualTable table;
    table.Year = year;
    table.Fiscal = fiscal;
    for (auto& column : table.Cells)
        column.fill(EmptyAnnualCell);
    const double start = fiscal ? SerialFromParts(year, 4, 1) : SerialFromParts(year, 1, 1);
    const double end = fiscal ? SerialFromParts(year + 1, 4, 1) : SerialFromParts(year + 1, 1, 1);
    const std::size_t n = std::min(series.Dates.size(), series.Values.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double date = series.Dates[i];
        if (!(date >= start && date < end)) continue;
        const double value = series.Values[i];
        const QDate day = DateFromSerial(date);
        const int column = fiscal ? (day.month() + 8) % 12 : day.month() - 1;
        QString& cell = table.Cells[std::size_t(column)][std::size_t(day.day() - 1)];
        double& cellDate = table.CellDates[std::size_t(column)][std::size_t(day.day() - 1)];
        const double noon = std::floor(date) + 0.5;
        if (cell == EmptyAnnualCell || std::abs(date - noon) < std::abs(cellDate - noon)) {
            cell = FormatNumber(value, series.ValueFormat);
            cellDate = date;
        }
        // Every reading of the year counts for the extremes, shown or not.
        if (value < table.Minimum) table.Minimum = value, table.MinimumDate = date;
        if (value > table.Maximum) table.Maximum = value, table.MaximumDate = date;
        table.HasData = true;
    }
    if (series.Kind == 1) {
        for (int c = 0; c < 12; ++c) {
            double total = 0;
            for (const QString& cell : table.Cells[std::size_t(c)])
                if (cell != EmptyAnnualCell) total += ValueOf(cell);
            table.MonthTotals[std::size_t(c)] = total;
            table.YearTotal += total;
        }
    }
    return table;
}
