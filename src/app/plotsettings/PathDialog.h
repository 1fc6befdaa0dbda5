// The file dialogs of the plot settings windows, behind one replaceable
// function so that the windows can be driven without a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct PathRequest {
    QWidget* Parent = nullptr;
    QString Title;
    QStringList Filters; // "地層区分ファイル (*.CLM)", ...; the first is selected
    QString Start;       // file or folder the dialog starts from
    bool Save = false;
};

// Returns the chosen path, empty when the dialog was cancelled.
using AskPathFunction = std::function<QString(const PathRequest&)>;

// The toolkit's open or save dialog.
QString AskPathWithDialog(const PathRequest& request);
