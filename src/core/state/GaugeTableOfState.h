// The gauge calculation table of the open gauge set: its source, dates,
// pages and text taken from the common state.
#pragma once

#include "reports/GaugeTable.h"
#include "reports/SheetMetrics.h"

#include <QString>

class Canvas;
struct CommonState;

// The open set, the instrument of DrawKind and the current direction names.
GaugeTableSource GaugeTableSourceOf(const CommonState& state);
// The dates of the gauge figure settings; direction B when its row is drawn.
GaugeTableRange GaugeTableRangeOf(const CommonState& state);
void DrawGaugeTablePage(Canvas& canvas, const CommonState& state, const GaugeTableRange& range,
                        const SheetMetrics& metrics, int page);
QString GaugeTableCsv(const CommonState& state, const GaugeTableRange& range);
