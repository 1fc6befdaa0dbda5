/*
 * Places the state's figure on a page, draws it, and names print jobs. DrawFigureOnPage takes the
 * margins from MarginsOf, places the surface on the page with them, points it at the canvas and
 * hands it to DrawFigure, returning the file faults that call gives. The job name helpers flatten
 * the figure name to one line and join file names.
 */
#include "state/FigurePage.h"

#include "state/CommonState.h"
#include "state/DrawFigure.h"
#include "drawing/PagePlacement.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

std::vector<FileError> DrawFigureOnPage(CommonState& state, Canvas& canvas, double pageHeightMm,
                                        double zoomPercent, double fit, QPointF shiftMm) {
    const FigureMargins margins = MarginsOf(state);
    DrawingSurface surface =
        PlaceOnPage(pageHeightMm, margins.Left, margins.Bottom, zoomPercent, fit, shiftMm);
    surface.Target = &canvas;
    state.LogTen = std::log(10.0);
    return DrawFigure(state, surface);
}

FigureMargins MarginsOf(const CommonState& state) {
    return MarginsOf(state.DrawKind == 0 || state.DrawKind == 1, state.GaugePlot, state.SeriesPlot);
}

QString LinesJoined(QString text) {
    // CR LF is replaced first, so it becomes one space rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

QString SheetJobName(const SheetLayout& sheet) {
    QStringList names;
    for (const SheetSlot& slot : sheet.Slots)
        if (!slot.FigureFile.isEmpty()) names << QFileInfo(slot.FigureFile).fileName();
    // Slots with no figure file are skipped; slots A.STE, empty and B.TLE give "複数図 A.STE、B.TLE".
    return QStringLiteral("複数図 ") + names.join(QStringLiteral("、"));
}

QString FigureJobName(const CommonState& state, const QString& file) {
    if (state.JobKind == Job::Sheet) return SheetJobName(state.Sheet);
    const bool gauge = state.DrawKind == 0 || state.DrawKind == 1;
    // The file's name first: queues and PDF printers cut long job names.
    QStringList parts;
    if (!file.isEmpty()) parts << QFileInfo(file).fileName();
    const QString figure =
        LinesJoined(gauge ? state.GaugePlot.FigureName : state.SeriesPlot.FigureName).simplified();
    if (!figure.isEmpty()) parts << figure;
    // With neither a file nor a figure name the job is named 図; file a.STE with figure name "Hole
    // 1" gives "a.STE - Hole 1".
    return parts.isEmpty() ? QStringLiteral("図") : parts.join(QStringLiteral(" - "));
}
