// "Excel 出力(&X)" of the data sheet and the annual-table window: its access
// key opens the save dialog in the folder of the report's data file and the
// workbook written holds the report.
#include "app/gauge/GaugeWindowHelpers.h"
#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "reports/DataSheet.h"
#include "reports/FrmWLPSet.h"
#include "support/WorkbookReader.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Answers the next save dialog with path, keeping the folder and the name it offered.
void AnswerSave(const QString& path, QString* folder, QString* offered) {
    // The lambda copies the two pointers, so the caller's strings must outlive the dialog. The
    // callback must be registered before the key that opens the dialog. It records the dialog's
    // folder and the name typed into its file name box, replaces that name with path, and accepts
    // the dialog through a queued call.
    WhenModal<QFileDialog>([=](QFileDialog* dialog) {
        *folder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        *offered = name->text();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

std::vector<ReadSheet> ReadBack(const QString& path) {
    QString why;
    // On failure ReadWorkbook returns no value and puts the reason in why.
    std::optional<std::vector<ReadSheet>> sheets = ReadWorkbook(path, why);
    EXPECT_TRUE(sheets) << why.toStdString();
    // After a failure an empty vector is returned, so the caller's size check fails cleanly.
    return sheets.value_or(std::vector<ReadSheet>{});
}

QString TextAt(const ReadSheet& sheet, std::size_t row, std::size_t column) {
    // Rows and columns count from zero; At(0, 0) is the title cell.
    const ReadCell* cell = sheet.At(row, column);
    return cell ? cell->value.toString() : QString();
}

TEST(DataSheetWorkbook, AltXSavesTheRecordListBesideItsFile) {
    QTemporaryDir dir;
    auto state = std::make_unique<CommonState>();
    auto& reports = state->Reports;
    reports.DataSheetMode = RecordListMode;
    reports.RecordKind = 1;
    reports.RecordFormat = QStringLiteral("0.0");
    reports.RecordUnit = QStringLiteral("mm");
    reports.RecordFile = dir.filePath(QStringLiteral("R-1.RDF"));
    SeriesSet& set = reports.RecordSeries;
    set.KindText = QStringLiteral("降水量");
    set.PointName = QStringLiteral("R-1");
    set.Resize(40);
    for (int i = 1; i <= 30; ++i) {
        set.Date[std::size_t(i)] = SerialFromParts(2005, 1, 1) + i - 1;
        // Day i holds i % 7 + 0.5, so 1 January (i = 1) holds 1.5.
        set.Value[std::size_t(i)] = float(i % 7) + 0.5f;
    }
    set.Count = 30;
    reports.RecordPeriod = {SerialFromParts(2005, 1, 1), SerialFromParts(2005, 12, 31)};
    state->Printer.PaperSize = 9;

    DataSheet sheet(*state);
    sheet.show();
    sheet.activateWindow();
    // Alt+X only reaches the button's access key while the sheet is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    const auto* excel = sheet.findChild<QPushButton*>(QStringLiteral("CmdExcel"));
    ASSERT_NE(excel, nullptr);
    EXPECT_EQ(excel->text(), QStringLiteral("Excel 出力(&X)"));
    const QString path = dir.filePath(QStringLiteral("records.xlsx"));
    QString folder, offered;
    AnswerSave(path, &folder, &offered);
    // The &X in the button text binds Alt+X to the Excel button.
    QTest::keyClick(&sheet, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
    // The dialog opens in the folder of RecordFile.
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(offered, QStringLiteral("R-1 - 測定記録.xlsx"));

    const std::vector<ReadSheet> sheets = ReadBack(path);
    ASSERT_EQ(sheets.size(), 1u);
    const ReadSheet& s = sheets.front();
    EXPECT_EQ(TextAt(s, 0, 0), QStringLiteral("降水量測定記録"));
    EXPECT_EQ(TextAt(s, 1, 1), QStringLiteral("R-1"));
    // A freeze at A4 fixes the three header rows, so the data starts at zero-based row 3.
    EXPECT_EQ(s.freeze, QStringLiteral("A4"));
    // 1 January: 1.5 mm, a date cell and a number cell in the list's format.
    const ReadCell* date = s.At(3, 0);
    const ReadCell* value = s.At(3, 1);
    ASSERT_TRUE(date && value);
    EXPECT_EQ(date->type, u'd');
    // The date cell's value reads back as an ISO date-time string.
    EXPECT_EQ(date->value.toString(), QStringLiteral("2005-01-01T00:00:00"));
    EXPECT_EQ(value->type, u'n');
    EXPECT_DOUBLE_EQ(value->value.toDouble(), 1.5);
    EXPECT_EQ(value->format, QStringLiteral("0.0"));
}

TEST(FrmWLPSetWorkbook, AltXSavesASheetPerYearWithData) {
    QTemporaryDir dir;
    QString text = QStringLiteral("\"WLF002\",\"水位\",\"W-9\"\r\n30,152.4\r\n3.5,2.5\r\n");
    for (int d = 0; d < 400; ++d) // 1 April 2004 to May 2005
        text += FormatDate(SerialFromParts(2004, 4, 1) + d + 0.5, u"#yyyy-mm-dd hh:nn:ss#") +
                QStringLiteral(",%1,1\r\n").arg(1 + (d % 50) / 10.0);
    QByteArray bytes;
    // The test requires EncodeCp932 to return false here.
    ASSERT_FALSE(EncodeCp932(text, bytes));
    const QString levels = dir.filePath(QStringLiteral("W-9.WLE"));
    QFile f(levels);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    auto state = std::make_unique<CommonState>();
    FrmWLPSet window(*state, nullptr, levels);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.findChild<QLineEdit*>(QStringLiteral("WakuNen[0]"))->setText(QStringLiteral("2003"));
    window.findChild<QLineEdit*>(QStringLiteral("WakuNen[1]"))->setText(QStringLiteral("2006"));
    const QString path = dir.filePath(QStringLiteral("annual.xlsx"));
    QString folder, offered;
    AnswerSave(path, &folder, &offered);
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
    EXPECT_EQ(offered, QStringLiteral("W-9 - 測定年表.xlsx"));

    const std::vector<ReadSheet> sheets = ReadBack(path);
    ASSERT_EQ(sheets.size(), 2u); // 2003 and 2006 hold no reading
    EXPECT_EQ(sheets[0].name, QStringLiteral("2004年"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("2005年"));
    // 1 April 2004 (row of day 1, the April column): 1.000 m.
    const ReadCell* april1 = sheets[0].At(3, 4);
    ASSERT_NE(april1, nullptr);
    EXPECT_EQ(april1->type, u'n');
    EXPECT_DOUBLE_EQ(april1->value.toDouble(), 1.0);
    EXPECT_EQ(april1->format, QStringLiteral("0.000"));
    // B4 freezes the day column and the three header rows.
    EXPECT_EQ(sheets[0].freeze, QStringLiteral("B4"));
}

TEST(DataSheetWorkbook, TheGaugeTableOfTheOpenSetGetsASheetPerDirection) {
    GaugeWindow w;
    AnswerFileDialog(QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.STE"));
    w.Run("mnuOpen");
    QTRY_COMPARE_WITH_TIMEOUT(w.state->GaugeData.DepthCount, 30, 5000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xlsx"));
    QString folder, offered;
    bool saved = false;
    // When the data sheet opens, the save answer is queued first and SaveWorkbookClick is then
    // called directly. The modal window is closed so that Run returns.
    WhenModal([&](QWidget* modal) {
        if (auto* sheet = qobject_cast<DataSheet*>(modal)) {
            AnswerSave(path, &folder, &offered);
            saved = sheet->SaveWorkbookClick();
        }
        modal->close();
    });
    w.Run("mnuTable");
    ASSERT_TRUE(saved);
    // The dialog offers the folder of the opened sample file.
    EXPECT_EQ(folder, QStringLiteral(PELVARO_SOURCE_DIR "/samples"));
    EXPECT_EQ(offered, QStringLiteral("BV-1 - 計算表.xlsx"));
    const std::vector<ReadSheet> sheets = ReadBack(path);
    ASSERT_FALSE(sheets.empty());
    // The first sheet is named after the first direction text.
    EXPECT_EQ(sheets[0].name, w.state->Styles.DirectionTexts[0]);
    EXPECT_EQ(TextAt(sheets[0], 0, 0), QStringLiteral("パイプ歪計測定記録"));
    EXPECT_EQ(TextAt(sheets[0], 2, 1), w.state->GaugeData.BoreholeNo);
    // A6 freezes five header rows above the table.
    EXPECT_EQ(sheets[0].freeze, QStringLiteral("A6"));
}

} // namespace
