/*
 * Runs the dialog shared by the previews. The constructor builds and wires the controls and takes
 * the printer's page, and the subclass then calls DrawPicture for the first picture. The screen
 * picture is drawn through DrawPage at the preview fit and the screen's dots per millimetre.
 * Printing, page files, copying, fitting and the overflow check draw the same page at fit 1 on
 * paper through PaperDrawer. shiftMm_ and drawnPercent_ carry the last fit's move and zoom between
 * these paths, and the faults_ of the latest picture drawing are told after the first show.
 */
#include "drawing/PreviewWindow.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "common/ShowFileError.h"
#include "drawing/PageFit.h"
#include "printing/PaperSetup.h"
#include "render/PageRenderer.h"
#include "render/SystemPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString BitmapFilter = QStringLiteral("ビットマップファイル (*.bmp)");
const QString AllFilesFilter = QStringLiteral("すべてのファイル (*.*)");
// Beyond the bitmap of the picture: the page itself, as printed.
const QString PngFilter = QStringLiteral("PNG ファイル (*.png)");
const QString PdfFilter = QStringLiteral("PDF ファイル (*.pdf)");
const QString SvgFilter = QStringLiteral("SVG ファイル (*.svg)");

// The resolution of the page image put on the clipboard.
constexpr double CopyDpi = 150;

// Falls back to the primary screen when the widget is null or not on a screen. The result can
// still be null, and both callers check for that.
QScreen* ScreenOf(const QWidget* widget) {
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}

// A name typed without extension takes the one of the chosen filter.
QString WithFilterExtension(const QString& path, const QString& filter) {
    // A path that already has any suffix is kept as typed, even one that differs from the chosen
    // filter. With the all-files filter nothing is added.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    if (filter == PngFilter) return path + QStringLiteral(".png");
    if (filter == PdfFilter) return path + QStringLiteral(".pdf");
    if (filter == SvgFilter) return path + QStringLiteral(".svg");
    if (filter == BitmapFilter) return path + QStringLiteral(".bmp");
    return path;
}

// Encodes the image as BMP whatever the path's extension, into the device that SaveFileAtomically
// opens for path.
MaybeFileError SaveBitmap(const QImage& image, const QString& path) {
    return SaveFileAtomically(path, [&](QIODevice& out) { return image.save(&out, "BMP"); });
}

} // namespace

// Builds and wires the controls, then takes the page so the picture has its size. It draws
// nothing: DrawPage is pure virtual, and a call made from a base constructor cannot reach the
// subclass, so the subclass calls DrawPicture itself.
PreviewWindow::PreviewWindow(CommonState& state, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      state_(state) {
    setWindowTitle(caption);
    setModal(true);

    // Command1_[0] prints and Command1_[1] closes through accept.
    Command1_[0] = new QPushButton(QStringLiteral("印刷(&P)"), this);
    Command1_[1] = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    Resize1_ = new QLineEdit(QStringLiteral("100"), this);
    auto* percent = new QLabel(QStringLiteral("％"), this);
    CmdBMP_ = new QPushButton(QStringLiteral("Bmp出力(&B)"), this);
    CmdCopy_ = new QPushButton(QStringLiteral("コピー(&Y)"), this);
    CmdFit_ = new QPushButton(QStringLiteral("用紙に合わせる(&W)"), this);
    CmdPaper_ = new QPushButton(QStringLiteral("用紙設定(&F)"), this);
    LblOverflow_ = new QLabel(this);
    Picture1_ = new QLabel(this);
    for (int i = 0; i < 2; ++i)
        Command1_[std::size_t(i)]->setObjectName(QStringLiteral("Command1[%1]").arg(i));
    Resize1_->setObjectName(QStringLiteral("Resize1"));
    CmdBMP_->setObjectName(QStringLiteral("CmdBMP"));
    CmdCopy_->setObjectName(QStringLiteral("CmdCopy"));
    CmdCopy_->setToolTip(QStringLiteral("ページの図をクリップボードにコピーします (Ctrl+C)"));
    CmdFit_->setObjectName(QStringLiteral("CmdFit"));
    CmdFit_->setToolTip(QStringLiteral("図が用紙に収まる倍率 (100 ％まで) にします"));
    CmdPaper_->setObjectName(QStringLiteral("CmdPaper"));
    LblOverflow_->setObjectName(QStringLiteral("LblOverflow"));
    LblOverflow_->setWordWrap(true);
    LblOverflow_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    // The overflow line stays hidden until CheckOverflow finds the printed page running off the
    // paper.
    LblOverflow_->hide();
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    // No button becomes the default on focus, so Enter in the zoom box is left to the event filter
    // instead of clicking a button.
    for (QPushButton* button : {Command1_[0], Command1_[1], CmdBMP_, CmdCopy_, CmdFit_, CmdPaper_})
        button->setAutoDefault(false);
    Resize1_->setFixedWidth(60);
    Resize1_->setAlignment(Qt::AlignRight);
    SelectOnEntry(Resize1_);
    // The filter takes Return and Enter in the zoom box; see eventFilter.
    Resize1_->installEventFilter(this);
    Picture1_->setAutoFillBackground(true);
    Picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1_->setFrameShape(QFrame::Box);
    Picture1_->setStyleSheet(QStringLiteral("QLabel { background: white; }"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1_[0]);
    buttons->addWidget(Command1_[1]);
    buttons->addSpacing(16);
    buttons->addWidget(Resize1_);
    buttons->addWidget(percent);
    buttons->addWidget(CmdFit_);
    buttons->addSpacing(16);
    buttons->addWidget(CmdBMP_);
    buttons->addWidget(CmdCopy_);
    buttons->addWidget(CmdPaper_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(buttons);
    layout->addWidget(LblOverflow_);
    layout->addWidget(Picture1_);
    // With a fixed-size constraint the dialog takes exactly the size of its contents, so a new
    // paper size from TakePage also resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget::setTabOrder(Command1_[0], Command1_[1]);
    QWidget::setTabOrder(Command1_[1], Resize1_);
    QWidget::setTabOrder(Resize1_, CmdFit_);
    QWidget::setTabOrder(CmdFit_, CmdBMP_);
    QWidget::setTabOrder(CmdBMP_, CmdCopy_);
    QWidget::setTabOrder(CmdCopy_, CmdPaper_);

    connect(Command1_[0], &QPushButton::clicked, this, &PreviewWindow::PrintClick);
    connect(Command1_[1], &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdBMP_, &QPushButton::clicked, this, &PreviewWindow::SaveClick);
    connect(CmdCopy_, &QPushButton::clicked, this, &PreviewWindow::CopyClick);
    connect(CmdFit_, &QPushButton::clicked, this, &PreviewWindow::FitClick);
    connect(CmdPaper_, &QPushButton::clicked, this, &PreviewWindow::PaperClick);
    // The shortcut makes Ctrl+C copy from anywhere in the dialog, not only through the copy
    // button.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &PreviewWindow::CopyClick);

    // Sets page_ and geometry_ before the subclass's first DrawPicture needs them.
    TakePage();
}

void PreviewWindow::TakePage() {
    // The picture takes the shape of the current printer's page.
    page_ = PageOfPrinter(state_.ActivePrinter);
    // The screen used is the parent's when there is a parent, so the picture fits the screen the
    // window opens over. Without any screen, 1280 by 1000 pixels at 96 dpi is assumed.
    const QScreen* screen = ScreenOf(parentWidget() ? parentWidget() : this);
    geometry_ = PreviewGeometryFor(page_.SizeMm(),
                                   screen ? screen->availableGeometry().size() : QSize(1280, 1000),
                                   screen ? screen->logicalDotsPerInch() : 96);
    // The two extra pixels leave room for the one-pixel box frame on each side.
    Picture1_->setFixedSize(geometry_.PicturePx + QSize(2, 2));
}

// Draws a fresh white image at the screen's dots per millimetre and the preview fit, with onPaper
// false and the current fit shift. The painter lives in its own block, so painting has ended
// before the image is stored and shown.
void PreviewWindow::DrawPicture(double zoomPercent) {
    QImage image(geometry_.PicturePx, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PageRenderer renderer(painter, PageScale::OfPicture(geometry_.DotsPerMm), state_.Styles);
        // The file faults of this drawing replace those of the previous one.
        faults_ = DrawPage(renderer.Canvas(), page_.SizeMm().height(), zoomPercent, geometry_.Fit,
                           false, shiftMm_);
    }
    picture_ = std::move(image);
    // drawnPercent_ is set before CheckOverflow, which measures the printed page at this zoom.
    drawnPercent_ = zoomPercent;
    Picture1_->setPixmap(QPixmap::fromImage(picture_));
    CheckOverflow();
}

// Measures the page as printed (fit 1, current shift) at the picture's zoom, not the screen
// picture. Any overflow shows the sentence with its advice in the red label; otherwise the label
// is emptied and hidden.
void PreviewWindow::CheckOverflow() {
    const QSizeF pageMm = page_.SizeMm();
    overflow_ =
        OverflowOf(MeasurePageBounds(page_, state_.Styles, PaperDrawer(drawnPercent_)), pageMm);
    LblOverflow_->setText(
        overflow_.Any() ? OverflowSentence(overflow_) +
                              QStringLiteral("「用紙に合わせる」を押すか、用紙設定で大きな用紙か"
                                             "横向きを選んでください。")
                        : QString());
    LblOverflow_->setVisible(overflow_.Any());
}

// Centres the window and schedules the fault messages on the first show only; later shows only
// pass the event on.
void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (const QScreen* screen = ScreenOf(this)) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Files the figure could not read are told once, over the window.
    if (!faults_.empty())
        QTimer::singleShot(0, this, [this] {
            // Runs from the zero-delay timer once the window is up, so each message sits over it.
            // It reads faults_ as they stand when the timer fires.
            for (const FileError& fault : faults_)
                ShowFileError(this, fault);
        });
}

// Only Return and Enter in the zoom box are taken here; every other event goes on to QDialog.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Resize1_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ZoomEntered();
                return true; // Enter never reaches the dialog's buttons
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Empty text, or a value that is not at least 1, leaves the picture as it is; the negated
// comparison also rejects NaN. For example, "0" or "" does nothing, while "150" redraws at 150 %.
void PreviewWindow::ZoomEntered() {
    const QString text = Resize1_->text();
    const double value = ValueOf(text);
    if (text.isEmpty() || !(value >= 1)) return;
    shiftMm_ = {}; // a zoom typed places the figure by its margins again
    DrawPicture(value);
}

// The measure draws the page as printed at a trial zoom and shift and returns its bounds, and
// FitToPage chooses the zoom and shift from such trials. Both results are kept, so printing,
// saving, copying and the overflow check use the same fit.
void PreviewWindow::FitClick() {
    const PageMeasure measure = [this](double percent, QPointF shiftMm) {
        return MeasurePageBounds(page_, state_.Styles, [&](Canvas& canvas) {
            DrawPage(canvas, page_.SizeMm().height(), percent, 1, true, shiftMm);
        });
    };
    const PageFit fit = FitToPage(measure, page_.SizeMm());
    shiftMm_ = fit.ShiftMm;
    // The box shows the fitted zoom, so PrintPercent prints at it.
    Resize1_->setText(QString::number(fit.ZoomPercent));
    DrawPicture(fit.ZoomPercent);
}

// The shift is kept while the page size stays the same. It is dropped when the size changes, for
// example from A4 to A3, because a fit's move belongs to one page size.
void PreviewWindow::PaperClick() {
    ShowPaperSetup(state_, this);
    // The picture, the fit and the printed page follow the paper now chosen.
    const QSizeF before = page_.SizeMm();
    TakePage();
    if (page_.SizeMm() != before) shiftMm_ = {};
    // Redraws at the zoom last drawn, not at the box's text, so a value typed but not entered is
    // not taken here.
    DrawPicture(drawnPercent_);
}

// A typed zoom counts for print, save and copy even if Enter was never pressed. Text that is not
// at least 1 falls back to the picture's zoom: a box holding "abc" with the picture at 80 prints
// at 80.
double PreviewWindow::PrintPercent() const {
    const double value = ValueOf(Resize1_->text());
    return value >= 1 ? value : drawnPercent_;
}

// Draws at fit 1 with onPaper true. shiftMm_ is read through this when the drawer runs, not when
// the drawer is made.
PageDrawer PreviewWindow::PaperDrawer(double percent) {
    return [this, percent](Canvas& canvas) {
        DrawPage(canvas, page_.SizeMm().height(), percent, 1, true, shiftMm_);
    };
}

void PreviewWindow::PrintClick() {
    // The list is queried once, so the PDF-printer check and the print itself see the same
    // printers.
    const PrinterList printers = QueryPrinters();
    QString pdfFile;
    // For a PDF-file printer the file name is asked for first, and cancelling prints nothing;
    // other printers get an empty file name.
    if (IsPdfFilePrinter(state_.ActivePrinter.DeviceName, printers)) {
        pdfFile = QFileDialog::getSaveFileName(this, QStringLiteral("PDFファイルに印刷"),
                                               QStringLiteral("Figure.pdf"),
                                               PdfFilter + QStringLiteral(";;") + AllFilesFilter);
        if (pdfFile.isEmpty()) return;
    }
    const MaybeFileError error = ::PrintPage(state_.ActivePrinter, printers, state_.Styles,
                                             PaperDrawer(PrintPercent()), DocumentName(), pdfFile);
    if (!error) return;
    // A PDF file that could not be written is a file fault; a printer's
    // fault says what to do in its own words.
    if (!pdfFile.isEmpty() && error->path == pdfFile)
        ShowFileError(this, *error);
    else
        QMessageBox::warning(this, windowTitle(), error->text);
}

// PNG, PDF and SVG save the page as printed at PrintPercent. Any other extension, .bmp or not,
// saves the screen picture as BMP data; for example, "fig.jpg" is written as a bitmap.
void PreviewWindow::SaveClick() {
    QString filter = BitmapFilter;
    const QString filters =
        QStringList{BitmapFilter, AllFilesFilter, PngFilter, PdfFilter, SvgFilter}.join(
            QStringLiteral(";;"));
    QString path = QFileDialog::getSaveFileName(this, FileDialogTitle(true),
                                                QStringLiteral("Bitmap.bmp"), filters, &filter);
    if (path.isEmpty()) return; // cancelled
    path = WithFilterExtension(path, filter);
    const QString ext = QFileInfo(path).suffix().toLower();
    MaybeFileError error;
    if (ext == u"png" || ext == u"pdf" || ext == u"svg")
        error = SavePage(path, page_, state_.Styles, PaperDrawer(PrintPercent()));
    else
        error = SaveBitmap(picture_, path); // the picture as shown
    if (error) ShowFileError(this, *error);
}

// Copies the page as printed at 150 dpi rather than the screen picture. A null image leaves the
// clipboard as it was.
void PreviewWindow::CopyClick() {
    PageTarget page = page_;
    page.Dpi = CopyDpi;
    const QImage image = RenderPageImage(page, state_.Styles, PaperDrawer(PrintPercent()));
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}
