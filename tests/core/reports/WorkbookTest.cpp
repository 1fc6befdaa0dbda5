// The workbook cells and file: numbers keep the value their text shows and a
// format the workbook knows, sheet names are ones it accepts, and a save that
// fails leaves the old file as it was.
#include "reports/WorkbookFile.h"
#include "support/FullDisk.h"
#include "support/WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WorkbookCell::Kind;

TEST(Workbook, NumberCellsHoldTheNumberTheirTextShows) {
    const struct {
        const char* text;
        const char* mask;
        Kind kind;
        double value;
        const char* format;
    } cases[] = {
        {"1.250", "0.000", Kind::Number, 1.25, "0.000"},
        {" -0.350", "0.000", Kind::Number, -0.35, "0.000"},
        {"1,234.5", "#,##0.0", Kind::Number, 1234.5, "#,##0.0"},
        {"1.2E-04", "0.0E-00", Kind::Number, 1.2e-4, "0.0E-00"},
        {"12.50", "0.00 m", Kind::Number, 12.5, "0.00"}, // a mask the workbook lacks
        {"1.5", "General", Kind::Number, 1.5, "General"},
        {"-   ", "0.000", Kind::Text, 0, ""},
        {"abc", "0", Kind::Text, 0, ""},
        {"", "0", Kind::Empty, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WorkbookCell cell =
            NumberCell(QString::fromUtf8(c.text), QString::fromUtf8(c.mask));
        EXPECT_EQ(cell.kind, c.kind);
        if (c.kind != Kind::Number) continue;
        EXPECT_DOUBLE_EQ(cell.value, c.value);
        EXPECT_EQ(cell.format, QString::fromUtf8(c.format));
    }
    const WorkbookCell date = DateTextCell(QStringLiteral("2004/2/29 9:05"));
    EXPECT_EQ(date.kind, Kind::Date);
    EXPECT_EQ(date.format, QStringLiteral("yyyy/m/d h:mm"));
    EXPECT_EQ(DateTextCell(QStringLiteral("▲最高水位")).kind, Kind::Text);
}

TEST(Workbook, SheetNamesAreOnesTheWorkbookAccepts) {
    const QString long40(40, u'方');
    const struct {
        QString text;
        std::vector<QString> taken;
        QString name;
    } cases[] = {
        {QStringLiteral("測線方向"), {}, QStringLiteral("測線方向")},
        {QStringLiteral("[A/B]: *?\\"), {}, QStringLiteral("AB")},
        {QStringLiteral("'x'"), {}, QStringLiteral("x")},
        {QStringLiteral("  "), {}, QStringLiteral("A")},
        {long40, {}, long40.left(31)},
        {QStringLiteral("axis"), {QStringLiteral("AXIS")}, QStringLiteral("axis (2)")},
        {long40, {long40.left(31)}, long40.left(27) + QStringLiteral(" (2)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(WorkbookSheetName(c.text, c.taken, QStringLiteral("A")), c.name);
    }
}

class WorkbookSave : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("book.xlsx"));
    const QByteArray old = QByteArray("the old workbook");

    void SetUp() override {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QByteArray Target() const {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static Workbook Book(std::size_t rows) {
        Workbook book;
        book.font = QStringLiteral("ＭＳ ゴシック");
        WorkbookSheet sheet;
        sheet.name = QStringLiteral("表");
        sheet.rows.resize(rows);
        sheet.rows.front() = {TextCell(QStringLiteral("題"), WorkbookCell::Look::Title)};
        for (std::size_t r = 1; r < std::min<std::size_t>(rows, 200); ++r)
            sheet.rows[r] = {NumberCell(QString::number(r) + QStringLiteral(".5"),
                                        QStringLiteral("0.0"))};
        sheet.frozenRows = 1;
        book.sheets.push_back(std::move(sheet));
        return book;
    }
};

TEST_F(WorkbookSave, AFullDiskKeepsTheOldFileAndSaysSo) {
    for (bool failSync : {false, true}) {
        FailingDisk disk(100, WriteFault::DiskFull, failSync);
        const MaybeFileError error = SaveWorkbook(target, Book(200), disk);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, target);
        EXPECT_TRUE(error->text.contains(QStringLiteral("ディスクがいっぱい")))
            << error->text.toStdString();
        EXPECT_EQ(Target(), old);
        EXPECT_TRUE(LeftoverSaveFiles(target).isEmpty());
    }
    // On a disk with room the same workbook replaces it and reads back.
    ASSERT_FALSE(SaveWorkbook(target, Book(200)));
    QString why;
    const auto sheets = ReadWorkbook(target, why);
    ASSERT_TRUE(sheets) << why.toStdString();
    ASSERT_EQ(sheets->size(), 1u);
    EXPECT_EQ(sheets->front().freeze, QStringLiteral("A2"));
    const ReadCell* cell = sheets->front().At(199, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->type, u'n');
    EXPECT_DOUBLE_EQ(cell->value.toDouble(), 199.5);
    EXPECT_EQ(cell->format, QStringLiteral("0.0"));
}

TEST_F(WorkbookSave, ATableLongerThanASheetIsRefusedAndTheOldFileKept) {
    const MaybeFileError error = SaveWorkbook(target, Book(1048577));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->text.contains(QStringLiteral("1048576"))) << error->text.toStdString();
    EXPECT_TRUE(error->text.contains(QStringLiteral("元のファイルは変更していません")));
    EXPECT_EQ(Target(), old);
}

} // namespace
