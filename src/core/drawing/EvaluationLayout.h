// Where the evaluation figure puts things on its page: a title band, a row of
// panels per direction (profiles of the chosen dates, the two faces of the
// last date for the inclinometer, the check values), all against one depth
// axis, and a legend column at the right. Lengths are page millimetres from
// the top-left corner, y downward.
#pragma once

#include "drawing/AxisRange.h"

#include <QRectF>
#include <QSizeF>
#include <vector>

struct EvaluationFigureValues;

enum class EvaluationPanelKind { Profiles, Faces, CheckValues };

struct EvaluationPanel {
    EvaluationPanelKind Kind = EvaluationPanelKind::Profiles;
    int Direction = 0; // 0 A, 1 B
    QRectF Box;        // the plotting area inside the frame
    AxisRange Values;  // the value axis across the box

    double XOf(double value) const {
        return Box.left() + (value - Values.Low) / Values.Span() * Box.width();
    }
};

struct EvaluationFigureLayout {
    QSizeF Paper;
    QRectF Title;  // the title band
    QRectF Legend; // the legend column
    AxisRange Depths; // Low is the top of every panel
    std::vector<EvaluationPanel> Panels; // direction A's panels, then direction B's

    double YOf(const EvaluationPanel& panel, double depth) const {
        return panel.Box.top() + (depth - Depths.Low) / Depths.Span() * panel.Box.height();
    }
    const EvaluationPanel* PanelOf(EvaluationPanelKind kind, int direction) const;
};

// The panels and scales of the values on a page of paperMm.
EvaluationFigureLayout LayOutEvaluationFigure(const EvaluationFigureValues& values,
                                              QSizeF paperMm);
