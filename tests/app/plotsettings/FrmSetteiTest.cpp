// The gauge plot settings window through its real controls.
#include "plotsettings/FrmSettei.h"
#include "PlotSettingsFixture.h"
#include "state/GaugeFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

// Builds an indexed object name, e.g. N("TxtDrNo", 2) gives "TxtDrNo[2]".
QString N(const char* base, int i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(base)).arg(i);
}

// Drives the settings dialog over the shared state and answers its path requests from answer.
class FrmSetteiTest : public PlotSettingsTest {
protected:
    std::unique_ptr<FrmSettei> window;
    std::vector<PathRequest> asked;
    QString answer; // what the file dialog hook returns

    // Each call builds a new window over the same state. Reopening after OK is how the tests see
    // what was stored, because a new window shows only what the state holds.
    FrmSettei& Open() {
        window = std::make_unique<FrmSettei>(state);
        window->AskPath = [this](const PathRequest& r) {
            asked.push_back(r);
            return answer;
        };
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    template <class W = QLineEdit> W* C(const QString& name) { return Find<W>(*window, name); }
    template <class W = QLineEdit> W* C(const char* base, int i) { return C<W>(N(base, i)); }

    // Tries a line edit, then a combo box, then a plain text edit with that name. A missing field
    // fails the test without stopping it and yields an empty string.
    QString Text(const QString& name) {
        if (auto* box = window->findChild<QLineEdit*>(name)) return box->text();
        if (auto* list = window->findChild<QComboBox*>(name)) return list->currentText();
        if (auto* edit = window->findChild<QPlainTextEdit*>(name)) return edit->toPlainText();
        ADD_FAILURE() << "no field " << name.toStdString();
        return {};
    }
    // Types into a field as a user does: enter it, replace its text, leave it.
    void Type(const QString& name, const QString& text) {
        auto* field = C<QWidget>(name);
        field->setFocus(Qt::TabFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
        if (auto* list = qobject_cast<QComboBox*>(field)) list->lineEdit()->selectAll();
        // Typing nothing would leave the selected text in place, so Delete is what empties the
        // field.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            TypeInto(field, text);
        field->clearFocus();
    }
    void Click(const QString& name) { QTest::mouseClick(C<QPushButton>(name), Qt::LeftButton); }
    // Uses the dialog's own focusWidget, so it still names the last focused child when the dialog
    // is not active.
    QString Focused() const {
        QWidget* w = window->focusWidget();
        return w ? w->objectName() : QString();
    }
    // Writes the whole state as a gauge file and returns its bytes, so equal bytes mean no stored
    // setting changed. WriteGaugeFile returns false when it succeeds.
    QByteArray SavedGaugeFile(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_FALSE(WriteGaugeFile(state, path));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(FrmSetteiTest, OpensWithTheDefaultsOfEachJob) {
    struct Case {
        int job;
        bool secondDirection;
        QString changeCaption;
        QString changeScale;
        std::array<bool, 6> rows;
    };
    // Job 1 has its own caption and change scale. Rows 1 and 3 are checked only when data exists
    // for the second direction.
    const Case cases[] = {
        {0, false, "変化量 1000μ=(&H)", "10.0", {true, false, true, false, false, false}},
        {0, true, "変化量 1000μ=(&H)", "10.0", {true, true, true, true, false, false}},
        {1, false, "変位量 10 mm =(&H)", "0.1", {true, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job * 10 + c.secondDirection);
        SetUpGauge(c.job);
        // One nonzero second-direction reading is enough to check rows 1 and 3 as well.
        if (c.secondDirection) state.GaugeData.Reading(10, 3, 3) = 1;
        FrmSettei& w = Open();
        EXPECT_EQ(w.windowTitle(), "作図書式設定");
        EXPECT_TRUE(w.isModal());
        QLabel* caption = nullptr;
        // The caption is found as the label whose buddy is the change-scale box.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->buddy() == C("TxbScl", 0)) caption = l;
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), c.changeCaption);
        EXPECT_EQ(Text(N("TxbScl", 0)), c.changeScale);
        EXPECT_EQ(Text(N("TxtDrNo", 0)), "1");
        EXPECT_EQ(Text(N("TxtDrNo", 2)), "0");
        EXPECT_EQ(Text(N("CmbDrNo", 0)), "2010/4/15");
        EXPECT_EQ(Text(N("CmbDrNo", 2)), "2011/1/15"); // 0 is the latest
        EXPECT_EQ(Text(N("WakuNen", 1)), "2011");
        EXPECT_EQ(Text(N("WakuTuki", 1)), "1");
        EXPECT_EQ(Text("CmbScl"), "1/200");
        EXPECT_EQ(Text(N("TxbScl", 1)), "1.00");
        EXPECT_EQ(Text("LftMgn"), "30");
        EXPECT_EQ(Text("BtmMgn"), "20");
        EXPECT_EQ(Text(N("SkSindo", 1)), "15.0");
        EXPECT_EQ(Text(N("CmbMemori", 0)), "10");
        EXPECT_EQ(Text(N("TxtJikan", 1)), state.Styles.DirectionTexts[1]);
        EXPECT_EQ(Text(N("CmbColor", 0)), "12明るい赤");
        EXPECT_EQ(Text(N("CmbSensyu", 0)), "0実線");
        EXPECT_EQ(C<QComboBox>("CmbSensyu", 0)->count(), 3);
        EXPECT_EQ(C<QComboBox>("CmbColor", 0)->count(), 15);
        EXPECT_EQ(C<QComboBox>("CmbMark", 0)->count(), 12);
        EXPECT_EQ(Text(N("TxtOkisa", 0)), "5.0");
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(C<QCheckBox>("ChkSakuzu", r)->isChecked(), c.rows[std::size_t(r)]) << r;
        EXPECT_TRUE(C<QPushButton>(QStringLiteral("CmdPSetting"))->isEnabled());
        // Opening stores nothing.
        EXPECT_EQ(state.GaugePlot.DateNo[0], 0);
        EXPECT_EQ(state.RowStyles[0].Draw, 0);
        // Destroyed before the next SetUpGauge, so no window stays open over a state that is being
        // reset.
        window.reset();
    }
}

TEST_F(FrmSetteiTest, OkThenReopenShowsWhatWasStored) {
    SetUpGauge(0);
    Open();
    Type(N("TxtDrNo", 0), "2");
    Type(N("TxtDrNo", 1), "3");
    Type(N("TxtDrNo", 2), "9");
    // A year of 9 is read as 2009, so the frame starts 2009/12/1. An end of 10/12 is stored as
    // 2011/1/1, the first day of the next month.
    Type(N("WakuNen", 0), "9");
    Type(N("WakuTuki", 0), "12");
    Type(N("WakuNen", 1), "10");
    Type(N("WakuTuki", 1), "12");
    Type("CmbScl", "1/500");
    // With job 0's caption of 1000μ per 4 mm, ChangePer10mm becomes 1000 × 10 / 4 = 2500.
    Type(N("TxbScl", 0), "4");
    Type(N("TxbScl", 1), "0.5");
    Type("LftMgn", "25");
    Type("BtmMgn", "18");
    Type(N("SkSindo", 0), "-2");
    Type(N("SkSindo", 1), "12.5");
    Type(N("CmbMemori", 0), "5");
    Type(N("CmbMemori", 1), "2");
    Type(N("CmbMemori", 2), "10");
    C<QComboBox>("CmbSensyu", 1)->setCurrentIndex(2);
    C<QComboBox>("CmbColor", 1)->setCurrentIndex(14);
    Type(N("TxtFutosa", 1), "3");
    // Item 8 of the mark list is "▲".
    C<QComboBox>("CmbMark", 1)->setCurrentIndex(8);
    Type(N("TxtOkisa", 1), "7.5");
    C<QCheckBox>("ChkSakuzu", 4)->setChecked(true);
    Type(N("TxtKyotyo", 0), "1,3");
    Type("TxbKeijiFile", "/data/a.OGF");
    C<QCheckBox>("ChkSakuzu", 6)->setChecked(true);
    Type("TxtRainData", "/data/a.RDF");
    C<QCheckBox>(QStringLiteral("ChkRainDrw"))->setChecked(true);
    Type("TxbChisou", "/data/a.CLM");
    C<QCheckBox>(QStringLiteral("ChkChisou"))->setChecked(true);
    // Line breaks in the figure name are stored as CRLF and shown again as plain newlines.
    C<QPlainTextEdit>(QStringLiteral("ZuBan1"))->setPlainText("上\n下");
    // The box starts checked, so this click stores FigureNameAbove as 0.
    QTest::mouseClick(C<QCheckBox>(QStringLiteral("ChkZuIchi")), Qt::LeftButton);
    Click("CmdOK");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());

    const GaugePlotSettings& p = state.GaugePlot;
    EXPECT_EQ(p.DateNo, (std::array<int, 3>{2, 3, 9}));
    // The last number is 9, not 0, so the end does not follow the latest measurement.
    EXPECT_EQ(p.EndIsLatest, 0);
    EXPECT_EQ(DateFromSerial(p.FrameStart), QDate(2009, 12, 1));
    EXPECT_EQ(DateFromSerial(p.FrameEnd), QDate(2011, 1, 1));
    EXPECT_FLOAT_EQ(p.DepthScale, 500);
    EXPECT_FLOAT_EQ(p.ChangePer10mm, 2500);
    EXPECT_FLOAT_EQ(p.MmPerDay, 0.5f);
    EXPECT_EQ(p.FigureName, "上\r\n下");
    EXPECT_EQ(p.FigureNameAbove, 0);
    EXPECT_EQ(p.DaysDiagramOn, 1);
    EXPECT_EQ(state.RowStyles[1].Mark, "▲");

    // Texts shown after reopening. They are the stored values in each field's display format.
    const std::pair<QString, QString> shown[] = {
        {N("TxtDrNo", 2), "9"},
        {N("CmbDrNo", 2), "2010/12/15"},
        {N("WakuNen", 0), "2009"},
        {N("WakuTuki", 0), "12"},
        {N("WakuNen", 1), "2010"},
        {N("WakuTuki", 1), "12"},
        {"CmbScl", "1/500"},
        {N("TxbScl", 0), "4.0"},
        {N("TxbScl", 1), "0.50"},
        {"LftMgn", "25"},
        {"BtmMgn", "18"},
        {N("SkSindo", 0), "-2.0"},
        {N("SkSindo", 1), "12.5"},
        {N("CmbMemori", 0), "5"},
        {N("CmbMemori", 1), "2"},
        {N("CmbMemori", 2), "10"},
        {N("CmbSensyu", 1), "2点線"},
        {N("CmbColor", 1), "14明るい黄"},
        {N("TxtFutosa", 1), "3"},
        {N("CmbMark", 1), "▲"},
        {N("TxtOkisa", 1), "7.5"},
        {N("TxtKyotyo", 0), "1,3"},
        {"TxbKeijiFile", "/data/a.OGF"},
        {"TxtRainData", "/data/a.RDF"},
        {"TxbChisou", "/data/a.CLM"},
        {"ZuBan1", "上\n下"},
    };
    Open();
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Text(name), text) << name.toStdString();
    for (const char* box : {"ChkRainDrw", "ChkChisou"})
        EXPECT_TRUE(C<QCheckBox>(QLatin1String(box))->isChecked()) << box;
    EXPECT_TRUE(C<QCheckBox>("ChkSakuzu", 4)->isChecked());
    EXPECT_TRUE(C<QCheckBox>("ChkSakuzu", 6)->isChecked());
    EXPECT_FALSE(C<QCheckBox>(QStringLiteral("ChkZuIchi"))->isChecked());
}

TEST_F(FrmSetteiTest, TheLatestMeasurementMovesAlongWithALastNumberOfZero) {
    // Five measurements. The default numbers {1, 1, 0} end on 0, which stands for the latest one.
    SetUpGauge(0, 5);
    Open();
    Click("CmdOK");
    EXPECT_EQ(state.GaugePlot.DateNo, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(state.GaugePlot.EndIsLatest, 1);
    // A measurement added later is the new end.
    state.GaugeData.Date(6) = SerialFromParts(2010, 10, 1);
    // A sixth date is added and counted. Reopening then shows it as the end while the field still
    // shows 0.
    CountDates(state);
    Open();
    EXPECT_EQ(Text(N("CmbDrNo", 2)), "2010/10/1");
    EXPECT_EQ(Text(N("TxtDrNo", 2)), "0");
}

TEST_F(FrmSetteiTest, CancelLeavesTheSettingsAsTheyWere) {
    LoadSample("BV-1.STE");
    const QByteArray before = SavedGaugeFile("before.STE");
    // Cancel button, Escape and the close box each reject the dialog, and each must leave the
    // saved bytes identical.
    for (const char* how : {"CmdCansel", "Escape", "close box"}) {
        SCOPED_TRACE(how);
        Open();
        Type(N("TxtDrNo", 2), "3");
        Type(N("WakuNen", 0), "2020");
        Type("CmbScl", "1/1000");
        Type(N("TxbScl", 0), "7");
        Type("BtmMgn", "3");
        Type(N("CmbMemori", 1), "50");
        C<QComboBox>("CmbColor", 3)->setCurrentIndex(1);
        C<QCheckBox>("ChkSakuzu", 0)->setChecked(false);
        Type(N("TxtKyotyo", 1), "1");
        Type("TxbChisou", "other.CLM");
        C<QPlainTextEdit>(QStringLiteral("ZuBan1"))->setPlainText("x");
        if (QLatin1String(how) == "CmdCansel")
            Click("CmdCansel");
        else if (QLatin1String(how) == "Escape")
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            window->close();
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_EQ(SavedGaugeFile("after.STE"), before);
    }
    // OK with nothing changed stores the same settings too, whatever the
    // shown texts round to.
    Open();
    Click("CmdOK");
    EXPECT_EQ(SavedGaugeFile("after.STE"), before);
}

TEST_F(FrmSetteiTest, IntervalAndChosenDatesTakeEffectAtOnce) {
    SetUpGauge(0, 10);
    state.GaugePlot.DateNo = {1, 1, 0};
    Open();
    struct Case {
        const char* typed;
        QString shown;
        int stored;
    };
    // The interval is stored as soon as the field is left. With ten measurements, 10 and an empty
    // field both come back as 1.
    const Case cases[] = {{"9", "9", 9}, {"10", "1", 1}, {"3", "3", 3}, {"", "1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type("TxbMabiki", QString::fromUtf8(c.typed));
        EXPECT_EQ(Text("TxbMabiki"), c.shown);
        EXPECT_EQ(state.GaugePlot.EveryNth, c.stored);
    }
    Type("TxbMabiki", "4");
    // Choosing a date in a list gives its number at once; a date that is no
    // measurement's shows the number held before.
    auto* list = C<QComboBox>("CmbDrNo", 1);
    list->setFocus();
    // setCurrentIndex alone does not emit activated, so the signal is emitted to act as a user's
    // choice. Item 4 is measurement 5.
    list->setCurrentIndex(4);
    emit list->activated(4);
    EXPECT_EQ(Text(N("TxtDrNo", 1)), "5");
    EXPECT_EQ(state.GaugePlot.DateNo[1], 5);
    // A typed date that matches a measurement gives its number, here 4.
    Type(N("CmbDrNo", 0), "2010/7/15");
    EXPECT_EQ(Text(N("TxtDrNo", 0)), "4");
    EXPECT_EQ(state.GaugePlot.DateNo[0], 4);
    // A date that matches no measurement brings back both the number and the date held before.
    Type(N("CmbDrNo", 0), "1999/1/1");
    EXPECT_EQ(Text(N("TxtDrNo", 0)), "4");
    EXPECT_EQ(Text(N("CmbDrNo", 0)), "2010/7/15");
    // Passing through the last list that shows the latest keeps the 0.
    C<QComboBox>("CmbDrNo", 2)->setFocus();
    C<QComboBox>("CmbDrNo", 2)->clearFocus();
    EXPECT_EQ(Text(N("TxtDrNo", 2)), "0");
    // Cancel does not undo the interval or the chosen numbers, which were stored as they were
    // typed.
    Click("CmdCansel");
    EXPECT_EQ(state.GaugePlot.EveryNth, 4);
    EXPECT_EQ(state.GaugePlot.DateNo, (std::array<int, 3>{4, 5, 0}));
}

TEST_F(FrmSetteiTest, NumbersWithoutAMeasurementAreRefusedOnLeaving) {
    SetUpGauge(0, 10);
    Open();
    struct Case {
        const char* typed;
        QString number;
        QString date;
    };
    // Numbers outside 0 to 10, and text that is not a number, bring back the previous 7. A 0 shows
    // the latest date, and 2.5 is cut to 2.
    const Case cases[] = {
        {"7", "7", "2010/10/15"},   {"11", "7", "2010/10/15"}, {"-1", "7", "2010/10/15"},
        {"abc", "7", "2010/10/15"}, {"0", "0", "2011/1/15"},   {"10", "10", "2011/1/15"},
        {"2.5", "2", "2010/5/15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(N("TxtDrNo", 1), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(N("TxtDrNo", 1)), c.number);
        EXPECT_EQ(Text(N("CmbDrNo", 1)), c.date);
    }
}

TEST_F(FrmSetteiTest, FieldsAreCorrectedOnLeaving) {
    SetUpGauge(0);
    Open();
    struct Case {
        QString field;
        const char* typed;
        QString shown;
    };
    // Years below 100 get 2000 or 1900 added, e.g. 95 becomes 1995 and 0 becomes 2000. Months
    // outside 1 to 12 become 1. Margins and widths are rounded to integers, and scale fields get a
    // fixed number of decimals.
    const Case cases[] = {
        {N("WakuNen", 0), "5", "2005"},    {N("WakuNen", 0), "95", "1995"},
        {N("WakuNen", 1), "2010", "2010"}, {N("WakuNen", 1), "0", "2000"},
        {N("WakuTuki", 0), "13", "1"},     {N("WakuTuki", 0), "0", "1"},
        {N("WakuTuki", 1), "12", "12"},    {"LftMgn", "12.6", "13"},
        {N("TxtFutosa", 2), "2.4", "2"},   {N("TxtOkisa", 3), "7", "7.0"},
        {N("TxbScl", 0), "5", "5.0"},      {N("TxbScl", 1), "2", "2.00"},
        {N("SkSindo", 0), "3", "3.00"},    {N("SkSindo", 1), "abc", "0.00"},
        {"BtmMgn", "14.4", "14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " " + c.typed);
        Type(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(c.field), c.shown);
    }
}

TEST_F(FrmSetteiTest, TheFigureNameBelowKeepsItsBottomMargin) {
    SetUpGauge(0);
    Open();
    auto* above = C<QCheckBox>(QStringLiteral("ChkZuIchi"));
    // Unchecking with 10 mm raises the margin to 13; with 20 mm it stays.
    Type("BtmMgn", "20");
    // A 20 mm margin leaves room for the name below, so unchecking does not change it.
    QTest::mouseClick(above, Qt::LeftButton);
    EXPECT_EQ(Text("BtmMgn"), "20");
    QTest::mouseClick(above, Qt::LeftButton);
    EXPECT_TRUE(above->isChecked());
    Type("BtmMgn", "13");
    EXPECT_TRUE(above->isChecked());
    QTest::mouseClick(above, Qt::LeftButton);
    EXPECT_FALSE(above->isChecked());
    // A margin below 13 moves the name back above by checking the box again.
    Type("BtmMgn", "10");
    EXPECT_TRUE(above->isChecked()); // below 13 the name goes above
    QTest::mouseClick(above, Qt::LeftButton);
    EXPECT_EQ(Text("BtmMgn"), "13");
    QTest::mouseClick(above, Qt::LeftButton);
    // A margin of 3 is raised to 5 and keeps the name above.
    Type("BtmMgn", "3");
    EXPECT_EQ(Text("BtmMgn"), "5");
    EXPECT_TRUE(above->isChecked());
}

TEST_F(FrmSetteiTest, FieldsTheFigureCannotUseAreRefusedBeforeOkCloses) {
    struct Case {
        QString field;
        const char* typed;
    };
    const Case cases[] = {
        {"CmbScl", "200"},         {"CmbScl", "1/0"},          {"CmbScl", "1/x"},
        {N("TxbScl", 0), "0"},     {N("TxbScl", 0), "0.04"},   {N("CmbMemori", 0), "0"},
        {N("CmbMemori", 1), "-1"}, {N("CmbMemori", 2), "abc"},
    };
    // Set up once. Every case opens a new window, and the copy taken just before it is what
    // nothing may change.
    SetUpGauge(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " " + c.typed);
        const GaugePlotSettings before = state.GaugePlot;
        Open();
        Type(c.field, QString::fromUtf8(c.typed));
        QString message;
        // Records the text of the message box that OK raises for the refused field.
        AnswerModalOver(window.get(), [&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) message = m->text();
        });
        Click("CmdOK");
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(window->isVisible());
        // After the message, focus is back on the refused field and the dialog stays open.
        EXPECT_EQ(Focused(), c.field);
        EXPECT_EQ(state.GaugePlot.DepthScaleText, before.DepthScaleText);
        EXPECT_EQ(state.GaugePlot.FigureNameAbove, before.FigureNameAbove);
        EXPECT_EQ(state.GaugePlot.DateNo, before.DateNo);
        window.reset();
    }
}

TEST_F(FrmSetteiTest, KeyboardChains) {
    SetUpGauge(0);
    Open();
    struct Case {
        QString from;
        Qt::Key key;
        QString to;
    };
    // Return and Enter mostly move to the next field in reading order. Up and Down move within a
    // column of rows and onward to the next column. ChkZuIchi returns to the first number.
    const Case cases[] = {
        {N("TxtDrNo", 0), Qt::Key_Return, N("TxtDrNo", 1)},
        {N("TxtDrNo", 2), Qt::Key_Return, N("WakuNen", 0)},
        {N("WakuNen", 0), Qt::Key_Right, N("WakuTuki", 0)},
        {N("WakuTuki", 1), Qt::Key_Return, "TxbMabiki"},
        {"TxbMabiki", Qt::Key_Down, "CmbScl"},
        {"CmbScl", Qt::Key_Return, N("TxbScl", 0)},
        {N("TxbScl", 0), Qt::Key_Up, "CmbScl"},
        {"BtmMgn", Qt::Key_Enter, N("SkSindo", 0)},
        {N("SkSindo", 1), Qt::Key_Return, N("CmbMemori", 0)},
        {N("CmbMemori", 2), Qt::Key_Return, N("CmbSensyu", 0)},
        {N("CmbSensyu", 0), Qt::Key_Return, N("CmbColor", 0)},
        {N("TxtFutosa", 0), Qt::Key_Return, N("CmbMark", 0)},
        {N("TxtOkisa", 0), Qt::Key_Return, N("ChkSakuzu", 0)},
        {N("ChkSakuzu", 0), Qt::Key_Return, N("CmbSensyu", 1)},
        {N("ChkSakuzu", 4), Qt::Key_Return, N("TxtKyotyo", 0)},
        {N("TxtKyotyo", 0), Qt::Key_Return, N("CmbSensyu", 5)},
        {N("ChkSakuzu", 5), Qt::Key_Down, N("TxtKyotyo", 1)},
        {N("TxtKyotyo", 1), Qt::Key_Return, "ChkRainDrw"},
        {N("TxtFutosa", 2), Qt::Key_Down, N("TxtFutosa", 3)},
        {N("TxtFutosa", 5), Qt::Key_Down, N("TxtOkisa", 0)},
        {N("TxtOkisa", 5), Qt::Key_Down, N("ChkSakuzu", 0)},
        {N("TxtOkisa", 3), Qt::Key_Up, N("TxtOkisa", 2)},
        {"TxbKeijiFile", Qt::Key_Return, N("ChkSakuzu", 6)},
        {"ChkRainDrw", Qt::Key_Return, "TxbChisou"},
        {"ChkChisou", Qt::Key_Return, "ZuBan1"},
        {"ChkZuIchi", Qt::Key_Return, N("TxtDrNo", 0)},
        {"ChkZuIchi", Qt::Key_Up, "ZuBan1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        auto* from = C<QWidget>(c.from);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key);
        EXPECT_EQ(Focused(), c.to);
    }
    // Entering a box selects its text; Enter in the figure name breaks the line.
    auto* width = C("TxtFutosa", 1);
    C<QWidget>("TxtFutosa", 0)->setFocus();
    QTest::keyClick(C<QWidget>("TxtFutosa", 0), Qt::Key_Down);
    EXPECT_EQ(width->selectedText(), width->text());
    auto* name = C<QPlainTextEdit>(QStringLiteral("ZuBan1"));
    name->setFocus();
    name->moveCursor(QTextCursor::End);
    // Return in the figure name adds a line instead of moving focus.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Focused(), "ZuBan1");
    EXPECT_EQ(name->toPlainText().count(u'\n'), 1);
}

TEST_F(FrmSetteiTest, SamplesShowTheRowStyle) {
    SetUpGauge(0);
    Open();
    auto* sample = C<QWidget>("PicSampl", 0);
    // Checks the sample's middle row and the rows just above and below it, across the left
    // quarter, for the wanted colour.
    auto lineHas = [&](QColor wanted) {
        const QImage image = sample->grab().toImage();
        const int y = 135 * image.height() / 270;
        for (int dy = -1; dy <= 1; ++dy)
            for (int x = 0; x < image.width() / 4; ++x)
                if (image.pixelColor(x, y + dy) == wanted) return true;
        return false;
    };
    // The sample redraws as soon as the colour changes, without leaving the field.
    EXPECT_TRUE(lineHas(QColor(255, 0, 0))); // colour 12
    C<QComboBox>("CmbColor", 0)->setCurrentIndex(1);
    EXPECT_TRUE(lineHas(QColor(0, 0, 128)));
    EXPECT_FALSE(lineHas(QColor(255, 0, 0)));
    // A mark draws over the middle; "なし" leaves the middle a plain line.
    const QImage marked = sample->grab().toImage();
    // Item 0 is "なし", the list's no-mark entry.
    C<QComboBox>("CmbMark", 0)->setCurrentIndex(0);
    const QImage plain = sample->grab().toImage();
    EXPECT_NE(marked, plain);
    C<QComboBox>("CmbMark", 0)->setCurrentIndex(9); // ■
    // A size of 14 changes the drawn mark, so the picture differs from the default one.
    Type(N("TxtOkisa", 0), "14");
    const QImage big = sample->grab().toImage();
    EXPECT_NE(big, marked);
}

TEST_F(FrmSetteiTest, BrowseButtonsFillTheirBoxes) {
    SetUpGauge(0);
    Open();
    struct Case {
        QString button;
        QString box;
        QString filter;
    };
    // Each browse button asks to open a file with its own filter, puts the answer in its box and
    // focuses the box.
    const Case cases[] = {
        {"CmdKeiji", "TxbKeijiFile", "時系列図化ファイル (*.OGF)"},
        {"CmdRDF", "TxtRainData", "降水量ファイル (*.RDF)"},
        {"CmdChisou", "TxbChisou", "地層区分ファイル (*.CLM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        asked.clear();
        answer = "/data/chosen.file";
        Click(c.button);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Filters,
                  (QStringList{c.filter, QStringLiteral("すべてのファイル (*.*)")}));
        EXPECT_FALSE(asked[0].Save);
        EXPECT_EQ(Text(c.box), answer);
        EXPECT_EQ(Focused(), c.box);
        // Cancelling changes nothing.
        answer.clear();
        Click(c.button);
        EXPECT_EQ(Text(c.box), "/data/chosen.file");
    }
    // Browsing fills the boxes only. The state changes only through OK.
    EXPECT_EQ(state.GaugePlot.StratumFile, ""); // only OK stores the boxes
}

TEST_F(FrmSetteiTest, StratumEditorHandsBackTheFileItNames) {
    SetUpGauge(0);
    state.GaugePlot.StratumFile = "/data/old.CLM";
    Open();
    // An editor that names no other file leaves the box as typed.
    Type("TxbChisou", "/data/typed.CLM");
    QString opened;
    // Records the name of the modal window that opens over the dialog, which is the stratum
    // editor.
    AnswerModalOver(window.get(), [&](QWidget* w) { opened = w->objectName(); });
    Click("CmdChisEdt");
    EXPECT_EQ(opened, "FrmClm");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Text("TxbChisou"), "/data/typed.CLM");
    // A file saved under a new name there is the one OK stores.
    answer = dir.filePath("new");
    // Saving under a new name inside the editor sends that file back to the box, with .CLM added
    // to the answer.
    AnswerModalOver(window.get(), [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("CmdNewSave[0]"))->click();
    });
    Click("CmdChisEdt");
    EXPECT_EQ(Text("TxbChisou"), dir.filePath("new.CLM"));
    Click("CmdOK");
    EXPECT_EQ(state.GaugePlot.StratumFile, dir.filePath("new.CLM"));
}

} // namespace
