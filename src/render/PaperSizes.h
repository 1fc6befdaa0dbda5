// The stored paper size codes (the standard Windows paper numbers, 9 A4,
// 8 A3, 12 JIS B4 ...) as page sizes, and the paper names of the command line.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

// The page size of a paper code; A4 for 0 and unknown codes.
QPageSize PageSizeOfPaperCode(int code);
// "A4", "a3", "B4", "Letter", "Folio" ... or a code number; nullopt when unknown.
std::optional<int> PaperCodeOfName(const QString& name);

// The paper code of a page size (the standard Windows number); 0 for sizes
// without one.
int PaperCodeOfPageSize(const QPageSize& size);
// The command line's name of a page size ("A4", "B4" ...), or Qt's name for
// sizes without a paper code.
QString PaperNameOf(const QPageSize& size);
