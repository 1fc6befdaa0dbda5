/*
 * Turns report data into CSV text and then into bytes. Every writer goes through AddLine, which
 * quotes fields as needed and ends each line with a line feed. The record and data list writers
 * strip leading extreme marks with WithoutMark, and the record list keeps the marks in a separate
 * column through MarkOf. The gauge writer reads its rows from GaugeTableRow, so its values are
 * those of the printed table. CsvBytes is the last step and chooses the byte form of the finished
 * text.
 */
#include "reports/ReportCsv.h"

#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "gauge/GaugeSet.h"
#include "reports/RecordPage.h"

#include <QStringList>
#include <cmath>

namespace {

// A field is quoted only when it holds a comma, a quote, a CR or an LF. Inner quotes are doubled,
// so a"b becomes "a""b".
QString Field(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void AddLine(QString& out, const QStringList& fields) {
    QStringList escaped;
    for (const QString& f : fields)
        escaped << Field(f);
    out += escaped.join(u',') + u'\n';
}

} // namespace

// Skips any run of ▲, ▼ and ASCII spaces at the front; a full-width space is kept.
QString WithoutMark(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u'▲' || text[i] == u'▼' || text[i] == u' '))
        ++i;
    return text.mid(i);
}

QString MarkOf(const QString& text) {
    // Returns ▲▼ when the text starts with ▲ and holds ▼ anywhere.
    if (text.startsWith(u'▲') && text.contains(u'▼')) return QStringLiteral("▲▼");
    if (text.startsWith(u'▲')) return QStringLiteral("▲");
    if (text.startsWith(u'▼')) return QStringLiteral("▼");
    return {};
}

QString RecordListCsv(const RecordList& list, const RecordHeading& heading) {
    QString out;
    AddLine(out, {QStringLiteral("測定日時"), heading.KindText + u'(' + heading.Unit + u')',
                  QStringLiteral("印")});
    for (int k = 0; k < int(list.Rows.size()); ++k) {
        const auto& row = list.Rows[std::size_t(k)];
        // Skips the blank separator row before the summary.
        if (row[0].isEmpty() && row[1].isEmpty()) continue;
        // Record rows carry their mark in a third column. Summary rows are only trimmed, so heads
        // such as ▲最大値 keep their mark.
        if (k < list.RecordCount)
            AddLine(out, {row[0], WithoutMark(row[1]), MarkOf(row[1])});
        else
            AddLine(out, {row[0], row[1].trimmed()});
    }
    return out;
}

QString DataListCsv(const DataListTable& table) {
    QString out;
    QStringList header{QStringLiteral("日付")};
    for (int c = 1; c <= table.ColumnCount; ++c)
        header << table.Cells[0][std::size_t(c)] + table.Units[std::size_t(c)];
    AddLine(out, header);
    for (int k = 1; k < int(table.Cells.size()); ++k) {
        const auto& row = table.Cells[std::size_t(k)];
        if (k == table.DayRows + 1) continue; // the empty row before the extremes
        QStringList fields{row[0]};
        for (int c = 1; c <= table.ColumnCount; ++c)
            fields << WithoutMark(row[std::size_t(c)]);
        AddLine(out, fields);
    }
    return out;
}

QString GaugeTableCsv(const GaugeTableSource& source, const GaugeTableRange& range) {
    if (!source.Gauge) return {};
    const GaugeSet& g = *source.Gauge;
    QString out;
    QStringList header{QStringLiteral("測定日時"), QStringLiteral("方向")};
    for (const QString& head : GaugeTableHeads(source.Inclinometer))
        header << head;
    AddLine(out, header);
    // Lines run date by date, with direction A before B within a date, then depth by depth. Each
    // line has the date-time, the direction name and the eight row texts.
    for (int w = range.First; w <= range.Last; ++w)
        for (int d = 0; d <= (range.DirectionB ? 1 : 0); ++d)
            for (int k = 1; k <= g.DepthCount; ++k) {
                QStringList fields{FormatDate(g.Date(w), u"yyyy/m/d h:nn"),
                                   source.DirectionTexts[std::size_t(d)]};
                for (const QString& text : GaugeTableRow(source, range, w, d, k))
                    fields << text;
                AddLine(out, fields);
            }
    return out;
}

QString AnnualTablesCsv(const AnnualSeries& series, const std::vector<AnnualTable>& years) {
    QString out;
    if (years.empty()) return out;
    QStringList header{QStringLiteral("年"), QStringLiteral("日")};
    // Month heads follow the month order of the first year only.
    for (int c = 0; c < 12; ++c)
        header << QString::number(years.front().MonthOf(c)) + QStringLiteral("月");
    AddLine(out, header);
    const QString& format = series.ValueFormat;
    auto date = [](double serial) { return FormatDate(serial, u"yyyy/m/d"); };
    for (const AnnualTable& t : years) {
        const QString year =
            QString::number(t.Year) + (t.Fiscal ? QStringLiteral("年度") : QStringLiteral("年"));
        for (int d = 1; d <= 31; ++d) {
            QStringList fields{year, QString::number(d)};
            for (int c = 0; c < 12; ++c) {
                const QString& cell = t.Cells[std::size_t(c)][std::size_t(d - 1)];
                // A cell is left empty for a day the month lacks, or when it holds the empty-cell
                // text.
                fields << (t.DayExists(c, d) && cell != EmptyAnnualCell ? cell : QString());
            }
            AddLine(out, fields);
        }
        // Precipitation adds the month totals, the year total, and the largest daily value with
        // its date.
        if (series.Kind == 1) {
            QStringList totals{year, QStringLiteral("月計")};
            for (double total : t.MonthTotals)
                totals << FormatNumber(total, format);
            AddLine(out, totals);
            AddLine(out, {year, QStringLiteral("年間総降水量"), FormatNumber(t.YearTotal, format)});
            AddLine(out, {year, QStringLiteral("最大日雨量"), FormatNumber(t.Maximum, format),
                          date(t.MaximumDate)});
        } else if (series.Kind == 0) {
            // For water level the highest level comes from Minimum, written as its absolute value
            // with a leading + when negative. The lowest level comes from Maximum.
            AddLine(out, {year, QStringLiteral("最高水位"),
                          (t.Minimum < 0 ? QStringLiteral("+") : QString()) +
                              FormatNumber(std::abs(t.Minimum), format),
                          date(t.MinimumDate)});
            AddLine(out, {year, QStringLiteral("最低水位"), FormatNumber(t.Maximum, format),
                          date(t.MaximumDate)});
        } else {
            AddLine(out, {year, QStringLiteral("最小値"), FormatNumber(t.Minimum, format),
                          date(t.MinimumDate)});
            AddLine(out, {year, QStringLiteral("最大値"), FormatNumber(t.Maximum, format),
                          date(t.MaximumDate)});
        }
    }
    return out;
}

std::optional<QString> CsvBytes(const QString& text, CsvEncoding encoding, QByteArray& bytes) {
    switch (encoding) {
    case CsvEncoding::Utf8WithMark:
        // Puts the UTF-8 byte-order mark, EF BB BF, before the text.
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return std::nullopt;
    case CsvEncoding::Utf8:
        bytes = text.toUtf8();
        return std::nullopt;
    case CsvEncoding::Cp932:
        // An empty result means success; a CP932 failure returns the encoder's message.
        if (const auto error = EncodeCp932(text, bytes)) return error->Message();
        return std::nullopt;
    }
    // Reached only for a value outside the enum; bytes then stay as they were.
    return std::nullopt;
}
