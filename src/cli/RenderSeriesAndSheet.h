// render for time-series plot files (.OGF) and multi-figure layouts (.ITG):
// loading them as the time-series figure job and the sheet do, and drawing
// the sheet on a page.
#pragma once

#include "common/FileError.h"

#include <QPointF>
#include <QString>
#include <vector>

class Canvas;
struct CommonState;
class LoadedSheet;

// The time-series figure of a plot file, as its settings window's Draw
// prepares it: job 4, the gauge rows off, the series panel on. Refused when no
// row names an existing file to draw or the axes cannot be drawn.
MaybeFileError LoadSeriesFigureFile(CommonState& state, const QString& path);

// The layout of a sheet; refused when no place names a figure file.
MaybeFileError LoadSheetFile(CommonState& state, const QString& path);

// Every place of the loaded sheet on one page pageHeightMm high, as printed
// (figures 4 mm left of their places on the picture), moved by shiftMm when
// fitted to the paper. Returns the reading faults.
std::vector<FileError> DrawSheetPage(const LoadedSheet& sheet, Canvas& canvas, double pageHeightMm,
                                     double zoomPercent, QPointF shiftMm = {});
