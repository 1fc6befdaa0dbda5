// A plain picture of the figure of the open gauge data set on the printer's
// paper, drawn by the figure routine through the image render target. Shown
// by the gauge window while the full preview window is not available.
#pragma once

#include <QDialog>

struct CommonState;

class FigureImagePreview : public QDialog {
    Q_OBJECT
public:
    explicit FigureImagePreview(CommonState& state, QWidget* parent = nullptr);
};
