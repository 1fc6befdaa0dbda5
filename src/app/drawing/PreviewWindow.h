// What the figure preview and the multi-figure sheet share: a picture shaped
// like the current printer's page, the zoom box, fitting to the paper, a line
// that tells when the figure runs off the paper, the paper button, printing,
// the bitmap and page-file save and copying to the clipboard. A subclass
// draws the page.
#pragma once

#include "common/FileError.h"
#include "drawing/BoundsCanvas.h"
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
    // How far the page as printed runs off the paper at the picture's zoom.
    const PageOverflow& Overflow() const { return overflow_; }
    // The move of a figure fitted to the paper, page mm right and up.
    QPointF FitShift() const { return shiftMm_; }
    // The printed page's name in the printer queue.
    QString JobName() const { return DocumentName(); }

protected:
    PreviewWindow(CommonState& state, const QString& caption, QWidget* parent);

    // Draws the page on canvas: a page pageHeightMm high seen at fit target mm
    // per page mm, at zoomPercent, moved by shiftMm page mm right and up.
    // onPaper for the printer and the page files.
    virtual std::vector<FileError> DrawPage(Canvas& canvas, double pageHeightMm, double zoomPercent,
                                            double fit, bool onPaper, QPointF shiftMm) = 0;
    // The name of the print job (the printer queue shows it).
    virtual QString DocumentName() const = 0;
    // The first drawing; call at the end of the subclass's constructor.
    void DrawPicture(double zoomPercent);

    CommonState& state_;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZoomEntered();
    void FitClick();
    void PaperClick();
    // Takes the current printer's page again and redraws the picture on it.
    void TakePage();
    // Measures the page as printed and shows or hides the overflow line.
    void CheckOverflow();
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
    QPointF shiftMm_;
    PageOverflow overflow_;
    std::vector<FileError> faults_;
    bool shown_ = false;

    std::array<QPushButton*, 2> Command1_{};
    QLineEdit* Resize1_ = nullptr;
    QPushButton* CmdBMP_ = nullptr;
    QPushButton* CmdCopy_ = nullptr;
    QPushButton* CmdFit_ = nullptr;
    QPushButton* CmdPaper_ = nullptr;
    QLabel* LblOverflow_ = nullptr;
    QLabel* Picture1_ = nullptr;
};
