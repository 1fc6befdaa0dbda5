// The picture of one report page at the scale of the window: the whole sheet
// in white, drawn by the same page drawer that prints it.
#pragma once

#include "render/RenderTargets.h"

#include <QSizeF>
#include <QWidget>

struct StyleTables;

class PagePicture : public QWidget {
    Q_OBJECT
public:
    PagePicture(const StyleTables& styles, QWidget* parent = nullptr);

    void SetPaper(QSizeF paperMm);
    QSizeF Paper() const { return paper_; }
    // An empty drawer shows a blank sheet.
    void SetDrawer(PageDrawer draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StyleTables& styles_;
    QSizeF paper_{210, 297};
    PageDrawer draw_;
};
