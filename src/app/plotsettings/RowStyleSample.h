// A small picture of one drawing style row: a horizontal line in the row's
// line style, width and colour with the row's mark at its middle.
#pragma once

#include "common/StyleTables.h"
#include "common/RowStyle.h"

#include <QWidget>

class RowStyleSample : public QWidget {
public:
    RowStyleSample(const StyleTables& styles, QWidget* parent = nullptr);

    void SetStyle(const RowStyle& style);
    const RowStyle& Style() const { return style_; }

    QSize sizeHint() const override { return {60, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StyleTables& styles_;
    RowStyle style_;
};
