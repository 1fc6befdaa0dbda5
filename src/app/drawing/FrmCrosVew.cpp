#include "drawing/FrmCrosVew.h"

#include "state/CommonState.h"
#include "state/DrawSheet.h"
#include "state/FigurePage.h"

FrmCrosVew::FrmCrosVew(CommonState& state, QWidget* parent)
    : PreviewWindow(state, QStringLiteral("複数図の統合印刷"), parent) {
    setObjectName(QStringLiteral("FrmCrosVew"));
    DrawPicture(100);
}

std::vector<FileError> FrmCrosVew::DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                            double fit, bool onPaper, QPointF shiftMm) {
    DrawingSurface surface;
    surface.Target = &canvas;
    SheetView view;
    view.ZoomPercent = zoomPercent;
    view.PreviewFit = fit;
    view.PageHeightMm = pageHeightMm;
    view.OnPaper = onPaper;
    view.ShiftMm = shiftMm;
    return DrawSheet(state_, surface, view);
}

QString FrmCrosVew::DocumentName() const {
    return SheetJobName(state_.Sheet);
}
