// The keyboard chains of the record and annual print windows: Enter, Down and
// Up lead round the boxes whatever modifier is held, and a period box keeps
// the focus while its date is wrong.
#include "common/Dates.h"
#include "reports/FrmDListSet.h"
#include "reports/FrmWLPSet.h"
#include "state/CommonState.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each case is one step: the object name to focus first, the key and modifiers to send, and the
// object name expected to hold the focus afterwards.
struct KeyCase {
    const char* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
};

// Plays each key from its box on the shown window and checks where the focus went.
void PlayKeys(QDialog& window, const std::vector<KeyCase>& cases) {
    // Focus calls only take effect on an active window, so the test waits for activation and fails
    // if it never comes.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const KeyCase& c : cases) {
        // The trace labels each failure with the starting box and the numeric key code.
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        auto* from = window.findChild<QWidget*>(QLatin1String(c.from));
        ASSERT_TRUE(from);
        from->setFocus();
        // Checking focus before the key separates a box that cannot take focus from a wrong move.
        ASSERT_TRUE(from->hasFocus());
        QTest::keyClick(from, c.key, c.modifiers);
        // A null focus widget compares as an empty name, which fails against any expected box.
        QWidget* now = QApplication::focusWidget();
        EXPECT_EQ(now ? now->objectName() : QString(), QLatin1String(c.to));
    }
}

// Return and Down follow the same order, except that Return from WakuNen[1] skips the OptNendo
// options that Down visits. Up goes the other way, Return from BtmMgn wraps back to TxtRainData,
// and the held modifiers never change the target.
TEST(ReportKeys, TheAnnualWindowLeadsThroughYearsOptionsAndMargins) {
    auto state = std::make_unique<CommonState>();
    FrmWLPSet window(*state);
    PlayKeys(window, {
                         {"TxtRainData", Qt::Key_Return, Qt::NoModifier, "WakuNen[0]"},
                         {"TxtRainData", Qt::Key_Down, Qt::NoModifier, "WakuNen[0]"},
                         {"TxtRainData", Qt::Key_Up, Qt::NoModifier, "TxtRainData"},
                         {"WakuNen[0]", Qt::Key_Return, Qt::ShiftModifier, "WakuNen[1]"},
                         {"WakuNen[0]", Qt::Key_Up, Qt::NoModifier, "TxtRainData"},
                         {"WakuNen[1]", Qt::Key_Return, Qt::NoModifier, "LftMgn"},
                         {"WakuNen[1]", Qt::Key_Down, Qt::NoModifier, "OptNendo[0]"},
                         {"WakuNen[1]", Qt::Key_Up, Qt::ControlModifier, "WakuNen[0]"},
                         {"LftMgn", Qt::Key_Up, Qt::NoModifier, "OptNendo[1]"},
                         {"LftMgn", Qt::Key_Enter, Qt::KeypadModifier, "BtmMgn"},
                         {"BtmMgn", Qt::Key_Return, Qt::NoModifier, "TxtRainData"},
                         {"BtmMgn", Qt::Key_Up, Qt::NoModifier, "LftMgn"},
                     });
}

// Up from the file box wraps to BtmMgn, and Down from BtmMgn wraps to the file box.
TEST(ReportKeys, TheRecordWindowLeadsRoundItsBoxes) {
    auto state = std::make_unique<CommonState>();
    FrmDListSet window(*state);
    PlayKeys(window, {
                         {"TxtRainData", Qt::Key_Return, Qt::NoModifier, "WakuNen[0]"},
                         {"TxtRainData", Qt::Key_Up, Qt::NoModifier, "BtmMgn"},
                         {"WakuNen[1]", Qt::Key_Down, Qt::ShiftModifier, "LftMgn"},
                         {"LftMgn", Qt::Key_Return, Qt::ControlModifier, "BtmMgn"},
                         {"BtmMgn", Qt::Key_Down, Qt::NoModifier, "TxtRainData"},
                         {"BtmMgn", Qt::Key_Up, Qt::NoModifier, "LftMgn"},
                     });
}

TEST(ReportKeys, APeriodBoxIsLeftOnlyWithADate) {
    auto state = std::make_unique<CommonState>();
    FrmDListSet window(*state);
    auto* first = window.findChild<QLineEdit*>(QStringLiteral("WakuNen[0]"));
    // Month 13 and day 40 make the text an invalid date.
    first->setText(QStringLiteral("2004/13/40"));
    // Return, Tab and Shift+Up all leave the focus in the box while its date is wrong.
    PlayKeys(window, {
                         {"WakuNen[0]", Qt::Key_Return, Qt::NoModifier, "WakuNen[0]"},
                         {"WakuNen[0]", Qt::Key_Tab, Qt::NoModifier, "WakuNen[0]"},
                         {"WakuNen[0]", Qt::Key_Up, Qt::ShiftModifier, "WakuNen[0]"},
                     });
    // The wrong text is kept as typed, not cleared.
    EXPECT_EQ(first->text(), QStringLiteral("2004/13/40"));
    first->setText(QStringLiteral("2004/4/1"));
    // PlayKeys shows the window again, which is harmless because it is already shown.
    PlayKeys(window, {{"WakuNen[0]", Qt::Key_Return, Qt::NoModifier, "WakuNen[1]"}});
    // A valid date is rewritten in the long form and stored in RecordPeriod[0] as the date serial.
    EXPECT_EQ(first->text(), QStringLiteral("2004年4月1日"));
    EXPECT_EQ(state->Reports.RecordPeriod[0], SerialFromParts(2004, 4, 1));
}

} // namespace
