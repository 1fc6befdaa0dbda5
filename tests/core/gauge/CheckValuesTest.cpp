// Check-value statistics on synthetic sets: a spiked check value at one depth
// flags its date and names its depth; movement (half differences) does not.
#include "EvaluationFixtures.h"

#include "gauge/CheckValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckValues, ASpikedDepthFlagsItsDateAndIsNamed) {
    const struct {
        const char* name;
        SyntheticShape shape;
        int date, depth, direction;
        float spike;
    } cases[] = {
        {"inclinometer, A", {1, 20, 0.5f, 5, 30}, 3, 7, 0, 40},
        {"inclinometer, B, the bottom depth", {1, 20, 0.5f, 4, 30}, 4, 20, 1, -25},
        {"inclinometer, the reference date", {1, 16, 1.0f, 6, 30}, 1, 1, 0, 30},
        {"strain gauge, B", {0, 12, 1.0f, 5, 30}, 2, 5, 1, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SyntheticState(c.shape);
        GaugeSet& g = s->GaugeData;
        // Movement changes half differences only; it must not disturb the checks.
        for (int j = 2; j <= g.DateCount; ++j)
            AddHalfDifference(g, j, 3, 0, float(50 * j));
        g.Reading(c.date, c.depth, 2 * c.direction) += c.spike;
        g.Reading(c.date, c.depth, 2 * c.direction + 1) += c.spike;

        const CheckValues v = ComputeCheckValues(EvaluationInputOf(*s));
        ASSERT_TRUE(v.Error.isEmpty()) << v.Error.toStdString();
        ASSERT_EQ(v.Rows.size(), std::size_t(2 * g.DateCount));
        const double n = g.DepthCount;
        for (const CheckValueRow& row : v.Rows) {
            SCOPED_TRACE(row.DateIndex * 10 + row.Direction);
            const bool spiked = row.DateIndex == c.date && row.Direction == c.direction;
            EXPECT_EQ(row.Flag, spiked);
            // The untouched dates all read alike, so every change is the spike's
            // share of the mean (against a spiked reference, minus it).
            const double share = c.spike / n;
            const bool sameDirection = row.Direction == c.direction;
            const double change = !sameDirection ? 0
                                  : c.date == 1  ? (spiked ? 0 : -share)
                                                 : (spiked ? share : 0);
            EXPECT_NEAR(row.MeanChange, change, 1e-9);
            if (spiked) {
                EXPECT_EQ(row.WorstDepthIndex, c.depth);
                EXPECT_EQ(row.WorstDepth, g.Depth(c.depth));
                EXPECT_GT(row.WorstDeviation * c.spike, 0); // on the spike's side
                EXPECT_GT(std::fabs(row.WorstDeviation), std::fabs(c.spike) * 0.8);
            }
        }
        // A factor above the spike's spread flags nothing.
        for (const CheckValueRow& row : ComputeCheckValues(EvaluationInputOf(*s), 1000).Rows)
            EXPECT_FALSE(row.Flag);
    }
}

TEST(CheckValues, MeanAndPopulationSpreadOfTheCheckValues) {
    auto s = NewGaugeState(1);
    GaugeSet& g = s->GaugeData;
    g.DepthCount = 4;
    g.DateCount = 1;
    g.Date(1) = 45000;
    const float pairs[4][2] = {{3, 1}, {5, 3}, {7, 5}, {100, -94}}; // check values 2, 4, 6, 3
    for (int i = 1; i <= 4; ++i) {
        g.Depth(i) = float(i);
        g.Reading(1, i, 2) = pairs[i - 1][0];
        g.Reading(1, i, 3) = pairs[i - 1][1];
    }
    const CheckValues v = ComputeCheckValues(EvaluationInputOf(*s));
    ASSERT_TRUE(v.Error.isEmpty());
    const CheckValueRow& b = v.Rows[1];
    EXPECT_EQ(b.Direction, 1);
    EXPECT_DOUBLE_EQ(b.Mean, 3.75);
    EXPECT_DOUBLE_EQ(b.Std, std::sqrt((1.75 * 1.75 + 0.25 * 0.25 + 2.25 * 2.25 + 0.75 * 0.75) / 4));
    EXPECT_EQ(b.WorstDepthIndex, 3);
    EXPECT_FALSE(b.Flag); // one date is its own median
}

TEST(CheckValues, NothingToEvaluate) {
    auto empty = NewGaugeState(0);
    EXPECT_FALSE(ComputeCheckValues(EvaluationInputOf(*empty)).Error.isEmpty());
    auto s = SyntheticState({0, 5, 1.0f, 2, 30});
    EvaluationInput input = EvaluationInputOf(*s);
    input.Reference = 3;
    EXPECT_TRUE(ComputeCheckValues(input).Error.contains(QStringLiteral("1～2 の外")));
}

} // namespace
