// Keys typed ahead of a busy entry window: posted all at once before the
// window handles any, they land in order in the boxes the keys before them
// moved to, and nothing typed is ever selected and overwritten afterwards.
#include "../PostedKeys.h"
#include "WLdataFixture.h"

#include "common/Dates.h"
#include "state/SeriesFiles.h"

namespace {

TEST_F(WLdataWindow, EveryBoxKeepsTheKeysTypedAfterTheFocusArrived) {
    struct Case {
        const char* start; // the box focused (by the program) before the burst
        const char* burst; // keys posted at once
        const char* box;   // where they end; one more key follows after all ran
        const char* text;  // what it then holds
    };
    const Case cases[] = {
        {"TxbFixTime", "\n987", "TxbWName[1]", "9876"},
        {"TxbWName[1]", "\nabc", "TxbWName[0]", "abc6"},
        {"TxbBVdep", "\n987", "TxbGLH", "9876"},
        {"TxbPWL[1]", "\n", "R0[0]", "6"},
        {"R0[0]", "2024\n", "R0[15]", "6"},
        {"R0[0]", "2024\n6\n1\n9:0", "T0[0]", "9:06"},
        {"R0[0]", "2024\n6\n1\n9:00\n7.5", "R0[45]", "7.56"},
        // The next row's day box is entered with the automatic date selected.
        {"R0[0]", "2024\n6\n1\n9:00\n7.5\n1", "R0[31]", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.burst);
        Open(SeriesWaterLevel);
        Find(QLatin1String(c.start))->setFocus(Qt::OtherFocusReason);
        PostKeys(window.get(), QLatin1String(c.burst));
        Drain();
        PostKeys(window.get(), QStringLiteral("6"));
        Drain();
        EXPECT_EQ(FocusedName(), QLatin1String(c.box));
        EXPECT_EQ(Find(QLatin1String(c.box))->text(), QLatin1String(c.text));
    }
}

TEST_F(WLdataWindow, AFieldBookTypedInOneBurstIsSavedValueByValue) {
    Open(SeriesWaterLevel);
    Find<QCheckBox>("ChkTimeX")->setChecked(true);
    R0(0)->setFocus(Qt::OtherFocusReason);
    // The first row's date in full; every later row keeps its automatic date.
    PostKeys(window.get(), QStringLiteral("2024\n6\n1\n7.5\n"
                                          "\n-2.727\n"
                                          "\n26.968\n"
                                          "\n-1.383\n"
                                          "\n.5\n"));
    Drain();
    ChoosePath(Path("book.WLE"));
    Action("mnuSaveAs")->trigger();

    CommonState back;
    back.MaxWLdata = 5000;
    SizeSeriesBuffers(back);
    ASSERT_FALSE(ReadWaterLevelFile(back, Path("book.WLE")));
    const SeriesSet& set = back.Series.LevelSet;
    const float values[] = {7.5f, -2.727f, 26.968f, -1.383f, 0.5f};
    ASSERT_EQ(set.Count, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(set.Date[i], SerialFromDate(QDate(2024, 6, i)) + 0.5) << i;
        EXPECT_EQ(set.Value[i], values[i - 1]) << i;
    }
}

} // namespace
