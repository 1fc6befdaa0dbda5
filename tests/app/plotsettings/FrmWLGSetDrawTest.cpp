// Draw from the time-series plot settings window: refused without a file to
// draw, and otherwise the same figure that pelvaro-cli renders from the plot
// file the window saved.
#include "FrmWLGSetKit.h"
#include "RenderSeriesAndSheet.h"
#include "state/CommonState.h"
#include "state/Startup.h"
#include "core/drawing/RecordingCanvas.h"
#include "state/DrawFigure.h"
#include "drawing/PagePlacement.h"
#include "state/FigurePage.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Converts a UTF-8 literal so that object names given as plain C strings reach findChild
// unchanged.
QString Name(const char* name) {
    return QString::fromUtf8(name);
}

// The figure of the state on an A3 landscape page (the page of the samples)
// at 100 %, placed by its margins as the preview and pelvaro-cli render place it.
RecordingCanvas Drawn(CommonState& state) {
    RecordingCanvas canvas;
    const FigureMargins margins = MarginsOf(state);
    // The left and bottom margins come from the state, so a margin changed in the window and then
    // saved must move both canvases the same way.
    DrawingSurface surface = PlaceOnPage(297, margins.Left, margins.Bottom);
    // The surface points at the local canvas only while DrawFigure runs; the canvas is then
    // returned by value.
    surface.Target = &canvas;
    DrawFigure(state, surface);
    return canvas;
}

// Compares the lines, polylines and texts of two canvases pairwise in recording order, so the same
// primitives drawn in another order fail. Each kind's count is asserted first so that indexing b
// stays in range. The first mismatch ends the helper, reporting its kind and index.
void ExpectSamePrimitives(const RecordingCanvas& a, const RecordingCanvas& b) {
    ASSERT_EQ(a.Lines.size(), b.Lines.size());
    for (std::size_t i = 0; i < a.Lines.size(); ++i) {
        const auto &x = a.Lines[i], &y = b.Lines[i];
        ASSERT_TRUE(x.From == y.From && x.To == y.To && x.Pen.WidthPx == y.Pen.WidthPx &&
                    x.Pen.Style == y.Pen.Style && x.Pen.ColorIndex == y.Pen.ColorIndex)
            << "line " << i;
    }
    ASSERT_EQ(a.Polylines.size(), b.Polylines.size());
    for (std::size_t i = 0; i < a.Polylines.size(); ++i) {
        const auto &x = a.Polylines[i], &y = b.Polylines[i];
        ASSERT_TRUE(x.Points == y.Points && x.Pen.WidthPx == y.Pen.WidthPx &&
                    x.Pen.Style == y.Pen.Style && x.Pen.ColorIndex == y.Pen.ColorIndex)
            << "polyline " << i;
    }
    ASSERT_EQ(a.Texts.size(), b.Texts.size());
    for (std::size_t i = 0; i < a.Texts.size(); ++i) {
        const auto &x = a.Texts[i], &y = b.Texts[i];
        // A text matches only with the same corner, content, font family, size, boldness and
        // colour; its content goes into the failure message.
        ASSERT_TRUE(x.TopLeft == y.TopLeft && x.Content == y.Content &&
                    x.Font.Family == y.Font.Family && x.Font.SizePt == y.Font.SizePt &&
                    x.Font.Bold == y.Font.Bold && x.Color == y.Color)
            << "text " << i << " " << x.Content.toStdString();
    }
}

TEST(FrmWLGSetDraw, WithoutAnExistingFileToDrawTheUserIsTold) {
    QTemporaryDir dir;
    // This file exists, but its rows are left unchecked, which covers the third case.
    const QString unchecked = dir.filePath(QStringLiteral("A.WLE"));
    {
        QFile f(unchecked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        QString path;
        bool draw;
    };
    const Case cases[] = {
        {"no file at all", QString(), false},
        {"files that do not exist", dir.filePath(QStringLiteral("missing.WLE")), true},
        {"an existing file not to be drawn", unchecked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonState state;
        ChooseJob(state, 4);
        FrmWLGSet w(state);
        ShowActive(w);
        // OptNoChg[1] and then OptNoChg[0] are clicked, and the shown rows are filled after each
        // click, so the rows behind both buttons hold the path and the window ends on [0].
        for (int page = 1; page >= 0; --page) {
            Control<QRadioButton>(w, QStringLiteral("OptNoChg[%1]").arg(page))->click();
            // An empty path skips the filling entirely, which leaves every row blank for the first
            // case.
            for (int i = 0; i < FrmWLGSet::ShownRows && !c.path.isEmpty(); ++i) {
                Control<QLineEdit>(w, QStringLiteral("TxbFname[%1]").arg(i))->setText(c.path);
                Control<QCheckBox>(w, QStringLiteral("ChkSakuzu[%1]").arg(i))->setChecked(c.draw);
            }
        }
        QString modalName, title, text;
        // Records whichever modal opens first after OK; a preview instead of the box would give
        // another object name.
        AnswerNextModal([&](QWidget* modal) {
            modalName = modal->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                title = box->windowTitle();
                text = box->text();
            }
        });
        Control<QPushButton>(w, Name("CmdOK"))->click();
        EXPECT_EQ(modalName, QStringLiteral("NoFileBox")); // no preview
        EXPECT_EQ(title, QStringLiteral("ファイルがありません"));
        EXPECT_EQ(text, QStringLiteral("データファイルを指定してください。"));
    }
}

TEST(FrmWLGSetDraw, PreviewShowsTheFigureTheCommandLineRendersFromTheSavedFile) {
    for (const char* sample : {"BV-1.OGF", "EX-1.OGF"}) {
        SCOPED_TRACE(sample);
        QTemporaryDir dir;
        const QDir samples(CopySamples(dir));
        CommonState state;
        ChooseJob(state, 4);
        // Row 0 is marked drawn beforehand; after OK it must be cleared and the series panel row
        // set instead.
        state.RowStyles[0].Draw = 1; // left over from a gauge figure
        FrmWLGSet w(state);
        ShowActive(w);
        ChooseInNextFileDialog(samples.filePath(Name(sample)));
        Control<QPushButton>(w, Name("CmdOpen"))->click();
        ASSERT_EQ(w.windowTitle(),
                  QStringLiteral("作図書式設定 - ") + samples.filePath(Name(sample)));
        // Changed in the window: the legend top right side by side, the
        // figure name below the figure, a wider bottom margin.
        Control<QRadioButton>(w, Name("OptHanrei[1]"))->click();
        Control<QCheckBox>(w, Name("ChkHretu"))->click();
        Control<QCheckBox>(w, Name("ChkZuIchi"))->click();
        TypeAndLeave(Control<QLineEdit>(w, Name("BtmMgn")), QStringLiteral("25"));
        const QString saved = dir.filePath(QStringLiteral("figure.OGF"));
        ChooseInNextFileDialog(saved);
        // CmdSave[1] asks for a name through the queued file dialog, so the figure lands in
        // figure.OGF.
        Control<QPushButton>(w, Name("CmdSave[1]"))->click();
        ASSERT_TRUE(QFile::exists(saved));

        QString preview;
        QPointer<QTimer> watcher =
            AnswerNextModal([&](QWidget* modal) { preview = modal->windowTitle(); });
        Control<QPushButton>(w, Name("CmdOK"))->click();
        // Removes the answering timer if it is still waiting; QPointer is null when the timer
        // already deleted itself, and deleting null does nothing.
        delete watcher.data();
        EXPECT_EQ(preview, QStringLiteral("プレビュー"));
        EXPECT_EQ(state.RowStyles[0].Draw, 0);
        EXPECT_EQ(state.RowStyles[SeriesPanelRow].Draw, 1);

        // The window's figure, and the saved file's as pelvaro-cli render
        // loads it.
        const RecordingCanvas fromWindow = Drawn(state);
        CommonState cli;
        // The load must return no value; the same Drawn placement then draws the reloaded
        // settings.
        ASSERT_FALSE(LoadSeriesFigureFile(cli, saved).has_value());
        const RecordingCanvas fromFile = Drawn(cli);

        // More than 50 lines and polylines keep two nearly empty canvases from passing the
        // comparison.
        EXPECT_GT(fromWindow.Lines.size() + fromWindow.Polylines.size(), 50u);
        EXPECT_FALSE(fromWindow.TextsOf(QStringLiteral("北沢地区 地すべり観測")).empty());
        ExpectSamePrimitives(fromWindow, fromFile);
    }
}

} // namespace
