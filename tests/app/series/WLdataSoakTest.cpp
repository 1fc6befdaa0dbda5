// Ten thousand random keys and clicks with a fixed seed: the window never
// fails, every box it is not editing shows the row it stands for, and a sort
// (which moves the grid into the set) leaves Count and the records equal to
// the complete rows of the grid.
#include "WLdataFixture.h"

#include "common/Numbers.h"
#include "series/SeriesGridText.h"

#include <QPushButton>
#include <random>

namespace {

class WLdataSoak : public WLdataWindow {
protected:
    std::mt19937 rng{11};
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Every grid box but the focused one shows its row as the grid holds it.
    void ExpectBoxesShowTheRows(int step) {
        const SeriesGrid& g = window->Grid();
        for (int r = 0; r < 15; ++r) {
            const int row = g.DataRow(r);
            if (!g.Editable(row)) continue;
            const SeriesGridRow& d = g.Row(row);
            const int parts[] = {d.Year, d.Month, d.Day};
            for (int c = 0; c < 3; ++c) {
                QLineEdit* box = R0(c * 15 + r);
                if (box->hasFocus()) continue;
                ASSERT_EQ(box->text(), DateBoxText(parts[c]))
                    << "step " << step << " box " << c * 15 + r;
            }
            QLineEdit* value = R0(45 + r);
            if (!value->hasFocus()) {
                const QString shown =
                    IsMissingValue(d.Value)
                        ? QString()
                        : FormatNumber(d.Value, state->SeriesFormat[state->SeriesKind]);
                ASSERT_EQ(value->text(), shown) << "step " << step << " row " << row;
            }
            ASSERT_EQ(Find<QCheckBox>(QStringLiteral("ChkLine[%1]").arg(r))->isChecked(),
                      d.LineFlag != 0)
                << "step " << step << " row " << row;
        }
    }

    void ExpectSetMatchesTheGrid(int step) {
        const SeriesGrid& g = window->Grid();
        const int kind = state->SeriesKind;
        const SeriesSet& set = kind == SeriesRain ? state->Series.RainSet : state->Series.LevelSet;
        const int end = g.DataEnd();
        ASSERT_EQ(g.Count, end) << "step " << step;
        ASSERT_EQ(set.Count, end) << "step " << step;
        for (int i = 1; i <= end; ++i) {
            ASSERT_EQ(set.Date[i], *g.RowDateTime(i, kind == SeriesRain))
                << "step " << step << " row " << i;
            ASSERT_EQ(set.Value[i], g.Row(i).Value) << "step " << step << " row " << i;
            ASSERT_EQ(set.LineFlag[i], g.Row(i).LineFlag) << "step " << step << " row " << i;
        }
    }
};

TEST_F(WLdataSoak, TenThousandRandomKeysAndClicks) {
    Open(SeriesWaterLevel, 40);
    // A full series to start from: the sample holds more than the limit.
    ChoosePath(QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.WLE"));
    AnswerNextBox(QMessageBox::Ok); // the file was cut at the limit
    Action("mnuOpen")->trigger();
    window->SetPathDialog([](const QString&, const QStringList&, bool) { return QString(); });
    // Message boxes (refusals, the time question) are answered at random.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok && Pick(2))
                ok->click();
            else
                box->reject();
        }
    });
    answer.start(1);

    const int keys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_2,      Qt::Key_3,
                        Qt::Key_5,      Qt::Key_9,      Qt::Key_Period, Qt::Key_Minus,
                        Qt::Key_Colon,  Qt::Key_A,      Qt::Key_E,      Qt::Key_Backspace,
                        Qt::Key_Delete, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
                        Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Down,   Qt::Key_Tab};
    int setChecks = 0, mostRows = 0;
    const char* buttons[] = {"CmdIns", "CmdDel", "CmdOnOff[0]", "CmdOnOff[1]", "Cmd12Set"};
    for (int step = 0; step < 10000; ++step) {
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(window.get());
        QWidget* focus = Focused();
        const int what = Pick(100);
        if (!focus || !window->isAncestorOf(focus) || what < 12) {
            Click(R0(Pick(60)));
        } else if (what < 80) {
            const int key = keys[Pick(std::size(keys))];
            const bool shift = (key == Qt::Key_Up || key == Qt::Key_Down) && Pick(3) == 0;
            if (Pick(8) == 0)
                Key(Pick(2) ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
            else
                Key(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (what < 86) {
            Click(Find<QPushButton>(QString::fromUtf8(buttons[Pick(std::size(buttons))])));
        } else if (what < 90) {
            Click(Find<QCheckBox>(QStringLiteral("ChkLine[%1]").arg(Pick(15))));
        } else if (what < 92) {
            Click(Find<QRadioButton>(QStringLiteral("OptJump[%1]").arg(Pick(2))));
        } else if (what < 94) {
            Click(Find<QCheckBox>("ChkTimeX"));
        } else if (what < 97) {
            auto* bar = Find<QScrollBar>("VScroll1");
            if (bar->isEnabled())
                bar->setValue(bar->minimum() + Pick(bar->maximum() - bar->minimum() + 1));
        } else if (what < 98) {
            Click(Find<QRadioButton>(QStringLiteral("OptWR[%1]").arg(Pick(3))));
        } else {
            Click(Find<QPushButton>("CmdSort"));
            if (window->Grid().MoveIntoSet(*std::make_unique<SeriesSet>(), false).InvalidRow == 0) {
                ExpectSetMatchesTheGrid(step);
                ++setChecks;
            }
        }
        ASSERT_TRUE(window->isVisible()) << "step " << step;
        mostRows = std::max(mostRows, window->Grid().DataEnd());
        ExpectBoxesShowTheRows(step);
        if (HasFatalFailure()) return;
    }
    answer.stop();
    // The run reached the set and filled rows, or it proved nothing.
    EXPECT_GT(setChecks, 10);
    EXPECT_GT(mostRows, 3);
}

} // namespace
