// New gauge data as the gauge window starts it.
#include "core/gauge/GaugeFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(NewGaugeData, SizesTheArraysAndSetsTheNewDataSettings) {
    // The checks below show that the second and third arguments become MaxFiles 30 and MaxDepth
    // 20.
    auto s = NewGaugeState(1, 30, 20);
    const GaugeSet& g = s->GaugeData;
    EXPECT_EQ(g.MaxFiles(), 30);
    EXPECT_EQ(g.MaxDepth(), 20);
    // The draw flag at index 30, the last of 30 files, is set to 1, so the flags reach the full
    // file count.
    EXPECT_EQ(g.DrawFlag(30), 1);
    EXPECT_EQ(s->GaugePlot.FigureName, QString::fromUtf8("孔内傾斜計変動図"));
    EXPECT_EQ(s->GaugePlot.DepthTicks, (std::array<int, 3>{10, 1, 5}));
    // These six row colours match those the start-up sequence leaves in SettingsTest.
    const int colours[6] = {12, 10, 4, 3, 12, 10};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(s->RowStyles[std::size_t(row)].ColorIndex, colours[row]);
        EXPECT_EQ(s->RowStyles[std::size_t(row)].Mark, QString::fromUtf8("●"));
        EXPECT_EQ(s->RowStyles[std::size_t(row)].Draw, 0);
    }
}

} // namespace
