// No typed reading is lost by a reflex key: Esc does nothing, in a field or
// in the window, and closing, New and Open with unsaved changes ask to save
// them. A new date's readings start at depth 1.
#include "GaugeWindowHelpers.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Six depths and a first reading typed into a new window.
void TypeSomeReadings(GaugeWindow& w) {
    w.FocusOn(QStringLiteral("Bbdep[0]"));
    for (int k = 1; k <= 6; ++k)
        w.Enter(QString::number(k));
    w.FocusOn(QStringLiteral("R0[0]"));
    w.Enter(QStringLiteral("101"));
}

TEST(GaugeWindowUnsaved, TheSaveQuestionOnClosingDoesWhatEachAnswerSays) {
    struct Case {
        QMessageBox::StandardButton answer;
        bool dialogAnswered; // the save dialog (for 保存) gets a path, else it is cancelled
        bool written, open;
    };
    const Case cases[] = {
        {QMessageBox::Save, true, true, false},
        {QMessageBox::Save, false, false, true},
        {QMessageBox::Discard, false, false, false},
        {QMessageBox::Cancel, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        SCOPED_TRACE(c.dialogAnswered);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.STE"));
        GaugeWindow w;
        TypeSomeReadings(w);
        QStringList texts;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            for (auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                texts << box->button(button)->text();
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                      box->button(QMessageBox::Save));
            box->button(c.answer)->click();
        });
        if (c.answer == QMessageBox::Save) {
            if (c.dialogAnswered)
                AnswerFileDialog(path);
            else
                WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        }
        w.window->close();
        EXPECT_EQ(texts, QStringList({QStringLiteral("保存(&S)"), QStringLiteral("破棄(&D)"),
                                      QStringLiteral("キャンセル")}));
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(w.window->isVisible(), c.open);
        if (c.open) { EXPECT_EQ(w.Text(QStringLiteral("R0[0]")), QStringLiteral("101")); }
    }
}

TEST(GaugeWindowUnsaved, SavedDataClosesWithTheCloseQuestionAndNewAndOpenAskFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.STE"));
    GaugeWindow w;
    TypeSomeReadings(w);

    // New: キャンセル keeps the readings, 破棄 starts afresh.
    AnswerBox(QMessageBox::Cancel);
    w.Run("mnuNew");
    EXPECT_EQ(w.state->GaugeData.Reading(1, 1, 0), 101.0f);
    AnswerBox(QMessageBox::Discard);
    w.Run("mnuNew");
    EXPECT_EQ(w.state->GaugeData.Reading(1, 1, 0), 0.0f);

    // Open asks before its dialog; saved data asks nothing more.
    TypeSomeReadings(w);
    QString asked;
    AnswerBox(QMessageBox::Cancel, &asked);
    w.Run("mnuOpen");
    EXPECT_EQ(asked, QStringLiteral("パイプ歪計のデータは変更されています。保存しますか？"));
    AnswerFileDialog(path);
    w.Run("mnuSaveAs");
    ASSERT_TRUE(QFile::exists(path));
    QString text;
    AnswerBox(QMessageBox::Ok, &text);
    w.window->close();
    EXPECT_EQ(text, QStringLiteral("パイプ歪計を終了します"));
    EXPECT_FALSE(w.window->isVisible());
}

TEST(GaugeWindowUnsaved, EscDoesNothingAndNeverCloses) {
    GaugeWindow w;
    TypeSomeReadings(w);
    ASSERT_EQ(w.FocusName(), QStringLiteral("R0[1]"));
    w.Type(QStringLiteral("55"));
    // Esc in the cell keeps what was typed; the next key goes on after it.
    w.Key(Qt::Key_Escape);
    w.Type(QStringLiteral("7"));
    EXPECT_EQ(w.Text(QStringLiteral("R0[1]")), QStringLiteral("557"));
    EXPECT_EQ(w.state->GaugeData.Reading(1, 2, 0), 557.0f);
    // Esc then Enter anywhere loses nothing and closes nothing.
    for (const char* field : {"R0[2]", "Chosamei", "Option1", "TxtKiji"}) {
        w.FocusOn(QLatin1String(field));
        w.Key(Qt::Key_Escape);
        w.Key(Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << field;
        EXPECT_TRUE(w.window->isVisible()) << field;
    }
    EXPECT_EQ(w.state->GaugeData.Reading(1, 1, 0), 101.0f);
    EXPECT_EQ(w.state->GaugeData.Reading(1, 2, 0), 557.0f);
}

TEST(GaugeWindowDates, ANewDateStartsAtDepthOneWhereverTheListWasScrolled) {
    for (const bool byColumnButton : {false, true}) {
        SCOPED_TRACE(byColumnButton);
        GaugeWindow w;
        w.FocusOn(QStringLiteral("Bbdep[0]"));
        for (int k = 1; k <= 20; ++k)
            w.Enter(QString::number(k)); // the list scrolls down as the depths go in
        w.FocusOn(QStringLiteral("TestDate"));
        w.Enter(QStringLiteral("2003/5/1"));
        w.Key(Qt::Key_Return);
        ASSERT_EQ(w.FocusName(), QStringLiteral("R0[0]"));
        EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Dno[0]"))->text(), QStringLiteral("1"));
        for (int k = 1; k <= 19; ++k) // the list scrolls down with the readings
            w.Enter(QString::number(100 + k));
        ASSERT_NE(w.Find<QLabel>(QStringLiteral("Dno[0]"))->text(), QStringLiteral("1"));
        // The next date, by Ctrl+Right or by its column button.
        if (byColumnButton) {
            w.Find<QRadioButton>(QStringLiteral("OptSelect[1]"))->click();
        } else {
            w.Key(Qt::Key_Right, Qt::ControlModifier);
        }
        ASSERT_EQ(w.FocusName(), QStringLiteral("TestDate"));
        w.Enter(QStringLiteral("2003/6/1"));
        w.Key(Qt::Key_Return);
        ASSERT_EQ(w.FocusName(), QStringLiteral("R0[0]"));
        EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Dno[0]"))->text(), QStringLiteral("1"));
        w.Enter(QStringLiteral("201"));
        EXPECT_EQ(w.state->GaugeData.Reading(2, 1, 0), 201.0f);
        EXPECT_EQ(w.state->GaugeData.Reading(2, 6, 0), 0.0f);
    }
}

} // namespace
