// The curves and the legend of the time-series panel.
#include "SeriesPanelFixture.h"

#include "drawing/SeriesLegend.h"

TEST_F(SeriesFigureTest, RecordsInsideTheFrameOnlyWithMarksAndName) {
    const double start = state.SeriesPlot.FrameStart, end = state.SeriesPlot.FrameEnd;
    UseRow(
        0,
        WriteLevelFile("a.WLE", "BV-1", {{start - 1, 5}, {start, 1}, {start + 14.5, 2}, {end, 3}}),
        QStringLiteral("●"));
    Draw();

    ASSERT_EQ(canvas.Polylines.size(), 1u);
    const auto& curve = canvas.Polylines[0];
    ASSERT_EQ(curve.Points.size(), 2u);
    EXPECT_NEAR(curve.Points[0].x(), X(2), 1e-9); // the record at FrameStart
    EXPECT_NEAR(FigY(curve.Points[0]), Y(0) + 10, 1e-6);
    EXPECT_NEAR(curve.Points[1].x(), X(2) + 14.5, 1e-9); // time of day moves the point
    EXPECT_EQ(curve.Pen.ColorIndex, 1);

    const auto marks = canvas.TextsOf(QStringLiteral("●"));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1]->TopLeft.x() + marks[1]->Size.width() / 2, X(2) + 14.5, 1e-9);
    EXPECT_EQ(marks[1]->Color, 1);

    const auto name = canvas.TextsOf(QStringLiteral("BV-1"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0]->TopLeft.x(), X(2) + 14.5 + 1, 1e-9);
    EXPECT_NEAR(-(name[0]->TopLeft.y() + name[0]->Size.height() / 2), Y(0) + 20, 1e-6);
    EXPECT_DOUBLE_EQ(name[0]->Font.SizePt, 9);
    EXPECT_EQ(name[0]->Color, 1);
}

TEST_F(SeriesFigureTest, LineFlagZeroBreaksTheLine) {
    const double s = state.SeriesPlot.FrameStart;
    UseRow(0, WriteLevelFile("b.WLE", "B", {{s + 1, 1}, {s + 2, 2}, {s + 3, 3, 0}, {s + 4, 4}}));
    Draw();
    ASSERT_EQ(canvas.Polylines.size(), 2u);
    EXPECT_EQ(canvas.Polylines[0].Points.size(), 2u);
    EXPECT_EQ(canvas.Polylines[1].Points.size(), 2u);
    EXPECT_NEAR(canvas.Polylines[1].Points[0].x(), X(2) + 3, 1e-9);
}

TEST_F(SeriesFigureTest, RowOfAnotherFileKindIsSkipped) {
    const double s = state.SeriesPlot.FrameStart;
    UseRow(0, WriteLevelFile("c.WLE", "C-1", {{s + 1, 1}, {s + 2, 2}}));
    UseRow(1, WriteLevelFile("c.DAT", "C-2", {{s + 1, 5}, {s + 2, 6}}));
    state.SeriesPlot.LegendPos = 0;
    Draw();
    // The row after it would otherwise redraw the records of row 0.
    ASSERT_EQ(canvas.Polylines.size(), 1u);
    EXPECT_EQ(canvas.Polylines[0].Pen.ColorIndex, 1);
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("C-1")).size(), 2u); // curve end and legend
    EXPECT_TRUE(canvas.TextsOf(QStringLiteral("C-2")).empty());
}

TEST_F(SeriesFigureTest, UnreadableSeriesFileIsReportedAndDrawsNothing) {
    UseRow(0, dir.filePath("missing.WLE"));
    const auto errors = Draw();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, dir.filePath("missing.WLE"));
    EXPECT_TRUE(canvas.Polylines.empty());
}

TEST_F(SeriesFigureTest, TwentyEntriesSideBySideOnA200mmPlot) {
    auto& plot = state.SeriesPlot;
    plot.FrameEnd = plot.FrameStart + 200;
    plot.LegendPos = 3; // bottom right
    plot.LegendInRow = 1;
    const QString path = WriteLevelFile("d.WLE", "D", {{plot.FrameStart + 1, 1}});
    for (int k = 0; k < 20; ++k)
        UseRow(k, path);
    Draw();
    ASSERT_DOUBLE_EQ(X(6) - X(2), 200);

    // The 10 mm line samples: 6 columns, 4 rows, from the right edge upward.
    std::vector<QPointF> samples;
    for (const auto& l : canvas.Lines)
        if (Near(l.To.x() - l.From.x(), 10) && Near(l.From.y(), l.To.y()))
            samples.push_back(l.From);
    ASSERT_EQ(samples.size(), 20u);
    for (int e = 1; e <= 20; ++e) {
        EXPECT_NEAR(samples[e - 1].x(), X(6) - 32 * 6 + 32 * ((e - 1) % 6), 1e-9) << e;
        EXPECT_NEAR(FigY(samples[e - 1]), Y(0) + 2.5 + 5 * ((e - 1) / 6), 1e-9) << e;
    }
}

TEST_F(SeriesFigureTest, LegendLiesOnAWhiteBoxOverTheCurves) {
    const double s = state.SeriesPlot.FrameStart;
    // Curves that run right through the top-left corner.
    UseRow(0, WriteLevelFile("e.WLE", "E-1", {{s + 1, 9.8f}, {s + 50, 9.8f}}), QStringLiteral("●"));
    UseRow(1, WriteLevelFile("f.WLE", "F-1", {{s + 1, 9.2f}, {s + 50, 9.2f}}));
    state.SeriesPlot.LegendPos = 0;
    Draw();
    ASSERT_EQ(canvas.Rects.size(), 1u);
    const auto& box = canvas.Rects[0];
    EXPECT_EQ(box.Color, 15);
    const QRectF& area = box.Area; // target mm: y downward
    EXPECT_GT(area.left(), X(2));
    EXPECT_LT(area.right(), X(6));
    EXPECT_GT(area.top(), -Y(1));
    EXPECT_LT(area.bottom(), -Y(0));
    ASSERT_EQ(canvas.Polylines.size(), 2u);
    for (const auto& curve : canvas.Polylines)
        EXPECT_LT(curve.Seq, box.Seq);
    for (const QString& name : {QStringLiteral("E-1"), QStringLiteral("F-1")}) {
        const auto texts = canvas.TextsOf(name);
        ASSERT_EQ(texts.size(), 2u); // curve end and legend
        EXPECT_LT(texts[0]->Seq, box.Seq);
        EXPECT_GT(texts[1]->Seq, box.Seq);
        EXPECT_TRUE(area.contains(QRectF(texts[1]->TopLeft, texts[1]->Size)));
    }
    int samples = 0;
    for (const auto& l : canvas.Lines)
        if (Near(l.To.x() - l.From.x(), 10) && Near(l.From.y(), l.To.y())) {
            ++samples;
            EXPECT_GT(l.Seq, box.Seq);
            EXPECT_TRUE(area.contains(l.From) && area.contains(l.To));
        }
    EXPECT_EQ(samples, 2);
    // The entries are where they always were.
    const auto name = canvas.TextsOf(QStringLiteral("F-1"));
    EXPECT_NEAR(name[1]->TopLeft.x(), X(2) + 2 + 11, 1e-9);
    EXPECT_NEAR(FigY(name[1]->TopLeft) - name[1]->Size.height() / 2, Y(1) - 7.5, 1e-9);
}

TEST(SeriesLegend, Arrangement) {
    struct Case {
        int n;
        bool inRow;
        double width, height;
        int columns, rows;
    } cases[] = {
        {20, true, 200, 100, 6, 4},  // wider than the plot: as many columns as fit
        {5, true, 200, 100, 5, 1},   // all in one row
        {20, false, 200, 50, 2, 10}, // higher than the panel
        {3, false, 200, 100, 1, 3},
        {3, true, 20, 100, 1, 3}, // narrower than one entry: one column
        {3, false, 200, 4, 3, 1}, // lower than one entry: one row
    };
    for (const auto& c : cases) {
        const LegendGrid grid = LegendArrangement(c.n, c.inRow, c.width, c.height);
        EXPECT_EQ(grid.Columns, c.columns) << c.n << " " << c.inRow << " " << c.width;
        EXPECT_EQ(grid.Rows, c.rows) << c.n << " " << c.inRow << " " << c.height;
    }
}

TEST(SeriesLegend, AnchorsInEveryCorner) {
    // Plot X2 = 20 .. X6 = 220, panel Y0 = 0 .. Y1 = 100; entry 4 of a 3 × 2 grid.
    const LegendGrid grid{3, 2};
    struct Case {
        int pos;
        bool inRow;
        double x, y;
    } cases[] = {
        {0, true, 22, 92.5},      {1, true, 220 - 96, 92.5}, {2, true, 22, 7.5},
        {3, true, 220 - 96, 7.5}, {0, false, 22 + 32, 92.5}, {1, false, 188 - 32, 92.5},
        {2, false, 22 + 32, 2.5}, {3, false, 188 - 32, 2.5},
    };
    for (const auto& c : cases) {
        const QPointF at = LegendEntryAnchor(4, c.pos, c.inRow, grid, 20, 220, 0, 100);
        EXPECT_NEAR(at.x(), c.x, 1e-9) << c.pos << " " << c.inRow;
        EXPECT_NEAR(at.y(), c.y, 1e-9) << c.pos << " " << c.inRow;
    }
}
