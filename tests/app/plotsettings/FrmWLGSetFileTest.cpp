// The plot file through the window: a figure typed in the window, saved,
// reopened in a new window and compared field by field; the samples opened;
// a broken file shown as far as it was read.
#include "FrmWLGSetKit.h"
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/PlotSettingsFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Converts a UTF-8 literal to a QString for object names and sample file names.
QString Name(const char* name) {
    return QString::fromUtf8(name);
}

// Builds an indexed control name; for example, Arg("CmdSave", 1) gives "CmdSave[1]".
QString Arg(const char* name, int i) {
    return QStringLiteral("%1[%2]").arg(Name(name)).arg(i);
}

// Reads a whole file, giving an empty array when it cannot be opened.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates an empty file in dir so that a data file name points at something existing, and returns
// its path; the file closes when f goes out of scope.
QString Touch(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath(Name(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
}

// Compares every plot setting and, for each series row indexed by a's row count, the data file,
// line style, colour, width, draw flag, mark and mark size. EXPECT keeps going, so all differences
// are reported in one run.
void ExpectSameSettings(const SeriesPlotSettings& a, const SeriesPlotSettings& b) {
    EXPECT_EQ(a.AreaName, b.AreaName);
    EXPECT_EQ(a.LogAxis, b.LogAxis);
    EXPECT_EQ(a.ZeroPresent, b.ZeroPresent);
    EXPECT_EQ(a.YName, b.YName);
    EXPECT_EQ(a.YUnit, b.YUnit);
    EXPECT_EQ(a.YTop, b.YTop);
    EXPECT_EQ(a.YBottom, b.YBottom);
    EXPECT_EQ(a.YMmPerUnit, b.YMmPerUnit);
    EXPECT_EQ(a.YTicks, b.YTicks);
    EXPECT_EQ(a.YFormat, b.YFormat);
    EXPECT_EQ(a.FrameStart, b.FrameStart);
    EXPECT_EQ(a.FrameEnd, b.FrameEnd);
    EXPECT_EQ(a.MmPerDay, b.MmPerDay);
    EXPECT_EQ(a.LeftMargin, b.LeftMargin);
    EXPECT_EQ(a.BottomMargin, b.BottomMargin);
    EXPECT_EQ(a.LegendPos, b.LegendPos);
    EXPECT_EQ(a.LegendInRow, b.LegendInRow);
    EXPECT_EQ(a.RainFile, b.RainFile);
    EXPECT_EQ(a.RainDraw, b.RainDraw);
    EXPECT_EQ(a.FigureName, b.FigureName);
    EXPECT_EQ(a.FigureNameAbove, b.FigureNameAbove);
    EXPECT_EQ(a.FigureNameSize, b.FigureNameSize);
    for (std::size_t k = 0; k < a.SeriesRow.size(); ++k) {
        SCOPED_TRACE(k);
        const SeriesPlotRow &x = a.SeriesRow[k], &y = b.SeriesRow[k];
        EXPECT_EQ(x.DataFile, y.DataFile);
        EXPECT_EQ(x.LineStyle, y.LineStyle);
        EXPECT_EQ(x.ColorIndex, y.ColorIndex);
        EXPECT_EQ(x.Width, y.Width);
        EXPECT_EQ(x.Draw, y.Draw);
        EXPECT_EQ(x.Mark, y.Mark);
        EXPECT_EQ(x.MarkSize, y.MarkSize);
    }
}

// Looks the control up by name as any widget and fails the helper if it is absent. Otherwise it
// types the text and leaves the field so that the window takes the value.
void Type(FrmWLGSet& w, const char* name, const QString& text) {
    QWidget* field = w.findChild<QWidget*>(Name(name));
    ASSERT_NE(field, nullptr) << name;
    TypeAndLeave(field, text);
}

// QAbstractButton covers push, radio and check buttons alike.
void Click(FrmWLGSet& w, const QString& name) {
    auto* button = w.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

// The file dialog's answer is queued before Open is clicked, because the dialog runs modally
// inside the click.
void OpenInWindow(FrmWLGSet& w, const QString& path) {
    ChooseInNextFileDialog(path);
    Click(w, QStringLiteral("CmdOpen"));
}

TEST(FrmWLGSetFile, FigureMadeInTheWindowSurvivesSavingAndReopening) {
    QTemporaryDir dir;
    // These empty files are named as series and rain data; their paths go into rows 0, 12 and 19
    // and into the rain field.
    const QString first = Touch(dir, "BV-1.WLE");
    const QString thirteenth = Touch(dir, "EX-1.TDE");
    const QString twentieth = Touch(dir, "BV-2.WLE");
    const QString rain = Touch(dir, "BV-1.RDF");

    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    Type(w, "TxbChikumei", QStringLiteral("北沢地区　観測"));
    Click(w, Name("OptYjiku[1]"));
    Click(w, Name("ChkZeroExst"));
    Type(w, "TxbYname", QStringLiteral("孔内水位"));
    Type(w, "TxbYunit", QStringLiteral("GL-m"));
    Type(w, "TxbYhani[0]", QStringLiteral("1000"));
    Type(w, "TxbYhani[1]", QStringLiteral("0.1"));
    Type(w, "TxbYScl", QStringLiteral("25.5"));
    Type(w, "CmbMemori[0]", QStringLiteral("2"));
    Type(w, "CmbMemori[1]", QStringLiteral("1"));
    Type(w, "CmbMemori[2]", QStringLiteral("5"));
    // Index 10 of the format list is stored as "0.0E-00" below.
    Control<QComboBox>(w, Name("CmbMemori[3]"))->setCurrentIndex(10);
    // The two-digit year 23 with month 4 becomes FrameStart 2023-04-01.
    Type(w, "WakuNen[0]", QStringLiteral("23"));
    Type(w, "WakuTuki[0]", QStringLiteral("4"));
    // The end year 2024 with month 12 gives FrameEnd 2025-01-01, the day after the frame's last
    // month.
    Type(w, "WakuNen[1]", QStringLiteral("2024"));
    Type(w, "WakuTuki[1]", QStringLiteral("12"));
    // ".25" is read as 0.25 mm per day.
    Type(w, "TxbScl", QStringLiteral(".25"));
    Type(w, "LftMgn", QStringLiteral("25"));
    Type(w, "BtmMgn", QStringLiteral("15"));
    Click(w, Name("OptHanrei[0]"));
    Click(w, Name("ChkHretu"));
    Type(w, "TxtRainData", rain);
    Click(w, Name("ChkRainDrw"));
    auto* figureName = Control<QPlainTextEdit>(w, Name("ZuBan1"));
    figureName->setFocus();
    TypeText(figureName, QStringLiteral("経時変化図"));
    // Ctrl+Return starts a second line; the stored figure name joins the lines with "\r\n", while
    // the reopened field shows "\n".
    QTest::keyClick(figureName, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(figureName, QStringLiteral("BV-1"));
    Click(w, Name("ChkZuIchi"));
    Type(w, "WZuFSize", QStringLiteral("16"));

    Type(w, "TxbFname[0]", first);
    // Line style 2, colour 12, width 3, the draw flag, the mark and size 4.5 reappear in
    // SeriesRow[0] below, in that order.
    Control<QComboBox>(w, Name("CmbSensyu[0]"))->setCurrentIndex(2);
    Control<QComboBox>(w, Name("CmbColor[0]"))->setCurrentIndex(12);
    Type(w, "TxtFutosa[0]", QStringLiteral("3"));
    Control<QComboBox>(w, Name("CmbMark[0]"))->setCurrentText(QStringLiteral("●"));
    Type(w, "TxtOkisa[0]", QStringLiteral("4.5"));
    Click(w, Name("ChkSakuzu[0]"));
    // After OptNoChg[1], shown row 2 is series row 12 and shown row 9 is series row 19, ten rows
    // further on.
    Click(w, Name("OptNoChg[1]"));
    Type(w, "TxbFname[2]", thirteenth);
    Type(w, "CmbColor[2]", QStringLiteral("5")); // a typed colour number
    Click(w, Name("ChkSakuzu[2]"));
    Type(w, "TxbFname[9]", twentieth);

    const QString path = dir.filePath(QStringLiteral("made.OGF"));
    ChooseInNextFileDialog(path);
    Click(w, Arg("CmdSave", 1));
    // Saving through the dialog makes the chosen path the state's plot file name.
    ASSERT_EQ(state.SeriesPlotFileName, path);

    SeriesPlotSettings expected;
    expected.AreaName = QStringLiteral("北沢地区　観測");
    expected.LogAxis = 1;
    expected.ZeroPresent = 1;
    expected.YName = QStringLiteral("孔内水位");
    expected.YUnit = QStringLiteral("GL-m");
    expected.YTop = 1000;
    expected.YBottom = 0.1f;
    expected.YMmPerUnit = 25.5f;
    expected.YTicks = {2, 1, 5};
    expected.YFormat = QStringLiteral("0.0E-00");
    expected.FrameStart = SerialFromParts(2023, 4, 1);
    expected.FrameEnd = SerialFromParts(2025, 1, 1);
    expected.MmPerDay = 0.25f;
    expected.LeftMargin = 25;
    expected.BottomMargin = 15;
    expected.LegendPos = 0;
    expected.LegendInRow = 1;
    expected.RainFile = rain;
    expected.RainDraw = 1;
    expected.FigureName = QStringLiteral("経時変化図\r\nBV-1");
    expected.FigureNameAbove = 0;
    expected.FigureNameSize = 16;
    expected.SeriesRow[0] = {first, 2, 12, 3, 1, QStringLiteral("●"), 4.5f};
    expected.SeriesRow[12].DataFile = thirteenth;
    expected.SeriesRow[12].ColorIndex = 5;
    expected.SeriesRow[12].Draw = 1;
    expected.SeriesRow[19].DataFile = twentieth;
    {
        SCOPED_TRACE("stored by Save");
        ExpectSameSettings(state.SeriesPlot, expected);
    }
    // The file holds exactly what the plot file writer makes of the settings.
    CommonState reference;
    reference.SeriesPlot = expected;
    const QString referencePath = dir.filePath(QStringLiteral("reference.OGF"));
    // The reference write must return no value before its bytes can serve as the expected file.
    ASSERT_FALSE(WriteSeriesPlotFile(reference, referencePath).has_value());
    EXPECT_EQ(Bytes(path), Bytes(referencePath));

    // A new window (opened with New's defaults) reads it back.
    CommonState later;
    FrmWLGSet reopened(later);
    ShowActive(reopened);
    OpenInWindow(reopened, path);
    EXPECT_EQ(reopened.windowTitle(), QStringLiteral("作図書式設定 - ") + path);
    // After opening, focus lands on the TxbYname field.
    EXPECT_EQ(reopened.focusWidget(), reopened.findChild<QWidget*>(Name("TxbYname")));
    EXPECT_EQ(Control<QLineEdit>(reopened, Name("WakuNen[1]"))->text(), QStringLiteral("2024"));
    EXPECT_EQ(Control<QLineEdit>(reopened, Name("WakuTuki[1]"))->text(), QStringLiteral("12"));
    EXPECT_EQ(Control<QLineEdit>(reopened, Name("TxbYhani[1]"))->text(), QStringLiteral("0.1"));
    EXPECT_EQ(Control<QPlainTextEdit>(reopened, Name("ZuBan1"))->toPlainText(),
              QStringLiteral("経時変化図\nBV-1"));

    // Overwritten unchanged from the reopened window, the file stays the same
    // byte for byte, and so do the settings.
    Click(reopened, Arg("CmdSave", 0));
    // CmdSave[0] writes to the opened path without a dialog, since none is queued; the bytes must
    // still equal the reference.
    EXPECT_EQ(Bytes(path), Bytes(referencePath));
    // The trace stays active to the end of the test.
    SCOPED_TRACE("reopened and stored again");
    ExpectSameSettings(later.SeriesPlot, expected);
}

TEST(FrmWLGSetFile, SamplePlotFilesFillTheWindow) {
    QTemporaryDir dir;
    const QDir samples(CopySamples(dir));
    struct Case {
        const char* file;
        const char* yName;
        const char* top;
        const char* tick2;
        const char* series;
        const char* colour;
    };
    // The samples differ in Y name, top, third tick box, series file and colour; everything else
    // checked below is shared.
    const Case cases[] = {
        {"BV-1.OGF", "孔内水位", "0", "2", "BV-1.WLE", "09明るい青"},
        {"EX-1.OGF", "伸縮量", "20", "5", "EX-1.TDE", "12明るい赤"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CommonState state;
        FrmWLGSet w(state);
        ShowActive(w);
        OpenInWindow(w, samples.filePath(Name(c.file)));
        EXPECT_EQ(w.windowTitle(),
                  QStringLiteral("作図書式設定 - ") + samples.filePath(Name(c.file)));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxbChikumei"))->text(),
                  QStringLiteral("北沢地区 地すべり観測"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxbYname"))->text(), Name(c.yName));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxbYhani[0]"))->text(), Name(c.top));
        EXPECT_EQ(Control<QComboBox>(w, Name("CmbMemori[2]"))->currentText(), Name(c.tick2));
        // The stored window start is shown as a four-digit year and its month, 2023 and 4, and the
        // end as 2025 and 3.
        EXPECT_EQ(Control<QLineEdit>(w, Name("WakuNen[0]"))->text(), QStringLiteral("2023"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("WakuTuki[0]"))->text(), QStringLiteral("4"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("WakuNen[1]"))->text(), QStringLiteral("2025"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("WakuTuki[1]"))->text(), QStringLiteral("3"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxbScl"))->text(), QStringLiteral("0.25"));
        EXPECT_TRUE(Control<QRadioButton>(w, Name("OptHanrei[0]"))->isChecked());
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxtRainData"))->text(),
                  samples.filePath(QStringLiteral("BV-1.RDF")));
        EXPECT_TRUE(Control<QCheckBox>(w, Name("ChkRainDrw"))->isChecked());
        EXPECT_EQ(Control<QLineEdit>(w, Name("WZuFSize"))->text(), QStringLiteral("16"));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxbFname[0]"))->text(),
                  samples.filePath(Name(c.series)));
        // The colour box shows the numbered colour name, not only its index.
        EXPECT_EQ(Control<QComboBox>(w, Name("CmbColor[0]"))->currentText(), Name(c.colour));
        EXPECT_EQ(Control<QLineEdit>(w, Name("TxtFutosa[0]"))->text(), QStringLiteral("2"));
        EXPECT_TRUE(Control<QCheckBox>(w, Name("ChkSakuzu[0]"))->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(w, Name("ChkSakuzu[1]"))->isChecked());
    }
}

TEST(FrmWLGSetFile, BrokenFileIsShownAsFarAsItWasRead) {
    QTemporaryDir dir;
    CommonState state;
    state.SeriesPlot.AreaName = QStringLiteral("全部");
    // Every row names the same file, so the first blank row after reading marks where the cut
    // fell.
    for (auto& row : state.SeriesPlot.SeriesRow)
        row.DataFile = QStringLiteral("/data/x.WLE");
    const QString whole = dir.filePath(QStringLiteral("whole.OGF"));
    ASSERT_FALSE(WriteSeriesPlotFile(state, whole).has_value());
    // Only the first ten file rows survive.
    QByteArray cut = Bytes(whole);
    qsizetype at = 0;
    // Each search starts just past the previous line break, so at ends right after the 20th CRLF.
    for (int line = 0; line < 20; ++line)
        at = cut.indexOf("\r\n", at) + 2;
    cut.truncate(at);
    const QString broken = dir.filePath(QStringLiteral("broken.OGF"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cut);
    }

    CommonState fresh;
    FrmWLGSet w(fresh);
    ShowActive(w);
    // The fresh window is saved first under mine.OGF, so it has a file of its own that the failed
    // open must drop.
    const QString mine = dir.filePath(QStringLiteral("mine.OGF"));
    ChooseInNextFileDialog(mine);
    Click(w, Arg("CmdSave", 1));
    ASSERT_EQ(fresh.SeriesPlotFileName, mine);

    QString message;
    // The outer answer fills the Open dialog with the broken path and then queues an answer for
    // the error box that follows; only a QMessageBox's text is recorded.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeFileName(dialog, broken);
        // Then the file-error box.
        AnswerNextModal([&](QWidget* box) {
            if (auto* b = qobject_cast<QMessageBox*>(box)) message = b->text();
        });
    });
    Click(w, QStringLiteral("CmdOpen"));
    // The error box text is the broken file's path.
    EXPECT_EQ(message, broken);
    EXPECT_EQ(Control<QLineEdit>(w, Name("TxbChikumei"))->text(), QStringLiteral("全部"));
    // Rows 0 to 9 were read before the cut, so row 9 holds the path and row 10 stays empty.
    EXPECT_EQ(w.WorkingRows()[9].DataFile, QStringLiteral("/data/x.WLE"));
    EXPECT_TRUE(w.WorkingRows()[10].DataFile.isEmpty());
    // The broken read leaves the series panel row undrawn.
    EXPECT_EQ(fresh.RowStyles[SeriesPanelRow].Draw, 0);
    // A half-read file is not the window's file: Overwrite asks for a name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("作図書式設定 - 新規データ"));
}

} // namespace
