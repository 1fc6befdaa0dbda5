// Fuzzes the multi-figure layout file reader and STCVFILE.DAT opening.
#include "printing/LayoutFile.h"
#include "printing/SheetLayout.h"
#include "series_fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("sheet.ITG", data, size);
    const SheetLayoutRead read = ReadLayout(path);
    if (!read.error) WriteLayoutFile(read.layout, FuzzPath("out.ITG"));
    QFile::remove(path);
    QFile::remove(FuzzPath("out.ITG"));
    return 0;
}
