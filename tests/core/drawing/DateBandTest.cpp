// The date band: boundaries and label centres with and without the day row.
#include "drawing/DateBand.h"
#include "GaugeFigureFixture.h"
#include "drawing/PanelLayout.h"

namespace {

class DateBandTest : public GaugeFigureTest {
protected:
    FigureContext ctx{FigureInputOf(state), surface, layout};

    // A band with the gauge rows at 0, 5 and 10 mm on a frame of April to June 2024.
    void DrawBand(double mmPerDay) {
        ctx.FrameStart = SerialFromParts(2024, 4, 1);
        ctx.FrameEnd = SerialFromParts(2024, 7, 1);
        ctx.MmPerDay = mmPerDay;
        ctx.DayDrawWidth = 4;
        LayOutColumns(ctx);
        DateBandRows rows;
        rows.Year = {true, 0, 0, 15, 2};
        rows.Month = {true, 5, 5, 15, 2};
        rows.Day = {true, 10, 10, 15, 2};
        canvas.Clear();
        DateBand(ctx, rows);
    }
    std::vector<double> VerticalsFrom(double from) const {
        std::vector<double> xs;
        for (const auto& l : canvas.Lines)
            if (std::abs(Fig(l.From).y() - from) < 1e-9) xs.push_back(Fig(l.From).x());
        return xs;
    }
    void ExpectLabel(const QString& text, double x, double y, double size = 9) {
        const auto found = canvas.TextsOf(text);
        ASSERT_FALSE(found.empty()) << text.toStdString();
        bool match = false;
        for (const auto* t : found)
            if (std::abs(CentreOf(*t).x() - x) < 1e-9 && std::abs(CentreOf(*t).y() - y) < 1e-9 &&
                std::abs(SizeOf(*t) - size) < 1e-9)
                match = true;
        EXPECT_TRUE(match) << text.toStdString() << " at " << x << ", " << y;
    }
};

TEST_F(DateBandTest, MonthsWithoutDayRow) {
    DrawBand(1); // below the day width: no day row
    // Month boundaries on 1 May (30 days) and 1 June (61 days), through month and day rows.
    EXPECT_EQ(VerticalsFrom(5), (std::vector<double>{50, 81}));
    EXPECT_TRUE(VerticalsFrom(10).empty());
    EXPECT_TRUE(VerticalsFrom(0).empty());
    ExpectLabel(QStringLiteral("4"), 20 + 15, 7.5);
    ExpectLabel(QStringLiteral("5"), 20 + (30 + 61) / 2.0, 7.5);
    ExpectLabel(QStringLiteral("6"), 20 + (61 + 91) / 2.0, 7.5);
    ExpectLabel(QStringLiteral("2024"), 20 + 91 / 2.0, 2.5);
    EXPECT_EQ(canvas.Texts.size(), 4u);
}

TEST_F(DateBandTest, DailyRowAddsDayBoundariesAndLabels) {
    DrawBand(4);
    const auto days = VerticalsFrom(10);
    ASSERT_EQ(days.size(), 90u); // every day strictly inside 91 days
    EXPECT_DOUBLE_EQ(days.front(), 24);
    EXPECT_DOUBLE_EQ(days.back(), 20 + 90 * 4);
    EXPECT_EQ(VerticalsFrom(5), (std::vector<double>{20 + 120, 20 + 244}));
    // The first day label is 1 April between 0 and 4 mm; the last, 30 June, is 8 points.
    ExpectLabel(QStringLiteral("1"), 22, 12.5);
    ExpectLabel(QStringLiteral("30"), 20 + 362, 12.5, 8);
    ExpectLabel(QStringLiteral("5"), 20 + (120 + 244) / 2.0, 7.5);
}

TEST_F(DateBandTest, YearBoundaryRunsThroughAllRows) {
    ctx.FrameStart = SerialFromParts(2023, 12, 1);
    ctx.FrameEnd = SerialFromParts(2024, 2, 1);
    ctx.MmPerDay = 0.5;
    ctx.DayDrawWidth = 4;
    LayOutColumns(ctx);
    DateBandRows rows;
    rows.Year = {true, 0, 0, 15, 2};
    rows.Month = {true, 5, 5, 15, 2};
    rows.Day = {true, 10, 10, 15, 2};
    DateBand(ctx, rows);
    // 1 January lies 31 days in: 15.5 mm, kept as 16 (halves to even) for the next label.
    EXPECT_EQ(VerticalsFrom(0), (std::vector<double>{35.5}));
    ExpectLabel(QStringLiteral("2023"), 20 + 15.5 / 2, 2.5);
    ExpectLabel(QStringLiteral("2024"), 20 + (16 + 31) / 2.0, 2.5);
    ExpectLabel(QStringLiteral("1"), 20 + (16 + 31) / 2.0, 7.5);
}

} // namespace
