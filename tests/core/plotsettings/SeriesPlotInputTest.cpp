// The field rules of the time-series plot settings window: corrections on
// leaving a field, the logarithmic range, the time frame of the boxes and the
// settings refused before drawing or saving.
#include "plotsettings/SeriesPlotInput.h"
#include "common/Dates.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace SeriesPlotInput;

namespace {

// Each case pairs a correction with its input and expected output. Two-digit years below 90 go to
// 20xx and those from 90 go to 19xx. Months outside 1–12, or without a number, become 1. Bottom
// margins are rounded and raised to at least 10.
TEST(SeriesPlotInput, FieldCorrections) {
    struct Case {
        // The functions take a QStringView; the QString made from each input converts to it.
        QString (*correct)(QStringView);
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {CorrectFrameYear, "5", "2005"},     {CorrectFrameYear, "0", "2000"},
        {CorrectFrameYear, "", "2000"},      {CorrectFrameYear, "89", "2089"},
        {CorrectFrameYear, "90", "1990"},    {CorrectFrameYear, "99", "1999"},
        {CorrectFrameYear, "2010", "2010"},  {CorrectFrameYear, "2010年", "2010"},
        {CorrectFrameMonth, "0", "1"},       {CorrectFrameMonth, "13", "1"},
        {CorrectFrameMonth, "12", "12"},     {CorrectFrameMonth, "abc", "1"},
        {CorrectFrameMonth, "3.4", "3"},     {CorrectBottomMargin, "8", "10"},
        {CorrectBottomMargin, "9.5", "10"},  {CorrectBottomMargin, "10", "10"},
        {CorrectBottomMargin, "25.5", "26"}, {CorrectBottomMargin, "-3", "10"},
        {FormatWhole, "30.4", "30"},         {FormatWhole, "", "0"},
        {FormatMarkSize, "3", "3.0"},        {FormatMarkSize, "2.25", "2.3"},
        {FormatMmPerDay, "1", "1.00"},       {FormatMmPerDay, ".25", "0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.correct(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

// A box left with zero, a negative value or no number is emptied, with no focus change. If both
// boxes hold positive values and the bottom is above the top, the box not being left is emptied
// and focus moves to it.
TEST(SeriesPlotInput, LogarithmicRangeOnLeavingABox) {
    struct Case {
        const char* name;
        const char* top;
        const char* bottom;
        RangeBox left;
        const char* topAfter;
        const char* bottomAfter;
        std::optional<RangeBox> focus;
    };
    const Case cases[] = {
        {"bottom above top empties top", "10", "100", RangeBox::Bottom, "", "100", RangeBox::Top},
        {"top below bottom empties bottom", "10", "100", RangeBox::Top, "10", "", RangeBox::Bottom},
        {"zero left empties it", "0", "5", RangeBox::Top, "", "5", std::nullopt},
        {"negative left empties it", "10", "-1", RangeBox::Bottom, "10", "", std::nullopt},
        {"text without a number", "abc", "1", RangeBox::Top, "", "1", std::nullopt},
        {"ordered range kept", "1000", "0.1", RangeBox::Bottom, "1000", "0.1", std::nullopt},
        // An empty box holds no value: the value typed in the other one stays.
        {"empty top not compared", "", "100", RangeBox::Bottom, "", "100", std::nullopt},
        {"leaving an empty top keeps bottom", "", "100", RangeBox::Top, "", "100", std::nullopt},
    };
    // The top and bottom text and the box being left are passed in; the corrected pair and any
    // focus target come back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogRange r =
            CorrectLogRange(QString::fromUtf8(c.top), QString::fromUtf8(c.bottom), c.left);
        EXPECT_EQ(r.Top, QString::fromUtf8(c.topAfter));
        EXPECT_EQ(r.Bottom, QString::fromUtf8(c.bottomAfter));
        EXPECT_EQ(r.Focus, c.focus);
    }
}

// A frame starts on the first day of the month and ends on the first day of the next. December
// 2023 therefore ends on 1 January 2024, and LastMonthOf maps that end back to December.
TEST(SeriesPlotInput, TimeFrameOfTheBoxesAndBack) {
    struct Case {
        const char *year, *month;
        QDate start, end;
    };
    const Case cases[] = {
        {"2000", "1", {2000, 1, 1}, {2000, 2, 1}},
        {"2023", "12", {2023, 12, 1}, {2024, 1, 1}},
        {"5", "13", {2005, 1, 1}, {2005, 2, 1}}, // corrected as on leaving the boxes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const double start = FrameStartOf(QString::fromUtf8(c.year), QString::fromUtf8(c.month));
        const double end = FrameEndOf(QString::fromUtf8(c.year), QString::fromUtf8(c.month));
        EXPECT_EQ(DateFromSerial(start), c.start);
        EXPECT_EQ(DateFromSerial(end), c.end);
        EXPECT_EQ(FirstMonthOf(start).Year, c.start.year());
        EXPECT_EQ(FirstMonthOf(start).Month, c.start.month());
        EXPECT_EQ(LastMonthOf(end).Year, c.start.year());
        EXPECT_EQ(LastMonthOf(end).Month, c.start.month());
    }
    // Years beyond those a date holds do not make an invalid date.
    EXPECT_EQ(DateFromSerial(FrameStartOf(u"99999", u"1")), QDate(9999, 1, 1));
}

// List entries are read by their leading number ("05マゼンタ" gives 5); text with no leading number
// gives 0. PlainNumber drops trailing zeros and prints −0 as "0".
TEST(SeriesPlotInput, ListTextsAndShownNumbers) {
    EXPECT_EQ(LineStyleOf(u"3一点鎖線"), 3);
    EXPECT_EQ(ColorIndexOf(u"12明るい赤"), 12);
    EXPECT_EQ(ColorIndexOf(u"05マゼンタ"), 5);
    EXPECT_EQ(ColorIndexOf(u"7"), 7); // typed colour number
    EXPECT_EQ(ColorIndexOf(u"赤"), 0);
    EXPECT_EQ(PlainNumber(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(PlainNumber(-12.25f), QStringLiteral("-12.25"));
    EXPECT_EQ(PlainNumber(10), QStringLiteral("10"));
    EXPECT_EQ(PlainNumber(-0.0f), QStringLiteral("0"));

    // An arithmetic axis names its unit in both captions and disables the zero box; a log axis
    // speaks of cycles and powers of ten and enables it.
    const AxisCaptions arithmetic = AxisCaptionsFor(false, QStringLiteral("GL-m"));
    EXPECT_EQ(arithmetic.ScaleLine, QStringLiteral("作図値１GL-m ＝"));
    EXPECT_EQ(arithmetic.TickUnit, QStringLiteral("GL-m毎"));
    EXPECT_FALSE(arithmetic.ZeroBoxEnabled);
    const AxisCaptions log = AxisCaptionsFor(true, QStringLiteral("GL-m"));
    EXPECT_EQ(log.ScaleLine, QStringLiteral("対数１ｻｲｸﾙ ＝"));
    EXPECT_EQ(log.TickUnit, QStringLiteral("×10~ 毎"));
    EXPECT_TRUE(log.ZeroBoxEnabled);
}

// CheckDrawable reports one refused field at a time. The last case shows that the Y scale is
// checked before the ticks.
TEST(SeriesPlotInput, SettingsTheGraphCannotBeDrawnWith) {
    struct Case {
        const char* name;
        void (*change)(SeriesPlotSettings&);
        std::optional<Field> refused;
    };
    const Case cases[] = {
        {"New defaults", [](SeriesPlotSettings&) {}, std::nullopt},
        {"Y scale 0", [](SeriesPlotSettings& s) { s.YMmPerUnit = 0; }, Field::YScale},
        {"negative Y scale", [](SeriesPlotSettings& s) { s.YMmPerUnit = -5; }, Field::YScale},
        {"major tick 0", [](SeriesPlotSettings& s) { s.YTicks[0] = 0; }, Field::Tick0},
        {"minor tick negative", [](SeriesPlotSettings& s) { s.YTicks[1] = -1; }, Field::Tick1},
        {"label tick 0.5", [](SeriesPlotSettings& s) { s.YTicks[2] = 0.5f; }, Field::Tick2},
        {"arithmetic axis through 0",
         [](SeriesPlotSettings& s) {
             s.YTop = 5;
             s.YBottom = -5;
         },
         std::nullopt},
        {"log axis with empty top",
         [](SeriesPlotSettings& s) {
             // With only YBottom set, the default YTop counts as empty for a log axis.
             s.LogAxis = 1;
             s.YBottom = 0.1f;
         },
         Field::YTop},
        {"log axis with empty bottom",
         [](SeriesPlotSettings& s) {
             s.LogAxis = 1;
             s.YTop = 1000;
         },
         Field::YBottom},
        {"log axis 0.1 to 1000",
         [](SeriesPlotSettings& s) {
             s.LogAxis = 1;
             s.YTop = 1000;
             s.YBottom = 0.1f;
         },
         std::nullopt},
        {"frame ending before it starts", [](SeriesPlotSettings& s) { s.FrameEnd = s.FrameStart; },
         Field::FrameEnd},
        {"0 mm per day", [](SeriesPlotSettings& s) { s.MmPerDay = 0; }, Field::MmPerDay},
        {"scale refused before ticks",
         [](SeriesPlotSettings& s) {
             s.YMmPerUnit = 0;
             s.YTicks[0] = 0;
         },
         Field::YScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeriesPlotSettings s;
        c.change(s);
        const std::optional<Refusal> refusal = CheckDrawable(s);
        // Asserted first, so refusal is dereferenced only when present.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->Where, *c.refused);
            EXPECT_FALSE(refusal->Message.isEmpty());
        }
    }
}

// FirstRowToDraw returns the 0-based index of the first row whose file exists as a regular file
// and whose Draw is 1; rows 2, 3 and 4 each miss one of these.
TEST(SeriesPlotInput, FirstRowToDrawNeedsAnExistingFileAndTheDrawFlag) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("A.WLE"));
    // Opening for writing creates the empty file, which is enough to count as existing.
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    SeriesPlotSettings s;
    EXPECT_EQ(FirstRowToDraw(s), std::nullopt);
    // The fields are set in order: file, line style, colour, width, Draw.
    s.SeriesRow[2] = {existing, 0, 1, 1, 0}; // exists, not to be drawn
    s.SeriesRow[3] = {dir.filePath(QStringLiteral("missing.WLE")), 0, 1, 1, 1};
    s.SeriesRow[4] = {dir.path(), 0, 1, 1, 1}; // a folder is no data file
    EXPECT_EQ(FirstRowToDraw(s), std::nullopt);
    s.SeriesRow[19] = {existing, 0, 1, 1, 1};
    // Row 19 is the last of the 20 rows and the only one that meets both conditions.
    EXPECT_EQ(FirstRowToDraw(s), 19);
}

} // namespace
