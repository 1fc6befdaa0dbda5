// The installed printers as the program sees them, and the rules that make one
// of them the printer all drawing uses: choosing it by name, setting its paper,
// and following a remembered choice.
#pragma once

#include "common/PrinterChoice.h"

#include <QString>
#include <vector>

// The printer offered when the system has none: printing asks for a PDF file.
inline const QString PdfFilePrinterName = QStringLiteral("PDF file");

struct InstalledPrinter {
    QString Name;
    QString Driver;
    QString Location;
    QString Status;
    // The printer's own settings when it becomes current (DeviceName = Name).
    PrinterChoice Defaults;
    // The paper size and bin codes it takes; empty when it does not say.
    std::vector<int> PaperCodes;
    std::vector<int> BinCodes;
};

struct PrinterList {
    std::vector<InstalledPrinter> Printers; // in the system's order
    QString DefaultName;

    const InstalledPrinter* Find(const QString& name) const;
    // The system's default printer; null when nothing at all is installed.
    const InstalledPrinter* Default() const;
};

// True for the printer that writes a PDF file instead of printing: the PDF file
// printer by name, or no printer at all.
bool IsPdfFilePrinter(const QString& deviceName, const PrinterList& printers);

// The printer made current by name after following the system default: that
// printer with its own settings, or the default printer when the name is not
// installed. found tells which.
PrinterChoice SelectPrinter(const PrinterList& printers, const QString& name,
                            bool* found = nullptr);

// Sets paper size, bin, copies and orientation on the current printer; each
// value the printer does not take leaves its own.
void SetPrinterSettings(PrinterChoice& current, const PrinterList& printers, int paperSize,
                        int paperBin, int copies, int orientation);

// The printer that follows a remembered choice: the printer it names with the
// remembered paper size, bin, copies and orientation where the printer takes
// them. A remembered printer that is no longer installed gives the default
// printer with the remembered paper settings; found (when given) is false
// then, and true for an installed printer or the system default (empty name).
PrinterChoice FollowPrinterChoice(const PrinterChoice& choice, const PrinterList& printers,
                                  bool* found = nullptr);
