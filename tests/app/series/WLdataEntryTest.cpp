// Typing series into the entry window by keyboard alone: the header chain,
// automatic next dates and every Enter chain, saved and read back by the core.
#include "WLdataFixture.h"

#include "common/Dates.h"
#include "state/SeriesFiles.h"

namespace {

// The grid column of a box name: R0[c*15+r] or T0[r].
QString Column(const QString& name, int* row = nullptr) {
    if (name.startsWith(u"T0[")) {
        if (row) *row = name.mid(3).chopped(1).toInt();
        return QStringLiteral("time");
    }
    if (!name.startsWith(u"R0[")) return name;
    const int index = name.mid(3).chopped(1).toInt();
    if (row) *row = index % 15;
    static const char* names[] = {"year", "month", "day", "value"};
    return QString::fromUtf8(names[index / 15]);
}

TEST_F(WLdataWindow, AMonthOfDailyWaterLevelsTypedByKeyboardAloneIsSavedAndReadBack) {
    Open(SeriesWaterLevel);
    EXPECT_EQ(window->windowTitle(), "水位 - 新規データ");
    // The header: from the kind text down the chain into the grid.
    ASSERT_EQ(FocusedName(), "TxbWName[1]");
    Type("地下水位");
    for (const char* text : {"BV-9", "", "", "15.5", "120.25", "3", "4.5"}) {
        Enter();
        if (*text) Type(QString::fromUtf8(text));
    }
    Enter();
    ASSERT_EQ(FocusedName(), "R0[0]");

    Type("2026");
    Enter();
    Type("4");
    Enter();
    Type("1");
    Enter();
    ASSERT_EQ(Column(FocusedName()), "time");
    Type("9:30");
    Enter();
    for (int day = 1; day <= 30; ++day) {
        int row = -1;
        ASSERT_EQ(Column(FocusedName(), &row), "value") << day;
        Type(QString::number(2 + day / 1000.0, 'f', 3));
        Enter();
        if (day == 30) break;
        // The next date comes by itself; the day box waits for Enter.
        ASSERT_EQ(Column(FocusedName(), &row), "day") << day;
        EXPECT_EQ(R0(15 + row)->text(), "4") << day;
        EXPECT_EQ(R0(30 + row)->text(), QString::number(day + 1)) << day;
        Enter();
        ASSERT_EQ(Column(FocusedName()), "time");
        Enter(); // left empty: the fixed hour
    }
    // 1 May is the first of a month: the month box of the next row.
    EXPECT_EQ(Column(FocusedName()), "month");

    const QString path = Path("month.WLE");
    ChoosePath(path);
    Action("mnuSaveAs")->trigger();
    EXPECT_EQ(window->windowTitle(), "水位 - " + path);
    EXPECT_EQ(window->Grid().Count, 30);

    CommonState check;
    check.MaxWLdata = 5000;
    SizeSeriesBuffers(check);
    ASSERT_FALSE(ReadWaterLevelFile(check, path));
    const SeriesSet& set = check.Series.LevelSet;
    ASSERT_EQ(set.Count, 30);
    EXPECT_EQ(set.KindText, "地下水位");
    EXPECT_EQ(set.PointName, "BV-9");
    EXPECT_EQ(set.WellDepth, 15.5f);
    EXPECT_EQ(set.RefHeight, 120.25f);
    EXPECT_EQ(set.RefLevel1, 3.0f);
    EXPECT_EQ(set.RefLevel2, 4.5f);
    EXPECT_EQ(set.Date[1], SerialFromParts(2026, 4, 1, 9, 30));
    for (int i = 2; i <= 30; ++i) {
        EXPECT_EQ(set.Date[i], SerialFromParts(2026, 4, i, 12)) << i;
        EXPECT_EQ(set.Value[i], float(2 + i / 1000.0)) << i;
        EXPECT_EQ(set.LineFlag[i], 1) << i;
    }
    // The grid shows the end of what was typed: row 30 and the empty row after it.
    EXPECT_EQ(Find<QLabel>("Dno[14]")->text(), "31");
}

TEST_F(WLdataWindow, ShiftArrowsWalkAlongTheRowAndOnToTheNeighbouringRows) {
    // Water level types its times; precipitation has none to type.
    for (const bool timed : {true, false}) {
        Open(timed ? SeriesWaterLevel : SeriesRain);
        R0(0)->setFocus();
        QStringList right, left;
        for (int i = 0; i < (timed ? 5 : 4); ++i) {
            Key(Qt::Key_Right, Qt::ShiftModifier);
            right << FocusedName();
        }
        Key(Qt::Key_Left, Qt::ShiftModifier); // back from the next row's year
        for (int i = 0; i < (timed ? 5 : 4); ++i) {
            Key(Qt::Key_Left, Qt::ShiftModifier);
            left << FocusedName();
        }
        const QString time = timed ? QStringLiteral("T0[0],") : QString();
        EXPECT_EQ(right.join(u','), "R0[15],R0[30]," + time + "R0[45],R0[1]") << timed;
        // From the first year on the page, to the last value on it.
        EXPECT_EQ(left.join(u','), time + "R0[30],R0[15],R0[0],R0[59]") << timed;
    }
}

TEST_F(WLdataWindow, AYearOfDailyRainAcrossTheLeapDayFollowsTheEnterChains) {
    Open(SeriesWaterLevel);
    Click(Find<QRadioButton>("OptWR[1]"));
    EXPECT_EQ(state->SeriesKind, SeriesRain);
    EXPECT_EQ(window->windowTitle(), "降水量 - 新規データ");
    EXPECT_FALSE(T0(0)->isEnabled());
    R0(0)->setFocus();
    Type("2027");
    Enter();
    Type("12");
    Enter();
    Type("1");
    Enter();
    QDate date(2027, 12, 1);
    int days = 0, wet = 0;
    while (date < QDate(2028, 12, 1)) {
        int row = -1;
        ASSERT_EQ(Column(FocusedName(), &row), "value") << date.toString().toStdString();
        const QString value = days % 3 == 1 ? QStringLiteral("0") : QString::number(days % 50);
        wet += value != "0";
        Type(value);
        Enter();
        ++days;
        date = date.addDays(1);
        const QString expected = date.day() != 1 ? "day" : date.month() == 1 ? "year" : "month";
        ASSERT_EQ(Column(FocusedName(), &row), expected) << date.toString().toStdString();
        EXPECT_EQ(R0(row)->text(), QString::number(date.year()));
        EXPECT_EQ(R0(15 + row)->text(), QString::number(date.month()));
        EXPECT_EQ(R0(30 + row)->text(), QString::number(date.day()));
        if (date == QDate(2028, 12, 1)) break;
        for (int steps = expected == "year" ? 3 : expected == "month" ? 2 : 1; steps > 0; --steps)
            Enter();
    }
    EXPECT_EQ(days, 366);

    const QString path = Path("year.RDF");
    ChoosePath(path);
    Action("mnuSave")->trigger(); // no file yet: asks for one
    EXPECT_EQ(window->Grid().Count, 366);

    CommonState check;
    SizeSeriesBuffers(check);
    ASSERT_FALSE(ReadRainFile(check, path));
    const SeriesSet& set = check.Series.RainSet;
    EXPECT_EQ(set.Count, wet); // dry days are not written
    bool leapDay = false;
    for (int i = 1; i <= set.Count; ++i) {
        EXPECT_EQ(set.Date[i], std::floor(set.Date[i])) << "precipitation is dated 0:00";
        leapDay |= set.Date[i] == SerialFromParts(2028, 2, 29);
    }
    EXPECT_TRUE(leapDay);
    for (int r = 0; r < 15; ++r)
        EXPECT_TRUE(T0(r)->text().isEmpty());
}

TEST_F(WLdataWindow, OtherSeriesKeepsItsRawValuesAndItsConversion) {
    Open(SeriesOther);
    EXPECT_EQ(window->windowTitle(), "時系列データ - 新規データ");
    EXPECT_EQ(Find("TxbPWL[0]")->text(), "1.00");
    EXPECT_EQ(Find<QLabel>("LblPWL[0]")->text(), "係数ax(&A)");
    Find("TxbTani")->setFocus();
    Type("kPa");
    Enter(); // leaving the unit box names it in the value header
    EXPECT_EQ(Find<QLabel>("LblValue")->text(), "計測値:kPa(&L)");
    Retype("1");
    Enter();
    for (const char* text : {"100", "5", "2", "-1"}) {
        Retype(QString::fromUtf8(text));
        Enter();
    }
    ASSERT_EQ(FocusedName(), "R0[0]");
    for (const char* text : {"2025", "10", "31", "8:15", "1.25"}) {
        Type(QString::fromUtf8(text));
        Enter();
    }
    Enter(); // the next day, 1 November, comes by itself
    Enter();
    Enter();
    Type("2.5");
    Enter();
    EXPECT_EQ(R0(45)->text(), "1.3"); // one decimal shown, the value kept whole

    const QString path = Path("other.TDE");
    ChoosePath(path);
    Action("mnuSaveAs")->trigger();
    CommonState check;
    SizeSeriesBuffers(check);
    ASSERT_FALSE(ReadOtherSeriesFile(check, path));
    SeriesSet& set = check.Series.LevelSet;
    ASSERT_EQ(set.Count, 2);
    EXPECT_EQ(check.SeriesUnit[SeriesOther], "kPa");
    EXPECT_EQ(check.SeriesDecimals[SeriesOther], 1);
    EXPECT_EQ(set.WellDepth, 100.0f);
    EXPECT_EQ(set.RefLevel1, 2.0f);
    EXPECT_EQ(set.RefLevel2, -1.0f);
    EXPECT_EQ(set.Date[1], SerialFromParts(2025, 10, 31, 8, 15));
    EXPECT_EQ(set.Date[2], SerialFromParts(2025, 11, 1, 12));
    EXPECT_EQ(set.Value[1], 1.25f);
    ApplyConversion(set);
    EXPECT_EQ(set.Value[1], 1.5f);
    EXPECT_EQ(set.Value[2], 4.0f);

    // Opening the file shows the values as stored, without the conversion.
    Action("mnuNew")->trigger();
    Action("mnuOpen")->trigger();
    EXPECT_EQ(R0(45)->text(), "1.3");
    EXPECT_EQ(Find("TxbPWL[0]")->text(), "2.00");
    EXPECT_EQ(Find("TxbTani")->text(), "kPa");
}

TEST_F(WLdataWindow, CancelOnTheCloseQuestionKeepsTheWindowAndItsData) {
    Open(SeriesWaterLevel);
    R0(0)->setFocus();
    for (const char* text : {"2024", "6", "1", "", "7.5"}) {
        Type(QString::fromUtf8(text));
        Enter();
    }
    QString text, title;
    AnswerNextBox(QMessageBox::Cancel, &text, &title);
    window->close();
    EXPECT_EQ(text, "水位のデータは変更されています。保存しますか？");
    EXPECT_EQ(title, "水位 - 新規データ");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(R0(45)->text(), "7.500");
    EXPECT_EQ(window->Grid().Row(1).Value, 7.5f);

    // Esc asks nothing and closes nothing.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());

    AnswerNextBox(QMessageBox::Discard);
    Action("mnuEnd")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WLdataWindow, WithNothingChangedTheCloseQuestionIsAsked) {
    Open(SeriesWaterLevel);
    QString text, title;
    AnswerNextBox(QMessageBox::Cancel, &text, &title);
    window->close();
    EXPECT_EQ(text, "水位プログラムを終了します");
    EXPECT_EQ(title, "プログラムの終了");
    EXPECT_TRUE(window->isVisible());
    AnswerNextBox(QMessageBox::Ok);
    Action("mnuEnd")->trigger();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
