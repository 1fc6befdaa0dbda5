// Printing the pages of a report on the chosen printer: a printer set up from
// the printer choice (paper, orientation, copies), the printable area the page
// drawers lay the tables out in, and the pages sent as one print job. With no
// printer installed the pages go to a PDF file the user names.
#pragma once

#include "render/RenderTargets.h"
#include "reports/SheetMetrics.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;
struct CommonState;

std::unique_ptr<QPrinter> MakeReportPrinter(const CommonState& state);
// Points printer at the current printer and its paper again (after a paper
// button), keeping a PDF file it was given.
void SetUpReportPrinter(QPrinter& printer, const CommonState& state);

// Paper and printable size of the printer's page in mm.
PaperArea PaperAreaOf(const QPrinter& printer);

// Prints pages first..last; false when the user cancelled the file choice or
// the printer failed (the user has been told).
bool PrintReportPages(QPrinter& printer, const CommonState& state, int first, int last,
                      const NumberedPageDrawer& draw, const QString& documentName, QWidget* parent);
