// The annual table of one time series: a sheet per year with the days 1 to 31
// down and the twelve months across, one value a day (the reading nearest
// noon), the yearly extremes and, for precipitation, monthly and yearly totals.
#pragma once

#include <QString>
#include <array>
#include <vector>

struct AnnualSeries {
    int Kind = 0;     // 0 water level, 1 precipitation, 2 other series
    QString Name;     // point name printed
    QString ItemName; // value name of an other series ("地下水位", ...)
    QString Unit;     // unit of an other series
    QString ValueFormat = QStringLiteral("0.000");
    std::vector<double> Dates; // records in file order (converted values for other series)
    std::vector<float> Values;
};

struct AnnualTable {
    int Year = 0;
    bool Fiscal = false; // April to March
    bool HasData = false;
    // [column 0..11][day 0..30]: the cell texts ("-   " when empty) by display
    // column (January.. or April..), and the date of the value shown.
    std::array<std::array<QString, 31>, 12> Cells;
    std::array<std::array<double, 31>, 12> CellDates{};
    double Minimum = 9e20, Maximum = -9e20;
    double MinimumDate = 0, MaximumDate = 0;
    std::array<double, 12> MonthTotals{}; // precipitation
    double YearTotal = 0;

    // Month (1..12) and its year shown in display column c (0..11).
    int MonthOf(int column) const { return Fiscal ? (column + 3) % 12 + 1 : column + 1; }
    int YearOf(int column) const { return Fiscal && MonthOf(column) <= 3 ? Year + 1 : Year; }
    // False for the days a month does not have (31 April, 29 February of a common year).
    bool DayExists(int column, int day) const;
    bool IsBold(const QString& text, int kind, const QString& format) const;
};

inline const QString EmptyAnnualCell = QStringLiteral("-   ");

AnnualTable BuildAnnualTable(const AnnualSeries& series, int year, bool fiscal);

// Title of the sheet of a series.
QString AnnualTitle(const AnnualSeries& series);
