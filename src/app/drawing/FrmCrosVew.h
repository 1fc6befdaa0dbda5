// The multi-figure sheet "複数図の統合印刷": every place of the sheet layout
// drawn on one picture shaped like the current printer's page, with zoom,
// print (all figures on one page), bitmap save and copy. The places are
// loaded into a copy of the state: the open data set stays as it was.
//     FrmCrosVew sheet(state, this);
//     sheet.exec();
#pragma once

#include "drawing/PreviewWindow.h"

class FrmCrosVew : public PreviewWindow {
    Q_OBJECT
public:
    explicit FrmCrosVew(CommonState& state, QWidget* parent = nullptr);

protected:
    QString DocumentName() const override;
    std::vector<FileError> DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                    double fit, bool onPaper, QPointF shiftMm) override;
};
