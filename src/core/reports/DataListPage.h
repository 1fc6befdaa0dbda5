// The page drawer of the data list: title, page caption, the label column and
// the series columns of the page's rows, and the ruling.
#pragma once

#include "reports/DataList.h"
#include "reports/SheetMetrics.h"

class Canvas;

// Draws page `page` (1-based) of the table on a canvas that spans the paper.
void DrawDataListPage(Canvas& canvas, const DataListTable& table, const SheetMetrics& metrics,
                      int page);
