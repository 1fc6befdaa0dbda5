// What the figure preview and the multi-figure sheet share: a picture shaped
// like the current printer's page, the zoom box, printing, the bitmap and
// page-file save and copying to the clipboard. A subclass draws the page.
#pragma once

#include "common/FileError.h"
#include "drawing/PreviewGeometry.h"
#include "render/RenderTargets.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <vector>

struct CommonState;
class Canvas;
class QLabel;
class QLineEdit;
class QPushButton;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    const QImage& PictureImage() const { return picture_; }
    double PreviewFit() const { return geometry_.Fit; }
    const PageTarget& Page() const { return page_; }
    // The zoom percentage the picture was last drawn at.
    double DrawnPercent() const { return drawnPercent_; }
    // The faults of the files read by the last drawing of the picture.
    const std::vector<FileError>& PictureFaults() const { return faults_; }

protected:
    PreviewWindow(CommonState& state, const QString& caption, QWidget* parent);

    // Draws the page on canvas: a page pageHeightMm high seen at fit target mm
    // per page mm, at zoomPercent. onPaper for the printer and the page files.
    virtual std::vector<FileError> DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                            double fit, bool onPaper) = 0;
    // The name of the print job (the printer queue shows it).
    virtual QString DocumentName() const = 0;
    // The first drawing; call at the end of the subclass's constructor.
    void DrawPicture(double zoomPercent);

    CommonState& state_;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZoomEntered();
    void PrintClick();
    void SaveClick();
    void CopyClick();
    // The box's value when it is one, else the zoom of the picture.
    double PrintPercent() const;
    PageDrawer PaperDrawer(double percent);

    PageTarget page_;
    PreviewGeometry geometry_;
    QImage picture_;
    double drawnPercent_ = 100;
    std::vector<FileError> faults_;
    bool shown_ = false;

    std::array<QPushButton*, 2> Command1_{};
    QLineEdit* Resize1_ = nullptr;
    QPushButton* CmdBMP_ = nullptr;
    QPushButton* CmdCopy_ = nullptr;
    QLabel* Picture1_ = nullptr;
};
