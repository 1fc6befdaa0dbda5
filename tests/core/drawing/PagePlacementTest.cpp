// A figure on a page: origin LeftMargin from the left edge and BottomMargin
// + 5 mm above the bottom edge, scaled about the 5 mm base line by the zoom.
#include "drawing/PagePlacement.h"
#include "state/FigurePage.h"
#include "state/CommonState.h"

#include <gtest/gtest.h>

namespace {

TEST(PagePlacement, OriginOnThePageAtEveryZoom) {
    const struct {
        double Zoom, OriginX, OriginY; // the figure origin in page mm
    } cases[] = {{100, 30, 297 - 5 - 20}, {50, 15, 297 - 5 - 10}, {200, 60, 297 - 5 - 40}};
    for (const auto& c : cases) {
        const DrawingSurface s = PlaceOnPage(297, 30, 20, c.Zoom);
        const QPointF origin = s.ToTarget(0, 0);
        EXPECT_NEAR(origin.x(), c.OriginX, 1e-9) << c.Zoom;
        EXPECT_NEAR(origin.y(), c.OriginY, 1e-9) << c.Zoom;
        EXPECT_DOUBLE_EQ(s.Zoom, c.Zoom / 100);
    }
    // A preview picture a third of the page's size.
    const DrawingSurface preview = PlaceOnPage(297, 30, 20, 100, 1.0 / 3);
    EXPECT_NEAR(preview.ToTarget(0, 0).y(), (297 - 25) / 3.0, 1e-9);
}

TEST(PagePlacement, MarginsOfTheFigureKind) {
    CommonState state;
    state.DrawKind = 1;
    state.GaugePlot.LeftMargin = 0;
    state.GaugePlot.BottomMargin = 13;
    state.SeriesPlot.LeftMargin = 40;
    EXPECT_DOUBLE_EQ(MarginsOf(state).Left, 30);
    EXPECT_DOUBLE_EQ(MarginsOf(state).Bottom, 13);
    state.DrawKind = 6;
    EXPECT_DOUBLE_EQ(MarginsOf(state).Left, 40);
}

} // namespace
