#include "common/SaveQuestion.h"

#include <QAbstractButton>
#include <QMessageBox>

SaveAnswer AskToSaveChanges(QWidget* parent, const QString& title, const QString& what) {
    QMessageBox box(QMessageBox::Warning, title,
                    what + QStringLiteral("は変更されています。保存しますか？"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存(&S)"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("破棄(&D)"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

bool ChangesSavedOrDropped(QWidget* parent, const QString& title, const QString& what,
                           const std::function<bool()>& save) {
    switch (AskToSaveChanges(parent, title, what)) {
    case SaveAnswer::Save:
        return save();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}
