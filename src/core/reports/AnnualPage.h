// The page drawer of the annual table: one A4-landscape sheet of a year.
#pragma once

#include "reports/AnnualTable.h"
#include "reports/SheetMetrics.h"

class Canvas;

// leftMargin (0 = centred) and topMargin in mm shift the table on the paper.
void DrawAnnualPage(Canvas& canvas, const AnnualSeries& series, const AnnualTable& table,
                    const PaperArea& paper, double leftMargin, double topMargin);
