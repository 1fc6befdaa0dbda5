#include "drawing/FrmView.h"

#include "common/CommonState.h"
#include "drawing/FigurePage.h"

#include <QFileInfo>

FrmView::FrmView(CommonState& state, QWidget* parent)
    : PreviewWindow(state, QStringLiteral("プレビュー"), parent) {
    setObjectName(QStringLiteral("FrmView"));
    DrawPicture(100);
}

std::vector<FileError> FrmView::DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                         double fit, bool /*onPaper*/) {
    return DrawFigureOnPage(state_, canvas, pageHeightMm, zoomPercent, fit);
}

QString FrmView::DocumentName() const {
    const bool gauge = state_.DrawKind == 0 || state_.DrawKind == 1;
    const QString file = gauge ? state_.CurrentGaugeFile : state_.SeriesPlotFileName;
    return file.isEmpty() ? windowTitle() : QFileInfo(file).fileName();
}
