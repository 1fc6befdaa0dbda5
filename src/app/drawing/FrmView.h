// The preview "プレビュー": one figure on a picture shaped like the current
// printer's page, with zoom, print, bitmap save and copy.
//
// Open it modally once the state is ready to draw (DrawKind, the data set or
// series settings, the row draw switches; CalcGauge has run):
//     FrmView view(state, this);
//     view.exec();
#pragma once

#include "drawing/PreviewWindow.h"

class FrmView : public PreviewWindow {
    Q_OBJECT
public:
    explicit FrmView(CommonState& state, QWidget* parent = nullptr);

protected:
    QString DocumentName() const override;
    std::vector<FileError> DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                    double fit, bool onPaper, QPointF shiftMm) override;
};
