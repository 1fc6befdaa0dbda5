// One figure of the state on a page, placed by its own margins: what the
// preview shows, the printer prints and the exports write.
#pragma once

#include "common/FileError.h"
#include "drawing/PagePlacement.h"

#include <QPointF>
#include <QString>
#include <vector>

class Canvas;
struct CommonState;

// Draws the state's figure on canvas, a page pageHeightMm high seen at fit
// target millimetres per page millimetre, at zoomPercent about the base line
// 5 mm above the bottom edge, moved by shiftMm page millimetres right and up
// when it was fitted to the paper. Returns the faults of the files read.
std::vector<FileError> DrawFigureOnPage(CommonState& state, Canvas& canvas, double pageHeightMm,
                                        double zoomPercent, double fit = 1, QPointF shiftMm = {});

// The margins of the state's figure (DrawKind 0 and 1 a gauge figure).
FigureMargins MarginsOf(const CommonState& state);

// The name of the print job of what the state draws, so the printer queue
// tells jobs apart: the name of its file and the figure name (one line); for
// the multi-figure sheet (job 6) that of SheetJobName.
QString FigureJobName(const CommonState& state, const QString& file);
// The text with each line break (CR LF, LF or CR) turned into a space.
QString LinesJoined(QString text);
// A sheet's job: the names of the files of its places.
struct SheetLayout;
QString SheetJobName(const SheetLayout& sheet);
