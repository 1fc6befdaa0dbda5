/*
 * Shows the toolkit's open or save file dialog for a PathRequest and returns the chosen path. Save
 * mode accepts any name, while open mode accepts only existing files. The first filter and the
 * start path are preselected.
 */
#include "plotsettings/PathDialog.h"

#include <QFileDialog>

QString AskPathWithDialog(const PathRequest& request) {
    QFileDialog dialog(request.Parent, request.Title, request.Start);
    dialog.setObjectName(QStringLiteral("PathDialog"));
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.Filters);
    if (!request.Filters.isEmpty()) dialog.selectNameFilter(request.Filters.first());
    if (!request.Start.isEmpty()) dialog.selectFile(request.Start);
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
