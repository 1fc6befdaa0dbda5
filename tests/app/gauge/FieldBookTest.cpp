// A whole field book typed into the gauge window by keyboard only, saved and
// read back with the core reader.
#include "GaugeWindowHelpers.h"
#include "common/Dates.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <QRadioButton>
#include <QTemporaryDir>

namespace {

TEST(GaugeWindowFieldBook, TypedByKeyboardSavedAndReadBack) {
    GaugeWindow w;
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("パイプ歪計 - 新規データ"));
    ASSERT_EQ(w.FocusName(), QStringLiteral("Chosamei"));

    // Header chain.
    w.Enter(QStringLiteral("地すべり調査"));
    w.Enter(QStringLiteral("BV-9"));
    w.Enter(QStringLiteral("3"));
    w.Enter(QStringLiteral("12.5"));
    EXPECT_EQ(w.FocusName(), QStringLiteral("TxtWLdata"));
    w.Key(Qt::Key_Return);
    EXPECT_EQ(w.FocusName(), QStringLiteral("TxbKousei1"));
    w.Key(Qt::Key_Return);
    ASSERT_EQ(w.FocusName(), QStringLiteral("TestDate"));
    EXPECT_EQ(w.Text(QStringLiteral("BVdep")), QStringLiteral("3.00"));

    // Date 1, then the depths: two typed, the rest filled up to the drilled length.
    w.Enter(QStringLiteral("2003/5/12"));
    EXPECT_EQ(w.FocusName(), QStringLiteral("TxbTTime"));
    w.Key(Qt::Key_Return);
    ASSERT_EQ(w.FocusName(), QStringLiteral("Bbdep[0]"));
    w.Enter(QStringLiteral("0.5"));
    w.Enter(QStringLiteral("1"));
    for (int r = 2; r < 6; ++r) {
        EXPECT_EQ(w.Text(QStringLiteral("Bbdep[%1]").arg(r)),
                  QString::number(0.5 * (r + 1), 'f', 1));
        w.Key(Qt::Key_Return);
    }
    EXPECT_EQ(w.FocusName(), QStringLiteral("Bbdep[6]"));
    EXPECT_TRUE(w.Text(QStringLiteral("Bbdep[6]")).isEmpty()); // 3.5 is below the hole
    for (int r = 6; r > 0; --r)
        w.Key(Qt::Key_Up);
    w.Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(w.FocusName(), QStringLiteral("R0[0]"));

    // Direction A, Enter downwards: first readings down the column (Enter
    // stays at the last depth), then the second readings upwards.
    for (int k = 1; k <= 6; ++k)
        w.Enter(QString::number(100 + k));
    EXPECT_EQ(w.FocusName(), QStringLiteral("R0[5]"));
    w.Key(Qt::Key_Right, Qt::ShiftModifier);
    for (int k = 6; k >= 1; --k) {
        w.Type(QString::number(150 + k));
        w.Key(Qt::Key_Up);
    }
    EXPECT_EQ(w.Text(QStringLiteral("R0[30]")), QStringLiteral("126")); // (101 + 151) / 2
    EXPECT_EQ(w.Text(QStringLiteral("R1[0]")), QStringLiteral("-25"));
    // Correction of date 1, direction A.
    w.Key(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(w.FocusName(), QStringLiteral("TxbHosei1"));
    w.Enter(QStringLiteral("1.5"));
    EXPECT_EQ(w.FocusName(), QStringLiteral("TxbKousei1"));
    w.Key(Qt::Key_Return);
    ASSERT_EQ(w.FocusName(), QStringLiteral("TestDate"));

    // Date 2 by Ctrl+Right; Enter to the right this time.
    w.Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(w.Text(QStringLiteral("TestDate")).isEmpty());
    w.Type(QStringLiteral("2003/6/12"));
    // Alt+Y chooses at once and typing goes on in the field.
    w.Key(Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(w.Find<QRadioButton>(QStringLiteral("OptNHoukou[1]"))->isChecked());
    ASSERT_EQ(w.FocusName(), QStringLiteral("TestDate"));
    EXPECT_EQ(w.Text(QStringLiteral("TestDate")), QStringLiteral("2003/6/12"));
    w.Key(Qt::Key_Down);
    w.Key(Qt::Key_Return);
    ASSERT_EQ(w.FocusName(), QStringLiteral("R0[0]"));
    for (int k = 1; k <= 6; ++k) {
        w.Enter(QString::number(200 + k));
        w.Enter(QString::number(250 + k));
    }
    EXPECT_EQ(w.FocusName(), QStringLiteral("R0[20]")); // Enter stays at the last depth

    // Direction B of date 2 by Alt+Right, back at the last reading cell.
    w.Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(w.Find<QLabel>(QStringLiteral("DrTxt"))->text(), QStringLiteral("横断方向"));
    ASSERT_EQ(w.FocusName(), QStringLiteral("R0[20]"));
    for (int r = 5; r > 0; --r)
        w.Key(Qt::Key_Up);
    w.Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(w.FocusName(), QStringLiteral("R0[0]"));
    for (int k = 1; k <= 6; ++k) {
        w.Enter(QString::number(-300 - k));
        w.Enter(QString::number(-350 - k));
    }
    w.Key(Qt::Key_B, Qt::AltModifier);
    w.Enter(QStringLiteral("-2"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("typed.STE"));
    AnswerFileDialog(path);
    w.Run("mnuSave");
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("パイプ歪計 - ") + path);

    CommonState read;
    ChooseJob(read, 0);
    StartGaugeJob(read);
    ASSERT_FALSE(ReadGaugeFile(read, path));
    const GaugeSet& g = read.GaugeData;
    EXPECT_EQ(g.SurveyName, QStringLiteral("地すべり調査"));
    EXPECT_EQ(g.BoreholeNo, QStringLiteral("BV-9"));
    EXPECT_EQ(g.DrilledLength, 3.0f);
    EXPECT_EQ(g.GroundHeight, 12.5f);
    ASSERT_EQ(g.DepthCount, 6);
    ASSERT_EQ(g.DateCount, 2);
    EXPECT_EQ(FormatDate(g.Date(1), u"yyyy/m/d h:nn"), QStringLiteral("2003/5/12 12:00"));
    EXPECT_EQ(FormatDate(g.Date(2), u"yyyy/m/d h:nn"), QStringLiteral("2003/6/12 12:00"));
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(g.Depth(k), 0.5f * k);
        const float expected[2][4] = {{100.0f + k, 150.0f + k, 0, 0},
                                      {200.0f + k, 250.0f + k, -300.0f - k, -350.0f - k}};
        for (int j = 1; j <= 2; ++j)
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(g.Reading(j, k, s), expected[j - 1][s]) << j << "," << s;
    }
    EXPECT_EQ(g.Correction(1, 0), 1.5f);
    EXPECT_EQ(g.Correction(1, 1), 0.0f);
    EXPECT_EQ(g.Correction(2, 1), -2.0f);
    EXPECT_EQ(read.StrCoefficent, 1.0f);
}

} // namespace
