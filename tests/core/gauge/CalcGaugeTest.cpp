// The gauge calculation against tables worked out by hand.
#include "GaugeFixtures.h"

#include "state/GaugeCalc.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Readings R0 = h, R1 = -h give the half difference h; corrections per date.
void SetHalfDifferences(GaugeSet& g, const std::vector<std::vector<float>>& h,
                        const std::vector<float>& corr, int direction = 0) {
    // Counts come from the table, so h needs at least one row and every row as many depths as the
    // first; g's arrays must be large enough for both.
    g.DateCount = int(h.size());
    g.DepthCount = int(h[0].size());
    for (int j = 1; j <= g.DateCount; ++j) {
        // Dates 45001, 45002, ... make every listed date set.
        g.Date(j) = 45000 + j;
        g.Correction(j, direction) = corr[std::size_t(j - 1)];
        for (int i = 1; i <= g.DepthCount; ++i) {
            // Direction d fills slots 2d and 2d + 1, so (R0 − R1) / 2 gives h back: h = 10 stores
            // 10 and −10.
            g.Reading(j, i, 2 * direction) = h[std::size_t(j - 1)][std::size_t(i - 1)];
            g.Reading(j, i, 2 * direction + 1) = -h[std::size_t(j - 1)][std::size_t(i - 1)];
        }
    }
}

// Runs once per direction; direction d's results are read from slots d (corrected), 2 + d (change)
// and 4 + d (cumulative).
TEST(CalcGauge, StrainCorrectionBeforeCoefficientChangeAndCumulativeFromTheBottom) {
    for (int direction = 0; direction < 2; ++direction) {
        auto s = NewGaugeState(0);
        // With coefficient 2, corrected = (h + correction) × 2: date 2, depth 1 gives (15 + 5) × 2
        // = 40, date 1 gives 10 × 2 = 20.
        s->StrCoefficent = 2;
        GaugeSet& g = s->GaugeData;
        for (int i = 1; i <= 3; ++i)
            g.Depth(i) = float(i);
        SetHalfDifferences(g, {{10, 20, 30}, {15, 20, 40}, {10, 10, 10}}, {0, 5, 0}, direction);
        // Reference 1 lies outside the drawn range 2..3 and still serves as base.
        s->GaugePlot.DateNo = {1, 2, 0};
        // A last index of 0 with EndIsLatest set draws through the latest date, 3.
        s->GaugePlot.EndIsLatest = 1;
        CalcGauge(*s);

        const int d = direction;
        const float corrected[3][3] = {{20, 40, 60}, {40, 50, 90}, {20, 20, 20}};
        // Change is corrected minus reference date 1: date 2 gives 40 − 20, 50 − 40, 90 − 60 = 20,
        // 10, 30.
        const float change[2][3] = {{20, 10, 30}, {0, -20, -40}};
        // Summed from depth 3 upward: date 3 gives −40, −40 − 20 = −60, −60 + 0 = −60.
        const float cumulative[2][3] = {{60, 40, 30}, {-60, -60, -40}};
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(g.Result(j, i, d), corrected[j - 1][i - 1]) << j << "," << i;
        for (int j = 2; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i) {
                EXPECT_EQ(g.Result(j, i, 2 + d), change[j - 2][i - 1]) << j << "," << i;
                EXPECT_EQ(g.Result(j, i, 4 + d), cumulative[j - 2][i - 1]) << j << "," << i;
            }
        // The extremes come from the cumulative values; the skipped bottom values 30 and −40 lie
        // inside them anyway.
        EXPECT_EQ(g.Largest, 60);
        EXPECT_EQ(g.Smallest, -60);
        EXPECT_EQ(s->GaugePlot.DateNo[2], 0); // the stored last index stays "latest"
    }
}

TEST(CalcGauge, ExtremesStartAtZeroAndSkipTheBottomValue) {
    auto s = NewGaugeState(0);
    GaugeSet& g = s->GaugeData;
    for (int i = 1; i <= 3; ++i)
        g.Depth(i) = float(i);
    SetHalfDifferences(g, {{0, 0, 0}, {1, 2, 100}}, {0, 0});
    s->GaugePlot.DateNo = {1, 2, 2};
    CalcGauge(*s);
    // Cumulative 103, 102, 100: the bottom value 100 is not met, the others are;
    // nothing negative was formed, so the smallest stays 0.
    EXPECT_EQ(g.Result(2, 1, 4), 103);
    EXPECT_EQ(g.Largest, 103);
    EXPECT_EQ(g.Smallest, 0);

    // The same state is reused with only the readings changed; cumulative −7 at every depth leaves
    // the largest at its starting 0.
    SetHalfDifferences(g, {{0, 0, 0}, {0, 0, -7}}, {0, 0});
    CalcGauge(*s);
    EXPECT_EQ(g.Largest, 0);
    EXPECT_EQ(g.Smallest, -7);
}

TEST(CalcGauge, InclinometerShapeAndDisplacement) {
    auto s = NewGaugeState(1);
    s->TiltCoefficent = 0.5f;
    // Corrected 14 = 12 + 2 at date 2, depth 1 shows this coefficient is not applied.
    s->StrCoefficent = 100; // never used for the inclinometer
    GaugeSet& g = s->GaugeData;
    g.Depth(1) = 1.0f;
    g.Depth(2) = 1.5f;
    g.Depth(3) = 2.5f;
    // Each depth's segment runs to the next depth below, the bottom one using Depth(3) − Depth(2)
    // = 1: bottom shape 30 × 0.5 × 1 = 15.
    SetHalfDifferences(g, {{10, 20, 30}, {12, 20, 34}}, {0, 2});
    s->GaugePlot.DateNo = {1, 2, 2};
    CalcGauge(*s);
    // Reference shape (computed although date 1 is not drawn): 15, 15 + 20×.5×1 = 25, 25 + 10×.5×.5
    // = 27.5.
    EXPECT_EQ(g.Result(1, 3, 2), 15);
    EXPECT_EQ(g.Result(1, 2, 2), 25);
    EXPECT_EQ(g.Result(1, 1, 2), 27.5f);
    // Date 2, corrected 14, 22, 36: shape 18, 29, 32.5; displacement 3, 4, 5.
    EXPECT_EQ(g.Result(2, 1, 0), 14);
    EXPECT_EQ(g.Result(2, 1, 2), 32.5f);
    EXPECT_EQ(g.Result(2, 3, 4), 3);
    EXPECT_EQ(g.Result(2, 2, 4), 4);
    EXPECT_EQ(g.Result(2, 1, 4), 5);
    // Here the largest is the date-2 shape 32.5 at depth 1, not one of the displacements 3, 4, 5.
    EXPECT_EQ(g.Largest, 32.5f);
    EXPECT_EQ(g.Smallest, 0);
}

TEST(CalcGauge, InclinometerWithOneDepthUsesTheDepthItself) {
    auto s = NewGaugeState(1);
    s->TiltCoefficent = 0.5f;
    GaugeSet& g = s->GaugeData;
    g.Depth(1) = 2;
    SetHalfDifferences(g, {{10}}, {0});
    s->GaugePlot.DateNo = {1, 1, 1};
    CalcGauge(*s);
    // With a single depth the segment is the depth itself, 2, so 10 × 0.5 × 2 = 10.
    EXPECT_EQ(g.Result(1, 1, 2), 10); // 10 × 0.5 × |2 − D(0)|
    EXPECT_EQ(g.Result(1, 1, 4), 0);
    // The only value is the bottom one, which is skipped, so the largest keeps its start 0.
    EXPECT_EQ(g.Largest, 0);
}

TEST(CalcGauge, IndicesOutsideTheDataNeverReachPastTheArrays) {
    // Small capacities of 5 dates and 4 depths, so the counts set below run far past them.
    auto s = NewGaugeState(0, 5, 4);
    GaugeSet& g = s->GaugeData;
    g.Depth(1) = 1;
    SetHalfDifferences(g, {{10}, {20}}, {0, 0});
    s->GaugePlot.DateNo = {99, -3, 400}; // reference unknown: counts as zero
    CalcGauge(*s);
    // Date 2's change against a reference counted as zero equals its corrected value, 20.
    EXPECT_EQ(g.Result(2, 1, 2), 20);
    // Counts far above capacity; the call passes only if it stays within the arrays.
    g.DepthCount = 1000;
    g.DateCount = 1000;
    CalcGauge(*s); // clamped to the arrays
}

TEST(CountDates, StopsAtTheFirstEmptyDateAndOffersAtLeastSixColumns) {
    auto s = NewGaugeState(0, 8);
    GaugeSet& g = s->GaugeData;
    for (int j : {1, 2, 3, 5})
        g.Date(j) = 45000 + j;
    // Date 4 is empty, so only dates 1..3 count and date 5 is ignored; the returned column count
    // is raised to 6.
    EXPECT_EQ(CountDates(*s), 6);
    EXPECT_EQ(g.DateCount, 3);
    for (int j = 1; j <= 8; ++j)
        g.Date(j) = 45000 + j;
    // With all 8 dates set, the column count follows DateCount, 8.
    EXPECT_EQ(CountDates(*s), 8);
    EXPECT_EQ(g.DateCount, 8);
}

} // namespace
