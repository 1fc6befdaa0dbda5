// The gauge plot settings as the window shows and stores them.
#include "state/GaugeSettingsForm.h"
#include "state/CommonState.h"
#include "common/Dates.h"

#include <gtest/gtest.h>

namespace {

// Four measurements at two depths, direction A only, nothing chosen yet.
CommonState NewGaugeState(int jobKind = 0) {
    CommonState s;
    s.JobKind = Job(jobKind);
    s.DrawKind = jobKind;
    GaugeSet& g = s.GaugeData;
    g.Resize(10, 5);
    g.DepthCount = 2;
    g.Depth(1) = 0.5f;
    g.Depth(2) = 12.5f;
    g.DateCount = 4;
    // The leading 0 lets the one-based date index j pick its month, so the four dates are 10
    // April, May, July and September 2010.
    const int months[] = {0, 4, 5, 7, 9};
    for (int j = 1; j <= 4; ++j) {
        g.Date(j) = SerialFromParts(2010, months[j], 10);
        // Only the first depth in the first direction gets readings, so no second-direction
        // reading exists and the form offers no second-direction rows by default.
        g.Reading(j, 1, 0) = float(j);
    }
    // All six rows start undrawn so that any drawn row the form shows comes from its own defaults,
    // not from the state.
    for (int r = 0; r < 6; ++r)
        s.RowStyles[std::size_t(r)].Draw = 0;
    // An empty stored text lets the opening test see the "1/200" default and then check that it
    // was not written back.
    s.GaugePlot.DepthScaleText.clear();
    return s;
}

TEST(GaugeSettingsForm, OpeningShowsTheDefaultsWithoutStoringThem) {
    for (const int job : {0, 1}) {
        SCOPED_TRACE(job);
        CommonState s = NewGaugeState(job);
        const GaugePlotSettings before = s.GaugePlot;
        const GaugeSettingsOpening o = OpenGaugeSettings(s);
        const GaugeSettingsFields& f = o.Fields;
        // A third date number of 0 shows the latest measurement, here 2010/9/10, while the first
        // two 1s both show date 1.
        EXPECT_EQ(f.DateNumber, (std::array<QString, 3>{"1", "1", "0"}));
        EXPECT_EQ(f.DateText, (std::array<QString, 3>{"2010/4/10", "2010/4/10", "2010/9/10"}));
        // The frame from the first and the last drawn measurement.
        EXPECT_EQ(f.FrameYear, (std::array<QString, 2>{"2010", "2010"}));
        // The frame runs from the month of date 1 (4) to the month of date 4 (9).
        EXPECT_EQ(f.FrameMonth, (std::array<QString, 2>{"4", "9"}));
        EXPECT_EQ(f.EveryNth, "1");
        EXPECT_EQ(f.DepthScale, "1/200");
        // Both shown values stand for the same default: in job 0 the shown value is 10000 divided
        // by ChangePer10mm, in job 1 it is 100 divided by it, so 10.0 and 0.1 both mean 1000.
        EXPECT_EQ(f.ChangeScale, job == 1 ? "0.1" : "10.0");
        EXPECT_EQ(f.MmPerDay, "1.00");
        EXPECT_EQ(f.LeftMargin, "30");
        EXPECT_EQ(f.BottomMargin, "20");
        // The top field shows 0.0 although the first depth is 0.5; the bottom shows the deepest
        // depth, 12.5.
        EXPECT_EQ(f.Depth, (std::array<QString, 2>{"0.0", "12.5"}));
        EXPECT_EQ(f.Ticks, (std::array<QString, 3>{"10", "1", "5"}));
        // No second direction: rows 0 and 2.
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(f.Rows[std::size_t(r)].Draw, r == 0 || r == 2) << r;
        EXPECT_EQ(f.Rows[0].Mark, "●");
        EXPECT_EQ(f.Rows[0].ColorIndex, 0);
        EXPECT_EQ(f.Rows[0].MarkSize, "5.0");
        // Nothing of it reached the state.
        EXPECT_EQ(s.GaugePlot.DateNo, before.DateNo);
        EXPECT_EQ(s.GaugePlot.DepthScaleText, "");
        EXPECT_EQ(s.RowStyles[0].Draw, 0);
    }
}

TEST(GaugeSettingsForm, SecondDirectionAndStoredChoicesOpenAsStored) {
    CommonState s = NewGaugeState();
    // A reading at date 3, depth 2, direction index 2 is enough to make row 3 a default row.
    s.GaugeData.Reading(3, 2, 2) = 7;
    EXPECT_EQ(OpenGaugeSettings(s).Fields.Rows[3].Draw, true);

    GaugePlotSettings& p = s.GaugePlot;
    p.DateNo = {2, 3, 4};
    p.FrameStart = SerialFromParts(2009, 12, 1);
    p.FrameEnd = SerialFromParts(2011, 1, 1);
    p.DepthBottom = 8;
    s.RowStyles[2].Draw = 1;
    s.RowStyles[4].Draw = 1;
    s.RowStyles[4].Mark.clear();
    s.RowStyles[5].LineStyle = 4; // not offered by the gauge lists
    s.RowStyles[5].Mark = QStringLiteral("★");
    const GaugeSettingsFields f = OpenGaugeSettings(s).Fields;
    EXPECT_EQ(f.DateText[2], "2010/9/10");
    // The end is stored as the first day of the month after the last shown month, so 2011/1/1
    // shows as 2010/12.
    EXPECT_EQ(f.FrameYear, (std::array<QString, 2>{"2009", "2010"}));
    EXPECT_EQ(f.FrameMonth, (std::array<QString, 2>{"12", "12"}));
    EXPECT_EQ(f.Depth[1], "8.0");
    // An empty mark shows as the list's no-mark entry.
    EXPECT_EQ(f.Rows[4].Mark, "なし");
    EXPECT_TRUE(f.Rows[4].Draw);
    EXPECT_FALSE(f.Rows[0].Draw); // row 2 drawn is a choice: no default rows
    EXPECT_FALSE(f.Rows[3].Draw);
    // A line style or mark that the lists do not hold shows as -1 and an empty text.
    EXPECT_EQ(f.Rows[5].LineStyle, -1);
    EXPECT_EQ(f.Rows[5].Mark, "");
}

TEST(GaugeSettingsForm, OkStoresEveryField) {
    CommonState s = NewGaugeState(1);
    const GaugeSettingsOpening o = OpenGaugeSettings(s);
    GaugeSettingsFields f = o.Fields;
    // "1.5" rounds to 2, and the third number 0 sets EndIsLatest.
    f.DateNumber = {"2", "1.5", "0"};
    // Years and months give FrameStart on the first day of 2009/12 and FrameEnd on the first day
    // of the month after 2010/12, matching the values checked below.
    f.FrameYear = {"9", "10"};
    f.FrameMonth = {"12", "12"};
    f.EveryNth = "2";
    f.DepthScale = "1/500";
    f.ChangeScale = "5";
    f.MmPerDay = "0.25";
    f.LeftMargin = "25.5";
    f.BottomMargin = "15";
    f.Depth = {"-1.5", "20"};
    f.Ticks = {"5", "0.6", "2"};
    f.Rows[1] = {2, 14, "3", "▲", "7.5", true};
    f.Emphasis = {"1,2", "2"};
    f.SeriesFile = "a.OGF";
    f.SeriesDraw = true;
    f.RainFile = "a.RDF";
    f.RainDraw = true;
    f.StratumFile = "a.CLM";
    f.StratumDraw = true;
    f.FigureName = "一行目\n二行目";
    f.FigureNameAbove = false;
    ASSERT_FALSE(CheckGaugeSettings(f, 1));
    StoreGaugeSettings(o, f, s);

    const GaugePlotSettings& p = s.GaugePlot;
    EXPECT_EQ(p.DateNo, (std::array<int, 3>{2, 2, 0}));
    EXPECT_EQ(p.EndIsLatest, 1);
    EXPECT_EQ(DateFromSerial(p.FrameStart), QDate(2009, 12, 1));
    EXPECT_EQ(DateFromSerial(p.FrameEnd), QDate(2011, 1, 1));
    EXPECT_EQ(p.EveryNth, 2);
    EXPECT_EQ(p.DepthScaleText, "1/500");
    EXPECT_FLOAT_EQ(p.DepthScale, 500);
    EXPECT_FLOAT_EQ(s.Scale, 500);
    // In job 1 the stored value is 100 divided by the shown 5, which gives 20.
    EXPECT_FLOAT_EQ(p.ChangePer10mm, 20);
    EXPECT_FLOAT_EQ(p.MmPerDay, 0.25f);
    // Margins and ticks are rounded: 25.5 becomes 26 and the minor tick 0.6 becomes 1.
    EXPECT_EQ(p.LeftMargin, 26);
    EXPECT_EQ(p.BottomMargin, 15);
    EXPECT_FLOAT_EQ(p.DepthTop, -1.5f);
    EXPECT_FLOAT_EQ(p.DepthBottom, 20);
    EXPECT_EQ(p.DepthTicks, (std::array<int, 3>{5, 1, 2}));
    const RowStyle& row = s.RowStyles[1];
    EXPECT_EQ(row.LineStyle, 2);
    EXPECT_EQ(row.ColorIndex, 14);
    EXPECT_EQ(row.Width, 3);
    EXPECT_EQ(row.Mark, "▲");
    EXPECT_FLOAT_EQ(row.MarkSize, 7.5f);
    EXPECT_EQ(row.Draw, 1);
    EXPECT_EQ(s.RowStyles[SeriesPanelRow].Draw, 1);
    EXPECT_EQ(p.DaysDiagramOn, 1); // row 2 came on by default
    EXPECT_EQ(p.EmphasisDepths[0], "1,2");
    EXPECT_EQ(p.SeriesSettingsFile, "a.OGF");
    EXPECT_EQ(p.RainFile, "a.RDF");
    EXPECT_EQ(p.RainDraw, 1);
    EXPECT_EQ(p.StratumFile, "a.CLM");
    EXPECT_EQ(p.StratumDraw, 1);
    // Line breaks typed in the window are stored as CR LF.
    EXPECT_EQ(p.FigureName, "一行目\r\n二行目");
    EXPECT_EQ(p.FigureNameAbove, 0);
    EXPECT_EQ(s.Defaults.ZuIchi, 0);
}

TEST(GaugeSettingsForm, UntouchedFieldsKeepTheirStoredValues) {
    CommonState s = NewGaugeState();
    GaugePlotSettings& p = s.GaugePlot;
    p.DateNo = {1, 1, 3};
    p.ChangePer10mm = 3000; // shows 3.3
    p.MmPerDay = 0.333f;    // shows 0.33
    p.DepthTop = 0.25f;     // shows 0.3 (or 0.2)
    p.DepthBottom = 12.25f;
    p.FigureName = QStringLiteral("a\r\nb");
    s.RowStyles[0].MarkSize = 5.25f;
    s.RowStyles[0].Draw = 1;
    s.RowStyles[5].LineStyle = 4;
    s.RowStyles[5].ColorIndex = 15;
    s.RowStyles[5].Mark = QStringLiteral("★");
    const GaugeSettingsOpening o = OpenGaugeSettings(s);
    ASSERT_FALSE(CheckGaugeSettings(o.Fields, 0));
    // The opening is passed back so that a field whose text is still what was shown keeps the
    // stored value. Without this, values that only show rounded, such as 0.333 shown as 0.33,
    // would be overwritten.
    StoreGaugeSettings(o, o.Fields, s);
    EXPECT_FLOAT_EQ(p.ChangePer10mm, 3000);
    EXPECT_FLOAT_EQ(p.MmPerDay, 0.333f);
    EXPECT_FLOAT_EQ(p.DepthTop, 0.25f);
    EXPECT_FLOAT_EQ(p.DepthBottom, 12.25f);
    EXPECT_EQ(p.FigureName, "a\r\nb");
    EXPECT_EQ(p.EndIsLatest, 0);
    EXPECT_FLOAT_EQ(s.RowStyles[0].MarkSize, 5.25f);
    EXPECT_EQ(s.RowStyles[5].LineStyle, 4);
    EXPECT_EQ(s.RowStyles[5].ColorIndex, 15);
    EXPECT_EQ(s.RowStyles[5].Mark, "★");

    // A number outside 0..count keeps the number the window opened with.
    GaugeSettingsFields f = o.Fields;
    f.DateNumber = {"7", "-1", "4"};
    StoreGaugeSettings(o, f, s);
    // The date count is 4, so 7 and -1 keep the opened 1 and 1, while 4 is in range and is stored.
    EXPECT_EQ(p.DateNo, (std::array<int, 3>{1, 1, 4}));
}

TEST(GaugeSettingsForm, FieldsTheFigureCannotBeDrawnWithAreRefused) {
    using Field = GaugeSettingsFault::Field;
    // Each case edits a field of a freshly opened form and names the field and index that the
    // check must report.
    struct Case {
        const char* name;
        void (*edit)(GaugeSettingsFields&);
        Field field;
        int index;
    };
    const Case cases[] = {
        {"depth scale without 1/", [](GaugeSettingsFields& f) { f.DepthScale = "200"; },
         Field::DepthScale, 0},
        {"depth scale 1/0", [](GaugeSettingsFields& f) { f.DepthScale = "1/0"; }, Field::DepthScale,
         0},
        {"change scale 0", [](GaugeSettingsFields& f) { f.ChangeScale = "0.0"; },
         Field::ChangeScale, 0},
        {"change scale text", [](GaugeSettingsFields& f) { f.ChangeScale = "abc"; },
         Field::ChangeScale, 0},
        {"major tick 0", [](GaugeSettingsFields& f) { f.Ticks[0] = "0"; }, Field::Tick, 0},
        {"minor tick rounds to 0", [](GaugeSettingsFields& f) { f.Ticks[1] = "0.4"; }, Field::Tick,
         1},
        {"label tick negative", [](GaugeSettingsFields& f) { f.Ticks[2] = "-5"; }, Field::Tick, 2},
        {"first fault in field order",
         [](GaugeSettingsFields& f) {
             // Ticks are checked after the change scale, so the change scale is the fault that is
             // reported.
             f.Ticks[0] = "0";
             f.ChangeScale = "0";
         },
         Field::ChangeScale, 0},
    };
    const CommonState s = NewGaugeState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaugeSettingsFields f = OpenGaugeSettings(s).Fields;
        c.edit(f);
        const auto fault = CheckGaugeSettings(f, 0);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Which, c.field);
        EXPECT_EQ(fault->Index, c.index);
        EXPECT_FALSE(fault->Message.isEmpty());
    }
    // Negative change scales and a depth scale with decimals are fine.
    GaugeSettingsFields f = OpenGaugeSettings(s).Fields;
    // A negative change scale is not refused, and the depth scale only needs a positive number
    // after "1/".
    f.ChangeScale = "-5";
    f.DepthScale = "1/250.5";
    EXPECT_FALSE(CheckGaugeSettings(f, 0));
}

} // namespace
