// The workbook cells and file: numbers keep the value their text shows and a
// format the workbook knows, sheet names are ones it accepts, and a save that
// fails leaves the old file as it was.
#include "reports/WorkbookFile.h"
#include "reports/WorkbookScratch.h"
#include "support/FullDisk.h"
#include "support/WorkbookReader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WorkbookCell::Kind;

// A mask the workbook knows becomes the cell format. "0.00 m" falls back to its number part, a
// leading space, a thousands separator and an exponent still parse, and text that is no number
// becomes a text cell, or an empty cell when blank.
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
        // Value and format are only set for number cells.
        if (c.kind != Kind::Number) continue;
        EXPECT_DOUBLE_EQ(cell.value, c.value);
        EXPECT_EQ(cell.format, QString::fromUtf8(c.format));
    }
    // A date written as text becomes a date cell in the same y/m/d h:mm order; a label that is not
    // a date stays text.
    const WorkbookCell date = DateTextCell(QStringLiteral("2004/2/29 9:05"));
    EXPECT_EQ(date.kind, Kind::Date);
    EXPECT_EQ(date.format, QStringLiteral("yyyy/m/d h:mm"));
    EXPECT_EQ(DateTextCell(QStringLiteral("▲最高水位")).kind, Kind::Text);
}

// Brackets, colon, star, question mark and both slashes are dropped, and so are enclosing quotes.
// A blank name takes the fallback "A" and a name is cut to 31 characters. A clash is found without
// regard to case, and the suffix " (2)" shortens the name to 27 + 4 = 31.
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

// Each test gets a fresh temporary folder holding book.xlsx with known bytes, so a failed save can
// be checked against them.
class WorkbookSave : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members start in the order they are declared, so dir exists before its path is taken here.
    QString target = dir.filePath(QStringLiteral("book.xlsx"));
    const QByteArray old = QByteArray("the old workbook");

    void SetUp() override {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // Returns an empty array when the file cannot be opened.
    QByteArray Target() const {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Row 0 is the title and rows 1 to min(rows, 200) - 1 hold "r.5" numbers; the rows after that
    // stay empty, so a huge row count costs little. rows must be at least 1, since front() is
    // used.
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

// Runs once with the sync step failing and once without. In both runs the error names the target
// with a disk-full message, the old bytes stay and no save file is left next to the target.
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
    // One frozen row puts the freeze at A2, the first cell below it.
    EXPECT_EQ(sheets->front().freeze, QStringLiteral("A2"));
    // Row 199 of Book holds "199.5" with mask 0.0; it must come back as a number cell, not as
    // text.
    const ReadCell* cell = sheets->front().At(199, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->type, u'n');
    EXPECT_DOUBLE_EQ(cell->value.toDouble(), 199.5);
    EXPECT_EQ(cell->format, QStringLiteral("0.0"));
}

TEST_F(WorkbookSave, ATableLongerThanASheetIsRefusedAndTheOldFileKept) {
    // 1048577 is one row more than the 1048576 the message names as a sheet's limit.
    const MaybeFileError error = SaveWorkbook(target, Book(1048577));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->text.contains(QStringLiteral("1048576"))) << error->text.toStdString();
    EXPECT_TRUE(error->text.contains(QStringLiteral("元のファイルは変更していません")));
    EXPECT_EQ(Target(), old);
}

// The library keeps only the row it writes: a sheet of fixed rows and a body
// made row by row comes back whole and in order, with the title, the frozen
// heads and the cells of every row where they were.
TEST_F(WorkbookSave, RowsMadeAsTheyAreWrittenFollowTheFixedRowsInOrder) {
    Workbook book;
    book.font = QStringLiteral("ＭＳ Ｐゴシック");
    WorkbookSheet sheet;
    sheet.name = QStringLiteral("測線方向");
    // Three fixed rows come before the body; they appear as the title, a caption pair and the
    // column heads.
    sheet.rows = {{TextCell(QStringLiteral("題"), WorkbookCell::Look::Title)},
                  {TextCell(QStringLiteral("件　名"), WorkbookCell::Look::Caption),
                   TextCell(QStringLiteral("調査"), WorkbookCell::Look::Caption)},
                  {TextCell(QStringLiteral("日"), WorkbookCell::Look::Head),
                   TextCell(QStringLiteral("値"), WorkbookCell::Look::Head),
                   TextCell(QStringLiteral("印"), WorkbookCell::Look::Head)}};
    sheet.frozenRows = 3;
    // Three frozen rows and one frozen column give the freeze B4.
    sheet.frozenColumns = 1;
    // bodyRow is called for b = 0 to 499 and its rows follow the fixed ones, 503 in all.
    sheet.bodyRowCount = 500;
    sheet.bodyRow = [](int b) {
        WorkbookRow row{
            DateCell(36526 + b, QStringLiteral("yyyy/m/d")),
            NumberCell(QString::number(b) + QStringLiteral(".25"), QStringLiteral("0.00"))};
        // Every seventh row leaves its middle cell empty and marks the last.
        if (b % 7 == 0) {
            // A default cell is not written, so reading it gives nullptr.
            row[1] = WorkbookCell{};
            row.push_back(TextCell(QStringLiteral("▲")));
        }
        return row;
    };
    book.sheets.push_back(std::move(sheet));
    ASSERT_FALSE(SaveWorkbook(target, book));
    QString why;
    const auto sheets = ReadWorkbook(target, why);
    ASSERT_TRUE(sheets) << why.toStdString();
    ASSERT_EQ(sheets->size(), 1u);
    const ReadSheet& read = sheets->front();
    EXPECT_EQ(read.freeze, QStringLiteral("B4"));
    ASSERT_EQ(read.rows.size(), 503u);
    ASSERT_NE(read.At(0, 0), nullptr);
    EXPECT_EQ(read.At(0, 0)->value.toString(), QStringLiteral("題"));
    EXPECT_EQ(read.At(1, 1)->value.toString(), QStringLiteral("調査"));
    EXPECT_EQ(read.At(2, 2)->value.toString(), QStringLiteral("印"));
    // 0 and 7 are marked rows, 1 and 6 their neighbours, and 499 is the last body row.
    for (int b : {0, 1, 6, 7, 250, 499}) {
        SCOPED_TRACE(b);
        const std::size_t r = 3 + std::size_t(b);
        ASSERT_NE(read.At(r, 0), nullptr);
        EXPECT_EQ(read.At(r, 0)->type, u'd');
        EXPECT_EQ(read.At(r, 0)->value.toString(),
                  QDate(2000, 1, 1).addDays(b).toString(Qt::ISODate) + QStringLiteral("T00:00:00"));
        if (b % 7 == 0) {
            EXPECT_EQ(read.At(r, 1), nullptr);
            ASSERT_NE(read.At(r, 2), nullptr);
            EXPECT_EQ(read.At(r, 2)->value.toString(), QStringLiteral("▲"));
        } else {
            ASSERT_NE(read.At(r, 1), nullptr);
            EXPECT_DOUBLE_EQ(read.At(r, 1)->value.toDouble(), b + 0.25);
            EXPECT_EQ(read.At(r, 2), nullptr);
        }
    }
}

// The work folder of a save goes with the save; folders that killed runs left
// behind go at the next save: those whose owner is gone and those older than
// a day. A folder in use, one just being made and other folders stay.
TEST(WorkbookScratch, LeftoversOfKilledRunsGoAndFoldersInUseStay) {
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QDir dir(parent.path());
    auto make = [&](const QString& name) {
        EXPECT_TRUE(dir.mkdir(name));
        QFile f(dir.filePath(name + QStringLiteral("/book.xlsx")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left behind");
        return dir.filePath(name);
    };
    const QString prefix = WorkbookScratch::Prefix();
    // An owner that has ended: a process run to its end.
    const QString dead = make(prefix + QStringLiteral("dead01"));
    // The pid of a process run to its end names an owner that no longer runs.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    {
        QFile lock(dead + QStringLiteral("/owner.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // Written in QLockFile's layout: pid, application name, host name (left empty).
        lock.write(QByteArray::number(endedPid) + "\ntrue\n\n");
    }
    // An owner that runs: this test.
    const QString live = make(prefix + QStringLiteral("live01"));
    QLockFile owner(live + QStringLiteral("/owner.lock"));
    // With a stale time of 0 QLockFile never treats the lock as stale by age; tryLock(0) tries
    // once without waiting.
    owner.setStaleLockTime(0);
    ASSERT_TRUE(owner.tryLock(0));
    // Without an owner file: two days old, and just made.
    const QString old = make(prefix + QStringLiteral("old001"));
    // The folder's time is set two days back, past the one-day limit.
    ASSERT_EQ(QProcess::execute(QStringLiteral("touch"),
                                {QStringLiteral("-d"), QStringLiteral("2 days ago"), old}),
              0);
    const QString fresh = make(prefix + QStringLiteral("new001"));
    // A name without the prefix is never touched.
    const QString other = make(QStringLiteral("pelvaro-cli-abc123"));

    QString made;
    {
        // Making the scratch folder runs the clean-up; the inner scope lets its destructor run
        // before the last check.
        const WorkbookScratch scratch(parent.path());
        ASSERT_TRUE(scratch.IsValid()) << scratch.ErrorString().toStdString();
        made = scratch.Path();
        EXPECT_TRUE(QFileInfo(made).fileName().startsWith(prefix));
        EXPECT_TRUE(QFileInfo::exists(made));
        EXPECT_FALSE(QFileInfo::exists(dead));
        EXPECT_FALSE(QFileInfo::exists(old));
        for (const QString& kept : {live, fresh, other})
            EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/book.xlsx")))
                << kept.toStdString();
        // Another save at the same time leaves this one alone.
        const WorkbookScratch second(parent.path());
        EXPECT_TRUE(QFileInfo::exists(made));
    }
    // Leaving the scope deleted the folder the scratch made.
    EXPECT_FALSE(QFileInfo::exists(made));
}

} // namespace
