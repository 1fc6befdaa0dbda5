/*
 * Runs the report windows end to end on level files written to a temporary folder. FrmSorting
 * extracts a table of the figure's series and can be cancelled; FrmDListSet picks a period and
 * file and opens a DataSheet; FrmWLPSet reads two-digit years and prints annual tables; the gauge
 * window opens the calculation table. Modal windows are handled by OnNextModal or WhenModal
 * callbacks, registered before the action that opens them. Printed PDFs are read back with the
 * pdftotext and pdfinfo tools.
 */
#include "app/shell/ModalWatcher.h"
#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "reports/DataSheet.h"
#include "reports/FrmDListSet.h"
#include "reports/FrmSorting.h"
#include "reports/FrmWLPSet.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A water-level file of `days` daily readings from 1 April 2004.
QString WriteLevels(const QTemporaryDir& dir, const QString& name, int days) {
    // After three header lines, each day gets a reading at noon (serial + 0.5) of 1 + (d % 50) /
    // 10, so d = 0 gives 1.0, d = 49 gives 5.9 and d = 50 gives 1.0 again. The text is encoded as
    // CP932 before it is written.
    QString text =
        QStringLiteral("\"WLF002\",\"水位\",\"%1\"\r\n30,152.4\r\n3.5,2.5\r\n").arg(name);
    for (int d = 0; d < days; ++d)
        text += FormatDate(SerialFromParts(2004, 4, 1) + d + 0.5, u"#yyyy-mm-dd hh:nn:ss#") +
                QStringLiteral(",%1,1\r\n").arg(1 + (d % 50) / 10.0);
    QByteArray bytes;
    EncodeCp932(text, bytes);
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The full path is returned so that callers can pass it straight to a window.
    return f.fileName();
}

// The result is null when no child of type T has that name.
template <class T> T* Child(QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

TEST(FrmSorting, ExtractsTheFigureSeriesAndACancelLeavesNothing) {
    QTemporaryDir dir;
    auto state = std::make_unique<CommonState>();
    state->SeriesPlot.FrameStart = SerialFromParts(2004, 4, 1);
    state->SeriesPlot.FrameEnd = SerialFromParts(2004, 5, 1);
    for (int r = 0; r < 2; ++r) {
        state->SeriesPlot.SeriesRow[std::size_t(r)].DataFile =
            WriteLevels(dir, QStringLiteral("W%1.WLE").arg(r), 40);
        state->SeriesPlot.SeriesRow[std::size_t(r)].Draw = 1;
    }
    {
        FrmSorting sorting(*state);
        // Both 40-day files cover the frame from 1 April to 1 May 2004.
        const auto table = sorting.Extract();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->ColumnCount, 2);
        // The 31 days are the 30 days of April plus 1 May.
        EXPECT_EQ(table->DayRows, 31); // the end day included
        // Row 0 at index 2 holds the name of the second series' file.
        EXPECT_EQ(table->Cells[0][2], QStringLiteral("W1.WLE"));
        EXPECT_FALSE(sorting.isVisible());
    }

    // Many long series; Cancel pressed as soon as the window shows.
    for (int r = 0; r < 20; ++r) {
        // Only rows 0 and 1 write 5000-day files; the other eighteen rows reuse them through r %
        // 2.
        state->SeriesPlot.SeriesRow[std::size_t(r)].DataFile =
            r < 2 ? WriteLevels(dir, QStringLiteral("L%1.WLE").arg(r), 5000)
                  : dir.filePath(QStringLiteral("L%1.WLE").arg(r % 2));
        state->SeriesPlot.SeriesRow[std::size_t(r)].Draw = 1;
    }
    // A frame end in 2020 lengthens the extraction, so the window is still working when Cancel is
    // clicked.
    state->SeriesPlot.FrameEnd = SerialFromParts(2020, 1, 1);
    state->Reports.DataList.DayRows = 7; // what an earlier list left
    FrmSorting sorting(*state);
    // The zero timer fires once an event loop runs, which happens while Extract shows its window.
    QTimer::singleShot(0, &sorting,
                       [&] { Child<QPushButton>(sorting, QStringLiteral("CmdCancel"))->click(); });
    EXPECT_FALSE(sorting.Extract());
    EXPECT_TRUE(sorting.Cancelled());
    // A cancelled extraction leaves the DayRows value from an earlier list untouched.
    EXPECT_EQ(state->Reports.DataList.DayRows, 7);
}

TEST(FrmDListSet, DefaultPeriodIsTheYearOrTheFiscalYearEndingInMarch) {
    // Dates up to 31 March give the fiscal year from the previous 1 April to that 31 March; dates
    // from April on give the calendar year.
    const std::pair<QDate, std::array<QDate, 2>> cases[] = {
        {QDate(2005, 2, 15), {QDate(2004, 4, 1), QDate(2005, 3, 31)}},
        {QDate(2005, 4, 15), {QDate(2005, 1, 1), QDate(2005, 12, 31)}},
        {QDate(2005, 3, 31), {QDate(2004, 4, 1), QDate(2005, 3, 31)}},
    };
    for (const auto& [today, period] : cases)
        EXPECT_EQ(FrmDListSet::DefaultPeriod(today), period) << today.toString().toStdString();
}

TEST(FrmDListSet, ListsAnotherFileWithoutTouchingTheEntryWindowSeries) {
    QTemporaryDir dir;
    const QString other = WriteLevels(dir, QStringLiteral("B.WLE"), 60);
    auto state = std::make_unique<CommonState>();
    // The entry window's series is given a count and name so the test can show that listing
    // another file leaves them alone.
    state->Series.LevelSet.Resize(20);
    state->Series.LevelSet.Count = 3;
    state->Series.LevelSet.PointName = QStringLiteral("entry");
    // The third argument fills the file box.
    FrmDListSet window(*state, nullptr, QStringLiteral("entry.WLE"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* file = Child<QLineEdit>(window, QStringLiteral("TxtRainData"));
    EXPECT_EQ(file->text(), QStringLiteral("entry.WLE"));

    // No file: the focus goes to the file box and nothing opens.
    file->clear();
    Child<QPushButton>(window, QStringLiteral("CmdOK"))->click();
    EXPECT_TRUE(file->hasFocus());

    file->setText(other);
    auto* from = Child<QLineEdit>(window, QStringLiteral("WakuNen[0]"));
    auto* to = Child<QLineEdit>(window, QStringLiteral("WakuNen[1]"));
    from->setText(QStringLiteral("2004/4/10"));
    // The period boxes accept both the slash form and the long form, and 10 to 19 April fits on
    // one page.
    to->setText(QStringLiteral("2004年4月19日"));
    int pages = -1;
    QString mode;
    // The page count is read while the DataSheet is open as a modal window, before it closes.
    OnNextModal([&](QWidget* w) {
        if (auto* sheet = qobject_cast<DataSheet*>(w)) pages = sheet->PageCount();
        mode = state->Reports.DataSheetMode;
    });
    Child<QPushButton>(window, QStringLiteral("CmdOK"))->click();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(mode, QStringLiteral("DATALIST1"));
    // The record series takes its point name from the listed file's name.
    EXPECT_EQ(state->Reports.RecordSeries.PointName, QStringLiteral("B.WLE"));
    EXPECT_EQ(from->text(), QStringLiteral("2004年4月10日"));
    EXPECT_EQ(state->Series.LevelSet.PointName, QStringLiteral("entry"));
    EXPECT_EQ(state->Series.LevelSet.Count, 3);
}

TEST(FrmWLPSet, TwoDigitYearsAndOneSheetPerYearWithData) {
    // One- and two-digit years up to 89 become 20xx, 90 to 99 become 19xx, and four-digit years
    // stand as they are.
    const std::pair<int, int> years[] = {
        {3, 2003}, {89, 2089}, {90, 1990}, {99, 1999}, {2004, 2004}};
    for (const auto& [typed, full] : years)
        EXPECT_EQ(FrmWLPSet::FullYear(typed), full) << typed;

    QTemporaryDir dir;
    // 400 days from 1 April 2004 run to early May 2005, so only 2004 and 2005 hold readings.
    const QString levels = WriteLevels(dir, QStringLiteral("A.WLE"), 400); // to May 2005
    auto state = std::make_unique<CommonState>();
    FrmWLPSet window(*state, nullptr, levels);
    // The paper chosen while the window is open is the one asked about and printed on.
    state->ActivePrinter.PaperSize = 9;
    state->ActivePrinter.Orientation = 2;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* first = Child<QLineEdit>(window, QStringLiteral("WakuNen[0]"));
    auto* last = Child<QLineEdit>(window, QStringLiteral("WakuNen[1]"));
    first->setFocus();
    first->setText(QStringLiteral("2"));
    QTest::keyClick(first, Qt::Key_Return); // leaves the box: 2002
    EXPECT_EQ(first->text(), QStringLiteral("2002"));
    EXPECT_TRUE(last->hasFocus());
    last->setText(QStringLiteral("2006"));
    // Print writes to this PDF file.
    window.SetOutputFile(dir.filePath("annual.pdf"));
    ASSERT_TRUE(window.Print());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {dir.filePath("annual.pdf"), QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // 2002, 2003 and 2006 hold no reading.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("2004年")));
    EXPECT_TRUE(text.contains(QStringLiteral("2005年")));
    p.start(QStringLiteral("pdfinfo"), {dir.filePath("annual.pdf")});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))));
}

TEST(FrmWLPSet, OtherPaperThanA4LandscapeIsAskedAndCancelPrintsNothing) {
    QTemporaryDir dir;
    const QString levels = WriteLevels(dir, QStringLiteral("A.WLE"), 30);
    auto state = std::make_unique<CommonState>();
    state->ActivePrinter.PaperSize = 9; // A4, but portrait
    state->ActivePrinter.Orientation = 1;
    FrmWLPSet window(*state, nullptr, levels);
    Child<QLineEdit>(window, QStringLiteral("WakuNen[0]"))->setText(QStringLiteral("2004"));
    Child<QLineEdit>(window, QStringLiteral("WakuNen[1]"))->setText(QStringLiteral("2004"));
    const QString pdf = dir.filePath(QStringLiteral("annual.pdf"));
    window.SetOutputFile(pdf);
    // Cancel comes first, so the file can be checked as absent before the Ok round writes it.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        QString asked;
        // A new catcher is registered before each Print, which raises the question about the
        // paper.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(answer)->click();
        });
        // Print returns true only when the question is answered with Ok.
        EXPECT_EQ(window.Print(), answer == QMessageBox::Ok);
        EXPECT_TRUE(asked.contains(QStringLiteral("Ａ４横"))) << asked.toStdString();
        EXPECT_EQ(QFile::exists(pdf), answer == QMessageBox::Ok);
    }
}

} // namespace

#include "app/gauge/GaugeWindowHelpers.h"

namespace {

TEST(GaugeWindowTable, CalculationTableOpensTheDataSheetOnTheOpenSet) {
    GaugeWindow w;
    // The file path is queued for the open dialog that mnuOpen raises.
    AnswerFileDialog(QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.STE"));
    w.Run("mnuOpen");
    // This waits up to 5 s for the sample's 30 depths to load.
    QTRY_COMPARE_WITH_TIMEOUT(w.state->GaugeData.DepthCount, 30, 5000);
    w.state->GaugePlot.DateNo = {1, 1, 0};
    w.state->GaugePlot.EndIsLatest = 1;
    int pages = -1;
    QString mode;
    // The modal window is closed inside the callback so that Run("mnuTable") can return.
    WhenModal([&](QWidget* modal) {
        if (auto* sheet = qobject_cast<DataSheet*>(modal)) pages = sheet->PageCount();
        mode = w.state->Reports.DataSheetMode;
        modal->close();
    });
    w.Run("mnuTable");
    EXPECT_GT(pages, 0);
    // The table is opened in a mode other than either record list mode.
    EXPECT_NE(mode, QStringLiteral("DATALIST1"));
    EXPECT_NE(mode, QStringLiteral("DATALIST2"));
}

} // namespace
