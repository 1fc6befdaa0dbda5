// The evaluation figure: dates overlaid in a ramp from old to new, the faces
// of the last date only, the check values per depth, axes that hold every
// curve, and the legend of dates.
#include "RecordingCanvas.h"
#include "common/Dates.h"
#include "drawing/AxisRange.h"
#include "drawing/DateRamp.h"
#include "drawing/EvaluationFigure.h"
#include "drawing/EvaluationLayout.h"
#include "gauge/FaceDisplacements.h"
#include "gauge/GaugeSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const QSizeF A4{210, 297};

// An inclinometer (or strain gauge) set of ten depths 1..10 m and `dates`
// surveys ten days apart. Survey j leans by j × (11 − i) in every half
// difference; face 0 of the last survey reads 40 more than face 180 says
// (a face error), and depth 4 of survey 2 has a spiked check value.
GaugeSet SampleSet(int dates) {
    GaugeSet g;
    g.Resize(dates, 10);
    g.DateCount = dates;
    g.DepthCount = 10;
    g.SurveyName = QStringLiteral("試験地");
    g.BoreholeNo = QStringLiteral("B-1");
    for (int i = 1; i <= 10; ++i)
        g.Depth(i) = float(i);
    for (int j = 1; j <= dates; ++j) {
        g.Date(j) = SerialFromParts(2024, 1, 1) + 10 * (j - 1);
        for (int i = 1; i <= 10; ++i)
            for (int d = 0; d < 2; ++d) {
                const float lean = float(j * (11 - i) * (d + 1));
                g.Reading(j, i, 2 * d) = 500 + lean;
                g.Reading(j, i, 2 * d + 1) = -500 - lean + 6;
            }
    }
    for (int i = 1; i <= 10; ++i)
        g.Reading(dates, i, 0) += 40;
    if (dates >= 2) g.Reading(2, 4, 1) += 300;
    return g;
}

EvaluationInput InputOf(const GaugeSet& g, int instrument) {
    EvaluationInput input;
    input.Data = &g;
    input.Instrument = instrument;
    input.Calibration = instrument == 1 ? 0.02f : 1.0f;
    input.Reference = 1;
    return input;
}

const std::array<QString, 2> Directions{QStringLiteral("Ａ軸"), QStringLiteral("Ｂ軸")};

bool Inside(const QRectF& box, QPointF p, double tolerance = 1e-6) {
    return p.x() >= box.left() - tolerance && p.x() <= box.right() + tolerance &&
           p.y() >= box.top() - tolerance && p.y() <= box.bottom() + tolerance;
}

// The polylines drawn inside a panel's box, in drawing order.
std::vector<const RecordingCanvas::Polyline*> CurvesIn(const RecordingCanvas& canvas,
                                                       const EvaluationPanel& panel) {
    std::vector<const RecordingCanvas::Polyline*> found;
    for (const auto& p : canvas.Polylines)
        if (!p.Points.empty() && Inside(panel.Box, p.Points.front())) found.push_back(&p);
    return found;
}

// The curve's points as the layout places the values.
void ExpectCurveAt(const RecordingCanvas::Polyline& line, const EvaluationFigureLayout& layout,
                   const EvaluationPanel& panel, const std::vector<float>& depths,
                   const std::vector<double>& values) {
    ASSERT_EQ(line.Points.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_NEAR(line.Points[i].x(), panel.XOf(values[i]), 1e-6) << "depth " << depths[i];
        EXPECT_NEAR(line.Points[i].y(), layout.YOf(panel, depths[i]), 1e-6) << "depth " << depths[i];
    }
}

TEST(DateRamp, SpreadsFromOldBlueToNewRed) {
    struct Case {
        int count;
        std::vector<int> colours;
    };
    const Case cases[] = {
        {1, {12}},
        {2, {1, 12}},
        {3, {1, 2, 12}},
        {7, {1, 9, 3, 2, 6, 4, 12}},
    };
    for (const Case& c : cases) {
        std::vector<int> colours;
        for (int k = 0; k < c.count; ++k)
            colours.push_back(DateRampColor(k, c.count));
        EXPECT_EQ(colours, c.colours) << c.count;
    }
    // Many dates: never back towards the old end.
    int previous = 0;
    for (int k = 0; k < 40; ++k) {
        const int step = DateRampStep(DateRampColor(k, 40));
        ASSERT_GE(step, previous) << k;
        previous = step;
    }
    EXPECT_EQ(DateRampColor(39, 40), 12);
}

TEST(AxisRange, RoundTicksCoverTheValues) {
    struct Case {
        double low, high;
        int intervals;
        bool zero;
    };
    const Case cases[] = {{-3.2, 17.9, 5, true},  {0.013, 0.047, 4, false}, {-1200, -300, 6, true},
                          {250, 250, 4, false},    {0, 0, 4, true},          {-0.4, 12.6, 2, true},
                          {498.5, 503.5, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const AxisRange r = RoundRange(c.low, c.high, c.intervals, c.zero);
        EXPECT_LE(r.Low, c.low);
        EXPECT_GE(r.High, c.high);
        EXPECT_LT(r.Low, r.High);
        if (c.zero) {
            EXPECT_LE(r.Low, 0);
            EXPECT_GE(r.High, 0);
        }
        const double steps = r.Span() / r.Step;
        EXPECT_NEAR(steps, std::round(steps), 1e-9);
        EXPECT_LE(std::lround(steps), c.intervals);
        // 1, 2 or 5 times a power of ten.
        const double mantissa = r.Step / std::pow(10.0, std::floor(std::log10(r.Step) + 1e-12));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << r.Step;
    }
    EXPECT_EQ(TickText(-0.0000001, 0.5), QStringLiteral("0.0"));
    EXPECT_EQ(TickText(-2, 0.5), QStringLiteral("-2.0"));
    EXPECT_EQ(TickText(1500, 500), QStringLiteral("1500"));
}

TEST(EvaluationFigure, ProfilesOfTheChosenDatesGoFromOldToNewInTheRamp) {
    const GaugeSet g = SampleSet(5);
    const EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, 1), {5, 2, 3, 4}, Directions);
    ASSERT_TRUE(v.Error.isEmpty()) << v.Error.toStdString();
    RecordingCanvas canvas;
    DrawEvaluationFigure(canvas, v, A4);
    const EvaluationFigureLayout layout = LayOutEvaluationFigure(v, A4);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const EvaluationPanel* panel = layout.PanelOf(EvaluationPanelKind::Profiles, d);
        ASSERT_NE(panel, nullptr);
        const auto curves = CurvesIn(canvas, *panel);
        ASSERT_EQ(curves.size(), 4u);
        const auto& profiles = v.Profiles[std::size_t(d)];
        std::vector<int> dates;
        for (std::size_t k = 0; k < curves.size(); ++k) {
            dates.push_back(profiles[k].DateIndex);
            ExpectCurveAt(*curves[k], layout, *panel, v.Depths, profiles[k].Values);
            EXPECT_EQ(curves[k]->Pen.ColorIndex, DateRampColor(int(k), 4));
            if (k > 0) { EXPECT_GT(curves[k]->Seq, curves[k - 1]->Seq); }
        }
        EXPECT_EQ(dates, (std::vector<int>{2, 3, 4, 5}));
        EXPECT_EQ(curves.front()->Pen.ColorIndex, DateRampColors.front());
        EXPECT_EQ(curves.back()->Pen.ColorIndex, 12);
        EXPECT_EQ(curves.back()->Pen.WidthPx, EmphasisWidth); // the newest stands out
        EXPECT_EQ(curves.front()->Pen.WidthPx, 1);
        // The lean grows with the date, so the newest curve lies farthest out at the top.
        EXPECT_GT(std::abs(profiles.back().Values.front()), std::abs(profiles.front().Values.front()));
    }
    // The legend names the dates in the same order and colours.
    std::vector<QString> legend;
    for (const auto& t : canvas.Texts)
        if (t.TopLeft.x() > layout.Legend.left() - 1e-6 && t.Content.startsWith(u"2024/"))
            legend.push_back(t.Content);
    EXPECT_EQ(legend, (std::vector<QString>{QStringLiteral("2024/1/11 ※"), QStringLiteral("2024/1/21"),
                                            QStringLiteral("2024/1/31"), QStringLiteral("2024/2/10")}));
}

TEST(EvaluationFigure, FacesOfTheLastDateOnlyAndNoneForTheStrainGauge) {
    const GaugeSet g = SampleSet(4);
    const EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, 1), {1, 2, 3}, Directions);
    EXPECT_EQ(v.FaceDate, 3);
    const FaceDisplacements faces = ComputeFaceDisplacements(InputOf(g, 1), {3});
    RecordingCanvas canvas;
    DrawEvaluationFigure(canvas, v, A4);
    const EvaluationFigureLayout layout = LayOutEvaluationFigure(v, A4);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const EvaluationPanel* panel = layout.PanelOf(EvaluationPanelKind::Faces, d);
        ASSERT_NE(panel, nullptr);
        std::array<std::vector<double>, 3> expected;
        for (const FaceDisplacementRow& row : faces.Rows)
            if (row.Direction == d) {
                expected[0].push_back(row.Face0);
                expected[1].push_back(row.Face180);
                expected[2].push_back(row.Combined);
            }
        const auto curves = CurvesIn(canvas, *panel);
        ASSERT_EQ(curves.size(), 3u); // combined, 0°, 180°: no other date
        ExpectCurveAt(*curves[0], layout, *panel, v.Depths, expected[2]);
        ExpectCurveAt(*curves[1], layout, *panel, v.Depths, expected[0]);
        ExpectCurveAt(*curves[2], layout, *panel, v.Depths, expected[1]);
        EXPECT_EQ(curves[1]->Pen.ColorIndex, Face0Color);
        EXPECT_EQ(curves[2]->Pen.ColorIndex, Face180Color);
        // The combined curve is the profile of the same date.
        EXPECT_EQ(expected[2], v.Profiles[std::size_t(d)].back().Values);
    }

    // The strain gauge has no faces: two panels per direction.
    const EvaluationFigureValues strain =
        EvaluationFigureValuesOf(InputOf(g, 0), {1, 2, 3}, Directions);
    const EvaluationFigureLayout strainLayout = LayOutEvaluationFigure(strain, A4);
    EXPECT_EQ(strain.FaceDate, 0);
    EXPECT_EQ(strainLayout.Panels.size(), 4u);
    EXPECT_EQ(strainLayout.PanelOf(EvaluationPanelKind::Faces, 0), nullptr);
}

TEST(EvaluationFigure, CheckValueCurvesFollowEveryDepthAndTheSpikeIsFlagged) {
    const GaugeSet g = SampleSet(4);
    const EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, 0), {1, 2, 3, 4}, Directions);
    RecordingCanvas canvas;
    DrawEvaluationFigure(canvas, v, A4);
    const EvaluationFigureLayout layout = LayOutEvaluationFigure(v, A4);
    const EvaluationPanel* panel = layout.PanelOf(EvaluationPanelKind::CheckValues, 0);
    ASSERT_NE(panel, nullptr);
    const auto curves = CurvesIn(canvas, *panel);
    ASSERT_EQ(curves.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const int j = k + 1;
        std::vector<double> expected;
        for (int i = 1; i <= 10; ++i)
            expected.push_back((g.Reading(j, i, 0) + g.Reading(j, i, 1)) / 2.0);
        ExpectCurveAt(*curves[std::size_t(k)], layout, *panel, v.Depths, expected);
    }
    // Survey 2's spike at 4 m stands out to the right of the others.
    EXPECT_GT(curves[1]->Points[3].x(), curves[0]->Points[3].x() + panel->Box.width() / 2);
    EXPECT_TRUE(v.CheckCurves[0][1].Flagged);
    EXPECT_FALSE(v.CheckCurves[0][0].Flagged);
}

TEST(EvaluationFigure, AxesHoldEveryCurveAndPanelsStayOnThePage) {
    struct Case {
        const char* name;
        int instrument;
        QSizeF paper;
        double scale; // multiplies every reading
    };
    const Case cases[] = {{"inclinometer A4", 1, A4, 1},
                          {"inclinometer A3 landscape", 1, {420, 297}, 50},
                          {"strain A4 landscape", 0, {297, 210}, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaugeSet g = SampleSet(6);
        for (int j = 1; j <= g.DateCount; ++j)
            for (int i = 1; i <= g.DepthCount; ++i)
                for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                    g.Reading(j, i, slot) *= float(c.scale);
        const EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, c.instrument),
                                                                  {1, 2, 3, 4, 5, 6}, Directions);
        RecordingCanvas canvas;
        DrawEvaluationFigure(canvas, v, c.paper);
        const EvaluationFigureLayout layout = LayOutEvaluationFigure(v, c.paper);
        const QRectF page(QPointF(0, 0), c.paper);
        for (const EvaluationPanel& panel : layout.Panels) {
            EXPECT_TRUE(page.contains(panel.Box));
            EXPECT_GE(layout.Depths.High, 10);
            for (const auto* curve : CurvesIn(canvas, panel))
                for (QPointF p : curve->Points)
                    EXPECT_TRUE(Inside(panel.Box, p)) << p.x() << "," << p.y();
        }
        for (const auto& line : canvas.Polylines)
            for (QPointF p : line.Points)
                EXPECT_TRUE(std::any_of(layout.Panels.begin(), layout.Panels.end(),
                                        [&](const EvaluationPanel& panel) { return Inside(panel.Box, p); }));
        for (const auto& t : canvas.Texts)
            EXPECT_TRUE(page.contains(QRectF(t.TopLeft, t.Size))) << t.Content.toStdString();
    }
}

TEST(EvaluationFigure, TheStableZoneIsMarkedOnTheProfilesOnly) {
    const GaugeSet g = SampleSet(3);
    EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, 1), {1, 2, 3}, Directions);
    auto zoneLines = [](const RecordingCanvas& canvas) {
        std::vector<RecordingCanvas::Line> found;
        for (const auto& line : canvas.Lines)
            if (line.Pen.ColorIndex == StableZoneColor && line.Pen.Style == 3) found.push_back(line);
        return found;
    };
    RecordingCanvas without;
    DrawEvaluationFigure(without, v, A4);
    EXPECT_TRUE(zoneLines(without).empty());

    v.ZoneFrom = 6.5;
    v.ZoneTo = 10;
    RecordingCanvas with;
    DrawEvaluationFigure(with, v, A4);
    const EvaluationFigureLayout layout = LayOutEvaluationFigure(v, A4);
    const auto lines = zoneLines(with);
    ASSERT_EQ(lines.size(), 4u);
    for (int d = 0; d < 2; ++d) {
        const EvaluationPanel* panel = layout.PanelOf(EvaluationPanelKind::Profiles, d);
        for (double depth : {6.5, 10.0}) {
            const double y = layout.YOf(*panel, depth);
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const RecordingCanvas::Line& l) {
                                        return std::abs(l.From.y() - y) < 1e-9 &&
                                               std::abs(l.To.y() - y) < 1e-9 &&
                                               std::abs(l.From.x() - panel->Box.left()) < 1e-9 &&
                                               std::abs(l.To.x() - panel->Box.right()) < 1e-9;
                                    }),
                      1)
                << d << " " << depth;
        }
    }
    EXPECT_EQ(with.TextsOf(QStringLiteral("不動層")).size(), 2u);
}

TEST(EvaluationFigure, AnUnevaluableSetDrawsItsReasonInsteadOfPanels) {
    GaugeSet g = SampleSet(1);
    g.DepthCount = 0;
    const EvaluationFigureValues v = EvaluationFigureValuesOf(InputOf(g, 1), {1}, Directions);
    ASSERT_FALSE(v.Error.isEmpty());
    RecordingCanvas canvas;
    DrawEvaluationFigure(canvas, v, A4);
    EXPECT_TRUE(canvas.Polylines.empty());
    EXPECT_EQ(canvas.TextsOf(v.Error).size(), 1u);
}

} // namespace
