/*
 * Builds a dialog that renders the gauge figure once into an image, at 100 dpi on the printer's
 * paper size and orientation, and shows it in a scroll area. The figure is placed by the state's
 * left and bottom margins and drawn by DrawFigure. The file faults it reports are told after the
 * dialog is up.
 */
#include "gauge/FigureImagePreview.h"

#include "common/CommonState.h"
#include "common/ShowFileError.h"
#include "drawing/DrawFigure.h"
#include "drawing/PagePlacement.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

FigureImagePreview::FigureImagePreview(CommonState& state, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FigureImagePreview"));
    // The title is only the first line of the figure name.
    setWindowTitle(state.GaugePlot.FigureName.section(u'\n', 0, 0));

    PageTarget page;
    page.Size = PageSizeOfPaperCode(state.Printer.PaperSize);
    // Orientation 2 gives landscape; any other value gives portrait.
    page.Orientation =
        state.Printer.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    page.Dpi = 100;
    std::vector<FileError> faults;
    // The drawer fills faults by reference, so they hold DrawFigure's result once RenderPageImage
    // has run it.
    const QImage image = RenderPageImage(page, state.Styles, [&](Canvas& canvas) {
        const FigureMargins margins = MarginsOf(state);
        DrawingSurface surface = PlaceOnPage(page.SizeMm().height(), margins.Left, margins.Bottom);
        surface.Target = &canvas;
        faults = DrawFigure(state, surface);
    });

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(QPixmap::fromImage(image));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(picture);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("CmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    const QRect available =
        (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The window takes the image plus room for the frame and button, but stays 40 pixels inside
    // the available screen. For example, an 827 by 1169 image on a 1920 by 1040 screen gives 887
    // by 1000.
    resize(std::min(image.width() + 60, available.width() - 40),
           std::min(image.height() + 90, available.height() - 40));

    // Files the figure could not read are told once it is up.
    for (const FileError& fault : faults)
        QMetaObject::invokeMethod(
            this, [this, fault] { ShowFileError(this, fault); }, Qt::QueuedConnection);
}
