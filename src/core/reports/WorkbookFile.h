// Writing a workbook to an .xlsx file. The workbook library writes to a file
// name of its own, so the file is made in a private temporary folder (see
// WorkbookScratch.h) and then saved like every other file: whole, or the old
// file stays as it was.
#pragma once

#include "common/AtomicSave.h"
#include "reports/Workbook.h"

MaybeFileError SaveWorkbook(const QString& path, const Workbook& book);
// The same on a disk of the caller's (tests put a full one here).
MaybeFileError SaveWorkbook(const QString& path, const Workbook& book, SaveDisk& disk);

// Whether a path names a workbook file (.xlsx, any case).
bool IsWorkbookPath(const QString& path);
