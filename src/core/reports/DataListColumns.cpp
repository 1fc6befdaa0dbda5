/*
 * Turns up to 20 plot rows into data-list columns, one column for each drawn row that names a
 * file. Water-level and other-series files are read through one shared SeriesFileRead, `level`,
 * which is moved into each read; precipitation uses its own, `rain`. Each read's error and
 * truncation are collected into Faults and CutFiles. Then its records 1..n are copied into the
 * column. A cancel between files returns an empty input.
 */
#include "reports/DataListColumns.h"

#include "plotsettings/SeriesPlotSettings.h"
#include "series/SeriesFileKind.h"
#include "series/SeriesFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

DataListInput ReadDataListColumns(const SeriesPlotSettings& plot, const SeriesReading& reading,
                                  const std::atomic<bool>* cancel, const ListProgress& progress) {
    DataListInput input;
    // The files of one kind are read one after the other into the same value,
    // as into the one set of the program.
    SeriesFileRead level;
    // Before any file is read, `level` carries the value name, unit and decimals of the other
    // series from `reading`.
    level.Value = {reading.ValueName[SeriesOther], reading.Unit[SeriesOther],
                   reading.Decimals[SeriesOther]};
    SeriesFileRead rain;
    // Progress reports 1..20, one mark per row.
    for (int r = 0; r < 20; ++r) {
        if (progress) progress(QStringLiteral("データ読込中"), r + 1);
        // Cancelling returns a default DataListInput, so columns already read are dropped.
        if (cancel && cancel->load()) return {};
        const SeriesPlotRow& row = plot.SeriesRow[std::size_t(r)];
        // A file name of "0" counts as no file, as does a row with Draw set to 0.
        if (row.DataFile.isEmpty() || row.DataFile == u"0" || row.Draw == 0) continue;
        const std::optional<int> kind = SeriesKindOfExtension(row.DataFile);
        DataListColumn column;
        // The plot file names these files: one of another kind is not read,
        // and no fault quotes a line of one.
        if (kind && QFileInfo(row.DataFile).isFile() &&
            !IsTaggedSeriesOfKind(*kind, row.DataFile)) {
            input.Faults.push_back(
                FileError{row.DataFile, NotOfKindText(FamilyName(SeriesFamilyOf(*kind)))});
            column.Heading = QFileInfo(row.DataFile).completeBaseName();
            input.Columns.push_back(std::move(column));
            continue;
        }
        constexpr ContentQuoting Quiet = ContentQuoting::Quiet;
        const SeriesFileRead* read = nullptr;
        if (kind == SeriesWaterLevel) {
            level = ReadSeriesOfKind(SeriesWaterLevel, row.DataFile, reading.Limits,
                                     std::move(level), Quiet);
            // Decimals come from the format text's length minus 2: "0.000" gives 3.
            column.Decimals = int(reading.Format[SeriesWaterLevel].size()) - 2;
            column.Unit = QStringLiteral("(m)");
            column.Heading = level.RowPointName.value_or(QString());
            read = &level;
        } else if (kind == SeriesRain) {
            rain =
                ReadSeriesOfKind(SeriesRain, row.DataFile, reading.Limits, std::move(rain), Quiet);
            column.Decimals = int(reading.Format[SeriesRain].size()) - 2;
            column.Unit = QStringLiteral("(mm)");
            column.Heading = rain.Set.PointName;
            read = &rain;
        } else if (kind == SeriesOther) {
            level = ReadSeriesOfKind(SeriesOther, row.DataFile, reading.Limits, std::move(level),
                                     Quiet);
            // Other-series values are converted before they are copied into the column.
            ApplyConversion(level.Set);
            column.Decimals = level.Value.Decimals;
            column.Unit = u'(' + level.Value.Unit + u')';
            column.Heading = level.RowPointName.value_or(QString());
            read = &level;
        }
        if (read) {
            if (read->Error) input.Faults.push_back(*read->Error);
            if (read->Cut.Any()) input.CutFiles.push_back(row.DataFile);
            const SeriesSet& set = read->Set;
            // Records are 1-based. n is the smallest of Count, Slots() - 1 and Value.size() - 1,
            // and i runs from 1 to n.
            const int n = std::min({set.Count, set.Slots() - 1, int(set.Value.size()) - 1});
            for (int i = 1; i <= n; ++i) {
                column.Dates.push_back(set.Date[std::size_t(i)]);
                column.Values.push_back(set.Value[std::size_t(i)]);
            }
        } else {
            // An unrecognised extension gives an empty column headed by the file's base name.
            column.Heading = QFileInfo(row.DataFile).completeBaseName();
        }
        input.Columns.push_back(std::move(column));
    }
    return input;
}
