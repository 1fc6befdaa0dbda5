// The figure files the command line draws (.STE, .TLE, .OGF, .ITG): each kind
// has a loader that fills the state and says how the page is drawn, the same
// way for render and print.
#pragma once

#include "CliLimits.h"

#include "common/FileError.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Canvas;
struct CommonState;
namespace cli {
struct Job;
}

// Draws the loaded figure on a page pageHeightMm high at the zoom; returns the
// faults of files read while drawing.
using FigureDrawer =
    std::function<std::vector<FileError>(Canvas& canvas, double pageHeightMm, double zoomPercent)>;

// Reads the figure file into the state and sets how it is drawn.
using FigureLoader = MaybeFileError (*)(CommonState& state, const QString& path,
                                        FigureDrawer& draw);

// The loader of the file's extension; null for other files.
FigureLoader LoaderFor(const QString& path);

// The loader of a figure file named on the command line; null, after a message
// naming the fault, when the file is missing or is no figure file.
FigureLoader FigureLoaderOf(const QString& input, const char* job);

// What render and print take alike: the figure file, its paper and zoom, and
// the limits.
struct FigurePageOptions {
    QString Input;
    std::optional<int> PaperCode;
    bool Landscape = false;
    double ZoomPercent = 100;
    bool ZoomGiven = false;
    cli::Limits Limits;
};

// Takes the argument at args[k] (k moves past an option's value): --paper,
// --landscape, --zoom, a limit option or the figure file. False after a usage
// message, also for an argument neither job knows.
bool TakeFigurePageArgument(const cli::Job& job, const QStringList& args, qsizetype& k,
                            FigurePageOptions& options);
