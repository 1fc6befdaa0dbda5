// The page drawer of the evaluation tables: title, notes, page caption, the
// column heads and the rows of each page, marked rows and the ruling.
#pragma once

#include "reports/EvaluationTables.h"
#include "reports/SheetMetrics.h"

class Canvas;

// RowsPerColumn = table rows per page; PagePlan items are 1-based rows.
SheetMetrics EvaluationPageMetrics(const PaperArea& paper, const EvaluationTable& table);

// Draws page `page` (1-based) on a canvas that spans the paper.
void DrawEvaluationPage(Canvas& canvas, const EvaluationTable& table, const SheetMetrics& metrics,
                        int page);
