// Face displacements on synthetic inclinometer sets: an error on one face
// parts the two faces by a known lean, and the combination is the
// calculation's displacement to the last bit.
#include "EvaluationFixtures.h"

#include "gauge/FaceDisplacements.h"
#include "state/GaugeCalc.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceDisplacements, AFaceErrorPartsTheFacesAndTheCombinationIsTheCalculation) {
    const struct {
        const char* name;
        SyntheticShape shape;
        int face; // the reading that carries the error: 0 first, 1 second
        int date, direction;
        float error;
    } cases[] = {
        {"0° face, A", {1, 20, 0.5f, 4, 30}, 0, 3, 0, 8},
        {"180° face, B", {1, 20, 0.5f, 4, 30}, 1, 2, 1, 6},
        {"0° face, uneven depths", {1, 10, 1.0f, 3, 30}, 0, 3, 1, -12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SyntheticState(c.shape);
        GaugeSet& g = s->GaugeData;
        if (c.shape.Spacing == 1.0f) g.Depth(g.DepthCount) += 0.5f; // a longer bottom interval
        for (int j = 2; j <= g.DateCount; ++j)
            AddHalfDifference(g, j, 4, c.direction, float(3 * j)); // some real movement
        for (int i = 1; i <= g.DepthCount; ++i)
            g.Reading(c.date, i, 2 * c.direction + c.face) += c.error;

        const FaceDisplacements f = ComputeFaceDisplacements(EvaluationInputOf(*s));
        ASSERT_TRUE(f.Error.isEmpty()) << f.Error.toStdString();
        ASSERT_EQ(f.Rows.size(), std::size_t(g.DateCount * g.DepthCount * 2));
        CalcGauge(*s);
        const int n = g.DepthCount;
        for (const FaceDisplacementRow& row : f.Rows) {
            EXPECT_EQ(row.Combined, g.Result(row.DateIndex, row.DepthIndex, 4 + row.Direction));
            EXPECT_EQ(row.Depth, g.Depth(row.DepthIndex));
            // Either error leans face 0 away from face 180 by error × tilt
            // over the length from the depth to the bottom of the hole.
            const bool parted = row.DateIndex == c.date && row.Direction == c.direction;
            const double length = g.Depth(n) - g.Depth(row.DepthIndex) +
                                  (g.Depth(n) - g.Depth(n - 1));
            EXPECT_NEAR(row.Face0 - row.Face180, parted ? c.error * 0.02 * length : 0, 1e-4)
                << row.DateIndex << "," << row.DepthIndex << "," << row.Direction;
            EXPECT_NEAR((row.Face0 + row.Face180) / 2, row.Combined, 1e-4);
        }
    }
}

TEST(FaceDisplacements, ChosenDatesInTheirOrderAndWhatCannotBeDone) {
    auto s = SyntheticState({1, 5, 1.0f, 4, 30});
    const FaceDisplacements f = ComputeFaceDisplacements(EvaluationInputOf(*s), {4, 2});
    ASSERT_EQ(f.Rows.size(), 20u);
    EXPECT_EQ(f.Rows.front().DateIndex, 4);
    EXPECT_EQ(f.Rows.back().DateIndex, 2);
    EXPECT_EQ(f.Rows[1].Direction, 1);

    const struct {
        const char* name;
        int instrument;
        std::vector<int> dates;
        const char* says;
    } refused[] = {
        {"a strain gauge set", 0, {}, "孔内傾斜計のデータでしか"},
        {"a date past the last", 1, {5}, "日付の番号 5 は 1～4 の外です"},
        {"date 0", 1, {0}, "日付の番号 0"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        auto t = SyntheticState({c.instrument, 5, 1.0f, 4, 30});
        const FaceDisplacements r = ComputeFaceDisplacements(EvaluationInputOf(*t), c.dates);
        EXPECT_TRUE(r.Error.contains(QString::fromUtf8(c.says))) << r.Error.toStdString();
        EXPECT_TRUE(r.Rows.empty());
    }
}

} // namespace
