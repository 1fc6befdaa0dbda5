#include "shell/FileDialogAnswer.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

FileDialogAnswer::FileDialogAnswer(const QString& dialogName, const QString& path)
    : dialogName_(dialogName), path_(path) {
    qApp->installEventFilter(this);
}

FileDialogAnswer::~FileDialogAnswer() {
    qApp->removeEventFilter(this);
}

bool FileDialogAnswer::eventFilter(QObject* watched, QEvent* event) {
    if (answered_ || event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (!dialog || dialog->objectName() != dialogName_) return false;
    answered_ = true;
    // Once the dialog runs its own loop: the whole path goes into the name box
    // (selectFile() leaves that box alone while it has the focus).
    QTimer::singleShot(0, dialog, [dialog = QPointer<QFileDialog>(dialog), path = path_] {
        if (!dialog) return;
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept"); // a slot, protected in QFileDialog
    });
    return false;
}
