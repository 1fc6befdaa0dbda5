// No typed row is lost without a word: a hole in the series is told before
// save, merge and printing, Esc never closes the window, and closing, New and
// Open with unsaved rows ask to save them.
#include "WLdataFixture.h"

#include "state/SeriesFiles.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>

namespace {

// A WLF002 file (ASCII only) of n days from 2003/4/1 at noon with values 1, 2, ...
QString WriteDays(const QString& path, int n) {
    QString text = QStringLiteral("\"WLF002\",\"WL\",\"P-1\"\r\n10,20\r\n1,2\r\n");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("#%1 12:00:00#,%2,1\r\n")
                    .arg(QDate(2003, 4, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd")))
                    .arg(i + 1);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WLdataHole : public WLdataWindow {
protected:
    // Twelve days opened, then the value of row 6 emptied: rows 7 to 12 follow the hole.
    void OpenWithHole() {
        Open(SeriesWaterLevel);
        ChoosePath(WriteDays(Path("twelve.WLE"), 12));
        Action("mnuOpen")->trigger();
        R0(45 + 5)->setFocus();
        Retype("");
        R0(45 + 6)->setFocus();
    }
};

TEST_F(WLdataHole, SaveTellsWhereTheDataEndAndGoingBackWritesNothing) {
    OpenWithHole();
    const QByteArray before = Bytes(Path("twelve.WLE"));
    QString text;
    AnswerByButton(QStringLiteral("戻る(&B)"), &text);
    Action("mnuSave")->trigger();
    Settle();
    EXPECT_TRUE(text.contains(QStringLiteral("6 行目"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5 行目まで"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("6 行は"))) << text.toStdString();
    EXPECT_EQ(Bytes(Path("twelve.WLE")), before);
    EXPECT_EQ(FocusedName(), "R0[5]"); // the year of row 6
    // The rows after the hole are still there, shown and kept.
    EXPECT_EQ(R0(45 + 6)->text(), "7.000");
    EXPECT_EQ(window->Grid().Row(12).Value, 12.0f);

    // Filling the row closes the hole: all twelve are saved, nothing asked.
    for (const char* part : {"2003", "4", "6", "6"}) {
        Retype(QString::fromUtf8(part));
        Key(Qt::Key_Right, Qt::ShiftModifier);
    }
    QString asked;
    QPointer<QTimer> watch = AnswerByButton(QStringLiteral("続ける(&G)"), &asked);
    Action("mnuSave")->trigger();
    delete watch.data();
    EXPECT_EQ(asked, QString());
    CommonState back;
    SizeSeriesBuffers(back);
    ASSERT_FALSE(ReadWaterLevelFile(back, Path("twelve.WLE")));
    EXPECT_EQ(back.Series.LevelSet.Count, 12);
    EXPECT_EQ(back.Series.LevelSet.Value[6], 6.0f);
}

TEST_F(WLdataHole, GoingOnWritesTheRowsAboveTheHoleAsBefore) {
    OpenWithHole();
    AnswerByButton(QStringLiteral("続ける(&G)"));
    Action("mnuSave")->trigger();
    CommonState back;
    SizeSeriesBuffers(back);
    ASSERT_FALSE(ReadWaterLevelFile(back, Path("twelve.WLE")));
    EXPECT_EQ(back.Series.LevelSet.Count, 5);
}

TEST_F(WLdataHole, MergeAndSaveAsAskToo) {
    OpenWithHole();
    for (const char* action : {"mnuMerge", "mnuSaveAs"}) {
        QString text;
        AnswerByButton(QStringLiteral("戻る(&B)"), &text);
        Action(action)->trigger();
        Settle();
        EXPECT_TRUE(text.contains(QStringLiteral("6 行目"))) << action;
        EXPECT_EQ(window->Grid().Row(12).Value, 12.0f) << action;
    }
}

TEST_F(WLdataWindow, EscDoesNothingInABoxAndNeverClosesTheWindow) {
    Open(SeriesWaterLevel);
    R0(0)->setFocus();
    for (const char* text : {"2024", "6", "1", "", "7.5"}) {
        Type(QString::fromUtf8(text));
        Enter();
    }
    // Row 2: its day comes by itself; Esc amid the value keeps every key.
    ASSERT_EQ(FocusedName(), "R0[31]");
    Enter();
    Enter();
    Type("8.2");
    Key(Qt::Key_Escape);
    Type("5");
    Enter();
    EXPECT_EQ(window->Grid().Row(2).Value, 8.25f);
    for (QWidget* where : {static_cast<QWidget*>(R0(2)), static_cast<QWidget*>(Find("TxbWName[0]")),
                           static_cast<QWidget*>(Find<QRadioButton>("OptJump[0]"))}) {
        where->setFocus();
        Key(Qt::Key_Escape);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(window->Grid().Row(1).Value, 7.5f);
}

TEST_F(WLdataWindow, TheSaveQuestionOnClosingNewAndOpenDoesWhatEachAnswerSays) {
    Open(SeriesWaterLevel);
    auto typeARow = [this] {
        Settle(); // the window active again after a message box
        R0(0)->setFocus();
        for (const char* text : {"2024", "6", "1", "", "7.5"}) {
            Retype(QString::fromUtf8(text));
            Enter();
        }
    };
    typeARow();
    // New: キャンセル keeps the row, 破棄 starts afresh.
    AnswerNextBox(QMessageBox::Cancel);
    Action("mnuNew")->trigger();
    EXPECT_EQ(window->Grid().Row(1).Value, 7.5f);
    AnswerNextBox(QMessageBox::Discard);
    Action("mnuNew")->trigger();
    EXPECT_TRUE(IsMissingValue(window->Grid().Row(1).Value));

    // Open: 保存 saves first (here under a new name), then opens.
    typeARow();
    ChoosePath(WriteDays(Path("three.WLE"), 3));
    window->SetPathDialog([this](const QString&, const QStringList&, bool save) {
        return save ? Path("typed.WLE") : Path("three.WLE");
    });
    AnswerNextBox(QMessageBox::Save);
    Action("mnuOpen")->trigger();
    CommonState back;
    SizeSeriesBuffers(back);
    ASSERT_FALSE(ReadWaterLevelFile(back, Path("typed.WLE")));
    EXPECT_EQ(back.Series.LevelSet.Count, 1);
    EXPECT_EQ(window->Grid().Row(3).Value, 3.0f);

    // Closing: a cancelled save dialog keeps the window.
    Settle();
    R0(45 + 2)->setFocus();
    Retype("9");
    Enter();
    window->SetPathDialog([](const QString&, const QStringList&, bool) { return QString(); });
    state->CurrentSeriesFile[SeriesWaterLevel].clear();
    AnswerNextBox(QMessageBox::Save);
    window->close();
    EXPECT_TRUE(window->isVisible());
    AnswerNextBox(QMessageBox::Discard);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
