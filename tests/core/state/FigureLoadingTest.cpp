// Loading a figure's files before it is drawn: which files are read, in what
// order their faults are told, and that the drawing sees each row as read.
#include "state/CommonState.h"
#include "common/Dates.h"
#include "series/SeriesFiles.h"
#include "state/FigureLoading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FigureLoading : public ::testing::Test {
protected:
    CommonState state;
    QTemporaryDir dir;

    // A time-series figure with the series panel and no rows yet.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.JobKind = Job::SeriesFigure;
        state.DrawKind = 4;
        for (auto& row : state.RowStyles)
            row.Draw = 0;
        state.RowStyles[SeriesPanelRow].Draw = 1;
    }

    QString WriteSeries(const QString& name, float value, int kind) {
        SeriesSet set;
        set.Resize(5);
        set.KindText = QStringLiteral("k");
        set.PointName = name;
        set.RefLevel1 = 2; // other series: every value doubled
        set.Count = 1;
        set.Date[1] = SerialFromParts(2000, 1, 10);
        set.Value[1] = value;
        const QString path = dir.filePath(name);
        EXPECT_FALSE(WriteSeriesOfKind(kind, path, set, {}));
        return path;
    }

    void SetRow(int k, const QString& file) {
        auto& row = state.SeriesPlot.SeriesRow[std::size_t(k)];
        row.DataFile = file;
        row.Draw = 1;
    }
};

TEST_F(FigureLoading, RowsOfSeriesFilesAreReadInOrderAndFaultsToldAsRead) {
    SetRow(0, WriteSeries(QStringLiteral("a.WLE"), 1.5f, SeriesWaterLevel));
    SetRow(2, dir.filePath(QStringLiteral("missing.TDE")));
    SetRow(3, WriteSeries(QStringLiteral("r.RDF"), 9, SeriesRain)); // no curve of rain
    SetRow(5, WriteSeries(QStringLiteral("o.TDE"), 3, SeriesOther));
    state.SeriesPlot.RainDraw = 1;
    state.SeriesPlot.RainFile = dir.filePath(QStringLiteral("none.RDF"));

    const FigureData data = LoadFigureData(state);
    ASSERT_EQ(data.SeriesRows.size(), 3u);
    EXPECT_EQ(data.SeriesRows[0].Row, 0);
    EXPECT_FLOAT_EQ(data.SeriesRows[0].Set.Value[1], 1.5f);
    EXPECT_EQ(data.SeriesRows[1].Row, 2);
    EXPECT_EQ(data.SeriesRows[2].Row, 5);
    EXPECT_FLOAT_EQ(data.SeriesRows[2].Set.Value[1], 6); // converted
    EXPECT_EQ(state.RowPointName[5], QStringLiteral("o.TDE"));
    EXPECT_FALSE(data.WaterLevel.has_value()); // no gauge block in a series figure
    EXPECT_FALSE(data.Stratum.has_value());
    ASSERT_TRUE(data.Rain.has_value());
    ASSERT_EQ(data.Errors.size(), 2u);
    EXPECT_TRUE(data.Errors[0].path.endsWith(QStringLiteral("missing.TDE")));
    EXPECT_TRUE(data.Errors[1].path.endsWith(QStringLiteral("none.RDF")));
}

TEST_F(FigureLoading, NothingIsReadWhenNoPanelIsDrawn) {
    SetRow(0, dir.filePath(QStringLiteral("missing.WLE")));
    state.RowStyles[SeriesPanelRow].Draw = 0;
    const FigureData data = LoadFigureData(state);
    EXPECT_TRUE(data.SeriesRows.empty());
    EXPECT_TRUE(data.Errors.empty());
}

} // namespace
