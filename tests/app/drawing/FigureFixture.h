// The sample gauge figure (samples/BV-1.STE) loaded as drawing it from its
// file does, with the current printer set to a given page.
#pragma once

#include "state/CommonState.h"
#include "state/GaugeFigureFile.h"
#include "printing/PrinterList.h"

#include <gtest/gtest.h>

inline QString SamplePath(const char* name) {
    return QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name);
}

// The PDF file printer with the paper code and orientation (1 portrait, 2 landscape).
inline PrinterChoice PdfFilePrinter(int paperCode, int orientation) {
    PrinterChoice printer;
    printer.DeviceName = PdfFilePrinterName;
    printer.PaperSize = paperCode;
    printer.Orientation = orientation;
    return printer;
}

inline void LoadSampleGauge(CommonState& state) {
    std::vector<FileError> warnings;
    const MaybeFileError error = LoadGaugeFigureFile(state, SamplePath("BV-1.STE"), warnings);
    ASSERT_FALSE(error) << error->path.toStdString() << ": " << error->text.toStdString();
}
