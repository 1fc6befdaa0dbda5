#include "drawing/FrmView.h"

#include "state/CommonState.h"
#include "state/FigurePage.h"

FrmView::FrmView(CommonState& state, QWidget* parent)
    : PreviewWindow(state, QStringLiteral("プレビュー"), parent) {
    setObjectName(QStringLiteral("FrmView"));
    DrawPicture(100);
}

std::vector<FileError> FrmView::DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                         double fit, bool /*onPaper*/, QPointF shiftMm) {
    return DrawFigureOnPage(state_, canvas, pageHeightMm, zoomPercent, fit, shiftMm);
}

QString FrmView::DocumentName() const {
    const bool gauge = state_.DrawKind == 0 || state_.DrawKind == 1;
    return FigureJobName(state_, gauge ? state_.CurrentGaugeFile : state_.SeriesPlotFileName);
}
