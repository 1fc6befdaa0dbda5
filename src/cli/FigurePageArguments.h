// The arguments render and print take alike: the figure file, its paper and
// zoom, and the limits.
#pragma once

#include "CliLimits.h"

#include <QString>
#include <QStringList>
#include <optional>

struct FigurePageOptions {
    QString Input;
    std::optional<int> PaperCode;
    bool Landscape = false;
    double ZoomPercent = 100;
    bool ZoomGiven = false;
    bool Fit = false; // the largest zoom up to 100 % that keeps the figure on the paper
    cli::Limits Limits;
};

// Takes the argument at args[k] (k moves past an option's value): --paper,
// --landscape, --zoom, --fit, a limit option or the figure file. False after a
// usage message, also for an argument neither job knows.
bool TakeFigurePageArgument(const cli::Job& job, const QStringList& args, qsizetype& k,
                            FigurePageOptions& options);
// Once all arguments are taken: false after a usage message when they
// contradict each other (--zoom with --fit).
bool FigurePageOptionsAgree(const cli::Job& job, const FigurePageOptions& options);
