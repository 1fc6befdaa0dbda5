// A small gauge figure built in code for the drawing tests: a state with a few
// depths and dates, plot settings with round numbers, and a recording canvas
// seen with zoom 1 and the origin at the target's top-left corner, so that a
// figure point (x, y) lands on target (x, -y).
#pragma once

#include "RecordingCanvas.h"
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/DrawFigure.h"
#include "state/FigureInputOfState.h"
#include "drawing/DrawingSurface.h"
#include "drawing/FigureContext.h"
#include "drawing/FigureLayout.h"

#include <gtest/gtest.h>
#include <vector>

class GaugeFigureTest : public ::testing::Test {
protected:
    CommonState state;
    RecordingCanvas canvas;
    DrawingSurface surface;
    FigureLayout layout;

    GaugeFigureTest() {
        state.DrawKind = 0;
        state.JobKind = Job::StrainGauge;
        state.Styles.DirectionTexts[0] = QStringLiteral("測線方向");
        state.Styles.DirectionTexts[1] = QStringLiteral("横断方向");
        state.GaugeData.Resize(40, 20);
        state.GaugeData.SurveyName = QStringLiteral("試験地区");
        state.GaugeData.BoreholeNo = QStringLiteral("BV-1");
        auto& plot = state.GaugePlot;
        plot.DateNo = {1, 1, 0};
        plot.EndIsLatest = 1;
        plot.FrameStart = SerialFromParts(2024, 4, 1);
        plot.FrameEnd = SerialFromParts(2024, 7, 1);
        plot.MmPerDay = 1;
        plot.DepthTop = 0;
        plot.DepthBottom = 10;
        plot.DepthScale = 200;
        plot.ChangePer10mm = 1000;
        plot.DepthTicks = {10, 1, 5};
        plot.LeftMargin = 30;
        plot.BottomMargin = 20;
        plot.FigureName = QStringLiteral("変動図");
        surface.Target = &canvas;
        surface.Zoom = 1;
        SetDepths({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        SetDates({SerialFromParts(2024, 4, 10), SerialFromParts(2024, 5, 10),
                  SerialFromParts(2024, 6, 10)});
    }

    void SetDepths(const std::vector<float>& depths) {
        auto& g = state.GaugeData;
        for (int i = 1; i <= g.MaxDepth(); ++i)
            g.Depth(i) = 0;
        for (std::size_t i = 0; i < depths.size(); ++i)
            g.Depth(int(i) + 1) = depths[i];
        g.DepthCount = int(depths.size());
    }
    void SetDates(const std::vector<double>& dates) {
        auto& g = state.GaugeData;
        for (int j = 1; j <= g.MaxFiles(); ++j)
            g.Date(j) = 0;
        for (std::size_t j = 0; j < dates.size(); ++j)
            g.Date(int(j) + 1) = dates[j];
        g.DateCount = int(dates.size());
    }
    // A corrected strain of `value` for date j, depth i, direction d (coefficient 1).
    void SetStrain(int j, int i, int d, float value) {
        state.GaugeData.Reading(j, i, 2 * d) = 2 * value;
        state.GaugeData.Reading(j, i, 2 * d + 1) = 0;
    }
    void DrawRows(std::initializer_list<int> rows) {
        for (auto& r : state.RowStyles)
            r.Draw = 0;
        for (int r : rows)
            state.RowStyles[std::size_t(r)].Draw = 1;
        state.GaugePlot.DaysDiagramOn = 0;
        for (int r : rows)
            if (r >= 2 && r <= 5) state.GaugePlot.DaysDiagramOn = 1;
    }
    std::vector<FileError> Draw() {
        canvas.Clear();
        return DrawFigure(state, surface, layout);
    }

    // Target millimetres back to figure coordinates.
    QPointF Fig(QPointF target) const {
        return {target.x() / surface.Zoom - surface.OriginLeft,
                surface.OriginTop - target.y() / surface.Zoom};
    }
    // Figure-coordinate centre of a recorded text.
    QPointF CentreOf(const RecordingCanvas::Text& t) const { return Fig(t.Centre()); }
    double SizeOf(const RecordingCanvas::Text& t) const { return t.Font.SizePt / surface.Zoom; }

    double X(int i) const { return layout.ColumnX[std::size_t(i)]; }
    double Y(int i) const { return layout.LevelY[std::size_t(i)]; }
    double TimeX(double date) const {
        return X(2) + (date - state.GaugePlot.FrameStart) * state.GaugePlot.MmPerDay;
    }
    double DepthY(double depth, int panel) const {
        return Y(4 * panel + 1) -
               (depth - state.GaugePlot.DepthTop) * 1000 / state.GaugePlot.DepthScale;
    }
};

inline void ExpectNear(QPointF actual, QPointF expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}
