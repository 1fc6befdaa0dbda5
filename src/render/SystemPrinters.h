// The system's printers through Qt's printer layer: the list of installed
// printers, the page of the current printer, and printing one drawn page on it.
#pragma once

#include "PageRenderer.h"
#include "PaperSizes.h"
#include "RenderTargets.h"
#include "common/FileError.h"
#include "common/PrinterChoice.h"
#include "printing/PrinterList.h"

#include <QPageSize>
#include <QPrinter>

// The installed printers with their own settings. When none is installed the
// list holds the PDF file printer alone, as the default.
PrinterList QueryPrinters();

// Windows bin codes of Qt's paper sources (0 where there is none) and back.
int BinCodeOfSource(QPrinter::PaperSource source);
QPrinter::PaperSource SourceOfBinCode(int code);

// The page of the current printer: its paper size and orientation. A paper
// code of 0 takes the printer's own paper (A4 when it does not say).
PageTarget PageOfPrinter(const PrinterChoice& printer);

// What the user is told when a printer fails, and what to do about it.
QString PrinterNotInstalledText(const QString& name);
QString PrinterOpenFailedText(const QString& name);
QString PageNotSentText(const QString& name);

// Draws pages 1..pageCount on a printer that is set up (paper, copies, the
// job's name) and sends them as one job, at the printer's own resolution with
// line widths as on a page of PrinterLineDpi.
enum class PagesSent { Sent, NotStarted, Failed };
PagesSent SendPages(QPrinter& printer, const StyleTables& styles, int pageCount,
                    const NumberedPageDrawer& draw);

// Draws one page on the printer and sends it as a job named documentName. The
// PDF file printer writes pdfFile instead (atomically); it must not be empty
// then. Failures come back with the printer's name and one of the texts
// above, or with the file's path and its file error.
MaybeFileError PrintPage(const PrinterChoice& printer, const PrinterList& printers,
                         const StyleTables& styles, const PageDrawer& draw,
                         const QString& documentName, const QString& pdfFile = {});
