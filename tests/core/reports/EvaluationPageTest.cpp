// The printed evaluation tables: what each builder puts in its rows and marks,
// and pages that carry every row once, inside the paper.
#include "core/drawing/RecordingCanvas.h"
#include "core/gauge/EvaluationFixtures.h"

#include "gauge/BiasProposal.h"
#include "gauge/CheckValues.h"
#include "gauge/FaceDisplacements.h"
#include "gauge/MovementAssessment.h"
#include "reports/EvaluationPage.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(EvaluationTables, RowsAndMarksOfEachTable) {
    auto s = SyntheticState({1, 20, 0.5f, 4, 30});
    GaugeSet& g = s->GaugeData;
    // The spike of 40 is added to both readings of date 3 at the same index, so only that check
    // value stands out.
    g.Reading(3, 5, 0) += 40; // a spiked check value on date 3, A
    g.Reading(3, 5, 1) += 40;
    // Date 4, direction B gets -15 at every depth, which tilts the whole profile.
    for (int i = 1; i <= 20; ++i) // date 4, B leans 3 mm per 10 m: beyond the guide
        AddHalfDifference(g, 4, i, 1, -15);
    // At depth 6 of direction A the added difference grows over dates 2 to 4 (40, 60, 80).
    for (int j = 2; j <= 4; ++j)
        AddHalfDifference(g, j, 6, 0, float(20 * j)); // a slip below depth 6
    const EvaluationInput input = EvaluationInputOf(*s);
    const EvaluationSource source = EvaluationSourceOf(*s);

    const EvaluationTable checks = CheckValuesTable(ComputeCheckValues(input), source);
    ASSERT_EQ(checks.Cells.size(), 8u);
    for (std::size_t k = 0; k < checks.Cells.size(); ++k) {
        EXPECT_EQ(checks.Cells[k].size(), qsizetype(checks.Columns.size()));
        // Only row 4 is marked, and only a marked row ends in ※.
        EXPECT_EQ(checks.Marked[k], k == 4) << k; // date 3, direction A
        EXPECT_EQ(checks.Cells[k].last(), k == 4 ? QStringLiteral("※") : QString());
    }
    EXPECT_EQ(checks.Cells[4][1], QStringLiteral("2023/5/14")); // day 45060
    EXPECT_EQ(checks.Cells[4][2], source.DirectionTexts[0]);
    EXPECT_EQ(checks.Cells[4][6], QStringLiteral("2.50"));  // the spiked depth

    const EvaluationTable bias = BiasProposalTable(ProposeBiasCorrections(input), source);
    ASSERT_EQ(bias.Cells.size(), 6u);
    EXPECT_EQ(bias.Columns.back().Head, QStringLiteral("目安"));
    for (std::size_t k = 0; k < bias.Cells.size(); ++k)
        EXPECT_EQ(bias.Marked[k], k == 5) << k; // date 4, B: 15 × 0.02 × 10 = 3 mm per 10 m
    EXPECT_EQ(bias.Cells[5][3], QStringLiteral("-15.00"));
    EXPECT_EQ(bias.Cells[5][6], QStringLiteral("3.00"));
    EXPECT_TRUE(bias.Notes.join(u'\n').contains(QStringLiteral("5.00～10.00 m (11 点)")));

    const EvaluationTable movement =
        MovementTable(AssessMovement(input), source, s->Evaluation.StrainRates);
    // Of the 40 rows only depth 6 of direction A is marked, because B's shift is uniform over
    // depth.
    ASSERT_EQ(movement.Cells.size(), 40u);
    for (std::size_t k = 0; k < 20; ++k) // direction A; B leans as a whole
        EXPECT_EQ(movement.Marked[k], k == 5) << k; // depth 6
    EXPECT_EQ(movement.Cells[5].last(), QStringLiteral("◎"));

    // The faces of A and B side by side: one row per date and depth.
    const EvaluationTable faces =
        FaceDisplacementTable(ComputeFaceDisplacements(input, {4}), source);
    ASSERT_EQ(faces.Cells.size(), 20u);
    ASSERT_EQ(faces.Columns.size(), 9u);
    EXPECT_EQ(faces.Cells[0][0], QStringLiteral("4"));
    EXPECT_EQ(faces.Cells[19][2], QStringLiteral("10.00"));

    // The strain gauge's movement names its classes' thresholds; no guide column.
    auto strain = SyntheticState({0, 10, 1.0f, 3, 30});
    EXPECT_TRUE(MovementTable(AssessMovement(EvaluationInputOf(*strain)),
                              EvaluationSourceOf(*strain), {4000, 900, 90})
                    .Notes.join(u'\n')
                    .contains(QStringLiteral("確定 4000 以上、準確定 900 以上、潜在 90 以上")));
    EXPECT_NE(BiasProposalTable(ProposeBiasCorrections(EvaluationInputOf(*strain)),
                                EvaluationSourceOf(*strain))
                  .Columns.back()
                  .Head,
              QStringLiteral("目安"));
}

TEST(EvaluationPage, EveryRowOnceAndInsideThePaper) {
    EvaluationTable table;
    table.Title = QStringLiteral("表");
    table.Notes = {QStringLiteral("一行目"), QStringLiteral("二行目")};
    table.Columns = {{QStringLiteral("番号"), {}, 20, true}, {QStringLiteral("名前"), {}, 30, false}};
    // 130 rows, so any paper size needs several pages.
    for (int k = 1; k <= 130; ++k) {
        table.Cells.push_back({QString::number(k), QStringLiteral("行%1").arg(k)});
        table.Marked.push_back(false);
    }
    for (const PaperArea paper : {PaperArea{210, 297, 200, 287}, PaperArea{297, 420, 297, 420}}) {
        SCOPED_TRACE(paper.PaperHeight);
        const SheetMetrics m = EvaluationPageMetrics(paper, table);
        ASSERT_GE(m.PageCount, 1);
        std::map<QString, int> seen;
        for (int p = 1; p <= m.PageCount; ++p) {
            RecordingCanvas canvas;
            DrawEvaluationPage(canvas, table, m, p);
            bool caption = false;
            for (const auto& t : canvas.Texts) {
                // Every text must lie between the top margin and the bottom of the printable area,
                // and no further left than the left margin.
                EXPECT_GE(t.TopLeft.y(), paper.MarginTop());
                EXPECT_LE(t.TopLeft.y() + t.Size.height(), paper.MarginTop() + paper.PrintableHeight);
                EXPECT_GE(t.TopLeft.x(), paper.MarginLeft());
                // Row texts start with 行, so this counts how often each row is drawn across all
                // pages.
                if (t.Content.startsWith(u"行")) ++seen[t.Content];
                // Each page must carry its own "(p/n)" caption.
                caption |= t.Content == PageCaption(p, m.PageCount);
            }
            EXPECT_TRUE(caption);
            for (const auto& line : canvas.Lines)
                EXPECT_LE(std::max(line.From.y(), line.To.y()),
                          paper.MarginTop() + paper.PrintableHeight);
        }
        // All 130 rows appear, each exactly once, so no row is lost or repeated at a page break.
        EXPECT_EQ(seen.size(), 130u);
        for (const auto& [text, count] : seen)
            EXPECT_EQ(count, 1) << text.toStdString();
    }
    // The taller paper needs fewer pages.
    EXPECT_LT(EvaluationPageMetrics(PaperArea{297, 420, 297, 420}, table).PageCount,
              EvaluationPageMetrics(PaperArea{210, 297, 200, 287}, table).PageCount);
}

} // namespace
