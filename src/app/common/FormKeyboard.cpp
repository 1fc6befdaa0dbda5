#include "common/FormKeyboard.h"

#include "common/FormWidgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

namespace {

bool KeepsArrows(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool LeavesField(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
           key == Qt::Key_Up || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Enter, Down and Up, and Right where it moves on too.
std::optional<FormKey> MovingKey(int key, bool rightMovesOn) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FormKey::Enter;
    case Qt::Key_Down:
        return FormKey::Down;
    case Qt::Key_Up:
        return FormKey::Up;
    case Qt::Key_Right:
        if (rightMovesOn) return FormKey::Right;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<FormKey> FormKeyboard::PlainKeys(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
    return MovingKey(key.key(), true);
}

std::optional<FormKey> FormKeyboard::KeysWithAnyModifiers(const QKeyEvent& key) {
    return MovingKey(key.key(), false);
}

std::optional<FormKey> FormKeyboard::PlainKeysAndShiftedSides(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        if (key.key() == Qt::Key_Right) return FormKey::ShiftRight;
        if (key.key() == Qt::Key_Left) return FormKey::ShiftLeft;
    }
    return PlainKeys(key);
}

void FormKeyboard::Chain(const QList<QWidget*>& fields) {
    for (qsizetype k = 0; k + 1 < fields.size(); ++k) {
        QWidget* from = fields[k];
        QWidget* to = fields[k + 1];
        if (!qobject_cast<QPlainTextEdit*>(from)) SetEnter(from, to);
        if (!KeepsArrows(from)) SetDown(from, to);
        if (!KeepsArrows(to)) SetUp(to, from);
    }
}

void FormKeyboard::Set(FormKey key, QWidget* from, QWidget* to) {
    Watch(from);
    targets_[static_cast<size_t>(key)].insert(from, Target{to, {}});
}

void FormKeyboard::Set(FormKey key, QWidget* from, std::function<void()> action) {
    Watch(from);
    targets_[static_cast<size_t>(key)].insert(from, Target{nullptr, std::move(action)});
}

void FormKeyboard::HoldUntil(QWidget* field, std::function<bool()> mayLeave) {
    Watch(field);
    holds_.insert(field, std::move(mayLeave));
}

void FormKeyboard::Watch(QWidget* field) {
    if (watched_.contains(field)) return;
    watched_.append(field);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this, field] {
        watched_.removeAll(field);
        for (Targets& map : targets_)
            map.remove(field);
        holds_.remove(field);
        leave_.remove(field);
        entry_.remove(field);
        multiLine_.removeAll(field);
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

void FormKeyboard::LeadOnFromEdgeLines(QPlainTextEdit* box) {
    Watch(box);
    if (!multiLine_.contains(box)) multiLine_.append(box);
}

void FormKeyboard::OnEntry(QWidget* field, std::function<bool(Qt::FocusReason)> handler) {
    Watch(field);
    entry_.insert(field, std::move(handler));
}

bool FormKeyboard::BreakLine(QObject* watched, const QKeyEvent& key,
                             std::optional<FormKey> formKey) const {
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (!box || !multiLine_.contains(watched) || formKey == FormKey::Enter) return false;
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if (!(key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) return false;
    box->insertPlainText(QStringLiteral("\n"));
    return true;
}

bool FormKeyboard::MovesWithinBox(QObject* watched, std::optional<FormKey> formKey) const {
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (!box || !multiLine_.contains(watched)) return false;
    const QTextBlock line = box->textCursor().block();
    return (formKey == FormKey::Down && line.next().isValid()) ||
           (formKey == FormKey::Up && line.previous().isValid());
}

bool FormKeyboard::Lead(QObject* from, FormKey key) {
    const Targets& map = targets_[static_cast<size_t>(key)];
    const auto target = map.find(from);
    if (target == map.end()) return false;
    if (target->action) {
        // A copy: the action may change the targets.
        const std::function<void()> action = target->action;
        action();
        return true;
    }
    const QPointer<QWidget> to = target->field;
    if (!to) return false;
    to->setFocus(reason_);
    return true;
}

bool FormKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto hold = holds_.find(watched);
        if (hold != holds_.end() && LeavesField(key->key()) && !(*hold)()) return true;
        const std::optional<FormKey> formKey = reading_(*key);
        if (BreakLine(watched, *key, formKey)) return true;
        if (MovesWithinBox(watched, formKey)) break;
        if (formKey && Lead(watched, *formKey)) return true;
        break;
    }
    case QEvent::FocusIn: {
        const auto handler = entry_.find(watched);
        if (handler != entry_.end() && (*handler)(static_cast<QFocusEvent*>(event)->reason()))
            return true;
        break;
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
