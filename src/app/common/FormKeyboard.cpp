#include "common/FormKeyboard.h"

#include "common/FormWidgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

bool KeepsArrows(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

} // namespace

void FormKeyboard::Chain(const QList<QWidget*>& fields) {
    for (qsizetype k = 0; k + 1 < fields.size(); ++k) {
        QWidget* from = fields[k];
        QWidget* to = fields[k + 1];
        if (!qobject_cast<QPlainTextEdit*>(from)) SetEnter(from, to);
        if (!KeepsArrows(from)) SetDown(from, to);
        if (!KeepsArrows(to)) SetUp(to, from);
    }
}

void FormKeyboard::Set(Targets& map, QWidget* from, QWidget* to) {
    Watch(from);
    map.insert(from, to);
}

void FormKeyboard::Watch(QWidget* field) {
    if (watched_.contains(field)) return;
    watched_.append(field);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this, field] {
        watched_.removeAll(field);
        for (Targets* map : {&enter_, &down_, &up_, &right_})
            map->remove(field);
        leave_.remove(field);
    });
}

void FormKeyboard::SelectOnEntry(QWidget* field) {
    Watch(field);
    ::SelectOnEntry(field);
}

void FormKeyboard::OnLeave(QWidget* field, std::function<void()> handler) {
    Watch(field);
    leave_.insert(field, std::move(handler));
}

bool FormKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) break;
        const Targets* map = nullptr;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            map = &enter_;
            break;
        case Qt::Key_Down:
            map = &down_;
            break;
        case Qt::Key_Up:
            map = &up_;
            break;
        case Qt::Key_Right:
            map = &right_;
            break;
        default:
            break;
        }
        if (!map) break;
        const QPointer<QWidget> to = map->value(watched);
        if (!to) break;
        to->setFocus(Qt::TabFocusReason);
        return true;
    }
    case QEvent::FocusOut: {
        // A list's own popup taking the focus, or another window becoming
        // active, is no leaving of the field.
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() == Qt::PopupFocusReason ||
            focus->reason() == Qt::ActiveWindowFocusReason)
            break;
        const auto handler = leave_.find(watched);
        if (handler != leave_.end()) (*handler)();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
