#include "reports/ReportSeries.h"

#include "state/CommonState.h"
#include "series/SeriesFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

int ReportKindOfPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1).toUpper();
    if (ext.startsWith(u"WL")) return 0;
    if (ext.startsWith(u"RD")) return 1;
    return 2;
}

QString DecimalsFormat(int decimals) {
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

MaybeFileError ReadReportSeries(const CommonState& state, const QString& path,
                                ReportSeries& series, ReadCut* cut) {
    auto scratch = std::make_unique<CommonState>();
    scratch->MaxWLdata = state.MaxWLdata;
    scratch->SeriesFormat = state.SeriesFormat;
    scratch->SeriesDecimals = state.SeriesDecimals;
    scratch->SeriesUnit = state.SeriesUnit;
    scratch->SeriesValueName = state.SeriesValueName;
    series.Kind = ReportKindOfPath(path);
    MaybeFileError error;
    switch (series.Kind) {
    case 0:
        error = ReadWaterLevelFile(*scratch, path, 0, cut);
        break;
    case 1:
        error = ReadRainFile(*scratch, path, cut);
        break;
    default:
        error = ReadOtherSeriesFile(*scratch, path, 0, cut);
        ApplyConversion(scratch->Series.LevelSet);
        break;
    }
    series.Set = std::move(series.Kind == 1 ? scratch->Series.RainSet : scratch->Series.LevelSet);
    series.ValueFormat = series.Kind == 2 ? DecimalsFormat(scratch->SeriesDecimals[2])
                                          : scratch->SeriesFormat[std::size_t(series.Kind)];
    series.Unit = scratch->SeriesUnit[std::size_t(series.Kind)];
    series.ItemName = scratch->SeriesValueName[2];
    if (series.Set.KindText.isEmpty())
        series.Set.KindText = scratch->SeriesValueName[std::size_t(series.Kind)];
    return error;
}

AnnualSeries AnnualSeriesOf(const CommonState&, const ReportSeries& series) {
    AnnualSeries a;
    a.Kind = series.Kind;
    a.Name = series.Set.PointName;
    a.ItemName = series.ItemName.isEmpty() ? series.Set.KindText : series.ItemName;
    a.Unit = series.Unit;
    a.ValueFormat = series.ValueFormat;
    const SeriesSet& s = series.Set;
    const int n = std::min({s.Count, s.Slots() - 1, int(s.Value.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        a.Dates.push_back(s.Date[std::size_t(i)]);
        a.Values.push_back(s.Value[std::size_t(i)]);
    }
    return a;
}
