// Proposed bias corrections on sets with a known offset injected into every
// half difference of one date: the proposal finds the offset, and applying it
// and calculating again leaves the stable zone without lean.
#include "EvaluationFixtures.h"

#include "gauge/BiasProposal.h"
#include "gauge/GaugeEntryChanges.h"
#include "state/GaugeCalc.h"
#include "state/GaugeParts.h"

#include <gtest/gtest.h>

namespace {

// The least-squares slope of a calculated result over depths, per 10 m
// (inclinometer displacement), or its mean (strain change).
double ZoneOfResults(const CommonState& s, const std::vector<int>& zone, int date, int direction) {
    const GaugeSet& g = s.GaugeData;
    const bool tilt = s.DrawKind == 1;
    double mx = 0, my = 0;
    for (int i : zone) {
        mx += g.Depth(i);
        my += g.Result(date, i, (tilt ? 4 : 2) + direction);
    }
    mx /= double(zone.size());
    my /= double(zone.size());
    if (!tilt) return my;
    double sxx = 0, sxy = 0;
    for (int i : zone) {
        sxx += (g.Depth(i) - mx) * (g.Depth(i) - mx);
        sxy += (g.Depth(i) - mx) * (g.Result(date, i, 4 + direction) - my);
    }
    return sxy / sxx * 10;
}

TEST(BiasProposal, FindsAnInjectedOffsetAndItsCorrectionRemovesTheLean) {
    const struct {
        const char* name;
        SyntheticShape shape;
        int date, direction;
        float bias;
        StableZone zone;
        float correctionNow;
    } cases[] = {
        {"inclinometer, default zone", {1, 20, 0.5f, 4, 30}, 3, 0, 12.5f, {}, 0},
        {"inclinometer, direction B, a correction already set", {1, 20, 0.5f, 4, 30}, 2, 1,
         -3.25f, {}, 1.5f},
        {"inclinometer, zone named, 1 m spacing", {1, 16, 1.0f, 3, 20}, 3, 0, 7.0f, {10.0, 16.0},
         0},
        {"strain gauge, default zone", {0, 20, 0.5f, 4, 30}, 4, 1, 40.0f, {}, 0},
        {"strain gauge, zone named", {0, 12, 1.0f, 3, 30}, 2, 0, -15.5f, {8.0, 12.0}, -2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SyntheticState(c.shape);
        GaugeSet& g = s->GaugeData;
        // The ground above the zone moves on every later date, so the proposal
        // has to read the zone, not the whole hole.
        for (int j = 2; j <= g.DateCount; ++j)
            AddHalfDifference(g, j, 2, 0, float(5 * j));
        auto twin = SyntheticState(c.shape); // the same without the offset
        for (int j = 2; j <= g.DateCount; ++j)
            AddHalfDifference(twin->GaugeData, j, 2, 0, float(5 * j));
        // A correction set before is added like the offset: the zone leans by both.
        g.Correction(c.date, c.direction) = c.correctionNow;
        for (int i = 1; i <= g.DepthCount; ++i)
            AddHalfDifference(g, c.date, i, c.direction, c.bias);

        const BiasProposals p = ProposeBiasCorrections(EvaluationInputOf(*s), c.zone);
        ASSERT_TRUE(p.Error.isEmpty()) << p.Error.toStdString();
        ASSERT_GE(p.ZoneDepths.size(), 3u);
        for (int i : p.ZoneDepths)
            EXPECT_GE(i, 3); // the moving depth 2 lies above every zone here
        ASSERT_EQ(p.Rows.size(), std::size_t(2 * (g.DateCount - 1)));
        for (const BiasProposalRow& row : p.Rows) {
            SCOPED_TRACE(row.DateIndex * 10 + row.Direction);
            const bool injected = row.DateIndex == c.date && row.Direction == c.direction;
            const double offset = injected ? c.bias + c.correctionNow : 0.0;
            EXPECT_NEAR(row.Bias, offset, 1e-6);
            if (injected) {
                EXPECT_NEAR(row.CorrectionProposed, -c.bias, 1e-6);
            }
            EXPECT_EQ(row.CorrectionNow, g.Correction(row.DateIndex, row.Direction));
            EXPECT_NEAR(row.CorrectionProposed, row.CorrectionNow - row.Bias, 1e-5);
            EXPECT_NEAR(row.ZoneAfter, 0, 1e-9);
            EXPECT_NEAR(row.ZoneRms, 0, 1e-9); // an offset does not bend the zone
            if (injected) {
                // Inclinometer: the sum from the bottom leans by -e × tilt per metre.
                const double expected =
                    c.shape.Instrument == 1 ? -offset * 0.02f * 10 : offset * 2.0;
                EXPECT_NEAR(row.ZoneBefore, expected, 1e-6);
            }
        }

        // Applied and calculated again as the figure does: the zone stands
        // straight and every result is that of the set without the offset.
        EXPECT_EQ(ApplyBiasProposals(*s, p, std::vector<bool>(p.Rows.size(), true)),
                  int(p.Rows.size()));
        CalcGauge(*s);
        CalcGauge(*twin);
        EXPECT_NEAR(ZoneOfResults(*s, p.ZoneDepths, c.date, c.direction), 0, 1e-4);
        for (int i = 1; i <= g.DepthCount; ++i)
            for (int slot = 0; slot < GaugeSet::ResultSlots; ++slot)
                EXPECT_NEAR(g.Result(c.date, i, slot), twin->GaugeData.Result(c.date, i, slot),
                            2e-3)
                    << i << "," << slot;
    }
}

TEST(BiasProposal, ApplyingWritesOnlyTheChosenCorrectionsAndTheWindowSeesAChange) {
    auto s = SyntheticState({1, 12, 0.5f, 4, 30});
    for (int i = 1; i <= 12; ++i)
        AddHalfDifference(s->GaugeData, 3, i, 1, 4.0f);
    const BiasProposals p = ProposeBiasCorrections(EvaluationInputOf(*s));
    ASSERT_TRUE(p.Error.isEmpty()) << p.Error.toStdString();

    GaugeEntryChanges saved;
    saved.Take(GaugeFileOf(*s));
    const GaugeSet before = s->GaugeData;
    const GaugePlotSettings plotBefore = s->GaugePlot;
    // Only the row of date 3, direction B (rows: 2A 2B 3A 3B 4A 4B).
    std::vector<bool> chosen(p.Rows.size(), false);
    chosen[3] = true;
    ASSERT_EQ(p.Rows[3].DateIndex, 3);
    ASSERT_EQ(p.Rows[3].Direction, 1);
    EXPECT_EQ(ApplyBiasProposals(*s, p, chosen), 1);

    const GaugeSet& g = s->GaugeData;
    EXPECT_FLOAT_EQ(g.Correction(3, 1), -4.0f);
    EXPECT_TRUE(saved.Changed(GaugeFileOf(*s)));
    for (int j = 0; j <= g.MaxFiles(); ++j)
        for (int i = 0; i <= g.MaxDepth(); ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                if (!(j == 3 && i == 0 && slot == 2)) {
                    ASSERT_EQ(g.Reading(j, i, slot), before.Reading(j, i, slot))
                        << j << "," << i << "," << slot;
                }
    EXPECT_EQ(g.D, before.D);
    EXPECT_EQ(g.T, before.T);
    EXPECT_EQ(g.F, before.F);
    EXPECT_EQ(g.DateCount, before.DateCount);
    EXPECT_EQ(g.DepthCount, before.DepthCount);
    EXPECT_TRUE(s->GaugePlot == plotBefore);

    // Nothing chosen, nothing written; the proposals of another set's dates
    // beyond this one's arrays are passed over.
    EXPECT_EQ(ApplyBiasProposals(*s, p, {}), 0);
    BiasProposals stray = p;
    stray.Rows[0].DateIndex = g.MaxFiles() + 1;
    EXPECT_EQ(ApplyBiasProposals(*s, stray, {true}), 0);
}

TEST(BiasProposal, RefusesAZoneOfTooFewDepthsAndASetWithoutALaterDate) {
    const struct {
        const char* name;
        SyntheticShape shape;
        StableZone zone;
        const char* says; // UTF-8, part of the message
    } cases[] = {
        {"default zone over wide spacing", {1, 6, 3.0f, 3, 30}, {}, "最深部から 5 m"},
        {"named zone of two depths", {1, 20, 0.5f, 3, 30}, {9.0, 9.5}, "9.0～9.5 m"},
        {"named zone holding no depth", {0, 20, 0.5f, 3, 30}, {30.0, 40.0}, "0 点"},
        {"bounds upside down", {1, 20, 0.5f, 3, 30}, {9.0, 5.0}, "上端が下端より深く"},
        {"only the reference date", {1, 20, 0.5f, 1, 30}, {}, "基準日のほかに測定がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SyntheticState(c.shape);
        const BiasProposals p = ProposeBiasCorrections(EvaluationInputOf(*s), c.zone);
        EXPECT_TRUE(p.Error.contains(QString::fromUtf8(c.says))) << p.Error.toStdString();
        EXPECT_TRUE(p.Rows.empty());
    }
    // The refusal asks for the zone.
    auto s = SyntheticState({1, 6, 3.0f, 3, 30});
    EXPECT_TRUE(ProposeBiasCorrections(EvaluationInputOf(*s))
                    .Error.contains(QStringLiteral("不動層の範囲 (m) を指定してください")));
}

} // namespace
