// The movement assessment on synthetic sets moving at a constant rate above
// a known slip depth: changes, rates per 30 days, classes and the candidate.
#include "EvaluationFixtures.h"

#include "gauge/MovementAssessment.h"

#include <gtest/gtest.h>

namespace {

TEST(MovementAssessment, ConstantRateAboveAKnownSlipDepth) {
    const struct {
        const char* name;
        SyntheticShape shape;
        std::vector<double> days; // of each date after the first; empty: DaysApart
        int slip;                 // depth index whose reading carries the shear
        int direction;
        float perDay; // reading units per day added to the half difference there
        StrainRateThresholds thresholds;
        const char* moving;   // class of the moving depths (UTF-8)
        const char* standing; // class of the others
        int intervalStart;
    } cases[] = {
        // 0.02 × 0.5 m × 10 per day = 0.1 mm a day, 3 mm per 30 days.
        {"inclinometer, very slow", {1, 20, 0.5f, 5, 30}, {}, 12, 0, 10, {}, "非常に遅い",
         "極めて遅い", 4},
        // 0.02 × 1 m × 300 per day = 180 mm per 30 days.
        {"inclinometer, slow, uneven dates", {1, 16, 1.0f, 5, 0}, {40, 75, 100, 112}, 9, 1, 300,
         {}, "遅い", "極めて遅い", 3},
        // Strain coefficient 2: 100 per day = 6000 μ per 30 days.
        {"strain gauge, 確定", {0, 12, 1.0f, 4, 30}, {}, 6, 0, 100, {}, "確定", "", 3},
        {"strain gauge, 準確定", {0, 12, 1.0f, 4, 30}, {}, 6, 1, 20, {}, "準確定", "", 3},
        {"strain gauge, 潜在 under own thresholds", {0, 12, 1.0f, 4, 30}, {}, 2, 0, 2,
         {500, 200, 100}, "潜在", "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SyntheticState(c.shape);
        GaugeSet& g = s->GaugeData;
        for (std::size_t k = 0; k < c.days.size(); ++k)
            g.Date(int(k) + 2) = g.Date(1) + c.days[k];
        for (int j = 2; j <= g.DateCount; ++j)
            AddHalfDifference(g, j, c.slip, c.direction,
                              float(c.perDay * (g.Date(j) - g.Date(1))));

        const MovementAssessment a = AssessMovement(EvaluationInputOf(*s), c.thresholds);
        ASSERT_TRUE(a.Error.isEmpty()) << a.Error.toStdString();
        EXPECT_EQ(a.LastDate, g.DateCount);
        EXPECT_EQ(a.IntervalStart, c.intervalStart);
        const double elapsed = g.Date(g.DateCount) - g.Date(1);
        EXPECT_DOUBLE_EQ(a.IntervalDays, g.Date(g.DateCount) - g.Date(c.intervalStart));
        // What one reading unit of the slip depth moves: inclinometer, the
        // interval below it in mm; strain gauge, the coefficient.
        const bool tilt = c.shape.Instrument == 1;
        const double unit =
            tilt ? 0.02f * (g.Depth(c.slip + 1) - g.Depth(c.slip)) : 2.0;
        ASSERT_EQ(a.Rows.size(), std::size_t(2 * g.DepthCount));
        for (const MovementRow& row : a.Rows) {
            SCOPED_TRACE(row.Direction * 1000 + row.DepthIndex);
            const bool moves = row.Direction == c.direction &&
                               (tilt ? row.DepthIndex <= c.slip : row.DepthIndex == c.slip);
            EXPECT_NEAR(row.Change, moves ? c.perDay * elapsed * unit : 0, 1e-6);
            EXPECT_NEAR(row.RatePer30Days, moves ? c.perDay * 30 * unit : 0, 1e-6);
            EXPECT_EQ(row.Class, QString::fromUtf8(moves ? c.moving : c.standing));
            EXPECT_EQ(row.SlipCandidate, row.Direction == c.direction && row.DepthIndex == c.slip);
        }
        EXPECT_EQ(a.CandidateDepth[std::size_t(c.direction)], c.slip);
        EXPECT_EQ(a.CandidateDepth[std::size_t(1 - c.direction)], 0); // nothing moved there
    }
}

TEST(MovementAssessment, ClassesOfRates) {
    const struct {
        double per30Days;
        const char* velocity;
        const char* strain;
    } cases[] = {
        {0, "極めて遅い", ""},
        {1.2, "極めて遅い", ""},       // 16 mm a year is 1.296 mm per 30 days
        {-1.4, "非常に遅い", ""},      // the size of the rate counts, not its sign
        {99.9, "非常に遅い", ""},
        {100, "非常に遅い", "潜在"},
        {130, "遅い", "潜在"},         // 1.6 m a year is 129.6 mm per 30 days
        {1000, "遅い", "準確定"},
        {-5000, "遅い", "確定"},
        {13000, "中程度", "確定"},     // 13 m a month
        {1.3e6, "速い", "確定"},       // 1.8 m an hour
        {1.3e8, "非常に速い", "確定"}, // 3 m a minute
        {1.3e10, "極めて速い", "確定"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.per30Days);
        EXPECT_EQ(VelocityClass(c.per30Days), QString::fromUtf8(c.velocity));
        EXPECT_EQ(StrainRateClass(c.per30Days, {}), QString::fromUtf8(c.strain));
    }
}

TEST(MovementAssessment, RefusesWhatGivesNoRate) {
    auto single = SyntheticState({1, 10, 0.5f, 1, 30});
    EXPECT_TRUE(AssessMovement(EvaluationInputOf(*single))
                    .Error.contains(QStringLiteral("基準日のほかに測定がありません")));
    auto sameDay = SyntheticState({0, 10, 0.5f, 3, 0});
    EXPECT_TRUE(AssessMovement(EvaluationInputOf(*sameDay)).Error.contains(QStringLiteral("速度")));
}

} // namespace
