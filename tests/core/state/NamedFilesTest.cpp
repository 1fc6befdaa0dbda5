// Files named inside other files (a gauge file's stratum, a plot file's rows,
// a sheet's figures): one of another kind is not read, a damaged one is read
// quietly, and neither stops the figure or shows a line of the file anywhere.
#include "core/drawing/RecordingCanvas.h"
#include "core/gauge/GaugeFixtures.h"
#include "reports/DataListColumns.h"
#include "state/DrawFigure.h"
#include "state/DrawSheet.h"
#include "state/GaugeFigureFile.h"
#include "state/GaugeFiles.h"
#include "state/PlotSettingsFiles.h"
#include "state/SeriesFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Marker text placed in every hand-made bad file; each check of reported errors and drawn texts
// looks for it, so any path that quotes a line of a damaged or foreign file shows up as a failure.
const QString Secret = QStringLiteral("SECRET-TOKEN-123");

// Each test gets a fresh temporary folder holding copies of the BV-1 samples beside hand-made
// files; `dir` only names the folder, which `tmp` owns and removes at the end.
class NamedFiles : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QDir dir;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = QDir(tmp.path());
        // A missing sample fails the copy and stops SetUp, so no case runs against a folder
        // without its samples.
        for (const char* name : {"BV-1.STE", "BV-1.WLE", "BV-1.RDF", "BV-1.CLM", "BV-1.OGF"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name),
                            dir.filePath(QLatin1String(name))));
        // A file that is no data file at all, and damaged files of the right
        // kinds whose faults stand on a secret.
        WriteFixture(dir, "secret.CLM", "api_key=" + Secret + "\r\n");
        WriteFixture(dir, "secret.WLE", "api_key=" + Secret + "\r\n");
        WriteFixture(dir, "secret.STE", "api_key=" + Secret + "\r\n");
        WriteFixture(dir, "secret.OGF", "api_key=" + Secret + "\r\n");
        // The first row of bad.CLM is sound and the second has the marker where a depth belongs,
        // so the fault sits on a line holding the marker.
        WriteFixture(dir, "bad.CLM", "1.5,\"表土\"\r\n" + Secret + ",\"粘土\"\r\n");
        // The header of bad.WLE is sound and the marker stands in place of a value on a dated
        // line, so the file is damaged only after its header.
        WriteFixture(dir, "bad.WLE",
                     "\"WLF002\",\"水位\",\"P\"\r\n0,0\r\n0,0\r\n#2023-04-01#," + Secret +
                         ",1\r\n");
        // Files of the right extension but the wrong kind: a precipitation file named .WLE and a
        // plot file named .STE, so a reader must judge the kind by content.
        QFile::copy(dir.filePath("BV-1.RDF"), dir.filePath("rain.WLE"));
        QFile::copy(dir.filePath("BV-1.OGF"), dir.filePath("plot.STE"));
    }

    // A copy of a sample with one text replaced.
    QString Edited(const char* sample, const char* name, const QString& from, const QString& to) {
        QString text;
        EXPECT_FALSE(ReadCp932File(dir.filePath(QLatin1String(sample)), text));
        EXPECT_TRUE(text.contains(from));
        text.replace(from, to);
        return WriteFixture(dir, QLatin1String(name), text);
    }

    // Looks for the marker in both the text and the path of each error, then in every text the
    // canvas recorded.
    static void ExpectNoSecret(const std::vector<FileError>& errors,
                               const RecordingCanvas& canvas) {
        for (const FileError& e : errors)
            EXPECT_FALSE(e.text.contains(Secret) || e.path.contains(Secret))
                << e.text.toStdString();
        for (const auto& t : canvas.Texts)
            EXPECT_FALSE(t.Content.contains(Secret)) << "drawn: " << t.Content.toStdString();
    }

    // Counts errors whose path equals `path` exactly, so a fault reported under another spelling
    // of the same file counts as zero.
    static int ErrorsNaming(const std::vector<FileError>& errors, const QString& path) {
        return int(std::count_if(errors.begin(), errors.end(),
                                 [&](const FileError& e) { return e.path == path; }));
    }
};

TEST_F(NamedFiles, AStratumSlotNamingAnythingButAGoodStratumFileIsAWarningAndAnEmptyColumn) {
    const struct {
        const char* what;
        const char* stratum;
        int layers; // drawn
    } cases[] = {
        {"the sample's own stratum file", "BV-1.CLM", 4},
        {"a water-level file", "BV-1.WLE", 0},
        {"a file of a secret", "secret.CLM", 0},
        {"a damaged stratum file", "bad.CLM", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stratum = dir.filePath(QLatin1String(c.stratum));
        // Only the sample's own stratum file draws layers, so a positive layer count stands for a
        // good file.
        const bool good = c.layers > 0;
        // Only the quoted stratum name in the gauge sample changes; the expected error path is the
        // name joined to the fixture folder, where g.STE also lies.
        const QString gauge =
            Edited("BV-1.STE", "g.STE", "\"BV-1.CLM\"", '"' + QLatin1String(c.stratum) + '"');

        // The jobs that never draw the stratum read the gauge file alone.
        auto job = NewGaugeState();
        // Passing nullptr reads no stratum file at all, so StratumOrigin.File stays empty whatever
        // the slot names.
        EXPECT_FALSE(ReadGaugeFileAlone(*job, gauge, nullptr));
        EXPECT_TRUE(job->StratumOrigin.File.isEmpty());

        // The gauge window opens the data set and tells the stratum file's fault.
        auto window = NewGaugeState();
        // An error is returned only for a bad stratum file, and the gauge data are still loaded,
        // as the DateCount check shows.
        const MaybeFileError opened = ReadGaugeFile(*window, gauge);
        EXPECT_EQ(opened.has_value(), !good);
        if (opened) {
            EXPECT_EQ(opened->path, stratum);
            EXPECT_FALSE(opened->text.contains(Secret)) << opened->text.toStdString();
        }
        EXPECT_GT(window->GaugeData.DateCount, 0);
        EXPECT_EQ(window->Stratum.DrawnLayers(), c.layers);

        // The figure is drawn with a warning in place of the column.
        auto figure = NewGaugeState();
        std::vector<FileError> warnings;
        ASSERT_FALSE(LoadGaugeFigureFile(*figure, gauge, warnings));
        RecordingCanvas canvas;
        DrawingSurface surface;
        surface.Target = &canvas;
        // Faults come back as a list instead of stopping the drawing: exactly one, naming the
        // stratum file, when it is bad.
        const std::vector<FileError> faults = DrawFigure(*figure, surface);
        EXPECT_EQ(ErrorsNaming(faults, stratum), good ? 0 : 1);
        EXPECT_EQ(faults.size(), good ? 0u : 1u);
        ExpectNoSecret(faults, canvas);
        // bad.CLM also holds this layer name in its sound first row, yet it is drawn only for the
        // good file, so a damaged table contributes no rows at all.
        EXPECT_EQ(canvas.TextsOf(QStringLiteral("表土")).empty(), !good);
        EXPECT_GT(canvas.Polylines.size(), 0u) << "the gauge curves are drawn";
    }
}

TEST_F(NamedFiles, APlotFileRowNamingAnythingButASeriesOfItsKindIsAWarningAndNoCurve) {
    const struct {
        const char* what;
        const char* file;
        bool good;
        const char* pointName; // of the row, as read
    } cases[] = {
        {"the sample's water level", "BV-1.WLE", true, "BV-1 孔内水位"},
        {"a precipitation file named .WLE", "rain.WLE", false, ""},
        {"a file of a secret named .WLE", "secret.WLE", false, ""},
        {"a damaged water-level file", "bad.WLE", false, "P"}, // its header is sound
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QLatin1String(c.file));
        const QString plot =
            Edited("BV-1.OGF", "p.OGF", "\"BV-1.WLE\",0,9", '"' + QLatin1String(c.file) + "\",0,9");
        CommonState state;
        // The job and draw kind are set before reading, so the plot file is read for the series
        // figure.
        state.JobKind = Job::SeriesFigure;
        state.DrawKind = 4;
        ASSERT_FALSE(ReadSeriesPlotFile(state, plot));
        // Every row is switched off and then only the series panel row is switched on, so the one
        // named file this row uses is the only one read while drawing.
        for (auto& row : state.RowStyles)
            row.Draw = 0;
        state.RowStyles[SeriesPanelRow].Draw = 1;

        RecordingCanvas canvas;
        DrawingSurface surface;
        surface.Target = &canvas;
        const std::vector<FileError> faults = DrawFigure(state, surface);
        EXPECT_EQ(ErrorsNaming(faults, file), c.good ? 0 : 1);
        EXPECT_EQ(faults.size(), c.good ? 0u : 1u);
        ExpectNoSecret(faults, canvas);
        EXPECT_EQ(state.Series.LevelSet.Count > 0, c.good);
        // bad.WLE keeps the point name P from its sound header but yields no levels; the foreign
        // files give an empty name.
        EXPECT_EQ(state.RowPointName[0], QString::fromUtf8(c.pointName));

        // The data list reads the same rows.
        const DataListInput list = ReadDataListColumns(state.SeriesPlot, SeriesReadingOf(state));
        ASSERT_EQ(list.Columns.size(), 1u);
        EXPECT_EQ(list.Columns[0].Values.empty(), !c.good);
        EXPECT_EQ(ErrorsNaming(list.Faults, file), c.good ? 0 : 1);
        // An empty canvas is passed, so only the list's faults are searched for the marker.
        ExpectNoSecret(list.Faults, {});
    }
}

TEST_F(NamedFiles, ASheetPlaceNamingAFileOfAnotherKindStaysEmptyAndTheOthersAreDrawn) {
    CommonState state;
    // The first three places name files of the wrong kind: two files that are not data files and a
    // plot file named .STE; only the fourth is a real plot file.
    const QString names[] = {"secret.STE", "secret.OGF", "plot.STE", "BV-1.OGF"};
    for (std::size_t k = 0; k < 4; ++k) {
        state.Sheet.Slots[k].FigureFile = dir.filePath(names[k]);
        // The places stand 100 mm apart, for example 10, 110, 210 and 310 mm from the left.
        state.Sheet.Slots[k].LeftMm = 10 + 100 * double(k);
        state.Sheet.Slots[k].BottomMm = 20;
    }
    RecordingCanvas canvas;
    DrawingSurface surface;
    surface.Target = &canvas;
    SheetView view;
    const std::vector<FileError> faults = DrawSheet(state, surface, view);
    // Faults arrive in place order, one for each of the first three places, each carrying that
    // place's path.
    ASSERT_EQ(faults.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(faults[k].path, dir.filePath(names[k]));
    ExpectNoSecret(faults, canvas);
    // The fourth figure's title is drawn, so the earlier faults did not stop the sheet.
    EXPECT_FALSE(canvas.TextsOf(QStringLiteral("BV-1 孔内水位 経時変化図")).empty())
        << "the good place is drawn";
}

} // namespace
