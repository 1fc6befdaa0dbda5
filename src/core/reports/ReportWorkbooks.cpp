/*
 * Builds the spreadsheet form of the reports: the gauge table, the record list, the data list and
 * the annual table. Each builder fills a Workbook with a title row, caption rows and heads, and
 * sets frozenRows to their count so they stay in view. The body rows follow with typed cells from
 * the Workbook helpers. The gauge table's body is produced lazily by a function per row. The other
 * reports store every row. Number masks go through WorkbookNumberFormat, so cells show the
 * decimals the printed page uses.
 */
#include "reports/ReportWorkbooks.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "drawing/FigureText.h"
#include "gauge/GaugeSet.h"
#include "reports/RecordPage.h"
#include "reports/ReportCsv.h"

#include <algorithm>
#include <cmath>

namespace {

using Look = WorkbookCell::Look;

WorkbookRow Heads(const QStringList& texts) {
    WorkbookRow row;
    for (const QString& text : texts)
        row.push_back(TextCell(text, Look::Head));
    return row;
}

// Three cells: label, value and text after; an empty text yields an empty cell, since TextCell
// returns one for empty input.
WorkbookRow Caption(const QString& label, const QString& value, const QString& after = {}) {
    return {TextCell(label, Look::Caption), TextCell(value, Look::Caption),
            TextCell(after, Look::Caption)};
}

// The mask of the decimals a number is shown with ("5.962" -> "0.000").
QString MaskOfShown(const QString& text) {
    // With no point the mask is "0"; "-0.50" gives "0.00", keeping trailing zeros as shown.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return QStringLiteral("0");
    return QStringLiteral("0.") + QString(text.size() - point - 1, u'0');
}

bool IsMarked(const QString& text) {
    return !MarkOf(text).isEmpty();
}

} // namespace

std::vector<WorkbookRow> GaugeTableTopRows(const GaugeSet& gauge, bool inclinometer,
                                           const QString& direction) {
    // The title is chosen by index, 1 for an inclinometer and 0 otherwise.
    return {{TextCell(GaugeTableTitle(inclinometer ? 1 : 0), Look::Title)},
            Caption(QStringLiteral("件　名"), gauge.SurveyName),
            Caption(QStringLiteral("番  号"), gauge.BoreholeNo, direction)};
}

std::array<QString, 2> DirectionSheetNames(const std::array<QString, 2>& directions) {
    std::array<QString, 2> names;
    names[0] = WorkbookSheetName(directions[0], {}, QStringLiteral("A"));
    // The first name is passed as taken, so two directions with the same text become distinct
    // names such as "X" and "X (2)". The fallbacks "A" and "B" apply when a direction text leaves
    // nothing usable.
    names[1] = WorkbookSheetName(directions[1], {names[0]}, QStringLiteral("B"));
    return names;
}

Workbook GaugeTableWorkbook(const GaugeTableSource& source, const GaugeTableRange& range) {
    Workbook book;
    book.font = ProportionalGothic;
    // Without a gauge set the book has only its font and no sheets.
    if (!source.Gauge) return book;
    const GaugeSet& g = *source.Gauge;
    const GaugeTableTexts masks = GaugeTableMasks(source.Inclinometer);
    const std::array<QString, 2> names = DirectionSheetNames(source.DirectionTexts);
    // Direction A always gets a sheet; B gets a second one only when the range asks for it.
    for (int d = 0; d <= (range.DirectionB ? 1 : 0); ++d) {
        WorkbookSheet sheet;
        sheet.name = names[std::size_t(d)];
        sheet.rows = GaugeTableTopRows(g, source.Inclinometer, source.DirectionTexts[std::size_t(d)]);
        sheet.rows.push_back({TextCell(QStringLiteral("初期値"), Look::Caption),
                              DateCell(g.Date(range.Reference), QStringLiteral("yyyy/m/d"))});
        QStringList heads{QStringLiteral("測定日時")};
        for (const QString& head : GaugeTableHeads(source.Inclinometer))
            heads << head;
        sheet.rows.push_back(Heads(heads));
        // The frozen rows are the three top rows, the reference-date row and the heads: five in
        // all.
        sheet.frozenRows = int(sheet.rows.size());
        // A row per date and depth, the depths of a date together.
        const int depths = std::max(0, g.DepthCount);
        // For example, dates 3..5 with 20 depths give 60 body rows. Last before First, or no
        // depths, gives none, so bodyRow is never called and its division by depths never runs.
        sheet.bodyRowCount =
            range.Last >= range.First ? (range.Last - range.First + 1) * depths : 0;
        // The lambda copies source, range and masks, but source reaches the gauge through a
        // pointer. The gauge set must therefore outlive the writing of the book.
        sheet.bodyRow = [source, range, masks, depths, d](int b) {
            // Row b = 45 with 20 depths gives date First + 2 and depth k = 6; depths are 1-based.
            const int w = range.First + b / depths, k = 1 + b % depths;
            WorkbookRow row;
            row.reserve(1 + GaugeTableColumnCount);
            row.push_back(DateTextCell(FormatDate(source.Gauge->Date(w), u"yyyy/m/d h:nn")));
            const GaugeTableTexts texts = GaugeTableRow(source, range, w, d, k);
            for (int c = 0; c < GaugeTableColumnCount; ++c)
                row.push_back(NumberCell(texts[std::size_t(c)], masks[std::size_t(c)]));
            return row;
        };
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}

Workbook RecordListWorkbook(const RecordList& list, const RecordHeading& heading,
                            const QString& valueFormat) {
    Workbook book;
    book.font = FixedGothic;
    WorkbookSheet sheet;
    sheet.name = WorkbookSheetName(RecordTitle(heading), {}, QStringLiteral("測定記録"));
    sheet.rows = {{TextCell(RecordTitle(heading), Look::Title)},
                  Caption(QStringLiteral("名　称："), heading.PointName),
                  Heads({QStringLiteral("測定日時"), heading.KindText + u'(' + heading.Unit + u')',
                         QStringLiteral("印")})};
    sheet.frozenRows = int(sheet.rows.size());
    for (int k = 0; k < int(list.Rows.size()); ++k) {
        const auto& row = list.Rows[std::size_t(k)];
        // A list row with both texts empty is a blank spacer and is left out.
        if (row[0].isEmpty() && row[1].isEmpty()) continue;
        // Rows before RecordCount are records. The value is parsed without its mark, turns bold
        // when marked, and the mark itself goes to the third column.
        if (k < list.RecordCount) {
            const QString value = WithoutMark(row[1]);
            sheet.rows.push_back({DateTextCell(row[0]),
                                  NumberCell(value, valueFormat, IsMarked(row[1])),
                                  TextCell(MarkOf(row[1]))});
            continue;
        }
        // The summary: the count, the extremes as copies of their rows, the
        // average and the conversion coefficients in their short form.
        const QString mask = row[0] == u"データ総数"         ? QStringLiteral("0")
                             : row[0].startsWith(u"換算係数") ? QStringLiteral("General")
                                                              : valueFormat;
        sheet.rows.push_back({DateTextCell(row[0]), NumberCell(row[1], mask)});
    }
    book.sheets.push_back(std::move(sheet));
    return book;
}

Workbook DataListWorkbook(const DataListTable& table) {
    Workbook book;
    book.font = FixedGothic;
    WorkbookSheet sheet;
    sheet.name = QStringLiteral("測定データ一覧表");
    // Column 0 holds the row labels. Cells[0] is the head row, and Units needs an entry for each
    // column up to ColumnCount.
    QStringList heads{QStringLiteral("番　号")}, units{table.Units.empty() ? QString()
                                                                            : table.Units[0]};
    for (int c = 1; c <= table.ColumnCount; ++c) {
        heads << table.Cells[0][std::size_t(c)];
        units << table.Units[std::size_t(c)];
    }
    sheet.rows = {{TextCell(QStringLiteral("測定データ一覧表"), Look::Title)}, Heads(heads),
                  Heads(units)};
    sheet.frozenRows = int(sheet.rows.size());
    sheet.frozenColumns = 1;
    // Body rows start at 1, after the head row.
    for (int k = 1; k < int(table.Cells.size()); ++k) {
        if (k == table.DayRows + 1) continue; // the empty row before the extremes
        const auto& cells = table.Cells[std::size_t(k)];
        WorkbookRow row{DateTextCell(cells[0])};
        for (int c = 1; c <= table.ColumnCount; ++c) {
            const QString& text = cells[std::size_t(c)];
            const QString value = WithoutMark(text);
            // Each cell takes its mask from its own shown decimals, so differing series keep their
            // printed precision.
            WorkbookCell cell = NumberCell(value, MaskOfShown(value), IsMarked(text));
            // A column without values shows the guards of its search, no measurement.
            if (cell.kind == WorkbookCell::Kind::Number && std::fabs(cell.value) >= 9e20)
                cell = TextCell(value);
            row.push_back(cell);
        }
        sheet.rows.push_back(std::move(row));
    }
    book.sheets.push_back(std::move(sheet));
    return book;
}

Workbook AnnualWorkbook(const AnnualSeries& series, const std::vector<AnnualTable>& years) {
    Workbook book;
    book.font = FixedGothic;
    const QString& mask = series.ValueFormat;
    std::vector<QString> taken;
    // Names accumulate in taken, so two tables of the same year get "2020年" and "2020年 (2)".
    for (const AnnualTable& t : years) {
        const QString year =
            QString::number(t.Year) + (t.Fiscal ? QStringLiteral("年度") : QStringLiteral("年"));
        WorkbookSheet sheet;
        sheet.name = WorkbookSheetName(year, taken, year);
        taken.push_back(sheet.name);
        QStringList heads{QStringLiteral("日")};
        for (int c = 0; c < 12; ++c)
            heads << QString::number(t.MonthOf(c)) + QStringLiteral("月");
        // The year stands over the last month, clear of a long name.
        WorkbookRow caption = Caption(QStringLiteral("名　称："), series.Name);
        // The three caption cells are padded with empty ones to twelve. The year then lands in the
        // thirteenth cell, under the last month's head.
        caption.resize(std::size_t(heads.size() - 1));
        caption.push_back(TextCell(year, Look::Caption));
        sheet.rows = {{TextCell(AnnualTitle(series), Look::Title)}, caption, Heads(heads)};
        sheet.frozenRows = int(sheet.rows.size());
        sheet.frozenColumns = 1;
        for (int d = 1; d <= 31; ++d) {
            WorkbookRow row{NumberCell(QString::number(d), QStringLiteral("0"))};
            for (int c = 0; c < 12; ++c) {
                const QString& text = t.Cells[std::size_t(c)][std::size_t(d - 1)];
                // Days a month lacks (such as 30 February) and empty markers give empty cells.
                const bool shown = t.DayExists(c, d) && text != EmptyAnnualCell;
                row.push_back(shown ? NumberCell(text, mask, t.IsBold(text, series.Kind, mask))
                                    : WorkbookCell{});
            }
            sheet.rows.push_back(std::move(row));
        }
        // The day of an extreme, as the page prints it.
        auto date = [](double serial) {
            // The floor drops the time of day, so only the date is kept.
            return DateCell(std::floor(serial), QStringLiteral("yyyy/m/d"));
        };
        auto number = [&](double value) { return NumberCell(FormatNumber(value, mask), mask); };
        auto label = [](const QString& text) { return TextCell(text); };
        // Kind 1 adds the monthly totals, the year's total and the largest daily value with its
        // day.
        if (series.Kind == 1) {
            WorkbookRow totals{label(QStringLiteral("月計"))};
            for (double total : t.MonthTotals)
                totals.push_back(number(total));
            sheet.rows.push_back(std::move(totals));
            sheet.rows.push_back({label(QStringLiteral("年間総降水量")), number(t.YearTotal)});
            sheet.rows.push_back(
                {label(QStringLiteral("最大日雨量")), number(t.Maximum), date(t.MaximumDate)});
        } else if (series.Kind == 0) {
            // The highest water is the smallest depth; above the ground it is
            // printed with a plus sign, as the cell shows it.
            WorkbookCell highest = number(t.Minimum);
            // The second format section shows negatives with a literal "+" and no minus, so -0.35
            // is displayed as "+0.35" while the cell keeps -0.35.
            highest.format = WorkbookNumberFormat(mask) + QStringLiteral(";\"+\"") +
                             WorkbookNumberFormat(mask);
            if (t.Minimum < 0) highest.text = u'+' + FormatNumber(std::abs(t.Minimum), mask);
            sheet.rows.push_back(
                {label(QStringLiteral("最高水位")), highest, date(t.MinimumDate)});
            sheet.rows.push_back(
                {label(QStringLiteral("最低水位")), number(t.Maximum), date(t.MaximumDate)});
        } else {
            sheet.rows.push_back(
                {label(QStringLiteral("最小値")), number(t.Minimum), date(t.MinimumDate)});
            sheet.rows.push_back(
                {label(QStringLiteral("最大値")), number(t.Maximum), date(t.MaximumDate)});
        }
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}
