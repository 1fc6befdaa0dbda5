/*
 * Tests the printer settings window against a fixed list of two fake installed printers, so no
 * system printers are queried. Office is the default, with paper 9, bin 7 and portrait; Plotter
 * has paper 8, bin 1, orientation 2 and 5000 copies. The window starts from the remembered choice
 * in state.Printer. It makes each printer chosen in the list current in state.ActivePrinter at
 * once. OK keeps the choice in state.Printer, and both OK and cancel set PrinterWindowAnswered to
 * 1, while the close box leaves it at 0. ApplyPrinterChoice is the caller's step that makes a
 * remembered choice current again.
 */
#include "printing/FrmPDialog.h"
#include "state/CommonState.h"
#include "state/ApplyPrinterChoice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The printer's defaults carry its own name. PrinterChoice takes name, paper size, bin, copies and
// orientation in that order, so picking the printer can fill every control from Defaults.
InstalledPrinter Printer(const char* name, int size, int bin, int orientation, int copies = 1) {
    InstalledPrinter p;
    p.Name = QString::fromUtf8(name);
    p.Driver = QStringLiteral("CUPS-PDF");
    p.Location = QStringLiteral("2F");
    p.Status = QStringLiteral("準備完了");
    p.Defaults = PrinterChoice{p.Name, size, bin, copies, orientation};
    return p;
}

PrinterList Printers() {
    PrinterList list;
    // Plotter's 5000 copies lies outside the accepted 1 to 999 and is shown as 1.
    list.Printers = {Printer("Office", 9, 7, 1), Printer("Plotter", 8, 1, 2, 5000)};
    list.DefaultName = QStringLiteral("Office");
    return list;
}

// A missing control records a failure that names it and returns null.
template <class T> T* Find(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(control) << name;
    return control;
}

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// setCurrentIndex does not emit activated, the signal Qt sends for a user's choice, so it is
// emitted by hand to act as one. A missing item fails the test and returns before changing
// anything.
void Choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// With no remembered device the window settles on the list's default printer. Building the window
// already resets PrinterWindowAnswered from 1 to 0.
TEST(FrmPDialog, OpensOnTheDefaultPrinterWithoutRememberedChoice) {
    CommonState state;
    state.Printer = PrinterChoice{};
    state.Printer.DeviceName.clear();
    state.PrinterWindowAnswered = 1;
    FrmPDialog window(state, Printers());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("プリンタ設定"));
    EXPECT_EQ(state.PrinterWindowAnswered, 0);
    auto* names = Find<QComboBox>(window, "CmbPrName");
    // The first item is the remembered or selected name, followed by each installed printer. With
    // nothing remembered it is the default Office, which therefore appears twice.
    EXPECT_EQ(Items(names), (QStringList{"Office", "Office", "Plotter"}));
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>(window, "LblSyurui")->text(), QStringLiteral("種類:    CUPS-PDF"));
    EXPECT_EQ(Find<QLabel>(window, "LblBasyo")->text(), QStringLiteral("場所:    2F"));
    EXPECT_EQ(Find<QComboBox>(window, "CmbPSize")->currentText(),
              QStringLiteral("A4、210 x 297 mm"));
    EXPECT_EQ(Find<QComboBox>(window, "CmbKyushi")->currentText(), QStringLiteral("自動(既定値)"));
    EXPECT_EQ(Find<QLineEdit>(window, "TxbBusu")->text(), QStringLiteral("1"));
    // Office's orientation 1 selects the first button (portrait).
    EXPECT_TRUE(Find<QRadioButton>(window, "OptPOri[0]")->isChecked());
}

// Paper 20 and bin 12 have no item of their own, so each combo shows その他(不明). Copies 3 and
// orientation 2 still show as given.
TEST(FrmPDialog, ShowsTheRememberedChoiceWithCodesOutOfRangeAsOther) {
    CommonState state;
    state.Printer = PrinterChoice{QStringLiteral("Plotter"), 20, 12, 3, 2};
    FrmPDialog window(state, Printers());
    EXPECT_EQ(Items(Find<QComboBox>(window, "CmbPrName")),
              (QStringList{"Plotter", "Office", "Plotter"}));
    EXPECT_EQ(Find<QComboBox>(window, "CmbPSize")->currentText(), QStringLiteral("その他(不明)"));
    EXPECT_EQ(Find<QComboBox>(window, "CmbKyushi")->currentText(), QStringLiteral("その他(不明)"));
    EXPECT_EQ(Find<QLineEdit>(window, "TxbBusu")->text(), QStringLiteral("3"));
    EXPECT_TRUE(Find<QRadioButton>(window, "OptPOri[1]")->isChecked());
    // The list's printer is current at once.
    EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Plotter"));
}

TEST(FrmPDialog, CopiesBoxAndSpinButton) {
    CommonState state;
    state.Printer = PrinterChoice{QStringLiteral("Office"), 9, 7, 1, 1};
    FrmPDialog window(state, Printers());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* copies = Find<QLineEdit>(window, "TxbBusu");
    auto* spin = Find<QScrollBar>(window, "VScroll1");
    auto* size = Find<QComboBox>(window, "CmbPSize");
    copies->setFocus();
    copies->selectAll();
    // Each typed character updates the spin bar at once, so "25" moves it to 25.
    QTest::keyClicks(copies, QStringLiteral("25"));
    EXPECT_EQ(spin->value(), 25);
    spin->setValue(40);
    EXPECT_EQ(copies->text(), QStringLiteral("40"));
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("1000"));
    // The keys give "1", "10", "100" and then "1000". Each prefix within range moved the bar, and
    // the last one left it at 100.
    EXPECT_EQ(spin->value(), 100); // "1000" is out of range; "100" was the last value

    size->setFocus(); // leaving the box
    // Leaving the box while it holds an out-of-range value resets it to 1.
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
    // A printer's own copies outside 1 to 999 show as 1.
    Choose(Find<QComboBox>(window, "CmbPrName"), QStringLiteral("Plotter"));
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
}

// Picking Plotter loads its defaults, and A4 followed by その他(不明) leaves paper 9. Clicking portrait
// makes the orientation 1, and "2.5" copies becomes 2.
TEST(FrmPDialog, OkKeepsTheChoiceAndSetsTheCurrentPrinter) {
    CommonState state;
    state.Printer = PrinterChoice{QStringLiteral("Office"), 9, 7, 1, 1};
    FrmPDialog window(state, Printers());
    Choose(Find<QComboBox>(window, "CmbPrName"), QStringLiteral("Plotter"));
    EXPECT_TRUE(Find<QRadioButton>(window, "OptPOri[1]")->isChecked()); // the printer's own
    Choose(Find<QComboBox>(window, "CmbPSize"), QStringLiteral("A4、210 x 297 mm"));
    // "その他(不明)" keeps the size chosen before.
    Choose(Find<QComboBox>(window, "CmbPSize"), QStringLiteral("その他(不明)"));
    Find<QRadioButton>(window, "OptPOri[0]")->click();
    Find<QLineEdit>(window, "TxbBusu")->setText(QStringLiteral("2.5"));
    Find<QPushButton>(window, "CmdOK")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(state.PrinterWindowAnswered, 1);
    const PrinterChoice& c = state.Printer;
    EXPECT_EQ(c.DeviceName, QStringLiteral("Plotter"));
    EXPECT_EQ(c.PaperSize, 9);
    // The bin was never touched, so Plotter's default bin 1 is kept.
    EXPECT_EQ(c.PaperBin, 1);
    EXPECT_EQ(c.Copies, 2); // rounded half to even
    EXPECT_EQ(c.Orientation, 1);
    EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Plotter"));
    EXPECT_EQ(state.ActivePrinter.PaperSize, 9);
    EXPECT_EQ(state.ActivePrinter.Orientation, 1);
}

// Cancel sets Answered to 1 but keeps the remembered Office, although Plotter was already made
// current. The close box leaves Answered at 0, and the later ApplyPrinterChoice then keeps Plotter
// current while the remembered name stays Office.
TEST(FrmPDialog, CancelAndCloseBox) {
    const PrinterChoice remembered{QStringLiteral("Office"), 8, 7, 1, 2};
    {
        CommonState state;
        state.Printer = remembered;
        FrmPDialog window(state, Printers());
        Choose(Find<QComboBox>(window, "CmbPrName"), QStringLiteral("Plotter"));
        EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Plotter"));
        Find<QPushButton>(window, "CmdCancel")->click();
        EXPECT_EQ(state.PrinterWindowAnswered, 1);
        EXPECT_EQ(state.Printer.DeviceName, remembered.DeviceName);
        // The caller's ApplyPrinterChoice brings the remembered printer back.
        ApplyPrinterChoice(state, window.Printers());
        EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Office"));
        EXPECT_EQ(state.ActivePrinter.PaperSize, 8);
        EXPECT_EQ(state.ActivePrinter.Orientation, 2);
    }
    {
        CommonState state;
        state.Printer = remembered;
        FrmPDialog window(state, Printers());
        Choose(Find<QComboBox>(window, "CmbPrName"), QStringLiteral("Plotter"));
        window.close();
        EXPECT_EQ(state.PrinterWindowAnswered, 0);
        ApplyPrinterChoice(state, window.Printers());
        EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Plotter"));
        EXPECT_EQ(state.Printer.DeviceName, QStringLiteral("Office"));
    }
}

// A remembered name that is not installed still heads the list. The default Office becomes
// current, the status label says 見つかりません, and the remembered paper 8 still shows as A3.
TEST(FrmPDialog, RememberedPrinterMissing) {
    CommonState state;
    state.Printer = PrinterChoice{QStringLiteral("Gone"), 8, 7, 1, 2};
    FrmPDialog window(state, Printers());
    EXPECT_EQ(Items(Find<QComboBox>(window, "CmbPrName")),
              (QStringList{"Gone", "Office", "Plotter"}));
    EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Office"));
    EXPECT_TRUE(
        Find<QLabel>(window, "LblJyotai")->text().contains(QStringLiteral("見つかりません")));
    // The remembered paper is still shown.
    EXPECT_EQ(Find<QComboBox>(window, "CmbPSize")->currentText(),
              QStringLiteral("A3、297 x 420 mm"));
}

// The sample "A" takes the page's shape: taller than wide for portrait, wider than tall once
// landscape is clicked.
TEST(FrmPDialog, OrientationSampleTakesThePageShape) {
    CommonState state;
    state.Printer = PrinterChoice{QStringLiteral("Office"), 9, 7, 1, 1};
    FrmPDialog window(state, Printers());
    auto* sample = Find<QLabel>(window, "LblPOri");
    EXPECT_EQ(sample->text(), QStringLiteral("A"));
    EXPECT_GT(sample->height(), sample->width());
    Find<QRadioButton>(window, "OptPOri[1]")->click();
    EXPECT_GT(sample->width(), sample->height());
}

TEST(FrmPDialog, OrientationFollowsTheButtonsHoweverTheyAreChanged) {
    // Each way turns the office printer's portrait into landscape.
    struct Way {
        const char* Name;
        std::function<void(QRadioButton* portrait, QRadioButton* landscape)> Turn;
    };
    // Mouse, arrow key, access key and a direct setChecked all have to reach the same orientation
    // handling, checked by the sample's shape and the stored value.
    const Way ways[] = {
        {"mouse", [](QRadioButton*, QRadioButton* l) { QTest::mouseClick(l, Qt::LeftButton); }},
        {"arrow key",
         [](QRadioButton* p, QRadioButton*) {
             p->setFocus();
             QTest::keyClick(p, Qt::Key_Down);
         }},
        {"access key",
         [](QRadioButton* p, QRadioButton*) { QTest::keyClick(p, Qt::Key_L, Qt::AltModifier); }},
        {"checked by a tool", [](QRadioButton*, QRadioButton* l) { l->setChecked(true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        CommonState state;
        state.Printer = PrinterChoice{QStringLiteral("Office"), 9, 7, 1, 1};
        FrmPDialog window(state, Printers());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* portrait = Find<QRadioButton>(window, "OptPOri[0]");
        auto* landscape = Find<QRadioButton>(window, "OptPOri[1]");
        ASSERT_TRUE(portrait->isChecked());
        way.Turn(portrait, landscape);
        // The check polls for up to 2000 ms, since the Alt+L access key clicks only after a delay.
        QTRY_VERIFY_WITH_TIMEOUT(landscape->isChecked(),
                                 2000); // an access key clicks after a while
        auto* sample = Find<QLabel>(window, "LblPOri");
        EXPECT_GT(sample->width(), sample->height());
        Find<QPushButton>(window, "CmdOK")->click();
        // Landscape is stored as 2 in both the remembered and the current choice.
        EXPECT_EQ(state.Printer.Orientation, 2);
        EXPECT_EQ(state.ActivePrinter.Orientation, 2);
    }
}

} // namespace
