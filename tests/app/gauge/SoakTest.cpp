// 10,000 random keys, key chains and clicks on the gauge window with a fixed
// seed: no crash, and every 500 events the data set agrees with the grid.
#include "GaugeWindowHelpers.h"
#include "common/Dates.h"
#include "common/Numbers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <random>

namespace {

// Answers whatever modal window the events open: the close question with
// Cancel (the window stays), other questions at random, dialogs cancelled.
class ModalAnswerer : public QObject {
public:
    // Off during the run, so every close question is cancelled and the window stays. It is set
    // only for the final close.
    bool allowClose = false;

    // The generator is held by reference and must outlive the answerer. The window is checked
    // every 5 ms.
    explicit ModalAnswerer(std::mt19937& random) : random_(random) {
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start(5);
    }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // The check is repeated on every tick until a modal window is up and visible.
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The save question of changed data closes like the close question.
            QAbstractButton* discard = box->button(QMessageBox::Discard);
            // A box counts as a closing question when it has Discard (the save question) or when
            // its title is the close question's.
            const bool closing =
                discard || box->windowTitle() == QStringLiteral("プログラムの終了");
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            QAbstractButton* ok = discard ? discard : box->button(QMessageBox::Ok);
            // Closing questions are cancelled while allowClose is false. Other boxes are cancelled
            // on half of the draws and otherwise get Discard or Ok. A box with neither button is
            // closed.
            if (cancel && ((closing && !allowClose) || (!closing && random_() % 2)))
                cancel->click();
            else if (ok)
                ok->click();
            else
                box->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal);
                   dialog && !qobject_cast<STRmain*>(modal)) {
            dialog->reject();
        }
    }
    std::mt19937& random_;
    QTimer timer_;
};

// The grid and fields agree with the data set, computed here from the arrays.
void CheckConsistency(GaugeWindow& w, int event) {
    SCOPED_TRACE(event);
    // Leave whatever cell is being typed in, as a click elsewhere would.
    w.Find(QStringLiteral("Chosamei"))->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const CommonState& s = *w.state;
    const GaugeSet& g = s.GaugeData;
    // The arrays are sized for 1-based indices up to the limits: depths 1 to MaxDepth, dates 1 to
    // MaxFiles, and four slots per reading.
    ASSERT_EQ(g.D.size(), std::size_t(s.MaxDepth + 1));
    ASSERT_EQ(g.T.size(), std::size_t(s.MaxFiles + 1));
    ASSERT_EQ(g.R.size(), std::size_t(s.MaxFiles + 1) * (s.MaxDepth + 1) * 4);
    ASSERT_GE(g.DepthCount, 0);
    ASSERT_LE(g.DepthCount, s.MaxDepth);
    ASSERT_GE(g.DateCount, 0);
    ASSERT_LE(g.DateCount, s.MaxFiles);
    for (float v : g.R)
        ASSERT_TRUE(std::isfinite(v));
    for (float v : g.D)
        ASSERT_TRUE(std::isfinite(v));

    const int cur = s.CurrentDateIndex;
    const int d = s.CurrentDirection;
    ASSERT_GE(cur, 1);
    ASSERT_LE(cur, s.MaxFiles);
    int first = 0, selected = -1;
    for (int c = 0; c < 6; ++c)
        if (w.Find<QRadioButton>(QStringLiteral("OptSelect[%1]").arg(c))->isChecked()) selected = c;
    ASSERT_GE(selected, 0);
    // The first date shown is the current date minus the checked column. For example, date 7 under
    // column 5 gives columns from date 2.
    first = cur - selected;
    // Dno[0] shows the first depth index on screen, so row r stands for depth index offset + r +
    // 1.
    const int offset = w.Find<QLabel>(QStringLiteral("Dno[0]"))->text().toInt() - 1;
    // The date field is compared only when it does not have the focus, since its text may then be
    // a date still being typed.
    if (!w.Find(QStringLiteral("TestDate"))->hasFocus()) {
        EXPECT_EQ(w.Text(QStringLiteral("TestDate")),
                  IsDateSet(g.Date(cur)) ? FormatDate(g.Date(cur), u"yyyy/m/d") : QString());
    }
    EXPECT_EQ(w.Text(QStringLiteral("TxbHosei1")), FormatNumber(g.Correction(cur, d), u"0.00"));
    for (int r = 0; r < 15; ++r) {
        const int k = offset + r + 1;
        if (k > s.MaxDepth) break;
        EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Dno[%1]").arg(r))->text(), QString::number(k));
        EXPECT_EQ(w.Text(QStringLiteral("Bbdep[%1]").arg(r)),
                  g.Depth(k) == 0 ? QString() : FormatNumber(g.Depth(k), u"0.0"));
        // Direction d uses slots 2d and 2d + 1. R0 cells 0-14 show the first reading, 15-29 the
        // second, and 30-44 their mean. For example, 210 and 211 give a mean of 210.5 before
        // formatting.
        const float a = g.Reading(cur, k, 2 * d), b = g.Reading(cur, k, 2 * d + 1);
        // Rows past DepthCount show empty cells, even where the arrays hold values.
        const bool shown = k <= g.DepthCount;
        EXPECT_EQ(w.Text(QStringLiteral("R0[%1]").arg(r)),
                  shown ? FormatNumber(a, u"0") : QString());
        EXPECT_EQ(w.Text(QStringLiteral("R0[%1]").arg(15 + r)),
                  shown ? FormatNumber(b, u"0") : QString());
        EXPECT_EQ(w.Text(QStringLiteral("R0[%1]").arg(30 + r)),
                  shown ? FormatNumber((double(a) + b) / 2, u"0") : QString());
        for (int c = 0; c < 6; ++c) {
            const int j = first + c;
            if (j > s.MaxFiles) break;
            const bool dated = IsDateSet(g.Date(j));
            // Each overview cell shows half the difference of the two readings for its date. For
            // example, (210 - 211) / 2 is -0.5 before formatting. A date that is not set shows an
            // empty cell.
            EXPECT_EQ(
                w.Text(QStringLiteral("R1[%1]").arg(15 * c + r)),
                dated && shown
                    ? FormatNumber(
                          (double(g.Reading(j, k, 2 * d)) - g.Reading(j, k, 2 * d + 1)) / 2, u"0")
                    : QString());
        }
    }
    for (int c = 0; c < 6; ++c) {
        const int j = first + c;
        if (j > s.MaxFiles) break;
        EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Tm[%1]").arg(c))->text(),
                  IsDateSet(g.Date(j)) ? FormatDate(g.Date(j), u"yy/m/d") : QString());
        EXPECT_EQ(w.Find<QCheckBox>(QStringLiteral("ChkDrawFlg[%1]").arg(c))->isChecked(),
                  g.DrawFlag(j) != 0);
    }
}

TEST(GaugeWindowSoak, TenThousandRandomEvents) {
    // Small limits so that the random walk reaches the ends of both lists.
    GaugeWindow w(0, 40, 30);
    // A fixed seed replays the same event sequence on every run.
    std::mt19937 random(20031212);
    // The answers use a generator of their own. How often boxes come up depends on timing, and
    // sharing one generator would make the event sequence depend on it too.
    std::mt19937 answers(7);
    ModalAnswerer answerer(answers);

    const QString typed = QStringLiteral("0123456789-.0123456789/:e x");
    const Qt::Key navigation[] = {Qt::Key_Return, Qt::Key_Up,  Qt::Key_Down,      Qt::Key_Left,
                                  Qt::Key_Right,  Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete,
                                  Qt::Key_Home,   Qt::Key_End, Qt::Key_Escape};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier, Qt::AltModifier};
    // Access keys of the window's own controls (not the menus).
    const Qt::Key accessKeys[] = {Qt::Key_T, Qt::Key_K, Qt::Key_B, Qt::Key_Z, Qt::Key_Y,
                                  Qt::Key_A, Qt::Key_Q, Qt::Key_I, Qt::Key_J, Qt::Key_U};
    const char* buttons[] = {"CmdIns",  "CmdDel",     "CmdDIns[0]", "CmdDIns[1]",
                             "CmdDDel", "CmdDrSW[0]", "CmdDrSW[1]"};
    // Draws a value from 0 to n-1 by modulo.
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };

    for (int event = 1; event <= 10000; ++event) {
        // The window is activated again before each event, so the keys reach it.
        if (!w.window->isActiveWindow()) {
            // The offscreen platform does not always give the activation back
            // after a modal box; the keyboard goes to the window again.
            w.window->activateWindow();
            if (!QTest::qWaitForWindowActive(w.window.get(), 200))
                QApplication::setActiveWindow(w.window.get());
            ASSERT_TRUE(w.window->isActiveWindow()) << event;
        }
        QWidget* focus = GaugeWindow::Focus();
        // With no focus widget, keyClick would have no target, so the first depth field takes the
        // focus.
        if (!focus) {
            w.FocusOn(QStringLiteral("Bbdep[0]"));
            focus = GaugeWindow::Focus();
        }
        // Out of 100: 45 typed characters, 35 navigation keys, 2 access keys, 1 Shift+Alt+M, 5
        // buttons, 3 date columns, 1 draw flag, 2 Option1/Option2, 3 vertical scrolls and 3
        // horizontal scrolls.
        const int kind = pick(100);

        if (kind < 45) {
            QTest::keyClick(focus, typed[pick(int(typed.size()))].toLatin1());
        } else if (kind < 80) {
            const Qt::Key key = navigation[pick(std::size(navigation))];
            // NoModifier is listed twice, so it is drawn on two of five picks.
            const Qt::KeyboardModifiers mod = modifiers[pick(std::size(modifiers))];
            QTest::keyClick(focus, key, mod);
        } else if (kind < 82) {
            QTest::keyClick(focus, accessKeys[pick(std::size(accessKeys))], Qt::AltModifier);
        } else if (kind < 83) {
            QTest::keyClick(focus, Qt::Key_M, Qt::ShiftModifier | Qt::AltModifier);
        } else if (kind < 88) {
            w.Find<QPushButton>(QLatin1String(buttons[pick(std::size(buttons))]))->click();
        } else if (kind < 91) {
            w.Find<QRadioButton>(QStringLiteral("OptSelect[%1]").arg(pick(6)))->click();
        } else if (kind < 92) {
            w.Find<QCheckBox>(QStringLiteral("ChkDrawFlg[%1]").arg(pick(6)))->click();
        } else if (kind < 94) {
            w.Find<QRadioButton>(pick(2) ? QStringLiteral("Option1") : QStringLiteral("Option2"))
                ->click();
        } else if (kind < 97) {
            auto* bar = w.Find<QScrollBar>(QStringLiteral("VScroll1"));
            // The new value is drawn from the whole range, both ends included. The vertical bar is
            // moved only while it is enabled.
            if (bar->isEnabled())
                bar->setValue(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
        } else {
            auto* bar = w.Find<QScrollBar>(QStringLiteral("HScroll1"));
            bar->setValue(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
        }
        // The answerer cancels every close question, so a hidden window means something else shut
        // it.
        ASSERT_TRUE(w.window->isVisible()) << event;
        if (event % 500 == 0) {
            CheckConsistency(w, event);
            // The run stops at the first failing check, so one fault does not fill the log with
            // the failures that follow it.
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
    // Clicks of access keys still under way run while the answers go on;
    // then the window is closed with them.
    QTest::qWait(300);
    // From now on, the next close question gets Discard or Ok.
    answerer.allowClose = true;
    w.window->close();
    // Waits up to 100 times 10 ms for the answerer to accept the close.
    for (int i = 0; i < 100 && w.window->isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(w.window->isVisible());
}

} // namespace
