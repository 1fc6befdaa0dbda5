// render and print: the zoom and place a figure file is drawn at on its paper
// (--zoom, or --fit), and the warning when it still runs off the paper.
#pragma once

#include "FigureLoaders.h"
#include "FigurePageArguments.h"

#include "drawing/PageFit.h"

struct PageTarget;
struct StyleTables;

// Measures where the figure lands on the page before it is drawn. With --fit
// the figure is fitted to the paper (and the zoom told when it is below
// 100 %); a figure that still runs off the paper is warned of, naming the
// sides and millimetres.
PageFit PlaceFigureOnPaper(const QString& input, const FigurePageOptions& options,
                           const PageTarget& page, const StyleTables& styles,
                           const FigureDrawer& draw);
