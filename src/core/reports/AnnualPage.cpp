#include "reports/AnnualPage.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "drawing/FigureText.h"
#include "reports/TableText.h"

#include <cmath>

void DrawAnnualPage(Canvas& canvas, const AnnualSeries& series, const AnnualTable& table,
                    const PaperArea& paper, double leftMargin, double topMargin) {
    constexpr double Width = 195, RowHeight = 4.5;
    const int kind = series.Kind;
    std::array<double, 14> x{};
    for (int i = 1; i <= 13; ++i)
        x[std::size_t(i)] = 15.0 * i;
    const double y0 = 0, y1 = 5, y2 = y1 + 31 * RowHeight, y3 = y2 + 5 * kind, y4 = y3 + 5;
    TableText t(canvas, (paper.PaperWidth - Width) / 2 + leftMargin,
                paper.MarginTop() + 5 + topMargin, FixedGothic);
    const QString& format = series.ValueFormat;
    auto row = [&](int day) { return y1 + RowHeight * (day - 0.5); };

    t.SetSize(10);
    t.Centre(x[0] + 7.5, (y0 + y1) / 2, QStringLiteral("日"));
    for (int d = 1; d <= 31; ++d)
        t.MiddleRight(x[1] - 5.5, row(d), QString::number(d));
    t.SetSize(16);
    t.BottomCentre(Width / 2, y0 - 5, AnnualTitle(series));
    t.SetSize(10);
    t.BottomLeft(x[1], y0 - 1,
                 QStringLiteral("名　称：") + u' ' + series.Name + QString(6, u' ') +
                     QString::number(table.Year) +
                     (table.Fiscal ? QStringLiteral("年度") : QStringLiteral("年")));
    for (int c = 0; c < 12; ++c) {
        const double right = x[std::size_t(c + 2)];
        t.Centre(right - 7.5, y0 + 2.5, QString::number(table.MonthOf(c)) + QStringLiteral("月"));
        for (int d = 1; d <= 31; ++d) {
            if (!table.DayExists(c, d)) continue;
            const QString& text = table.Cells[std::size_t(c)][std::size_t(d - 1)];
            t.SetBold(table.IsBold(text, kind, format));
            t.MiddleRight(right - 2, row(d), text);
        }
        t.SetBold(false);
    }

    auto date = [](double serial) { return FormatDate(serial, u"yyyy/m/d"); };
    const double bottom = y3 + 2.5;
    if (table.HasData) {
        if (kind == 0) {
            t.MiddleLeft(x[1] + 15, bottom,
                         QStringLiteral("最高水位   ") +
                             (table.Minimum < 0 ? QStringLiteral("+") : QString()) +
                             FormatNumber(std::abs(table.Minimum), format) +
                             QStringLiteral(" ｍ   (") + date(table.MinimumDate) + u')');
            t.MiddleLeft(x[7] + 15, bottom,
                         QStringLiteral("最低水位   ") + FormatNumber(table.Maximum, format) +
                             QStringLiteral(" ｍ   (") + date(table.MaximumDate) + u')');
        } else if (kind == 1) {
            t.Centre(x[0] + 7.5, y2 + 2.5, QStringLiteral("月計"));
            for (int c = 0; c < 12; ++c)
                t.MiddleRight(x[std::size_t(c + 2)] - 3.5, y2 + 2.5,
                              FormatNumber(table.MonthTotals[std::size_t(c)], format));
            t.MiddleLeft(x[1] + 20, bottom,
                         QStringLiteral("年間総降水量   ") + FormatNumber(table.YearTotal, format) +
                             QStringLiteral(" mm"));
            t.MiddleLeft(x[6] + 15, bottom,
                         QStringLiteral("最大日雨量   ") + FormatNumber(table.Maximum, format) +
                             QStringLiteral(" mm   (") + date(table.MaximumDate) + u')');
        } else {
            t.MiddleLeft(x[1] + 15, bottom,
                         QStringLiteral("最小値   ") + FormatNumber(table.Minimum, format) + u' ' +
                             series.Unit + QStringLiteral("   (") + date(table.MinimumDate) + u')');
            t.MiddleLeft(x[7] + 15, bottom,
                         QStringLiteral("最大値   ") + FormatNumber(table.Maximum, format) + u' ' +
                             series.Unit + QStringLiteral("   (") + date(table.MaximumDate) + u')');
        }
    }

    for (double y : {y0, y1, y2, y3, y4})
        t.Line(x[0], y, x[13], y, 2);
    for (int i : {0, 1, 13})
        t.Line(x[std::size_t(i)], y0, x[std::size_t(i)], y4, 2);
    for (int i = 2; i <= 12; ++i)
        t.Line(x[std::size_t(i)], y0, x[std::size_t(i)], y3, 1);
    for (int d = 1; d <= 30; ++d)
        t.Line(x[0], y1 + RowHeight * d, x[13], y1 + RowHeight * d, 1, d % 10 == 0 ? 0 : 2);
}
