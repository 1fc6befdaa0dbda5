// A plain picture of the time-series figure on the current printer's page,
// drawn through the image target: what "描画" shows until the preview window
// with zoom and printing is part of the program.
#pragma once

#include <QDialog>

struct CommonState;

class FrmWLGSetPreview : public QDialog {
    Q_OBJECT
public:
    explicit FrmWLGSetPreview(CommonState& state, QWidget* parent = nullptr);
};
