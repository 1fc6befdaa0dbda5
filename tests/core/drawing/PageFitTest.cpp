// Fitting a figure or a sheet to its paper: the zoom comes from the drawn
// extent on every side, so a figure at the left edge or with a long title
// fits at a sensible zoom (never 1 %), and the fitted drawing lies on the paper.
#include "SeriesPanelFixture.h"

#include "drawing/BoundsCanvas.h"
#include "state/DrawSheet.h"
#include "state/FigurePage.h"
#include "drawing/PageFit.h"

namespace {

struct Paper {
    const char* Name;
    QSizeF PortraitMm;
};
const Paper Papers[] = {{"A3", {297, 420}},
                        {"A4", {210, 297}},
                        {"A5", {148, 210}},
                        {"B4", {257, 364}},
                        {"B5", {182, 257}}};

QSizeF Oriented(const Paper& paper, bool landscape) {
    return landscape ? paper.PortraitMm.transposed() : paper.PortraitMm;
}

class PageFitTest : public SeriesFigureTest {
protected:
    void SetUp() override {
        SeriesFigureTest::SetUp();
        UseRow(0, WriteLevelFile("w.WLE", QStringLiteral("W-1"),
                                 {{state.SeriesPlot.FrameStart + 1, 2},
                                  {state.SeriesPlot.FrameStart + 40, 8}}));
    }

    // The state's own figure placed by its margins, as the preview prints it.
    PageMeasure FigureMeasure(QSizeF page) {
        return [this, page](double percent, QPointF shift) {
            RecordingCanvas target;
            BoundsCanvas bounds(target);
            DrawFigureOnPage(state, bounds, page.height(), percent, 1, shift);
            return bounds.Bounds();
        };
    }

    // The sheet of state.Sheet as printed (4 mm further left than on the picture).
    PageMeasure SheetMeasure(QSizeF page) {
        return [this, page](double percent, QPointF shift) {
            RecordingCanvas target;
            BoundsCanvas bounds(target);
            DrawingSurface s;
            s.Target = &bounds;
            SheetView view;
            view.ZoomPercent = percent;
            view.PageHeightMm = page.height();
            view.OnPaper = true;
            view.ShiftMm = shift;
            DrawSheet(state, s, view);
            return bounds.Bounds();
        };
    }

    // The fit lies on the paper and is the largest whole zoom to do so, as
    // far as a step of 2 % tells.
    static void ExpectTightFit(const PageMeasure& measure, QSizeF page, const PageFit& fit) {
        const QRectF drawn = measure(fit.ZoomPercent, fit.ShiftMm);
        EXPECT_FALSE(OverflowOf(drawn, page).Any())
            << "zoom " << fit.ZoomPercent << " box " << drawn.left() << " " << drawn.top() << " "
            << drawn.right() << " " << drawn.bottom();
        EXPECT_GE(fit.ShiftMm.x(), 0);
        EXPECT_GE(fit.ShiftMm.y(), 0);
        if (fit.ZoomPercent < 100) {
            const double larger = std::ceil(fit.ZoomPercent * 1.03);
            const QRectF bigger = measure(larger, {});
            // Nothing a shift can bring back: wider or higher than the paper, or over the top.
            const bool tooBig = bigger.right() - std::min(0.0, bigger.left()) > page.width() ||
                                bigger.height() > page.height() || bigger.top() < 0;
            EXPECT_TRUE(tooBig) << "zoom " << fit.ZoomPercent << " could be " << larger;
        }
    }
};

TEST_F(PageFitTest, AFigureThatFitsStaysAtOneHundredWhereItIs) {
    const PageFit fit = FitToPage(FigureMeasure({210, 297}), {210, 297});
    EXPECT_EQ(fit.ZoomPercent, 100);
    EXPECT_EQ(fit.ShiftMm, QPointF());
}

TEST_F(PageFitTest, WideFigureOnEveryPaperAndOrientation) {
    // Two years at 1 mm a day with its margins: wider than every paper here.
    state.SeriesPlot.FrameEnd = state.SeriesPlot.FrameStart + 731;
    for (const Paper& paper : Papers)
        for (const bool landscape : {false, true}) {
            const QSizeF page = Oriented(paper, landscape);
            SCOPED_TRACE(std::string(paper.Name) + (landscape ? " landscape" : " portrait"));
            const PageMeasure measure = FigureMeasure(page);
            ASSERT_TRUE(OverflowOf(measure(100, {}), page).Any());
            const PageFit fit = FitToPage(measure, page);
            // The width decides: about the page's width over the drawing's.
            EXPECT_GT(fit.ZoomPercent, 100 * page.width() / 900);
            ExpectTightFit(measure, page, fit);
        }
}

TEST_F(PageFitTest, LongOneLineTitleReachingPastTheLeftEdge) {
    // Centred over the figure, the title reaches far past both edges.
    state.SeriesPlot.FigureName = QString(80, QChar(u'長'));
    state.SeriesPlot.FigureNameAbove = 1;
    for (const bool landscape : {false, true}) {
        const QSizeF page = Oriented(Papers[1], landscape);
        const PageMeasure measure = FigureMeasure(page);
        const QRectF at100 = measure(100, {});
        ASSERT_LT(at100.left(), 0);
        const PageFit fit = FitToPage(measure, page);
        // Whole title across the page: its width sets the zoom, not the 1 % of
        // a zoom about the left edge that can never bring it in.
        EXPECT_GE(fit.ZoomPercent, std::floor(100 * page.width() / at100.width()) - 4);
        ExpectTightFit(measure, page, fit);
    }
}

TEST_F(PageFitTest, SheetPlaceAtTheLeftEdgeAndASheetOfEight) {
    struct Case {
        const char* Name;
        std::vector<QPointF> Places; // left, bottom
        QSizeF Page;
        double AtLeast; // a sensible zoom
    };
    const Case cases[] = {
        // Printed 4 mm left of its place: at x = 0 it starts off the paper.
        {"place at x = 0", {{0, 20}}, {210, 297}, 95},
        // Eight figures laid out for A3 landscape, printed on A4 portrait.
        {"sheet of eight",
         {{0, 0}, {105, 0}, {210, 0}, {315, 0}, {0, 140}, {105, 140}, {210, 140}, {315, 140}},
         {210, 297},
         40},
        {"sheet of eight on A4 landscape",
         {{0, 0}, {105, 0}, {210, 0}, {315, 0}, {0, 140}, {105, 140}, {210, 140}, {315, 140}},
         {297, 210},
         60},
    };
    const QString plot = WritePlotFile("p", "P-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        state.Sheet = SheetLayout{};
        for (std::size_t i = 0; i < c.Places.size(); ++i)
            state.Sheet.Slots[i] = {float(c.Places[i].x()), float(c.Places[i].y()), plot};
        const PageMeasure measure = SheetMeasure(c.Page);
        ASSERT_TRUE(OverflowOf(measure(100, {}), c.Page).Any());
        const PageFit fit = FitToPage(measure, c.Page);
        EXPECT_GE(fit.ZoomPercent, c.AtLeast);
        ExpectTightFit(measure, c.Page, fit);
    }
}

TEST(PageOverflowWords, SidesInTheOrderLeftTopRightBottom) {
    PageOverflow o;
    o.Top = 35;
    o.Right = 65.04;
    EXPECT_EQ(OverflowSides(o), QStringLiteral("上 35.0 mm、右 65.0 mm"));
    o.Left = 4;
    o.Bottom = 0.3;
    EXPECT_EQ(
        OverflowSentence(o),
        QStringLiteral("図が用紙からはみ出しています (左 4.0 mm、上 35.0 mm、右 65.0 mm、下 0.3 "
                       "mm)。はみ出した部分は切れます。"));
}

} // namespace
