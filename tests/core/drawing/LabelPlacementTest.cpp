// Spreading labels apart along one axis with the smallest total movement.
#include "drawing/LabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

TEST(LabelPlacement, LeastSquaresPlacementsInsideTheRange) {
    struct Case {
        const char* Name;
        std::vector<LabelSpan> Labels;
        double Bottom, Top;
        std::vector<double> Expected;
    };
    const Case cases[] = {
        {"apart: nothing moves", {{10, 2}, {5, 2}, {7.5, 0.5}}, 0, 20, {10, 5, 7.5}},
        {"two overlapping move apart evenly", {{10, 3}, {9, 3}}, 0, 20, {11, 8}},
        {"three on one point: the middle stays", {{10, 2}, {10, 2}, {10, 2}}, 0, 20, {12, 10, 8}},
        // The pair (10, 9) spreads to 10.5 / 8.5 and then presses on 7.5:
        // all three form one tight stack around the mean.
        {"a spread pair pushes its neighbour",
         {{10, 2}, {9, 2}, {7.5, 2}},
         0,
         20,
         {10 + 5.0 / 6, 8 + 5.0 / 6, 6 + 5.0 / 6}},
        {"a pair that no longer reaches its neighbour",
         {{10, 2}, {9.5, 2}, {6.5, 2}},
         0,
         20,
         {10.75, 8.75, 6.5}},
        {"unequal heights", {{10, 4}, {10, 2}}, 0, 20, {11.5, 8.5}},
        {"given out of order, placed by wanted centre",
         {{5, 2}, {10, 2}, {5.5, 2}},
         0,
         20,
         {4.25, 10, 6.25}},
        {"equal wanted centres keep the given order", {{5, 2}, {5, 2}}, 0, 20, {6, 4}},
        {"pressed down from the top", {{19.5, 2}, {19, 2}}, 0, 20, {19, 17}},
        {"pressed up from the bottom", {{0.5, 2}, {10, 2}}, 0, 20, {1, 10}},
        {"a stack taller than the range hangs from the top", {{2, 4}, {1, 4}}, 0, 6, {4, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> placed = PlaceLabels(c.Labels, c.Bottom, c.Top);
        ASSERT_EQ(placed.size(), c.Expected.size()) << c.Name;
        for (std::size_t i = 0; i < placed.size(); ++i)
            EXPECT_NEAR(placed[i], c.Expected[i], 1e-9) << c.Name << " label " << i;
    }
}

TEST(LabelPlacement, UnmovedLabelsKeepTheirCentreExactly) {
    // Centres that no sum and difference would give back bit for bit.
    const std::vector<LabelSpan> labels = {{0.1 + 0.2, 0.1}, {7.3e-3, 0.1}, {20.3, 3}, {20.1, 3}};
    const std::vector<double> placed = PlaceLabels(labels, -100, 100);
    EXPECT_EQ(placed[0], 0.1 + 0.2);
    EXPECT_EQ(placed[1], 7.3e-3);
    EXPECT_NE(placed[2], 20.3);
}

// Random stacks: never an overlap, the order kept, inside the range, and no
// small shift of a tight stack or of a free label lowers the total movement.
TEST(LabelPlacement, RandomStacksAreOrderedApartAndLeastMoved) {
    std::mt19937 random(15);
    std::uniform_real_distribution<double> where(0, 30), tall(0.5, 4);
    for (int round = 0; round < 300; ++round) {
        std::vector<LabelSpan> labels(std::size_t(1 + round % 9));
        for (auto& l : labels)
            l = {where(random), tall(random)};
        const double bottom = -2, top = 32;
        const std::vector<double> placed = PlaceLabels(labels, bottom, top);

        std::vector<std::size_t> order(labels.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return labels[a].Wanted > labels[b].Wanted;
        });
        double room = 0;
        for (const auto& l : labels)
            room += l.Height;
        const bool fits = room <= top - bottom;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto i = order[k];
            if (fits) {
                EXPECT_LE(placed[i] + labels[i].Height / 2, top + 1e-9);
                EXPECT_GE(placed[i] - labels[i].Height / 2, bottom - 1e-9);
            }
            if (k == 0) continue;
            const auto above = order[k - 1];
            EXPECT_GE(placed[above] - placed[i],
                      (labels[above].Height + labels[i].Height) / 2 - 1e-9)
                << "round " << round;
        }

        // Moving any run of consecutive labels together by a small step in
        // either direction, where that stays feasible, never does better.
        auto cost = [&](const std::vector<double>& y) {
            double sum = 0;
            for (std::size_t i = 0; i < y.size(); ++i)
                sum += (y[i] - labels[i].Wanted) * (y[i] - labels[i].Wanted);
            return sum;
        };
        auto feasible = [&](const std::vector<double>& y) {
            for (std::size_t k = 0; k < order.size(); ++k) {
                const auto i = order[k];
                if (y[i] + labels[i].Height / 2 > top + 1e-12) return false;
                if (y[i] - labels[i].Height / 2 < bottom - 1e-12) return false;
                if (k > 0 && y[order[k - 1]] - y[i] <
                                 (labels[order[k - 1]].Height + labels[i].Height) / 2 - 1e-12)
                    return false;
            }
            return true;
        };
        if (!fits) continue;
        const double best = cost(placed);
        for (std::size_t first = 0; first < order.size(); ++first)
            for (std::size_t last = first; last < order.size(); ++last)
                for (double step : {1e-4, -1e-4}) {
                    std::vector<double> moved = placed;
                    for (std::size_t k = first; k <= last; ++k)
                        moved[order[k]] += step;
                    if (feasible(moved)) { EXPECT_GE(cost(moved), best - 1e-9) << "round " << round; }
                }
    }
}

TEST(LabelPlacement, LeaderOnlyWhenThePointLiesOutsideTheLabel) {
    EXPECT_FALSE(NeedsLeader(10, 10, 3.5));
    EXPECT_FALSE(NeedsLeader(10, 11.75, 3.5));
    EXPECT_FALSE(NeedsLeader(10, 8.25, 3.5));
    EXPECT_TRUE(NeedsLeader(10, 11.8, 3.5));
    EXPECT_TRUE(NeedsLeader(10, 8.2, 3.5));
}

} // namespace
