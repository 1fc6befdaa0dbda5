/*
 * Renders the whole time-series figure once, while the dialog is being constructed, into an image
 * of the printer's page, and shows that image in a scroll area with a close button. The paper code
 * gives the page size, and code 2 gives landscape. The resolution makes the page about 80% of the
 * screen's height. Drawing faults gathered during the render are shown one by one after the window
 * is laid out.
 */
#include "plotsettings/FrmWLGSetPreview.h"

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

FrmWLGSetPreview::FrmWLGSetPreview(CommonState& state, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmWLGSetPreview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageTarget page;
    page.Size = PageSizeOfPaperCode(state.Printer.PaperSize);
    page.Orientation =
        state.Printer.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // About as large as the screen allows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenHeight = screen ? screen->availableGeometry().height() : 800;
    const QSizeF pageMm = page.SizeMm();
    // For example, a page 297 mm high on an 800-pixel-high screen gives 640 / 11.69 ≈ 54.7 dpi.
    // The floor is 30 dpi.
    page.Dpi = std::max(30.0, (0.8 * screenHeight) / (pageMm.height() / 25.4));

    std::vector<FileError> faults;
    const QImage image = RenderPageImage(page, state.Styles, [&](Canvas& canvas) {
        const FigureMargins margins = MarginsOf(state);
        DrawingSurface surface = PlaceOnPage(pageMm.height(), margins.Left, margins.Bottom);
        surface.Target = &canvas;
        faults = DrawFigure(state, surface);
    });

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(QPixmap::fromImage(image));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(picture);
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("Command1[1]"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    // For example, an image 760 pixels high on an 800-pixel screen gives min(720, 840) = 720.
    resize(image.width() + 40, std::min(int(0.9 * screenHeight), image.height() + 80));
    for (const FileError& fault : faults)
        ShowFileError(this, fault);
}
