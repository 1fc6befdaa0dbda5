/*
 * Drives the data sheet preview from a prepared CommonState: it builds a list of daily records,
 * opens the sheet, and checks page turning, printing to PDF, layout after a change of paper, the
 * message for an empty period and the gauge table mode. The tests find buttons and the page label
 * by object name and click them as a user would. Printed pages are read back with the pdftotext
 * and pdfinfo tools. Each state is declared before its sheet, so it outlives the sheet.
 */
#include "reports/DataSheet.h"
#include "app/shell/ModalWatcher.h"
#include "state/CommonState.h"
#include "common/Dates.h"
#include "gauge/NewGaugeData.h"

#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tests use index 0 as the previous page, 1 as the next page, 2 to print the shown page and 3
// to print all pages; the result is null if no child has that name.
QPushButton* Command1(QWidget& window, int index) {
    return window.findChild<QPushButton*>(QStringLiteral("Command1[%1]").arg(index));
}

// The label reads "(current/total)", and the tests compare it in that form.
QString PageLabel(QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("LblPage"))->text();
}

// Records are daily from 1 January 2005, one per day, and the series is indexed from 1, so index 0
// stays unused. With 400 records the last date is 4 February 2006, so every record falls inside
// the 2005–2006 period set below.
std::unique_ptr<CommonState> RecordState(int records) {
    auto state = std::make_unique<CommonState>();
    auto& reports = state->Reports;
    reports.DataSheetMode = RecordListMode;
    reports.RecordKind = 1;
    reports.RecordFormat = QStringLiteral("0.0");
    reports.RecordUnit = QStringLiteral("mm");
    SeriesSet& set = reports.RecordSeries;
    set.KindText = QStringLiteral("降水量");
    set.PointName = QStringLiteral("R-1");
    // The ten spare slots leave room past index `records`, since filling starts at index 1.
    set.Resize(records + 10);
    for (int i = 1; i <= records; ++i) {
        set.Date[std::size_t(i)] = SerialFromParts(2005, 1, 1) + i - 1;
        // The values cycle through 0 to 16; i = 17 gives 0 and i = 18 gives 1.
        set.Value[std::size_t(i)] = float(i % 17);
    }
    set.Count = records;
    reports.RecordPeriod = {SerialFromParts(2005, 1, 1), SerialFromParts(2006, 12, 31)};
    // Paper 9 is the A4 that the other tests confirm as 595 x 842 points in portrait.
    state->Printer.PaperSize = 9;
    return state;
}

// pdftotext writes to stdout because of "-", and it ends each page with a form feed, so the tests
// count '\f' to get pages. The wait is capped at 30 s, and a missing tool yields empty text.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(DataSheet, PagesTurnWithinTheListAndPrintingAllKeepsThePageShown) {
    auto state = RecordState(400); // 404 rows: three pages of 150
    DataSheet sheet(*state);
    sheet.show();
    ASSERT_EQ(sheet.PageCount(), 3);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("プレビュー (データシート)"));
    EXPECT_EQ(PageLabel(sheet), QStringLiteral("(1/3)"));
    // The sheet opens on page 1, so a step back stays there.
    Command1(sheet, 0)->click(); // nothing before page 1
    EXPECT_EQ(sheet.CurrentPage(), 1);
    // Three steps forward from page 1 reach page 3 on the second click, and the third click is
    // ignored.
    Command1(sheet, 1)->click();
    Command1(sheet, 1)->click();
    Command1(sheet, 1)->click(); // nothing after the last page
    EXPECT_EQ(PageLabel(sheet), QStringLiteral("(3/3)"));
    // Stepping back to page 2 lets the test check that printing all pages keeps page 2 shown
    // afterwards.
    Command1(sheet, 0)->click();
    EXPECT_EQ(sheet.CurrentPage(), 2);
    EXPECT_EQ(Command1(sheet, 2)->text(), QStringLiteral("表示頁印刷(&P)"));
    EXPECT_EQ(Command1(sheet, 3)->text(), QStringLiteral("全頁印刷(&A)"));

    QTemporaryDir dir;
    // Qt writes PDF when the output file name ends in .pdf, so the print goes to this file instead
    // of a device.
    sheet.Printer().setOutputFileName(dir.filePath("all.pdf"));
    Command1(sheet, 3)->click();
    const QString all = PdfText(dir.filePath("all.pdf"));
    // Three form feeds mean three printed pages.
    EXPECT_EQ(all.count(u'\f'), 3);
    for (const char* caption : {"(1/3)", "(2/3)", "(3/3)"})
        EXPECT_TRUE(all.contains(QLatin1String(caption))) << caption;
    EXPECT_EQ(sheet.CurrentPage(), 2);

    sheet.Printer().setOutputFileName(dir.filePath("shown.pdf"));
    // Only the shown page, page 2, is printed, so there is one form feed and the "(2/3)" caption.
    Command1(sheet, 2)->click();
    const QString shown = PdfText(dir.filePath("shown.pdf"));
    EXPECT_EQ(shown.count(u'\f'), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("(2/3)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("降水量測定記録")));
}

// pdfinfo reports lines such as "Pages:" and "Page size:" in whole points, along with the document
// title, which is expected to carry the record file's name.
QString PdfInfo(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(DataSheet, APaperChosenWhileOpenLaysTheOpenListOutAgain) {
    // 404 rows; the margins 0 and 30 of the record list.
    auto state = RecordState(400);
    state->Reports.RecordFile = QStringLiteral("/data/R-1.RDF");
    DataSheet sheet(*state);
    sheet.show();
    ASSERT_EQ(sheet.PageCount(), 3);
    // Moving to page 2 first shows that each new layout keeps the current page.
    Command1(sheet, 1)->click();
    // This is the preview size on A4 portrait, kept to compare against when the last case returns
    // to the same paper.
    const QSizeF a4 = sheet.findChild<QWidget*>(QStringLiteral("Picture"))->size();
    struct Case {
        int Paper, Orientation;
        int Pages;          // four column pairs of 80 rows on A3, four of 30 on A4 landscape
        const char* PdfPts; // the printed page in whole points, as pdfinfo gives it
    };
    // The cases run A3 portrait, then A4 landscape, then back to A4 portrait, so the last case
    // checks that the first layout comes back.
    const Case cases[] = {
        {8, 1, 2, "842 x 1191"},
        {9, 2, 4, "842 x 595"},
        {9, 1, 3, "595 x 842"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PdfPts);
        // What the printer window and the choice applied leave behind.
        state->ActivePrinter.PaperSize = c.Paper;
        state->ActivePrinter.Orientation = c.Orientation;
        sheet.TakePaper();
        EXPECT_EQ(sheet.PageCount(), c.Pages);
        // Only the total changes with the paper; the shown page stays 2.
        EXPECT_EQ(PageLabel(sheet), QStringLiteral("(2/%1)").arg(c.Pages));
        const QSizeF picture = sheet.findChild<QWidget*>(QStringLiteral("Picture"))->size();
        // Orientation 2 is landscape, which gives a preview wider than it is tall.
        EXPECT_EQ(picture.width() > picture.height(), c.Orientation == 2);
        // A 2-pixel tolerance allows for rounding when the A4 portrait layout is rebuilt.
        if (c.Paper == 9 && c.Orientation == 1) { EXPECT_NEAR(picture.width(), a4.width(), 2); }

        const QString pdf =
            dir.filePath(QStringLiteral("%1-%2.pdf").arg(c.Paper).arg(c.Orientation));
        sheet.Printer().setOutputFileName(pdf);
        Command1(sheet, 3)->click();
        const QString info = PdfInfo(pdf);
        // The regex requires the exact page count followed by a line end, so 3 cannot match inside
        // 30.
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.Pages))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String(c.PdfPts))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("R-1.RDF - 測定記録"))) << info.toStdString();
    }
}

TEST(DataSheet, AnEmptyPeriodIsToldAndLeavesNoPage) {
    auto state = RecordState(10);
    // The ten records all fall in January 2005, so a 2010 period holds none of them.
    state->Reports.RecordPeriod = {SerialFromParts(2010, 1, 1), SerialFromParts(2010, 2, 1)};
    QString told;
    // The catcher must be registered before the sheet is built, because the message box appears
    // while the sheet opens; it records "title|text".
    OnNextModal([&](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) told = m->windowTitle() + u'|' + m->text();
    });
    DataSheet sheet(*state);
    sheet.show();
    // This processes events for up to 5 s until the message box has been seen.
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
    EXPECT_EQ(told, QStringLiteral("データシートの作成|データがありません。"));
    EXPECT_EQ(sheet.PageCount(), 0);
    // With no pages, both the next-page and print-all buttons must do nothing, and the current
    // page stays 0.
    Command1(sheet, 1)->click();
    Command1(sheet, 3)->click(); // draws and prints nothing
    EXPECT_EQ(sheet.CurrentPage(), 0);
}

TEST(DataSheet, GaugeModeTabulatesTheOpenSet) {
    auto state = std::make_unique<CommonState>();
    // These limits are set on the state before StartGaugeJob is called.
    state->MaxFiles = 10;
    state->MaxDepth = 40;
    StartGaugeJob(*state);
    GaugeSet& g = state->GaugeData;
    g.DepthCount = 40;
    g.DateCount = 3;
    for (int i = 1; i <= 40; ++i)
        g.Depth(i) = 0.5f * i;
    for (int j = 1; j <= 3; ++j)
        g.Date(j) = SerialFromParts(2005, 5, j);
    state->GaugePlot.DateNo = {1, 1, 0};
    state->GaugePlot.EndIsLatest = 1;
    // Any mode other than the record list mode makes the sheet tabulate the open gauge set.
    state->Reports.DataSheetMode = QStringLiteral("計算表");
    DataSheet sheet(*state);
    sheet.show();
    // A4 portrait: two dates a block, one 40-depth block a page, direction A only.
    EXPECT_EQ(sheet.Metrics().ColumnsPerPage, 2);
    // Three dates at two per block give two blocks, and one block fits on a page, so there are two
    // pages.
    EXPECT_EQ(sheet.PageCount(), 2);
    // grab() renders the preview widget, so a non-null image shows that the page was drawn.
    const QImage picture = sheet.findChild<QWidget*>(QStringLiteral("Picture"))->grab().toImage();
    EXPECT_FALSE(picture.isNull());
}

} // namespace
