// The multi-figure sheet: places loaded by extension into a copy of the
// state and drawn at their positions on the picture and on paper.
#include "SeriesPanelFixture.h"

#include "state/DrawSheet.h"
#include "gauge/GaugeFileWriter.h"

class SheetTest : public SeriesFigureTest {
protected:
    SheetView view; // A4 picture at 100 %

    void Place(int i, float left, float bottom, const QString& file) {
        state.Sheet.Slots[std::size_t(i)] = {left, bottom, file};
    }

    // A gauge file (strain for .STE, inclinometer for .TLE) of five depths and two
    // dates whose figure has both column directions and the series panel switched
    // on, with the given plot file attached.
    QString WriteGauge(const QString& name, const QString& attachedPlot) {
        CommonState gauge;
        gauge.DrawKind = name.endsWith(QStringLiteral("TLE")) ? 1 : 0;
        gauge.JobKind = GaugeJob(gauge.DrawKind);
        gauge.GaugeData.Resize(gauge.MaxFiles, gauge.MaxDepth);
        auto& g = gauge.GaugeData;
        g.SurveyName = QStringLiteral("試験地区");
        for (int i = 1; i <= 5; ++i)
            g.Depth(i) = float(i);
        g.DepthCount = 5;
        g.Date(1) = state.SeriesPlot.FrameStart + 5;
        g.Date(2) = state.SeriesPlot.FrameStart + 30;
        g.DateCount = 2;
        auto& plot = gauge.GaugePlot;
        plot.DateNo = {1, 1, 0};
        plot.EndIsLatest = 1;
        plot.FrameStart = state.SeriesPlot.FrameStart;
        plot.FrameEnd = state.SeriesPlot.FrameEnd;
        plot.MmPerDay = 1;
        plot.DepthBottom = 5;
        plot.SeriesSettingsFile = attachedPlot;
        gauge.RowStyles[0].Draw = 1;
        gauge.RowStyles[1].Draw = 1;
        gauge.RowStyles[SeriesPanelRow].Draw = 1;
        const QString path = dir.filePath(name);
        EXPECT_FALSE(WriteGaugeFile(gauge, path).has_value());
        return path;
    }

    std::vector<FileError> DrawOn(RecordingCanvas& target, const SheetView& v) {
        surface.Target = &target;
        return DrawSheet(state, surface, v);
    }
};

TEST_F(SheetTest, FilledPlacesAreDrawnAtTheirPositionsAndTheOpenDataStays) {
    Place(0, 20, 30, WritePlotFile("a", "A-1"));
    Place(2, 150, 100, WritePlotFile("b", "B-1"));
    state.SeriesPlot.AreaName = QStringLiteral("開いている図");
    const int drawKind = state.DrawKind;

    EXPECT_TRUE(DrawOn(canvas, view).empty());

    // One curve per figure; the first point (day 1, value 2) of each lies at
    // the place's origin + (X2 + 1, 20 mm), the base line 5 mm above the bottom.
    ASSERT_EQ(canvas.Polylines.size(), 2u);
    const QPointF a = canvas.Polylines[0].Points[0], b = canvas.Polylines[1].Points[0];
    EXPECT_NEAR(a.x(), 20 + 21, 1e-9);
    EXPECT_NEAR(a.y(), 297 - 5 - 30 - 20, 1e-6);
    EXPECT_NEAR(b.x(), 150 + 21, 1e-9);
    EXPECT_NEAR(b.y(), 297 - 5 - 100 - 20, 1e-6);
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("A-1")).size(), 1u);
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("B-1")).size(), 1u);

    // The user's figure is still the open one.
    EXPECT_EQ(state.SeriesPlot.AreaName, QStringLiteral("開いている図"));
    EXPECT_TRUE(state.SeriesPlot.SeriesRow[0].DataFile.isEmpty());
    EXPECT_EQ(state.DrawKind, drawKind);
    EXPECT_EQ(state.RowStyles[SeriesPanelRow].Draw, 1);
    EXPECT_TRUE(state.RowPointName[0].isEmpty());
}

TEST_F(SheetTest, ZoomFiftyHalvesFiguresAndOffsetsAboutTheBaseLine) {
    Place(0, 20, 30, WritePlotFile("a", "A-1"));
    Place(3, 120, 150, WritePlotFile("b", "B-1"));
    RecordingCanvas full, half;
    DrawOn(full, view);
    SheetView fifty = view;
    fifty.ZoomPercent = 50;
    DrawOn(half, fifty);

    const double base = 297 - 5;
    ASSERT_EQ(full.Lines.size(), half.Lines.size());
    ASSERT_FALSE(full.Lines.empty());
    for (std::size_t i = 0; i < full.Lines.size(); ++i) {
        EXPECT_NEAR(half.Lines[i].From.x(), full.Lines[i].From.x() / 2, 1e-9);
        EXPECT_NEAR(half.Lines[i].To.y(), base - (base - full.Lines[i].To.y()) / 2, 1e-9);
        EXPECT_EQ(half.Lines[i].Pen.WidthPx, full.Lines[i].Pen.WidthPx); // widths stay
    }
    ASSERT_EQ(full.Texts.size(), half.Texts.size());
    for (std::size_t i = 0; i < full.Texts.size(); ++i)
        EXPECT_DOUBLE_EQ(half.Texts[i].Font.SizePt, full.Texts[i].Font.SizePt / 2);
}

TEST_F(SheetTest, OnPaperFiguresSitFourMillimetresFurtherLeft) {
    Place(1, 40, 20, WritePlotFile("a", "A-1"));
    RecordingCanvas picture, paper;
    DrawOn(picture, view);
    SheetView page = view;
    page.OnPaper = true;
    DrawOn(paper, page);
    ASSERT_EQ(picture.Lines.size(), paper.Lines.size());
    for (std::size_t i = 0; i < picture.Lines.size(); ++i) {
        EXPECT_NEAR(paper.Lines[i].From.x(), picture.Lines[i].From.x() - 4, 1e-9);
        EXPECT_NEAR(paper.Lines[i].From.y(), picture.Lines[i].From.y(), 1e-9);
    }
}

TEST_F(SheetTest, OtherExtensionsAreSkippedAndUnreadableFilesReported) {
    const QString plot = WritePlotFile("a", "A-1");
    QFile::copy(plot, dir.filePath("copy.DAT"));
    Place(0, 20, 30, dir.filePath("copy.DAT"));
    Place(1, 20, 30, dir.filePath("noextension"));
    Place(2, 20, 30, dir.filePath("gone.OGF"));
    const auto errors = DrawOn(canvas, view);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, dir.filePath("gone.OGF"));
    EXPECT_TRUE(canvas.Lines.empty());
    // Only the note of the unreadable place.
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].Content, QStringLiteral("図を読めません: gone.OGF"));
}

TEST_F(SheetTest, GaugePlaceBringsItsSettingsDirectionTextsAndAttachedPlot) {
    Place(0, 30, 20, WriteGauge("hole.TLE", WritePlotFile("attached", "W-9")));
    const QString openDirection = state.Styles.DirectionTexts[0];
    EXPECT_TRUE(DrawOn(canvas, view).empty());

    EXPECT_FALSE(canvas.TextsOf(state.Styles.DirectionTexts[4]).empty());
    EXPECT_FALSE(canvas.TextsOf(state.Styles.DirectionTexts[5]).empty());
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("W-9")).size(), 1u); // the attached curve
    EXPECT_EQ(state.Styles.DirectionTexts[0], openDirection);
    EXPECT_EQ(state.GaugeData.DateCount, 0);
}

TEST_F(SheetTest, GaugePlaceWithoutPlotFileShowsNoEarlierPlacesSeries) {
    Place(0, 20, 150, WritePlotFile("a", "A-1"));
    Place(1, 20, 20, WriteGauge("hole.STE", QString())); // series panel switched on, no file
    EXPECT_TRUE(DrawOn(canvas, view).empty());
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("A-1")).size(), 1u);
    EXPECT_FALSE(canvas.TextsOf(state.Styles.DirectionTexts[2]).empty());
}

TEST_F(SheetTest, APlaceWhoseFileCannotBeReadStaysEmpty) {
    // The first place's figure has a rain panel and a name; nothing of it may
    // come out again at the places whose files are gone.
    auto& plot = state.SeriesPlot;
    plot.RainFile = WriteRainFile("r.RDF", {{plot.FrameStart + 3, 5}});
    plot.RainDraw = 1;
    plot.FigureName = QStringLiteral("第一図");
    plot.FigureNameAbove = 0;
    Place(0, 20, 150, WritePlotFile("a", "A-1"));

    Place(1, 120, 20, dir.filePath("gone.OGF"));
    Place(2, 20, 20, dir.filePath("gone.STE"));
    Place(3, 120, 150, dir.filePath("gone.TLE"));
    for (const bool onPaper : {false, true}) {
        SCOPED_TRACE(onPaper ? "paper" : "picture");
        SheetView v = view;
        v.OnPaper = onPaper;
        RecordingCanvas sheet, reference;
        const auto errors = DrawOn(sheet, v);
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(errors[0].path, dir.filePath("gone.OGF"));
        EXPECT_EQ(errors[1].path, dir.filePath("gone.STE"));
        EXPECT_EQ(errors[2].path, dir.filePath("gone.TLE"));

        const SheetLayout whole = state.Sheet;
        for (int i = 1; i <= 3; ++i)
            state.Sheet.Slots[std::size_t(i)] = {};
        DrawOn(reference, v);
        state.Sheet = whole;
        // The same lines and curves as the first place alone; the picture adds
        // one grey note per empty place, naming its file at the place's origin.
        EXPECT_EQ(sheet.Lines.size(), reference.Lines.size());
        EXPECT_EQ(sheet.Polylines.size(), reference.Polylines.size());
        EXPECT_EQ(sheet.Rects.size(), reference.Rects.size());
        EXPECT_EQ(sheet.TextsOf(QStringLiteral("第一図")).size(), 1u);
        EXPECT_EQ(sheet.Texts.size(), reference.Texts.size() + (onPaper ? 0 : 3));
        if (!onPaper) {
            const auto notes = sheet.TextsOf(QStringLiteral("図を読めません: gone.OGF"));
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0]->Color, 8);
            EXPECT_NEAR(notes[0]->TopLeft.x(), 120, 1e-9);
            EXPECT_NEAR(notes[0]->TopLeft.y() + notes[0]->Size.height(), 297 - 5 - 20, 1e-9);
        }
    }
}
