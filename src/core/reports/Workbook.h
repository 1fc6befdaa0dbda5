// A report as a spreadsheet workbook, before it is written: sheets of rows of
// typed cells (text, number, date), each number and date with the number
// format it is shown in, the rows and columns kept in view, and the font of
// the printed table.
#pragma once

#include <QString>
#include <functional>
#include <vector>

struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Date };
    // How a cell looks: a value, the printed table's title, a line above the
    // table (name, number) that runs over the columns beside it, a column head.
    enum class Look { Body, Title, Caption, Head };

    Kind kind = Kind::Empty;
    Look look = Look::Body;
    QString text;   // Text: the text; Number: the number as the table shows it
    double value = 0; // Number: the value; Date: the day count since 30 December 1899
    QString format;   // Number and Date: the workbook's number format ("0.00", "yyyy/m/d")
    bool bold = false;
};

using WorkbookRow = std::vector<WorkbookCell>;

struct WorkbookSheet {
    QString name;
    std::vector<WorkbookRow> rows;
    // The rows after those, made one at a time as the file is written: a
    // table of millions of cells never stands in memory whole. The function
    // reads the values the builder was given; write the book while they live.
    int bodyRowCount = 0;
    std::function<WorkbookRow(int)> bodyRow; // row 0 .. bodyRowCount - 1 of the body
    int frozenRows = 0;    // rows above the scrolled part (title and heads)
    int frozenColumns = 0; // columns left of it (the label column)

    std::size_t RowCount() const { return rows.size() + std::size_t(bodyRowCount); }
    // Row r of the sheet, counting rows and then the body.
    WorkbookRow Row(std::size_t r) const {
        return r < rows.size() ? rows[r] : bodyRow(int(r - rows.size()));
    }
};

struct Workbook {
    QString font; // the family of every cell
    std::vector<WorkbookSheet> sheets;
};

WorkbookCell TextCell(const QString& text, WorkbookCell::Look look = WorkbookCell::Look::Body);
// The number a table shows as text in format mask (one of the program's
// masks, "0.000", "0.0E-00", ...). The cell holds the number the text reads
// as, so that it equals the printed and the CSV number; a text that is no
// number stays text, and an empty text gives an empty cell.
WorkbookCell NumberCell(const QString& text, const QString& mask, bool bold = false);
// A day count (with the time of day) shown in a date format of the workbook.
WorkbookCell DateCell(double serial, const QString& format);
// A date as a table shows it ("yyyy/m/d", "yyyy/m/d h:nn"): a date cell when
// the text is a date, else a text cell.
WorkbookCell DateTextCell(const QString& text);

// The workbook's number format for one of the program's masks: the masks of
// digits, point and exponent are the same in both, and "General" is the
// workbook's own; anything else falls back to the decimals the mask shows.
QString WorkbookNumberFormat(const QString& mask);

// A sheet name the workbook accepts: at most 31 characters, none of []:*?/\,
// not empty and not one of taken (compared ignoring case); fallback when the
// text leaves nothing.
QString WorkbookSheetName(const QString& text, const std::vector<QString>& taken,
                          const QString& fallback);
