// The time-series plot settings window through its real widgets: the New
// defaults it opens with, corrections on leaving fields, the twenty rows on two
// pages, refused settings, the keyboard chains, and the file name Overwrite uses.
#include "FrmWLGSetKit.h"
#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "plotsettings/RowStyleSample.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Turns a UTF-8 literal from the test tables into a QString, so that names and expected texts,
// Japanese ones included, can be kept as plain const char* pairs.
QString Name(const char* name) {
    return QString::fromUtf8(name);
}

// Looks up a line edit by object name; Control records a failure that names the control when the
// window has none by that name.
QLineEdit* EditOf(const QWidget& w, const char* name) {
    return Control<QLineEdit>(w, Name(name));
}

// The control that has the window's focus, by the name tests know it by (an
// editable list for its text box). The window's own focus child is asked: a
// closed modal window does not give the activation back on every platform.
std::string FocusName(const QWidget& window) {
    QWidget* focus = window.focusWidget();
    // Gives a readable marker for no focus, so that a focus check fails with text instead of
    // dereferencing null.
    if (!focus) return "(none)";
    // An editable combo box hands its focus to its inner line edit, whose parent is the combo; the
    // combo's name is reported so that tests can compare against names like CmbMemori[0].
    if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget());
        list && list->lineEdit() == focus)
        return list->objectName().toStdString();
    return focus->objectName().toStdString();
}

// The sample picture of a shown row: what it draws, nullopt when it is empty.
std::optional<RowStyle> SampleOf(const QWidget& w, int row) {
    // The sample is found by its shown-row name, PicSampl[row], and cast to check that it really
    // is a RowStyleSample.
    auto* sample = dynamic_cast<RowStyleSample*>(
        w.findChild<QWidget*>(QStringLiteral("PicSampl[%1]").arg(row)));
    EXPECT_NE(sample, nullptr);
    // A missing sample (already reported above) and the pair line style 5 with mark なし both count
    // as nothing drawn.
    if (!sample ||
        (sample->Style().LineStyle == 5 && sample->Style().Mark == QStringLiteral("なし")))
        return std::nullopt;
    return sample->Style();
}

// An unreadable or missing file yields an empty array, so comparisons with expected contents fail
// instead of stopping the test.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored settings are given values that differ from the New defaults, so that the window shows
// the defaults only if it ignores them when it opens.
TEST(FrmWLGSet, OpensWithTheNewDefaultsNotTheStoredSettings) {
    CommonState state;
    state.SeriesPlot.AreaName = QStringLiteral("前回の図");
    state.SeriesPlot.YTop = 5;
    state.SeriesPlot.SeriesRow[0].DataFile = QStringLiteral("/data/A.WLE");
    state.SeriesPlotFileName = QStringLiteral("/data/old.OGF");
    FrmWLGSet w(state);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("作図書式設定 - 新規データ"));
    // Each field's object name paired with the text it must show on opening.
    const std::pair<const char*, const char*> texts[] = {
        {"TxbChikumei", ""},    {"TxbYname", ""},     {"TxbYunit", ""},       {"TxbYhani[0]", "0"},
        {"TxbYhani[1]", "0"},   {"TxbYScl", "10"},    {"WakuNen[0]", "2000"}, {"WakuTuki[0]", "1"},
        {"WakuNen[1]", "2000"}, {"WakuTuki[1]", "2"}, {"TxbScl", "1"},        {"LftMgn", "30"},
        {"BtmMgn", "20"},       {"TxtRainData", ""},  {"WZuFSize", "20"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(EditOf(w, name)->text(), Name(text)) << name;
    // How many entries each list holds; only one row's lists are checked, and CmbMemori[3] holds
    // more entries than CmbMemori[0].
    const std::pair<const char*, int> lists[] = {{"CmbMemori[0]", 7},
                                                 {"CmbMemori[3]", 12},
                                                 {"CmbSensyu[0]", 6},
                                                 {"CmbColor[0]", 15},
                                                 {"CmbMark[0]", 12}};
    for (const auto& [name, count] : lists)
        EXPECT_EQ(Control<QComboBox>(w, Name(name))->count(), count) << name;
    // The opening entries of the four tick lists, CmbMemori[0] to CmbMemori[3] in order.
    const char* ticks[] = {"10", "1", "5", "0"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Control<QComboBox>(w, QStringLiteral("CmbMemori[%1]").arg(i))->currentText(),
                  Name(ticks[i]));
    EXPECT_TRUE(Control<QRadioButton>(w, Name("OptYjiku[0]"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, Name("OptHanrei[3]"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, Name("OptNoChg[0]"))->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(w, Name("ChkZuIchi"))->isChecked());
    // The zero checkbox is disabled because the arithmetic axis, OptYjiku[0], is chosen; the axis
    // test below shows that the log axis enables it.
    auto* zero = Control<QCheckBox>(w, Name("ChkZeroExst"));
    EXPECT_FALSE(zero->isChecked());
    EXPECT_FALSE(zero->isEnabled());
    EXPECT_TRUE(Control<QPlainTextEdit>(w, Name("ZuBan1"))->toPlainText().isEmpty());
    // The browse button stays disabled until a path box has the focus.
    EXPECT_FALSE(Control<QPushButton>(w, Name("CmdFsansyo"))->isEnabled());

    // Each shown row of the first page is numbered i + 1 and takes colour ColorNames[i + 1].
    for (int i = 0; i < FrmWLGSet::ShownRows; ++i) {
        SCOPED_TRACE(i);
        auto arg = [i](const char* name) {
            return QStringLiteral("%1[%2]").arg(Name(name)).arg(i);
        };
        EXPECT_EQ(Control<QLabel>(w, arg("LblNo"))->text(), QString::number(i + 1));
        EXPECT_EQ(Control<QComboBox>(w, arg("CmbColor"))->currentText(),
                  state.Styles.ColorNames[std::size_t(i + 1)]);
        EXPECT_EQ(Control<QComboBox>(w, arg("CmbSensyu"))->currentText(), QStringLiteral("0実線"));
        EXPECT_EQ(Control<QComboBox>(w, arg("CmbMark"))->currentText(), QStringLiteral("なし"));
        EXPECT_EQ(Control<QLineEdit>(w, arg("TxtFutosa"))->text(), QStringLiteral("1"));
        EXPECT_EQ(Control<QLineEdit>(w, arg("TxtOkisa"))->text(), QStringLiteral("3.0"));
        EXPECT_FALSE(Control<QCheckBox>(w, arg("ChkSakuzu"))->isChecked());
        EXPECT_FALSE(SampleOf(w, i).has_value());
    }
    // Every working row, not only the shown ones, gets the defaults; ColorIndex cycles as 1 + k %
    // 10, so row 13 (k = 12) gets 3, the colour the page test expects on page two.
    for (int k = 0; k < FrmWLGSet::RowCount; ++k) {
        const SeriesPlotRow& row = w.WorkingRows()[std::size_t(k)];
        EXPECT_TRUE(row.DataFile.isEmpty());
        EXPECT_EQ(row.ColorIndex, 1 + k % 10);
        EXPECT_EQ(row.Width, 1);
        EXPECT_EQ(row.Draw, 0);
        EXPECT_EQ(row.Mark, QStringLiteral("なし"));
        EXPECT_EQ(row.MarkSize, 3.0f);
    }
    // Opening changes nothing that was stored.
    EXPECT_EQ(state.SeriesPlot.AreaName, QStringLiteral("前回の図"));
    EXPECT_EQ(state.SeriesPlotFileName, QStringLiteral("/data/old.OGF"));

    // Every caption with an access key leads to its field.
    for (QLabel* label : w.findChildren<QLabel*>()) {
        // A caption with an access key needs a buddy, or Alt with that key would move the focus
        // nowhere.
        if (label->text().contains(u'&')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

// Each case leaves one field with Tab and checks the texts the window leaves behind and where the
// focus lands.
TEST(FrmWLGSet, FieldsCorrectedOnLeaving) {
    struct Case {
        const char* name;
        bool logAxis;
        std::vector<std::pair<const char*, const char*>> before; // set without leaving
        const char* field;
        const char* typed;
        std::vector<std::pair<const char*, const char*>> after;
        const char* focus; // where the focus is afterwards
    };
    // Worked cases: year 5 becomes 2005 and 95 becomes 1995, months outside 1..12 become 1, a
    // bottom margin of 8 rises to 10, width 2.6 rounds to 3, mark size 2 shows as 2.0, and .5 mm
    // per day shows as 0.50.
    const Case cases[] = {
        {"one-digit year", false, {}, "WakuNen[0]", "5", {{"WakuNen[0]", "2005"}}, "WakuTuki[0]"},
        {"two-digit year", false, {}, "WakuNen[1]", "95", {{"WakuNen[1]", "1995"}}, "WakuTuki[1]"},
        {"month 13", false, {}, "WakuTuki[0]", "13", {{"WakuTuki[0]", "1"}}, "WakuNen[1]"},
        {"month 0", false, {}, "WakuTuki[1]", "0", {{"WakuTuki[1]", "1"}}, "TxbScl"},
        {"bottom margin 8", false, {}, "BtmMgn", "8", {{"BtmMgn", "10"}}, "TxbFname[0]"},
        {"left margin", false, {}, "LftMgn", "30.4", {{"LftMgn", "30"}}, "BtmMgn"},
        {"width", false, {}, "TxtFutosa[0]", "2.6", {{"TxtFutosa[0]", "3"}}, "CmbMark[0]"},
        {"mark size", false, {}, "TxtOkisa[4]", "2", {{"TxtOkisa[4]", "2.0"}}, "ChkSakuzu[4]"},
        {"mm per day", false, {}, "TxbScl", ".5", {{"TxbScl", "0.50"}}, "LftMgn"},
        {"log: bottom above top empties the top",
         true,
         {{"TxbYhani[0]", "10"}},
         "TxbYhani[1]",
         "100",
         {{"TxbYhani[0]", ""}, {"TxbYhani[1]", "100"}},
         "TxbYhani[0]"},
        {"log: top below bottom empties the bottom",
         true,
         {{"TxbYhani[1]", "100"}},
         "TxbYhani[0]",
         "10",
         {{"TxbYhani[0]", "10"}, {"TxbYhani[1]", ""}},
         "TxbYhani[1]"},
        {"log: 0 empties the box",
         true,
         {},
         "TxbYhani[0]",
         "0",
         {{"TxbYhani[0]", ""}},
         "TxbYhani[1]"},
        {"arithmetic: the same values stay",
         false,
         {{"TxbYhani[0]", "10"}},
         "TxbYhani[1]",
         "100",
         {{"TxbYhani[0]", "10"}, {"TxbYhani[1]", "100"}},
         "TxbYScl"},
        {"arithmetic: 0 stays",
         false,
         {},
         "TxbYhani[0]",
         "0",
         {{"TxbYhani[0]", "0"}},
         "TxbYhani[1]"},
    };
    // A fresh state and window for each case, so that no correction carries over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonState state;
        FrmWLGSet w(state);
        // Shown and active, because TypeAndLeave sends real key events and reads the focus.
        ShowActive(w);
        // The radio button is clicked rather than set, so that the window's own reaction to the
        // axis kind runs.
        if (c.logAxis) Control<QRadioButton>(w, Name("OptYjiku[1]"))->click();
        // setText moves no focus, so no correction runs on these values; they stand exactly as
        // given when the typed field is left.
        for (const auto& [name, text] : c.before)
            EditOf(w, name)->setText(Name(text));
        TypeAndLeave(EditOf(w, c.field), Name(c.typed));
        for (const auto& [name, text] : c.after)
            EXPECT_EQ(EditOf(w, name)->text(), Name(text)) << name;
        // After Tab the focus must be on the next field in order; a refused value would have kept
        // it in place.
        EXPECT_EQ(FocusName(w), c.focus);
    }
}

// The unit text appears in the captions, and the axis kind changes both the captions and whether
// the zero option can be used.
TEST(FrmWLGSet, AxisKindAndUnitChangeTheCaptions) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    TypeAndLeave(EditOf(w, "TxbYunit"), QStringLiteral("GL-m"));
    // Counts the labels whose text equals the given one exactly.
    auto labelsWith = [&](const QString& text) {
        int n = 0;
        for (QLabel* label : w.findChildren<QLabel*>())
            n += label->text() == text;
        return n;
    };
    // After typing GL-m: two labels show only the unit, one shows the value caption and three show
    // the per-unit tick captions.
    EXPECT_EQ(labelsWith(QStringLiteral("GL-m")), 2);
    EXPECT_EQ(labelsWith(QStringLiteral("作図値１GL-m ＝")), 1);
    EXPECT_EQ(labelsWith(QStringLiteral("GL-m毎")), 3);

    auto* zero = Control<QCheckBox>(w, Name("ChkZeroExst"));
    // Switching to the log axis swaps the captions to cycle wording and enables the zero option.
    Control<QRadioButton>(w, Name("OptYjiku[1]"))->click();
    EXPECT_EQ(labelsWith(QStringLiteral("対数１ｻｲｸﾙ ＝")), 1);
    EXPECT_EQ(labelsWith(QStringLiteral("×10~ 毎")), 3);
    EXPECT_TRUE(zero->isEnabled());
    zero->click();
    // Back on the arithmetic axis the option is disabled again, but the tick set on the log axis
    // remains.
    Control<QRadioButton>(w, Name("OptYjiku[0]"))->click();
    EXPECT_FALSE(zero->isEnabled());
    EXPECT_TRUE(zero->isChecked()); // kept either way
}

TEST(FrmWLGSet, RowOnTheSecondPageKeepsEverythingOverPageSwitches) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    auto* page1 = Control<QRadioButton>(w, Name("OptNoChg[0]"));
    auto* page2 = Control<QRadioButton>(w, Name("OptNoChg[1]"));
    // Page() counts from zero, so the second page is 1, and its first shown row is numbered 11.
    page2->click();
    EXPECT_EQ(w.Page(), 1);
    EXPECT_EQ(Control<QLabel>(w, Name("LblNo[0]"))->text(), QStringLiteral("11"));
    EXPECT_EQ(Control<QComboBox>(w, Name("CmbColor[2]"))->currentText(),
              state.Styles.ColorNames[3]);

    // Row 13 is the third row of the second page.
    TypeAndLeave(EditOf(w, "TxbFname[2]"), QStringLiteral("/data/13.TDE"));
    // Shown row 2 on this page edits working row index 12.
    TypeAndLeave(EditOf(w, "TxtFutosa[2]"), QStringLiteral("4"));
    TypeAndLeave(EditOf(w, "TxtOkisa[2]"), QStringLiteral("5.5"));
    // The Draw box and the three lists are set directly; only the text boxes go through typing and
    // leaving.
    Control<QCheckBox>(w, Name("ChkSakuzu[2]"))->click();
    Control<QComboBox>(w, Name("CmbSensyu[2]"))->setCurrentIndex(2);
    Control<QComboBox>(w, Name("CmbColor[2]"))->setCurrentIndex(12);
    Control<QComboBox>(w, Name("CmbMark[2]"))->setCurrentText(QStringLiteral("●"));
    // The sample draws exactly what the row now holds: line style 2, width 4, colour 12, a ● mark
    // of size 5.5.
    const std::optional<RowStyle> sample = SampleOf(w, 2);
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->LineStyle, 2);
    EXPECT_EQ(sample->Width, 4);
    EXPECT_EQ(sample->ColorIndex, 12);
    EXPECT_EQ(sample->Mark, QStringLiteral("●"));
    EXPECT_EQ(sample->MarkSize, 5.5f);

    // Back on page one, shown row 2 is row 3, which still has its defaults and no sample.
    page1->click();
    EXPECT_EQ(Control<QLabel>(w, Name("LblNo[2]"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(EditOf(w, "TxbFname[2]")->text().isEmpty());
    EXPECT_EQ(Control<QComboBox>(w, Name("CmbMark[2]"))->currentText(), QStringLiteral("なし"));
    EXPECT_FALSE(SampleOf(w, 2).has_value());
    page1->click(); // the page already shown: nothing changes

    // Returning to page two refills the controls from the working rows, so every value set there
    // comes back.
    page2->click();
    EXPECT_EQ(EditOf(w, "TxbFname[2]")->text(), QStringLiteral("/data/13.TDE"));
    EXPECT_EQ(EditOf(w, "TxtFutosa[2]")->text(), QStringLiteral("4"));
    EXPECT_EQ(EditOf(w, "TxtOkisa[2]")->text(), QStringLiteral("5.5"));
    EXPECT_TRUE(Control<QCheckBox>(w, Name("ChkSakuzu[2]"))->isChecked());
    EXPECT_EQ(Control<QComboBox>(w, Name("CmbSensyu[2]"))->currentIndex(), 2);
    EXPECT_EQ(Control<QComboBox>(w, Name("CmbColor[2]"))->currentText(),
              state.Styles.ColorNames[12]);
    EXPECT_EQ(Control<QComboBox>(w, Name("CmbMark[2]"))->currentText(), QStringLiteral("●"));
    // A page switch leaves the focus on the first path box.
    EXPECT_EQ(FocusName(w), "TxbFname[0]");

    // The working row holds the values too; Draw is 1 because its box was ticked.
    const SeriesPlotRow& row = w.WorkingRows()[12];
    EXPECT_EQ(row.DataFile, QStringLiteral("/data/13.TDE"));
    EXPECT_EQ(row.LineStyle, 2);
    EXPECT_EQ(row.ColorIndex, 12);
    EXPECT_EQ(row.Width, 4);
    EXPECT_EQ(row.Draw, 1);
    EXPECT_EQ(row.Mark, QStringLiteral("●"));
    EXPECT_EQ(row.MarkSize, 5.5f);
    // Row 3, shown in the same place on page one, was not touched.
    EXPECT_TRUE(w.WorkingRows()[2].DataFile.isEmpty());
}

// Each case enters a value the window refuses, then presses Save and expects a message box, no
// save, and the focus back on that field.
TEST(FrmWLGSet, SettingsTheGraphCannotDrawAreRefusedWithTheFocusOnTheField) {
    struct Case {
        const char* name;
        bool logAxis;
        const char* field;
        const char* typed;
    };
    // The frame case types an end year of 1999 against the default start of 2000; the log case
    // sets the bottom to 1 and types 0 into the top, which empties it.
    const Case cases[] = {
        {"Y scale 0", false, "TxbYScl", "0"},
        {"major tick 0", false, "CmbMemori[0]", "0"},
        {"minor tick negative", false, "CmbMemori[1]", "-2"},
        {"label tick empty", false, "CmbMemori[2]", ""},
        {"frame ending before it starts", false, "WakuNen[1]", "1999"},
        {"0 mm per day", false, "TxbScl", "0"},
        {"log axis with an empty top", true, "TxbYhani[0]", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CommonState state;
        FrmWLGSet w(state);
        ShowActive(w);
        if (c.logAxis) {
            Control<QRadioButton>(w, Name("OptYjiku[1]"))->click();
            EditOf(w, "TxbYhani[1]")->setText(QStringLiteral("1"));
        }
        // Looked up as a plain widget because some fields are combo boxes.
        QWidget* field = w.findChild<QWidget*>(Name(c.field));
        TypeAndLeave(field, Name(c.typed));
        QString title, text;
        // Armed before the click, because the title and text are read from the message box while
        // the click is still running.
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            title = box->windowTitle();
            text = box->text();
        });
        // CmdSave[1] is Save; CmdSave[0] is Overwrite.
        Control<QPushButton>(w, Name("CmdSave[1]"))->click();
        EXPECT_EQ(title, QStringLiteral("作図書式設定"));
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(FocusName(w), c.field);
        // The stored Y scale keeps its default of 10, and Draw on the series panel row stays 0,
        // where a completed save sets it to 1.
        EXPECT_EQ(state.SeriesPlot.YMmPerUnit, 10.0f); // nothing stored
        EXPECT_EQ(state.RowStyles[SeriesPanelRow].Draw, 0);
    }
}

// A plot file named in the shared state but not saved by this window must not be replaced by
// Overwrite; only a file chosen through Save is written without asking.
TEST(FrmWLGSet, OverwriteAsksForANameUntilAFileBelongsToTheWindow) {
    QTemporaryDir dir;
    CommonState state;
    // A plot file read earlier in the run (by a gauge figure, or another window).
    const QString earlier = dir.filePath(QStringLiteral("earlier.OGF"));
    {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    state.SeriesPlotFileName = earlier;
    FrmWLGSet w(state);
    ShowActive(w);
    auto* overwrite = Control<QPushButton>(w, Name("CmdSave[0]"));
    auto* save = Control<QPushButton>(w, Name("CmdSave[1]"));

    // Right after opening: Overwrite asks; cancelling writes nothing.
    bool asked = false;
    QStringList filters;
    // An empty path cancels the dialog; the filters and the fact that it was asked are recorded.
    ChooseInNextFileDialog(QString(), &filters, &asked);
    overwrite->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("時系列図化ファイル (*.OGF)"),
                                    QStringLiteral("すべてのファイル (*.*)")}));
    EXPECT_EQ(Bytes(earlier), QByteArray("old"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("作図書式設定 - 新規データ"));

    // Save names a file; the caption and the current plot file follow it.
    const QString mine = dir.filePath(QStringLiteral("mine.OGF"));
    // Save takes the typed full path, and the window adopts it as its file.
    ChooseInNextFileDialog(mine);
    save->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("作図書式設定 - ") + mine);
    EXPECT_EQ(state.SeriesPlotFileName, mine);
    EXPECT_EQ(state.RowStyles[SeriesPanelRow].Draw, 1);
    // After saving, the focus goes to the Y name box.
    EXPECT_EQ(FocusName(w), "TxbYname");

    // Now Overwrite writes there without a dialog.
    EditOf(w, "TxbChikumei")->setText(QStringLiteral("第２版"));
    asked = false;
    // Watches for an unexpected dialog; deleting it right after the click keeps it from answering
    // a later modal window.
    QPointer<QTimer> watcher = ChooseInNextFileDialog(QString(), nullptr, &asked);
    overwrite->click();
    delete watcher.data();
    EXPECT_FALSE(asked);
    // The file is written in CP932, and the area name appears quoted in it.
    EXPECT_TRUE(DecodeCp932(Bytes(mine)).contains(QStringLiteral("\"第２版\"")));

    // After New the old file is still the current one, but Overwrite asks
    // again rather than replace it with the new figure.
    Control<QPushButton>(w, Name("CmdClear"))->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("作図書式設定 - 新規データ"));
    EXPECT_EQ(state.SeriesPlotFileName, mine);
    const QByteArray before = Bytes(mine);
    asked = false;
    // Overwrite asks again, and cancelling it leaves the file's bytes exactly as they were.
    ChooseInNextFileDialog(QString(), nullptr, &asked);
    overwrite->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Bytes(mine), before);
}

// Enter, arrow and Shift+arrow moves between named controls, checked by where the focus lands.
TEST(FrmWLGSet, KeyboardChains) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);

    // Enter through the general fields, round to the Y name.
    const char* chain[] = {"TxbChikumei",  "OptYjiku[0]",  "TxbYname",     "TxbYunit",
                           "TxbYhani[0]",  "TxbYhani[1]",  "TxbYScl",      "CmbMemori[0]",
                           "CmbMemori[1]", "CmbMemori[2]", "CmbMemori[3]", "WakuNen[0]",
                           "WakuTuki[0]",  "WakuNen[1]",   "WakuTuki[1]",  "TxbScl",
                           "LftMgn",       "BtmMgn",       "OptHanrei[3]", "ChkHretu",
                           "TxtRainData",  "ZuBan1",       "ChkZuIchi",    "TxbYname"};
    // Return moves to the next entry in chain; after ChkZuIchi it goes round to TxbYname, not to
    // the area name.
    EditOf(w, "TxbChikumei")->setFocus();
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(FocusName(w), chain[i]) << "after " << chain[i - 1];
    }
    // Entering a box selects its text.
    QApplication::processEvents();
    EXPECT_EQ(EditOf(w, "TxbYname")->selectedText(), EditOf(w, "TxbYname")->text());
    // Up goes back, from the figure name's position to the frame start year
    // (in a list the arrows choose an entry), and from the Y scale to the top.
    for (const auto& [from, to] : {std::pair{22, 10}, std::pair{6, 0}}) {
        w.findChild<QWidget*>(Name(chain[from]))->setFocus();
        for (int i = from; i > to; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            ASSERT_EQ(FocusName(w), chain[i - 1]) << "Up from " << chain[i];
        }
    }

    struct Move {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    };
    // Return steps across a row's columns and then to the next row's path box; Up from row 0 wraps
    // to row 9; Down from row 9 leaves for the page choice; Shift with Left or Right steps across
    // columns and wraps into the neighbouring row.
    const Move moves[] = {
        {"TxbFname[0]", Qt::Key_Return, Qt::NoModifier, "CmbSensyu[0]"},
        {"CmbSensyu[0]", Qt::Key_Return, Qt::NoModifier, "CmbColor[0]"},
        {"CmbColor[0]", Qt::Key_Return, Qt::NoModifier, "TxtFutosa[0]"},
        {"TxtFutosa[0]", Qt::Key_Return, Qt::NoModifier, "CmbMark[0]"},
        {"CmbMark[0]", Qt::Key_Return, Qt::NoModifier, "TxtOkisa[0]"},
        {"TxtOkisa[0]", Qt::Key_Return, Qt::NoModifier, "ChkSakuzu[0]"},
        {"ChkSakuzu[0]", Qt::Key_Return, Qt::NoModifier, "TxbFname[1]"},
        {"TxbFname[4]", Qt::Key_Down, Qt::NoModifier, "TxbFname[5]"},
        {"TxbFname[0]", Qt::Key_Up, Qt::NoModifier, "TxbFname[9]"},
        {"TxbFname[9]", Qt::Key_Down, Qt::NoModifier, "OptNoChg[0]"},
        {"ChkSakuzu[3]", Qt::Key_Up, Qt::NoModifier, "ChkSakuzu[2]"},
        {"ChkSakuzu[9]", Qt::Key_Down, Qt::NoModifier, "OptNoChg[0]"},
        {"TxtFutosa[3]", Qt::Key_Down, Qt::NoModifier, "TxtFutosa[4]"},
        {"TxtOkisa[3]", Qt::Key_Up, Qt::NoModifier, "TxtOkisa[2]"},
        {"TxbFname[2]", Qt::Key_Right, Qt::ShiftModifier, "CmbSensyu[2]"},
        {"ChkSakuzu[2]", Qt::Key_Right, Qt::ShiftModifier, "TxbFname[3]"},
        {"TxbFname[2]", Qt::Key_Left, Qt::ShiftModifier, "ChkSakuzu[1]"},
        {"ChkSakuzu[2]", Qt::Key_Left, Qt::ShiftModifier, "TxtOkisa[2]"},
        {"WakuNen[0]", Qt::Key_Right, Qt::ShiftModifier, "WakuTuki[0]"},
        {"WakuTuki[1]", Qt::Key_Left, Qt::ShiftModifier, "WakuNen[1]"},
        {"TxtRainData", Qt::Key_Right, Qt::ShiftModifier, "CmdRDF"},
        {"WZuFSize", Qt::Key_Left, Qt::ShiftModifier, "ChkZuIchi"},
        {"TxbYScl", Qt::Key_Down, Qt::NoModifier, "CmbMemori[0]"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " -> " + m.to);
        auto* from = w.findChild<QWidget*>(Name(m.from));
        ASSERT_NE(from, nullptr);
        from->setFocus();
        // The key goes to the focused widget, which for an editable list is its inner line edit.
        QTest::keyClick(QApplication::focusWidget(), m.key, m.modifiers);
        EXPECT_EQ(FocusName(w), m.to);
    }

    // In a list the arrows choose an entry; in the figure name Ctrl+Enter
    // makes a line break.
    auto* tick = Control<QComboBox>(w, Name("CmbMemori[0]"));
    tick->setFocus();
    // From index 3, Down selects the next entry, whose text is 20, and the focus stays in the
    // list.
    tick->setCurrentIndex(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(FocusName(w), "CmbMemori[0]");
    EXPECT_EQ(tick->currentText(), QStringLiteral("20"));
    auto* name = Control<QPlainTextEdit>(w, Name("ZuBan1"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("A"));
    // Ctrl+Return inserts a line break where plain Return would move on.
    QTest::keyClick(name, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("B"));
    EXPECT_EQ(name->toPlainText(), QStringLiteral("A\nB"));
    EXPECT_EQ(FocusName(w), "ZuBan1");
}

TEST(FrmWLGSet, ArrowsLeaveTheFigureNameOnlyFromItsEdgeLines) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    auto* name = Control<QPlainTextEdit>(w, Name("ZuBan1"));
    name->setPlainText(QStringLiteral("A\nB\nC"));

    // Entered from the keyboard, the box starts at its first line: Down moves
    // through the lines and leaves only from the last one, Up likewise.
    Control<QWidget>(w, Name("TxtRainData"))->setFocus();
    // Return from the rain data box enters the figure name with the cursor on its first line,
    // block 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(FocusName(w), "ZuBan1");
    for (int line : {1, 2}) {
        QTest::keyClick(name, Qt::Key_Down);
        ASSERT_EQ(FocusName(w), "ZuBan1");
        EXPECT_EQ(name->textCursor().blockNumber(), line);
    }
    // Only from the last line does Down leave, to ChkZuIchi.
    QTest::keyClick(name, Qt::Key_Down);
    EXPECT_EQ(FocusName(w), "ChkZuIchi");

    // Focus with a mouse reason, then the cursor is put at the end by hand, on block 2.
    name->setFocus(Qt::MouseFocusReason);
    name->moveCursor(QTextCursor::End);
    for (int line : {1, 0}) {
        QTest::keyClick(name, Qt::Key_Up);
        ASSERT_EQ(FocusName(w), "ZuBan1");
        EXPECT_EQ(name->textCursor().blockNumber(), line);
    }
    QTest::keyClick(name, Qt::Key_Up);
    EXPECT_EQ(FocusName(w), "TxtRainData");
    // Moving by arrows changed none of the text.
    EXPECT_EQ(name->toPlainText(), QStringLiteral("A\nB\nC"));

    // Up from the first field stays there.
    EditOf(w, "TxbChikumei")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(FocusName(w), "TxbChikumei");
}

TEST(FrmWLGSet, TabFollowsTheFieldsInTheirOrder) {
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    std::vector<std::string> expected = {"TxbChikumei", "OptYjiku[0]", "TxbYname", "TxbYunit",
                                         "TxbYhani[0]", "TxbYhani[1]", "TxbYScl"};
    for (const char* name :
         {"CmbMemori[0]", "CmbMemori[1]", "CmbMemori[2]", "CmbMemori[3]", "WakuNen[0]",
          "WakuTuki[0]", "WakuNen[1]", "WakuTuki[1]", "TxbScl", "LftMgn", "BtmMgn"})
        expected.push_back(name);
    // Seven stops per shown row, in column order.
    for (int i = 0; i < FrmWLGSet::ShownRows; ++i)
        for (const char* name :
             {"TxbFname", "CmbSensyu", "CmbColor", "TxtFutosa", "CmbMark", "TxtOkisa", "ChkSakuzu"})
            expected.push_back(QStringLiteral("%1[%2]").arg(Name(name)).arg(i).toStdString());
    for (const char* name : {"OptNoChg[0]", "OptHanrei[3]", "ChkHretu", "TxtRainData", "CmdRDF",
                             "ChkRainDrw", "ZuBan1", "ChkZuIchi", "WZuFSize", "CmdClear"})
        expected.push_back(name);

    EditOf(w, "TxbChikumei")->setFocus();
    std::vector<std::string> visited = {FocusName(w)};
    // Presses Tab until as many stops are visited as expected; stops after the last one are not
    // checked.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        visited.push_back(FocusName(w));
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(visited[i], expected[i]) << "tab stop " << i;
}

TEST(FrmWLGSet, RowBrowseFollowsThePathBoxes) {
    QTemporaryDir dir;
    // An empty file is created so that the chosen path exists when the dialog takes it.
    const QString file = dir.filePath(QStringLiteral("EX-9.TDE"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CommonState state;
    FrmWLGSet w(state);
    ShowActive(w);
    auto* browse = Control<QPushButton>(w, Name("CmdFsansyo"));
    // Browse is enabled while a path box has the focus and disabled on any other row control.
    EditOf(w, "TxbFname[6]")->setFocus();
    EXPECT_TRUE(browse->isEnabled());
    Control<QComboBox>(w, Name("CmbSensyu[6]"))->setFocus();
    EXPECT_FALSE(browse->isEnabled());
    EditOf(w, "TxbFname[4]")->setFocus();
    // Moving the focus from a path box to the button keeps browse enabled and remembers row 4 as
    // its target.
    browse->setFocus(); // a click moves the focus to the button first
    EXPECT_TRUE(browse->isEnabled());

    QStringList filters;
    ChooseInNextFileDialog(file, &filters);
    browse->click();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("時系列ファイル (*.TD*)"),
                                    QStringLiteral("水位ファイル (*.WLE)"),
                                    QStringLiteral("すべてのファイル (*.*)")}));
    // The chosen path lands in row 4's box and working row, the focus returns to that box, and the
    // row's sample is drawn.
    EXPECT_EQ(EditOf(w, "TxbFname[4]")->text(), file);
    EXPECT_EQ(w.WorkingRows()[4].DataFile, file);
    EXPECT_EQ(FocusName(w), "TxbFname[4]");
    EXPECT_TRUE(SampleOf(w, 4).has_value());
}

} // namespace
