// The reports as workbooks: the same rows and numbers as their CSV and their
// printed pages, numbers as number cells in the format the page prints them,
// dates as date cells, the title and the name lines of the page on top and
// the heads kept in view. One sheet per direction of the gauge table, one
// per year of the annual table.
#pragma once

#include "reports/AnnualTable.h"
#include "reports/DataList.h"
#include "reports/GaugeTable.h"
#include "reports/RecordList.h"
#include "reports/Workbook.h"

#include <vector>

struct GaugeSet;
struct RecordHeading;

// The lines above a gauge table of one direction: its title, "件　名" with the
// survey name and "番  号" with the borehole number and the direction.
std::vector<WorkbookRow> GaugeTableTopRows(const GaugeSet& gauge, bool inclinometer,
                                           const QString& direction);
// The sheet names of the two directions (their names, made fit for a sheet).
std::array<QString, 2> DirectionSheetNames(const std::array<QString, 2>& directions);

// The book makes its rows from the source's gauge set as it is written.
Workbook GaugeTableWorkbook(const GaugeTableSource& source, const GaugeTableRange& range);
// valueFormat: the mask the list's values were written in.
Workbook RecordListWorkbook(const RecordList& list, const RecordHeading& heading,
                            const QString& valueFormat);
Workbook DataListWorkbook(const DataListTable& table);
Workbook AnnualWorkbook(const AnnualSeries& series, const std::vector<AnnualTable>& years);
