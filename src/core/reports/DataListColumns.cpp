#include "reports/DataListColumns.h"

#include "state/CommonState.h"
#include "series/SeriesFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

DataListInput ReadDataListColumns(const CommonState& state, const std::atomic<bool>* cancel,
                                  const ListProgress& progress) {
    DataListInput input;
    auto scratch = std::make_unique<CommonState>();
    scratch->MaxWLdata = state.MaxWLdata;
    scratch->SeriesFormat = state.SeriesFormat;
    scratch->SeriesDecimals = state.SeriesDecimals;
    scratch->SeriesUnit = state.SeriesUnit;
    scratch->SeriesValueName = state.SeriesValueName;
    for (int r = 0; r < 20; ++r) {
        if (progress) progress(QStringLiteral("データ読込中"), r + 1);
        if (cancel && cancel->load()) return {};
        const SeriesPlotRow& row = state.SeriesPlot.SeriesRow[std::size_t(r)];
        if (row.DataFile.isEmpty() || row.DataFile == u"0" || row.Draw == 0) continue;
        const QString ext = QFileInfo(row.DataFile).suffix().toUpper();
        DataListColumn column;
        MaybeFileError fault;
        ReadCut cut;
        const SeriesSet* read = nullptr;
        if (ext.startsWith(u"WL")) {
            fault = ReadWaterLevelFile(*scratch, row.DataFile, r, &cut);
            column.Decimals = int(scratch->SeriesFormat[0].size()) - 2;
            column.Unit = QStringLiteral("(m)");
            read = &scratch->Series.LevelSet;
        } else if (ext.startsWith(u"RD")) {
            fault = ReadRainFile(*scratch, row.DataFile, &cut);
            column.Decimals = int(scratch->SeriesFormat[1].size()) - 2;
            column.Unit = QStringLiteral("(mm)");
            scratch->RowPointName[std::size_t(r)] = scratch->Series.RainSet.PointName;
            read = &scratch->Series.RainSet;
        } else if (ext.startsWith(u"TD")) {
            fault = ReadOtherSeriesFile(*scratch, row.DataFile, r, &cut);
            ApplyConversion(scratch->Series.LevelSet);
            column.Decimals = scratch->SeriesDecimals[2];
            column.Unit = u'(' + scratch->SeriesUnit[2] + u')';
            read = &scratch->Series.LevelSet;
        }
        if (fault) input.Faults.push_back(*fault);
        if (cut.Any()) input.CutFiles.push_back(row.DataFile);
        if (read) {
            column.Heading = scratch->RowPointName[std::size_t(r)];
            const int n = std::min({read->Count, read->Slots() - 1, int(read->Value.size()) - 1});
            for (int i = 1; i <= n; ++i) {
                column.Dates.push_back(read->Date[std::size_t(i)]);
                column.Values.push_back(read->Value[std::size_t(i)]);
            }
        } else {
            column.Heading = QFileInfo(row.DataFile).completeBaseName();
        }
        input.Columns.push_back(std::move(column));
    }
    return input;
}
