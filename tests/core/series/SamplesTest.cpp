// The committed time-series samples read whole, and the figure and sheet
// files name files that exist beside them.
#include "SeriesTestFiles.h"

#include "common/Dates.h"
#include "state/PlotSettingsFiles.h"
#include "printing/LayoutFile.h"
#include "state/SeriesFiles.h"

#include <QFileInfo>

namespace {

// Built from the source directory that the build passes in, so the test reads the committed
// samples where they lie.
const QString Samples = QStringLiteral(PELVARO_SOURCE_DIR "/samples/");

TEST_F(SeriesFiles, SamplesReadWhole) {
    // Each reader returns an empty result on success, so ASSERT_FALSE stops at the first sample
    // that fails. The last argument picks the RowPointName entry that takes the point name.
    ASSERT_FALSE(ReadWaterLevelFile(*state, Samples + "BV-1.WLE", 0));
    EXPECT_EQ(state->Series.LevelSet.Count, 731); // 2023-04-01 .. 2025-03-31
    EXPECT_EQ(state->Series.LevelSet.Date[731], SerialFromParts(2025, 3, 31, 12));
    ASSERT_FALSE(ReadRainFile(*state, Samples + "BV-1.RDF"));
    EXPECT_GT(state->Series.RainSet.Count, 100);
    ASSERT_FALSE(ReadOtherSeriesFile(*state, Samples + "EX-1.TDE", 1));
    // ApplyConversion turns each LevelSet value v into RefLevel1 times v plus RefLevel2. The
    // checks below therefore see converted values of the TDE file, which replaced the water levels
    // in LevelSet.
    ApplyConversion(*state);
    const SeriesSet& ex = state->Series.LevelSet;
    EXPECT_NEAR(ex.Value[1], 0, 0.2);    // mm at the start
    EXPECT_GT(ex.Value[ex.Count], 5.0f); // the slide moved
    EXPECT_EQ(state->SeriesUnit[2], "mm");

    for (const char* plotFile : {"BV-1.OGF", "EX-1.OGF"}) {
        ASSERT_FALSE(ReadSeriesPlotFile(*state, Samples + plotFile)) << plotFile;
        EXPECT_TRUE(QFileInfo::exists(state->SeriesPlot.RainFile)) << plotFile;
        EXPECT_TRUE(QFileInfo::exists(state->SeriesPlot.SeriesRow[0].DataFile)) << plotFile;
    }

    const auto [sheet, error] = ReadLayout(Samples + "SHEET.ITG");
    ASSERT_FALSE(error);
    // The sheet has four figure slots, and each must name a file that exists.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QFileInfo::exists(sheet.Slots[i].FigureFile)) << i;
}

} // namespace
