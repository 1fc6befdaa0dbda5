// The rules at the edges of the entry window: the Enter chains at month and
// year ends, the data end, the fixed-time check, the scroll position after an
// open, the stable sort, insert and delete, merging a text file, and the
// refusals of invalid input and of rows past the limit.
#include "WLdataFixture.h"

#include "common/Dates.h"
#include "series/SeriesFiles.h"

#include <QFile>
#include <QPushButton>

namespace {

// A WLF002 file whose records are "yyyy-mm-dd hh:nn:ss" texts with values.
QString WriteLevelFile(const QString& path,
                       const std::vector<std::pair<QString, double>>& records) {
    // Three header lines come before the records: the WLF002 tag, the kind and point names, then
    // two rows of numbers.
    QString text = QStringLiteral("\"WLF002\",\"水位\",\"P-1\"\r\n10,20\r\n1,2\r\n");
    for (const auto& [date, value] : records)
        text += QStringLiteral("#%1#,%2,1\r\n").arg(date).arg(value);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8()); // ASCII apart from the names
    return path;
}

// Builds n consecutive days from 2003-04-01 at one time of day, valued 1 to n: Days(3) gives
// 04-01, 04-02 and 04-03 with 1, 2 and 3.
std::vector<std::pair<QString, double>> Days(int n, const QString& time = "12:00:00") {
    std::vector<std::pair<QString, double>> records;
    for (int i = 0; i < n; ++i)
        records.push_back({QDate(2003, 4, 1).addDays(i).toString("yyyy-MM-dd ") + time, i + 1.0});
    return records;
}

// One Enter-chain case. jumpTo 0 clicks OptJump[0] before typing. column is the box expected to
// have focus after Enter on the value. next is the year/month/day shown in row 2, joined by '/'.
struct ChainCase {
    int jumpTo;
    const char* date; // y/m/d typed into the first row
    const char* column;
    const char* next; // the date the next row gets
};

// Boxes are R0[c*15+r] with c = 0 year, 1 month, 2 day, 3 value. For 2003/4/30 the next date is
// 5/1, so focus goes to R0[16], row 2's month. For 12/31 it goes to R0[1], row 2's year. With
// OptJump[0], even 4/10 stops at the month box. 2028/2/28 runs on into the leap day.
TEST_F(WLdataWindow, EnterAfterAValueGoesWhereTheNextDateNeedsIt) {
    const ChainCase cases[] = {
        {1, "2003/4/30", "R0[16]", "2003/5/1"},  {1, "2003/12/31", "R0[1]", "2004/1/1"},
        {0, "2003/4/10", "R0[16]", "2003/4/11"}, {1, "2003/4/10", "R0[31]", "2003/4/11"},
        {1, "2028/2/28", "R0[31]", "2028/2/29"},
    };
    for (const ChainCase& c : cases) {
        Open(SeriesWaterLevel);
        if (c.jumpTo == 0) Click(Find<QRadioButton>("OptJump[0]"));
        R0(0)->setFocus();
        // Each part is typed and then Entered, walking year, month, day and on to the time box.
        for (const QString& part : QString::fromUtf8(c.date).split(u'/')) {
            Type(part);
            Enter();
        }
        Enter(); // the time box
        Type("1.5");
        Enter();
        EXPECT_EQ(FocusedName(), c.column) << c.date;
        EXPECT_EQ(R0(1)->text() + "/" + R0(16)->text() + "/" + R0(31)->text(), c.next) << c.date;
    }
}

// Row 6's value is index 45+5. Emptying it clears that row's year and month at once, while row 7's
// month stays until the sort refreshes the grid.
TEST_F(WLdataWindow, AnEmptiedValueEndsTheDataAndTheFiveRowsAfterLoseTheirDates) {
    Open(SeriesWaterLevel);
    ChoosePath(WriteLevelFile(Path("twelve.WLE"), Days(12)));
    Action("mnuOpen")->trigger();
    R0(45 + 5)->setFocus(); // row 6
    Retype("");
    R0(45 + 6)->setFocus();
    EXPECT_EQ(R0(5)->text(), "");
    EXPECT_EQ(R0(15 + 5)->text(), "");
    EXPECT_EQ(R0(15 + 6)->text(), "4"); // until the next refresh
    // After the sort the data count is 5. Rows 6 to 11 lose their months, and row 12 keeps its
    // date but shows no value.
    Click(Find<QPushButton>("CmdSort"));
    EXPECT_EQ(window->Grid().Count, 5);
    for (int r = 5; r <= 10; ++r)
        EXPECT_EQ(R0(15 + r)->text(), "") << r;
    EXPECT_EQ(R0(15 + 11)->text(), "4"); // row 12 keeps its date
    EXPECT_EQ(R0(45 + 11)->text(), "");
}

// All 40 records fall at noon, so the fixed-time check comes on. The page holds 15 rows and ends
// on the empty row 41 after the data, so the first label reads 27.
TEST_F(WLdataWindow, OpeningSetsTheFixedTimeAndShowsTheEndOfTheData) {
    Open(SeriesWaterLevel);
    ChoosePath(WriteLevelFile(Path("noon.WLE"), Days(40)));
    Action("mnuOpen")->trigger();
    EXPECT_TRUE(Find<QCheckBox>("ChkTimeX")->isChecked());
    EXPECT_EQ(Find<QLabel>("Dno[0]")->text(), "27");
    EXPECT_EQ(Find<QLabel>("Dno[14]")->text(), "41");
    EXPECT_EQ(R0(45 + 13)->text(), "40.000");
    EXPECT_EQ(R0(45 + 14)->text(), "");
    EXPECT_TRUE(Find<QScrollBar>("VScroll1")->isEnabled());
    EXPECT_EQ(FocusedName(), "R0[0]");

    // A single 9:00 record turns the fixed time off. The three rows fit on one page, so the first
    // label is 1 and the scroll bar is disabled.
    auto records = Days(3);
    records[1].first = "2003-04-02 09:00:00";
    ChoosePath(WriteLevelFile(Path("nine.WLE"), records));
    Action("mnuOpen")->trigger();
    EXPECT_FALSE(Find<QCheckBox>("ChkTimeX")->isChecked());
    EXPECT_EQ(T0(1)->text(), "9:00");
    EXPECT_EQ(Find<QLabel>("Dno[0]")->text(), "1");
    EXPECT_FALSE(Find<QScrollBar>("VScroll1")->isEnabled());
}

// Values 1 to 4 sit on 04-02, 04-01, 04-02 and 04-01. Merging appends the two March text records
// as rows 5 and 6, giving a count of 6.
TEST_F(WLdataWindow, SortKeepsRowsOfTheSameTimeInTheirOrderAndMergeAppendsBehindTheData) {
    Open(SeriesWaterLevel);
    ChoosePath(WriteLevelFile(Path("equal.WLE"), {{"2003-04-02 12:00:00", 1},
                                                  {"2003-04-01 12:00:00", 2},
                                                  {"2003-04-02 12:00:00", 3},
                                                  {"2003-04-01 12:00:00", 4}}));
    Action("mnuOpen")->trigger();
    // A text file of earlier records: date, time, value and a field ignored.
    QFile text(Path("early.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("WAT\r\n2003/03/30,12:00,7.5,1\r\n2003/03/31,06:30,8.25,1\r\n");
    text.close();
    // The point name is set before merging; the test then checks that the header box still shows
    // P-1 after the text file is merged.
    state->Series.LevelSet.PointName = QStringLiteral("P-1");
    ChoosePath(text.fileName());
    Action("mnuMerge")->trigger();
    EXPECT_EQ(window->Grid().Count, 6);
    EXPECT_EQ(R0(45 + 4)->text(), "7.500");
    EXPECT_EQ(T0(5)->text(), "6:30");
    EXPECT_EQ(Find("TxbWName[0]")->text(), "P-1"); // the header stays

    // The sort puts 3/30 and 3/31 first. The equal 04-01 rows keep their order (2 then 4), and so
    // do the 04-02 rows (1 then 3). State arrays are 1-based, so Date[2] is 3/31 06:30.
    Action("mnuSort")->trigger();
    QStringList values;
    for (int r = 0; r < 6; ++r)
        values << R0(45 + r)->text();
    EXPECT_EQ(values.join(' '), "7.500 8.250 2.000 4.000 1.000 3.000");
    EXPECT_EQ(state->Series.LevelSet.Count, 6);
    EXPECT_EQ(state->Series.LevelSet.Date[2], SerialFromParts(2003, 3, 31, 6, 30));
}

TEST_F(WLdataWindow, InsertAndDeleteActOnTheRowOfTheLastFocusedBox) {
    Open(SeriesWaterLevel);
    ChoosePath(WriteLevelFile(Path("five.WLE"), Days(5)));
    Action("mnuOpen")->trigger();
    auto* insert = Find<QPushButton>("CmdIns");
    // R0[47] is row 3's value. Insert gives the new row 3 the old row's date and noon time with
    // value 0, pushing 3.000 down to row 4.
    R0(45 + 2)->setFocus(); // row 3
    ASSERT_TRUE(insert->isEnabled());
    Click(insert);
    EXPECT_EQ(FocusedName(), "R0[47]");
    EXPECT_EQ(R0(2)->text() + "/" + R0(17)->text() + "/" + R0(32)->text(), "2003/4/3");
    EXPECT_EQ(R0(47)->text(), "0.000");
    EXPECT_EQ(T0(2)->text(), "12:00");
    EXPECT_EQ(R0(48)->text(), "3.000");
    EXPECT_EQ(window->Grid().Count, 6);
    // Delete removes the inserted row from the same focused row, so 3.000 moves back up and row 6
    // is empty again.
    Click(Find<QPushButton>("CmdDel"));
    EXPECT_EQ(window->Grid().Count, 5);
    EXPECT_EQ(R0(47)->text(), "3.000");
    EXPECT_EQ(R0(45 + 5)->text(), "");

    // Header boxes take Insert and Delete away.
    Find("TxbGLH")->setFocus();
    EXPECT_FALSE(insert->isEnabled());
}

TEST_F(WLdataWindow, TypedTextThatIsNoValueOrDateIsRefusedAndNeverStored) {
    Open(SeriesWaterLevel);
    const QString path = WriteLevelFile(Path("keep.WLE"), Days(3));
    ChoosePath(path);
    Action("mnuOpen")->trigger();
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    R0(45 + 1)->setFocus();
    // "abc" leaves the stored value at 2.0 and colours the box. Enter keeps the focus, and leaving
    // the box restores the text 2.000.
    Retype("abc");
    EXPECT_EQ(window->Grid().Row(2).Value, 2.0f); // not zero
    EXPECT_NE(R0(46)->palette().color(QPalette::Base), QColor(Qt::white));
    Enter(); // refused: the box keeps the focus
    EXPECT_EQ(FocusedName(), "R0[46]");
    R0(45)->setFocus();
    EXPECT_EQ(R0(46)->text(), "2.000");

    // The year box takes digits only; a month past 12 is not taken either.
    R0(0)->setFocus();
    // The letter is dropped, so "20x3" becomes "203".
    Retype("20x3");
    EXPECT_EQ(R0(0)->text(), "203");
    Retype("2003");
    R0(15)->setFocus();
    // "13" is not taken as a month: row 1's month ends up 1.
    Retype("13");
    EXPECT_EQ(window->Grid().Row(1).Month, 1);
    // 31 April is marked and stops the save, leaving the file as it was.
    Retype("4");
    R0(32)->setFocus();
    Retype("31");
    R0(47)->setFocus();
    EXPECT_NE(R0(32)->palette().color(QPalette::Base), QColor(Qt::white));
    QString message;
    AnswerNextBox(QMessageBox::Ok, &message);
    Action("mnuSave")->trigger();
    EXPECT_TRUE(message.contains("3 行目")) << message.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    Settle();
    EXPECT_EQ(FocusedName(), "R0[2]");
}

// The limit is 3 rows. Row 1 is typed in full, while rows 2 and 3 take their automatic dates
// through two Enters before each value.
TEST_F(WLdataWindow, RowsPastTheLimitAreRefusedWithAMessageNamingIt) {
    Open(SeriesWaterLevel, 3);
    R0(0)->setFocus();
    for (const char* text : {"2003", "4", "1", "", "1"}) {
        Type(QString::fromUtf8(text));
        Enter();
    }
    for (int row = 2; row <= 3; ++row) {
        Enter(); // day box, filled by the automatic date
        Enter(); // time box
        Type(QString::number(row));
        if (row < 3) Enter();
    }
    // Row 3's year stays editable; only row 4's year is locked once three rows are filled.
    EXPECT_FALSE(R0(3)->isReadOnly() && R0(2)->isReadOnly());
    EXPECT_TRUE(R0(3)->isReadOnly()); // row 4 cannot be typed into
    QString message, title;
    AnswerNextBox(QMessageBox::Ok, &message, &title);
    // Enter after row 3's value would start row 4, so the message names the 3-row limit and
    // MaxWLdata. Focus then stays on R0[47].
    Enter();
    EXPECT_TRUE(message.contains("3 件")) << message.toStdString();
    EXPECT_TRUE(message.contains("MaxWLdata"));
    Settle();
    EXPECT_EQ(FocusedName(), "R0[47]");

    R0(45 + 1)->setFocus();
    message.clear();
    AnswerNextBox(QMessageBox::Ok, &message);
    // Inserting at row 2 would also exceed the limit: the same message appears, and row 2 keeps
    // 2.000.
    Click(Find<QPushButton>("CmdIns"));
    EXPECT_TRUE(message.contains("3 件"));
    EXPECT_EQ(R0(46)->text(), "2.000");
}

TEST_F(WLdataWindow, ResetOfAllTimesAsksAndSetsTheFixedHour) {
    Open(SeriesWaterLevel);
    auto records = Days(3, "09:15:00");
    ChoosePath(WriteLevelFile(Path("times.WLE"), records));
    Action("mnuOpen")->trigger();
    QString message;
    AnswerNextBox(QMessageBox::Cancel, &message);
    // Cancel on the question leaves the 9:15 times untouched. mnuReset answered with Ok then sets
    // all three rows to 12:00.
    Click(Find<QPushButton>("Cmd12Set"));
    EXPECT_EQ(message, "全データの時刻を12:00に変更します。");
    EXPECT_EQ(T0(0)->text(), "9:15");
    AnswerNextBox(QMessageBox::Ok);
    Action("mnuReset")->trigger();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(T0(r)->text(), "12:00");
}

} // namespace

// With a limit of 3, the 5-day file loads only its first three rows and says so, naming MaxWLdata.
TEST_F(WLdataWindow, AFileCutAtTheLimitIsToldAndSaveAsksForANameInsteadOfOverwritingIt) {
    Open(SeriesWaterLevel, 3);
    const QString path = WriteLevelFile(Path("long.WLE"), Days(5));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ChoosePath(path);
    QString message;
    AnswerNextBox(QMessageBox::Ok, &message);
    Action("mnuOpen")->trigger();
    EXPECT_TRUE(message.contains("MaxWLdata")) << message.toStdString();
    EXPECT_EQ(R0(45 + 2)->text(), "3.000");
    Settle();

    bool asked = false;
    // Save on the shortened file goes to the path dialog instead of overwriting it. The lambda
    // records the call and returns an empty name, so nothing is written and the bytes stay as read
    // before.
    window->SetPathDialog([&asked](const QString&, const QStringList&, bool) {
        asked = true;
        return QString(); // the user cancels the name
    });
    Action("mnuSave")->trigger();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
