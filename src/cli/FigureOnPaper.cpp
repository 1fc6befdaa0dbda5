/*
 * Works out the zoom and shift a figure is drawn at by measuring, through MeasurePageBounds, where
 * a draw would land on the page. With fitting, FitToPage searches through the measure callback;
 * otherwise the given zoom is measured once at no shift. The measured bounds are then compared
 * with the paper for an overflow warning.
 */
#include "FigureOnPaper.h"

#include "CliSupport.h"

#include "render/RenderTargets.h"

PageFit PlaceFigureOnPaper(const QString& input, const FigurePageOptions& options,
                           const PageTarget& page, const StyleTables& styles,
                           const FigureDrawer& draw) {
    const QSizeF pageMm = page.SizeMm();
    // Each measure runs the whole drawer, so fitting may draw the figure several times before the
    // real drawing.
    const PageMeasure measure = [&](double zoomPercent, QPointF shiftMm) {
        return MeasurePageBounds(page, styles, [&](Canvas& canvas) {
            draw(canvas, pageMm.height(), zoomPercent, shiftMm);
        });
    };
    PageFit placed{options.ZoomPercent, {}, {}};
    if (options.Fit) placed = FitToPage(measure, pageMm);
    // FitToPage already returns the bounds it drew, so only a plain zoom needs one more measure.
    const QRectF drawn = options.Fit ? placed.DrawnMm : measure(placed.ZoomPercent, placed.ShiftMm);
    if (const PageOverflow overflow = OverflowOf(drawn, pageMm); overflow.Any())
        cli::Warning(input + QStringLiteral(": ") + OverflowSentence(overflow) +
                     QStringLiteral("--paper、--landscape、--zoom か --fit を使ってください"));
    else if (options.Fit && placed.ZoomPercent < 100)
        cli::Message(QStringLiteral("倍率 %1 % で描きました").arg(placed.ZoomPercent, 0, 'f', 1));
    return placed;
}
