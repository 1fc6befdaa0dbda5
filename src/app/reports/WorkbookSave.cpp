/*
 * Saves a workbook after a save dialog, building it only once a path is chosen, and proposes a
 * file name next to the data file.
 */
#include "reports/WorkbookSave.h"

#include "common/FormWidgets.h"
#include "common/ShowFileError.h"
#include "reports/WorkbookFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool SaveWorkbookAs(QWidget* parent, const QString& suggested,
                    const std::function<Workbook()>& make) {
    QString path = QFileDialog::getSaveFileName(
        parent, FileDialogTitle(true), suggested,
        QStringLiteral("Excel ブック (*.xlsx);;すべてのファイル (*.*)"));
    if (path.isEmpty()) return false; // cancelled
    // A name with no suffix gets .xlsx: "x" becomes "x.xlsx", while "x.csv" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
    if (const MaybeFileError error = SaveWorkbook(path, make())) {
        ShowFileError(parent, *error);
        return false;
    }
    return true;
}

QString WorkbookNameFor(const QString& dataFile, const QString& report) {
    // For /d/a.WL1 and 測定年表 this gives /d/a - 測定年表.xlsx; with no data file only the report name is
    // offered.
    if (dataFile.isEmpty()) return report + QStringLiteral(".xlsx");
    const QFileInfo info(dataFile);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(" - ") + report +
                                       QStringLiteral(".xlsx"));
}
