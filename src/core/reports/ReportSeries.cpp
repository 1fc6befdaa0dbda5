/*
 * Reads a time-series file for a report and derives how its values are shown. ReportKindOfPath
 * picks the kind from the extension. ReadReportSeries runs that kind's reader, seeded with the
 * other-series texts, and then takes the format and unit either from the read texts or from the
 * settings for that kind. AnnualSeriesOf copies the records and texts into the annual table's
 * input. Kind indexes the three-entry arrays of SeriesReading.
 */
#include "reports/ReportSeries.h"

#include "series/SeriesFileKind.h"
#include "series/SeriesFiles.h"

#include <algorithm>
#include <utility>

int ReportKindOfPath(const QString& path) {
    return SeriesKindOfExtension(path).value_or(SeriesOther);
}

QString DecimalsFormat(int decimals) {
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

MaybeFileError ReadReportSeries(const SeriesReading& reading, const QString& path,
                                ReportSeries& series, ReadCut* cut) {
    series.Kind = ReportKindOfPath(path);
    const std::size_t kind = std::size_t(series.Kind);
    SeriesFileRead start;
    // The reader starts from the other-series value texts and may replace them with what the file
    // names; only an other series uses the read texts afterwards.
    start.Value = {reading.ValueName[SeriesOther], reading.Unit[SeriesOther],
                   reading.Decimals[SeriesOther]};
    SeriesFileRead read = ReadSeriesOfKind(series.Kind, path, reading.Limits, std::move(start));
    // Conversion runs before the set is moved into series, so the stored records are the converted
    // values.
    if (series.Kind == SeriesOther) ApplyConversion(read.Set);
    if (cut) *cut = read.Cut;
    series.Set = std::move(read.Set);
    // An other series takes its mask from the read decimals (2 gives "0.00"); the other kinds take
    // the configured format.
    series.ValueFormat = series.Kind == SeriesOther ? DecimalsFormat(read.Value.Decimals)
                                                    : reading.Format[kind];
    series.Unit = series.Kind == SeriesOther ? read.Value.Unit : reading.Unit[kind];
    series.ItemName = read.Value.Name;
    // A kind text named by the file is kept; only an empty one is filled.
    if (series.Set.KindText.isEmpty())
        series.Set.KindText = series.Kind == SeriesOther ? read.Value.Name : reading.ValueName[kind];
    return read.Error;
}

AnnualSeries AnnualSeriesOf(const ReportSeries& series) {
    AnnualSeries a;
    a.Kind = series.Kind;
    a.Name = series.Set.PointName;
    a.ItemName = series.ItemName.isEmpty() ? series.Set.KindText : series.ItemName;
    a.Unit = series.Unit;
    a.ValueFormat = series.ValueFormat;
    const SeriesSet& s = series.Set;
    // Records sit at indices 1..n. n is also clamped by the last index Slots() and Value allow, so
    // a Count larger than the arrays never reads past them.
    const int n = std::min({s.Count, s.Slots() - 1, int(s.Value.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        a.Dates.push_back(s.Date[std::size_t(i)]);
        a.Values.push_back(s.Value[std::size_t(i)]);
    }
    return a;
}
