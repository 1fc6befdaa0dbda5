// Shared set-up of the time-series, rain panel and sheet tests: a state
// holding a time-series figure drawn on the recording canvas, and series files
// written into a temporary folder.
#pragma once

#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/DrawFigure.h"
#include "drawing/DrawingSurface.h"
#include "drawing/FigureLayout.h"
#include "plotsettings/SeriesPlotFile.h"
#include "state/SeriesFiles.h"

#include "RecordingCanvas.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using RecordedLine = RecordingCanvas::Line;
using RecordedText = RecordingCanvas::Text;

inline bool Near(double a, double b, double eps = 1e-6) {
    return std::abs(a - b) < eps;
}

class SeriesFigureTest : public ::testing::Test {
protected:
    CommonState state;
    RecordingCanvas canvas;
    DrawingSurface surface;
    FigureLayout layout;
    QTemporaryDir dir;

    // A time-series figure, January and February 2000 at 1 mm per day, an
    // arithmetic axis 0 to 10 at 10 mm per unit, no legend, no rows.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.JobKind = Job::SeriesFigure;
        state.DrawKind = 6;
        for (auto& row : state.RowStyles)
            row.Draw = 0;
        state.RowStyles[SeriesPanelRow].Draw = 1;
        state.Series.LevelSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        state.Series.RainSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        auto& plot = state.SeriesPlot;
        plot.YTop = 10;
        plot.YBottom = 0;
        plot.YMmPerUnit = 10;
        plot.YTicks = {5, 1, 5};
        plot.FrameStart = SerialFromParts(2000, 1, 1);
        plot.FrameEnd = SerialFromParts(2000, 3, 1);
        plot.MmPerDay = 1;
        plot.LegendPos = 4;
        surface.Target = &canvas;
        surface.Zoom = 1;
        surface.OriginLeft = 0;
        surface.OriginTop = 0;
    }

    struct Record {
        double Date;
        float Value;
        int LineFlag = 1;
    };

    // Writes a water-level file (WLF002) with the given records.
    QString WriteLevelFile(const QString& name, const QString& pointName,
                           const std::vector<Record>& records) {
        CommonState scratch;
        auto& set = scratch.Series.LevelSet;
        set.Resize(int(records.size()) + 1);
        set.KindText = QStringLiteral("水位");
        set.PointName = pointName;
        set.Count = int(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            set.Date[i + 1] = records[i].Date;
            set.Value[i + 1] = records[i].Value;
            set.LineFlag[i + 1] = records[i].LineFlag;
        }
        const QString path = dir.filePath(name);
        EXPECT_FALSE(::WriteWaterLevelFile(scratch, path).has_value());
        return path;
    }

    QString WriteRainFile(const QString& name, const std::vector<Record>& records) {
        CommonState scratch;
        auto& set = scratch.Series.RainSet;
        set.Resize(int(records.size()) + 1);
        set.KindText = QStringLiteral("降水量");
        set.PointName = QStringLiteral("R-1");
        set.Count = int(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            set.Date[i + 1] = records[i].Date;
            set.Value[i + 1] = records[i].Value;
        }
        const QString path = dir.filePath(name);
        EXPECT_FALSE(::WriteRainFile(scratch, path).has_value());
        return path;
    }

    // A plot file of this figure with one water-level curve named pointName;
    // 2 at day 1, 4 at day 2.
    QString WritePlotFile(const QString& name, const QString& pointName) {
        CommonState scratch;
        scratch.SeriesPlot = state.SeriesPlot;
        const double s = state.SeriesPlot.FrameStart;
        auto& row = scratch.SeriesPlot.SeriesRow[0];
        row.DataFile = WriteLevelFile(name + ".WLE", pointName, {{s + 1, 2}, {s + 2, 4}});
        row.Draw = 1;
        const QString path = dir.filePath(name + ".OGF");
        EXPECT_FALSE(WriteSeriesPlotFile(scratch, path).has_value());
        return path;
    }

    void UseRow(int k, const QString& path, const QString& mark = QStringLiteral("なし")) {
        auto& row = state.SeriesPlot.SeriesRow[std::size_t(k)];
        row.DataFile = path;
        row.Draw = 1;
        row.Mark = mark;
        row.MarkSize = 3;
        row.ColorIndex = 1 + k % 10;
    }

    std::vector<FileError> Draw() { return DrawFigure(state, surface, layout); }

    // Figure coordinates of a target point (zoom 1, origin 0).
    static double FigY(const QPointF& p) { return -p.y(); }
    double X(int i) const { return layout.ColumnX[std::size_t(i)]; }
    double Y(int i) const { return layout.LevelY[std::size_t(i)]; }

    // Horizontal lines from X2 to X6 (the grid lines of the Y axis).
    std::vector<RecordedLine> GridLines() const {
        std::vector<RecordedLine> grid;
        for (const auto& l : canvas.Lines)
            if (Near(l.From.y(), l.To.y()) && Near(l.From.x(), X(2)) && Near(l.To.x(), X(6)))
                grid.push_back(l);
        return grid;
    }
    // Texts whose right edge lies at x (the tick values of the Y axis).
    std::vector<RecordedText> TextsRightAlignedAt(double x) const {
        std::vector<RecordedText> found;
        for (const auto& t : canvas.Texts)
            if (Near(t.TopLeft.x() + t.Size.width(), x)) found.push_back(t);
        return found;
    }
};
