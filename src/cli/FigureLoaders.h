// The figure files the command line draws (.STE, .TLE, .OGF, .ITG): each kind
// has a loader that fills the state and says how the page is drawn, the same
// way for render and print.
#pragma once

#include "common/FileError.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class Canvas;
struct CommonState;

// Draws the loaded figure on a page pageHeightMm high at the zoom, moved by
// shiftMm page millimetres right and up (a fitted figure); returns the faults
// of files read while drawing.
using FigureDrawer = std::function<std::vector<FileError>(Canvas& canvas, double pageHeightMm,
                                                          double zoomPercent, QPointF shiftMm)>;

// Reads the figure file into the state and sets how it is drawn.
using FigureLoader = MaybeFileError (*)(CommonState& state, const QString& path,
                                        FigureDrawer& draw);

// The loader of the file's extension; null for other files.
FigureLoader LoaderFor(const QString& path);

// The loader of a figure file named on the command line; null, after a message
// naming the fault, when the file is missing or is no figure file.
FigureLoader FigureLoaderOf(const QString& input, const char* job);
