// The page metrics of the paged tables (record list, data list, gauge table):
// printable area, table origin, column and row edges, and the plan that says
// which rows, columns or dates each page shows. All lengths in millimetres.
#pragma once

#include <QString>
#include <array>
#include <vector>

// The paper and the part of it the printer can reach, centred on the sheet.
struct PaperArea {
    double PaperWidth = 210;
    double PaperHeight = 297;
    double PrintableWidth = 210;  // W
    double PrintableHeight = 297; // H

    double MarginLeft() const { return (PaperWidth - PrintableWidth) / 2; }
    double MarginTop() const { return (PaperHeight - PrintableHeight) / 2; }
};

struct PagePlanEntry {
    int FirstItem = 0; // list rows (1-based), or dates for the gauge table
    int LastItem = 0;
    int FirstColumn = 0; // data list: series columns (1-based)
    int LastColumn = 0;
    int FirstRow = 0; // gauge table: depth rows and directions (0 A, 1 B)
    int LastRow = 0;
    int FirstDirection = 0;
    int OtherDirection = 0;
};

struct SheetMetrics {
    PaperArea Paper;
    // Table origin from the printable area's top-left corner.
    double SheetLeft = 0;
    double SheetTop = 0;
    double RowHeight = 4.5;
    std::array<double, 10> ColX{};
    std::array<double, 5> RowY{};
    int ColumnsPerPage = 0;
    int RowsPerColumn = 0;
    int BlocksPerPage = 0; // gauge table
    int PageCount = 0;
    std::vector<PagePlanEntry> PagePlan; // page p at index p - 1

    // Table origin from the paper's top-left corner.
    double OriginLeft() const { return Paper.MarginLeft() + SheetLeft; }
    double OriginTop() const { return Paper.MarginTop() + SheetTop; }
    const PagePlanEntry& Page(int page) const { return PagePlan.at(std::size_t(page - 1)); }
};

// "(p/n)".
QString PageCaption(int page, int pageCount);

// Record list: column pairs of 35 + 25 mm; rowCount list rows (records and
// summary). leftMargin is mm from the paper edge (0 centres the table).
SheetMetrics RecordListMetrics(const PaperArea& paper, double leftMargin, double topMargin,
                               int rowCount);

// Data list: a label column and seriesCount series columns of 25 mm;
// rowCount list rows (day rows plus the three summary rows).
SheetMetrics DataListMetrics(const PaperArea& paper, int seriesCount, int rowCount);
