// Saving the report a window shows as an Excel workbook: the save dialog for
// .xlsx files, opened in the folder of the report's data file with the name
// of the file and the report, and the file-error box when the save fails.
#pragma once

#include "reports/Workbook.h"

#include <functional>

class QString;
class QWidget;

// suggested: the path the dialog starts at (its extension is set to .xlsx).
// make is called once a name was chosen. True when a workbook was saved.
bool SaveWorkbookAs(QWidget* parent, const QString& suggested,
                    const std::function<Workbook()>& make);

// The name the dialog suggests: beside dataFile, its base name and the report's
// name ("BV-1 - 計算表.xlsx"); the report's name alone when there is no file.
QString WorkbookNameFor(const QString& dataFile, const QString& report);
