#include "drawing/EvaluationLayout.h"

#include "drawing/EvaluationFigureValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Margin = 12;
constexpr double TitleHeight = 20;
constexpr double LegendWidth = 40;
constexpr double LegendGap = 4;
constexpr double RowGap = 6;
constexpr double RowHeading = 6;  // the direction's name
constexpr double PanelCaption = 6; // the panel's title above its frame
constexpr double TickLabels = 6;   // the value labels under the frame
constexpr double DepthLabels = 9;  // the depth labels left of the frame
constexpr double PanelGap = 3;
constexpr double MmPerValueInterval = 8;

struct Extent {
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();
    void Take(const std::vector<double>& values) {
        for (double v : values)
            if (std::isfinite(v)) {
                Low = std::min(Low, v);
                High = std::max(High, v);
            }
    }
    bool Empty() const { return Low > High; }
};

Extent ExtentOf(const std::vector<DepthCurve>& curves) {
    Extent e;
    for (const DepthCurve& c : curves)
        e.Take(c.Values);
    return e;
}

AxisRange ValueAxis(Extent e, double boxWidth, bool withZero) {
    if (e.Empty()) e.Low = e.High = 0;
    const int intervals = std::clamp(int(boxWidth / MmPerValueInterval), 2, 8);
    return RoundRange(e.Low, e.High, intervals, withZero);
}

} // namespace

const EvaluationPanel* EvaluationFigureLayout::PanelOf(EvaluationPanelKind kind,
                                                       int direction) const {
    for (const EvaluationPanel& p : Panels)
        if (p.Kind == kind && p.Direction == direction) return &p;
    return nullptr;
}

EvaluationFigureLayout LayOutEvaluationFigure(const EvaluationFigureValues& values,
                                              QSizeF paperMm) {
    EvaluationFigureLayout layout;
    layout.Paper = paperMm;
    const double w = paperMm.width(), h = paperMm.height();
    layout.Title = QRectF(Margin, Margin, w - 2 * Margin, TitleHeight);
    const double plotLeft = Margin;
    const double plotRight = w - Margin - LegendWidth - LegendGap;
    const double plotTop = Margin + TitleHeight;
    const double plotBottom = h - Margin;
    layout.Legend = QRectF(plotRight + LegendGap, plotTop, LegendWidth, plotBottom - plotTop);

    // One depth axis for every panel: from the surface to below the deepest depth.
    double deepest = 0;
    for (float depth : values.Depths)
        if (std::isfinite(depth)) deepest = std::max(deepest, double(depth));
    const double rowHeight = (plotBottom - plotTop - RowGap) / 2;
    const double boxHeight = rowHeight - RowHeading - PanelCaption - TickLabels;
    const int depthIntervals = std::clamp(int(boxHeight / 8), 2, 20);
    layout.Depths = RoundRange(0, deepest, depthIntervals, true);

    std::vector<EvaluationPanelKind> kinds{EvaluationPanelKind::Profiles};
    if (values.Inclinometer) kinds.push_back(EvaluationPanelKind::Faces);
    kinds.push_back(EvaluationPanelKind::CheckValues);
    const double panelWidth = (plotRight - plotLeft) / double(kinds.size());
    const double boxWidth = panelWidth - DepthLabels - PanelGap;

    for (int d = 0; d < 2; ++d) {
        const double rowTop = plotTop + d * (rowHeight + RowGap);
        const double boxTop = rowTop + RowHeading + PanelCaption;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            EvaluationPanel panel;
            panel.Kind = kinds[k];
            panel.Direction = d;
            panel.Box = QRectF(plotLeft + double(k) * panelWidth + DepthLabels, boxTop, boxWidth,
                               boxHeight);
            const auto dir = std::size_t(d);
            switch (panel.Kind) {
            case EvaluationPanelKind::Profiles:
                panel.Values = ValueAxis(ExtentOf(values.Profiles[dir]), boxWidth, true);
                break;
            case EvaluationPanelKind::Faces: {
                Extent e;
                for (const auto& face : values.Faces[dir])
                    e.Take(face);
                panel.Values = ValueAxis(e, boxWidth, true);
                break;
            }
            case EvaluationPanelKind::CheckValues:
                panel.Values = ValueAxis(ExtentOf(values.CheckCurves[dir]), boxWidth, false);
                break;
            }
            layout.Panels.push_back(panel);
        }
    }
    return layout;
}
