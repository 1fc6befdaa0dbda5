// Keys typed ahead of a busy gauge window: posted all at once before the
// window handles any, they land in order in the fields the keys before them
// moved to, and nothing typed is ever selected and overwritten afterwards.
#include "../PostedKeys.h"
#include "GaugeWindowHelpers.h"
#include "common/Dates.h"
#include "state/GaugeFiles.h"

#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Six depths 1 to 6 m typed into a new window, the focus then on the first reading.
void SixDepths(GaugeWindow& w) {
    w.FocusOn(QStringLiteral("Bbdep[0]"));
    for (int k = 1; k <= 6; ++k)
        w.Enter(QString::number(k));
    w.FocusOn(QStringLiteral("R0[0]"));
}

TEST(GaugeWindowTypeAhead, EveryFieldKeepsTheKeysTypedAfterTheFocusArrived) {
    struct Case {
        const char* start;   // the field focused (by the program) before the burst
        const char* burst;   // keys posted at once
        const char* field;   // where they end; one more key follows after all ran
        const char* text;    // what it then holds
        bool depths = false; // six depths first
        bool enterRight = false;
    };
    const Case cases[] = {
        {"Chosamei", "abc\n987", "bvno", "9876"},
        {"BVdep", "\n987", "GLHigt", "9876"},
        {"TxtWLdata", "\n987", "TxbKousei1", "9876"},
        {"TxbHosei1", "\n987", "TxbKousei1", "9876"},
        {"TestDate", "2003/5/12\n9:3", "TxbTTime", "9:36"},
        {"Bbdep[0]", "\n987", "Bbdep[1]", "9876"},
        {"R0[0]", "\n987", "R0[1]", "9876", true},
        {"R0[0]", "-2727\n26968\n-138", "R0[2]", "-1386", true},
        {"R0[15]", "\n\n987", "R0[17]", "9876", true},
        {"R0[0]", "\n987", "R0[15]", "9876", true, true},
        {"R0[15]", "\n987", "R0[1]", "9876", true, true},
        {"TxbTTime", "\n987", "R0[0]", "9876", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.burst);
        GaugeWindow w;
        if (c.depths) SixDepths(w);
        if (c.enterRight) w.Find<QRadioButton>(QStringLiteral("OptNHoukou[1]"))->setChecked(true);
        w.Find(QLatin1String(c.start))->setFocus(Qt::OtherFocusReason);
        PostKeys(w.window.get(), QLatin1String(c.burst));
        Drain();
        PostKeys(w.window.get(), QStringLiteral("6"));
        Drain();
        EXPECT_EQ(w.FocusName(), QLatin1String(c.field));
        EXPECT_EQ(w.Text(QLatin1String(c.field)), QLatin1String(c.text));
    }
}

TEST(GaugeWindowTypeAhead, AFieldBookTypedInOneBurstIsSavedValueByValue) {
    GaugeWindow w;
    SixDepths(w);
    w.FocusOn(QStringLiteral("TestDate"));
    QWidget* window = w.window.get();
    // Date, time, the first readings down, the second readings up again.
    PostKeys(window, QStringLiteral("2003/5/12\n\n-2727\n26968\n-1383\n5\n60\n700\n"));
    PostKey(window, Qt::Key_Right, Qt::ShiftModifier);
    for (const char* second : {"8000", "-9", "10", "-11", "12", "13"}) {
        PostKeys(window, QLatin1String(second));
        PostKey(window, Qt::Key_Up);
    }
    Drain();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.STE"));
    AnswerFileDialog(path);
    w.Run("mnuSaveAs");
    CommonState back;
    back.MaxFiles = 500;
    back.MaxDepth = 200;
    ASSERT_FALSE(ReadGaugeFile(back, path));
    const GaugeSet& data = back.GaugeData;
    ASSERT_EQ(data.DateCount, 1);
    ASSERT_EQ(data.DepthCount, 6);
    EXPECT_DOUBLE_EQ(data.Date(1), SerialFromDate(QDate(2003, 5, 12)) + 0.5);
    const float first[] = {-2727, 26968, -1383, 5, 60, 700};
    const float second[] = {13, 12, -11, 10, -9, 8000};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(data.Depth(k), float(k)) << k;
        EXPECT_EQ(data.Reading(1, k, 0), first[k - 1]) << k;
        EXPECT_EQ(data.Reading(1, k, 1), second[k - 1]) << k;
    }
}

} // namespace
