// Answers the program's own file dialog on the user's behalf while it lives:
// the next file dialog of the given object name that appears gets the path
// and is accepted, as if the user had chosen the file. Used where a file is
// opened through a window's own open command (the files of the command line).
#pragma once

#include <QObject>
#include <QString>

class FileDialogAnswer : public QObject {
public:
    FileDialogAnswer(const QString& dialogName, const QString& path);
    ~FileDialogAnswer() override;

    // True once a dialog was answered.
    bool Answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString dialogName_;
    QString path_;
    bool answered_ = false;
};
