// The time-series plot file: round trip of every field, a two-line figure
// name, a file cut after ten rows, and file names relative to the plot file.
#include "state/PlotSettingsFiles.h"
#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "plotsettings/SeriesPlotFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every field compared by Same is set, and each row varies by index, so a dropped or swapped field
// fails the round trip.
SeriesPlotSettings Unusual() {
    SeriesPlotSettings s;
    s.AreaName = QStringLiteral("地区名　A");
    s.LogAxis = 1;
    s.ZeroPresent = 1;
    s.YName = QStringLiteral("水位");
    s.YUnit = QStringLiteral("GL-m");
    s.YTop = 0.5f;
    s.YBottom = -12.25f;
    s.YMmPerUnit = 7.5f;
    s.YTicks = {2, 0.5f, 1};
    s.YFormat = QStringLiteral("0.0");
    s.FrameStart = 44652; // 2022-04-01
    s.FrameEnd = 45383;   // 2024-04-01
    s.MmPerDay = 0.25f;
    s.LeftMargin = 25;
    s.BottomMargin = 15;
    s.LegendPos = 1;
    s.LegendInRow = 1;
    s.RainFile = QStringLiteral("/data/雨.RDF");
    s.RainDraw = 1;
    // The CRLF inside the figure name gives the file its one line break that is not a line end of
    // its own.
    s.FigureName = QStringLiteral("経時変化図\r\nBV-1");
    s.FigureNameAbove = 0;
    s.FigureNameSize = 14.5f;
    // Rows with k % 3 == 2 get an empty file name and rows with k % 4 == 0 get the mark "なし".
    // MarkSize 2.5 + k differs per row, which lets the cut-file test tell which rows were read.
    for (int k = 0; k < 20; ++k) {
        SeriesPlotRow& row = s.SeriesRow[k];
        row.DataFile = k % 3 == 2 ? QString() : QStringLiteral("/data/BV-%1.WLE").arg(k);
        row.LineStyle = k % 6;
        // Colours count down from 14 and wrap every 15 rows: k = 0 gives 14 and k = 15 gives 14
        // again.
        row.ColorIndex = 14 - k % 15;
        row.Width = 1 + k % 4;
        row.Draw = k % 2;
        row.Mark = k % 4 == 0 ? QStringLiteral("なし") : QStringLiteral("●");
        row.MarkSize = 2.5f + k;
    }
    return s;
}

// Compares the 20 rows first, then every header field, using std::tie.
bool Same(const SeriesPlotSettings& a, const SeriesPlotSettings& b) {
    auto row = [](const SeriesPlotRow& r) {
        return std::tie(r.DataFile, r.LineStyle, r.ColorIndex, r.Width, r.Draw, r.Mark, r.MarkSize);
    };
    for (int k = 0; k < 20; ++k)
        if (row(a.SeriesRow[k]) != row(b.SeriesRow[k])) return false;
    return std::tie(a.AreaName, a.LogAxis, a.ZeroPresent, a.YName, a.YUnit, a.YTop, a.YBottom,
                    a.YMmPerUnit, a.YTicks, a.YFormat, a.FrameStart, a.FrameEnd, a.MmPerDay,
                    a.LeftMargin, a.BottomMargin, a.LegendPos, a.LegendInRow, a.RainFile,
                    a.RainDraw, a.FigureName, a.FigureNameAbove, a.FigureNameSize) ==
           std::tie(b.AreaName, b.LogAxis, b.ZeroPresent, b.YName, b.YUnit, b.YTop, b.YBottom,
                    b.YMmPerUnit, b.YTicks, b.YFormat, b.FrameStart, b.FrameEnd, b.MmPerDay,
                    b.LeftMargin, b.BottomMargin, b.LegendPos, b.LegendInRow, b.RainFile,
                    b.RainDraw, b.FigureName, b.FigureNameAbove, b.FigureNameSize);
}

// Each test gets a fresh temporary folder and a default CommonState.
class SeriesPlotFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CommonState state;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file compares unequal to
    // one that was written.
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SeriesPlotFile, WrittenFileReadsBackToTheSameSettings) {
    state.SeriesPlot = Unusual();
    const QString path = Path("a.OGF");
    // The writers return an optional error; false means the write succeeded.
    ASSERT_FALSE(WriteSeriesPlotFile(state, path));
    // A successful write records the path as the state's plot file.
    EXPECT_EQ(state.SeriesPlotFileName, path);
    const QByteArray bytes = Bytes(path);
    EXPECT_EQ(bytes.count("\r\n"), 31); // thirty lines, one break inside the figure name
    EXPECT_TRUE(bytes.startsWith("\"OBS001\"\r\n"));

    CommonState back;
    back.JobKind = Job::Sheet;
    ASSERT_FALSE(ReadSeriesPlotFile(back, path));
    EXPECT_TRUE(Same(back.SeriesPlot, state.SeriesPlot));
    // The line break inside the figure name is read back as CRLF.
    EXPECT_EQ(back.SeriesPlot.FigureName, "経時変化図\r\nBV-1");
    EXPECT_EQ(back.SeriesPlotFileName, path);
    // A successful read sets the series panel row to be drawn.
    EXPECT_EQ(back.RowStyles[SeriesPanelRow].Draw, 1);
}

TEST_F(SeriesPlotFile, FrameEndingInDecemberIsStoredAsTheNextFirstOfJanuary) {
    // The end serial names the first day after the frame.
    state.SeriesPlot.FrameEnd = 45292; // 2024-01-01, the month after December 2023
    ASSERT_FALSE(WriteSeriesPlotFile(state, Path("d.OGF")));
    EXPECT_TRUE(Bytes(Path("d.OGF")).contains("#2024-01-01#\r\n"));
}

TEST_F(SeriesPlotFile, FileWithOnlyTenRowsFailsAtRowEleven) {
    state.SeriesPlot = Unusual();
    ASSERT_FALSE(WriteSeriesPlotFile(state, Path("full.OGF")));
    QByteArray bytes = Bytes(Path("full.OGF"));
    int breaks = 0;
    qsizetype cut = 0;
    // Each pass moves cut just past the next CRLF. After 21 breaks the file holds the header lines
    // and rows 1 to 10 only.
    while (breaks < 21)
        cut = bytes.indexOf("\r\n", cut) + 2, ++breaks; // 20 lines + the name's
    QFile f(Path("ten.OGF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.left(cut));
    f.close();

    CommonState back;
    // These are preset so the test can see what a failed read changes and what it leaves alone.
    back.SeriesPlotFileName = QStringLiteral("before.OGF");
    back.RowStyles[SeriesPanelRow].Draw = 1;
    const MaybeFileError error = ReadSeriesPlotFile(back, Path("ten.OGF"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, Path("ten.OGF"));
    // A failed read clears the panel's draw flag but keeps the previous plot file name.
    EXPECT_EQ(back.RowStyles[SeriesPanelRow].Draw, 0);
    EXPECT_EQ(back.SeriesPlotFileName, "before.OGF");
    // Fields read before the fault keep the values read from the file.
    EXPECT_EQ(back.SeriesPlot.FigureName, state.SeriesPlot.FigureName);
    // Rows 1 to 10 were read, as their MarkSize 2.5 + k shows.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(back.SeriesPlot.SeriesRow[k].MarkSize, 2.5f + k);
    EXPECT_EQ(back.SeriesPlot.SeriesRow[10].DataFile, "");  // kept its old value
    EXPECT_EQ(back.SeriesPlot.SeriesRow[10].ColorIndex, 1); // the New colour of row 11
}

// Each text fails somewhere in the first lines: empty, a non-number field, an early end, stray
// bytes, or an out-of-range count.
TEST_F(SeriesPlotFile, MalformedFilesKeepWhatWasRead) {
    const char* cases[] = {"", "\"OBS001\"\r\n\"A\"\r\nx,0,\"\",\"\"",
                           "\"OBS001\"\r\n\"A\"\r\n0,0,\"n\"", "\x82\xa0\"\"\"\"#,#,\r\n\r\n,,,",
                           "\"OBS001\"\r\n\"A\"\r\n99999,0"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        QFile f(Path("bad.OGF"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        CommonState back;
        back.RowStyles[SeriesPanelRow].Draw = 1;
        // An error value is returned for each text.
        EXPECT_TRUE(ReadSeriesPlotFile(back, Path("bad.OGF")));
        EXPECT_EQ(back.RowStyles[SeriesPanelRow].Draw, 0);
    }
    // A missing file is an error too and also clears the draw flag.
    CommonState back;
    ASSERT_TRUE(ReadSeriesPlotFile(back, Path("missing.OGF")));
    EXPECT_EQ(back.RowStyles[SeriesPanelRow].Draw, 0);
}

TEST_F(SeriesPlotFile, ValueReadKeepsTheGivenSettingsAfterAFault) {
    // The value writer writes what the state's writer writes.
    state.SeriesPlot = Unusual();
    ASSERT_FALSE(WriteSeriesPlotFile(state, Path("state.OGF")));
    // Writing the same settings through the value API gives byte-for-byte the same file.
    ASSERT_FALSE(WriteSeriesPlot(Path("value.OGF"), Unusual()));
    EXPECT_EQ(Bytes(Path("value.OGF")), Bytes(Path("state.OGF")));
    const SeriesPlotRead whole = ReadSeriesPlot(Path("value.OGF"));
    EXPECT_FALSE(whole.Error);
    EXPECT_TRUE(Same(whole.Settings, Unusual()));

    // A file that ends inside line 3: the fields before the fault come from
    // the file, every later one is the given settings' own.
    QFile f(Path("cut.OGF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"OBS001\"\r\n\"A\"\r\n0,0,\"n\"");
    f.close();
    // Unusual() is passed as the starting settings, which fields the file does not reach keep.
    const SeriesPlotRead cut = ReadSeriesPlot(Path("cut.OGF"), Unusual());
    ASSERT_TRUE(cut.Error);
    EXPECT_EQ(cut.Error->path, Path("cut.OGF"));
    EXPECT_EQ(cut.Settings.AreaName, "A");
    EXPECT_EQ(cut.Settings.LogAxis, 0);
    EXPECT_EQ(cut.Settings.ZeroPresent, 0);
    EXPECT_EQ(cut.Settings.YName, "n");
    // The four fields read from the file are put back to Unusual's values; the rest must then
    // equal Unusual, which shows nothing after the fault was touched.
    SeriesPlotSettings rest = cut.Settings;
    rest.AreaName = Unusual().AreaName;
    rest.LogAxis = Unusual().LogAxis;
    rest.ZeroPresent = Unusual().ZeroPresent;
    rest.YName = Unusual().YName;
    EXPECT_TRUE(Same(rest, Unusual()));
}

TEST_F(SeriesPlotFile, RelativeFileNamesAreTakenFromThePlotFilesFolder) {
    state.SeriesPlot.RainFile = QStringLiteral("BV-1.RDF");
    // A relative name with backslashes is resolved against the plot file's folder and comes back
    // with forward slashes.
    state.SeriesPlot.SeriesRow[0].DataFile = QStringLiteral("sub\\BV-1.WLE");
    state.SeriesPlot.SeriesRow[1].DataFile = QStringLiteral("C:\\data\\BV-2.WLE");
    // "0" is kept as it is, not resolved against the folder.
    state.SeriesPlot.SeriesRow[2].DataFile = QStringLiteral("0");
    ASSERT_FALSE(WriteSeriesPlotFile(state, Path("r.OGF")));
    CommonState back;
    ASSERT_FALSE(ReadSeriesPlotFile(back, Path("r.OGF")));
    // The expected names use the folder's absolute path.
    const QString folder = QDir(dir.path()).absolutePath();
    EXPECT_EQ(back.SeriesPlot.RainFile, folder + "/BV-1.RDF");
    EXPECT_EQ(back.SeriesPlot.SeriesRow[0].DataFile, folder + "/sub/BV-1.WLE");
    EXPECT_EQ(back.SeriesPlot.SeriesRow[1].DataFile, "C:/data/BV-2.WLE");
    EXPECT_EQ(back.SeriesPlot.SeriesRow[2].DataFile, "0");
    // Row 3 was never set and comes back empty.
    EXPECT_EQ(back.SeriesPlot.SeriesRow[3].DataFile, "");
}

} // namespace
