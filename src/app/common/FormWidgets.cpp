#include "FormWidgets.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* TextBoxOf(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// A letter with Alt that reached the field: no access key took it.
bool IsStrayAltLetter(const QKeyEvent* key) {
#ifdef Q_OS_MACOS
    // Option with a letter types characters there.
    Q_UNUSED(key);
    return false;
#else
    const Qt::KeyboardModifiers mods = key->modifiers();
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
           !key->text().isEmpty() && key->text().front().isPrint();
#endif
}

// Hands an event to the widget's own handler, as delivery would after the
// filters (event() is protected in QWidget).
bool DeliverToWidget(QWidget* widget, QEvent* event) {
    struct Access : QWidget {
        using QWidget::event;
    };
    bool (QWidget::*handler)(QEvent*) = &Access::event;
    return (widget->*handler)(event);
}

// The entry rules of one field; a child of the field, found by its type.
class FieldEntry : public QObject {
public:
    explicit FieldEntry(QWidget* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
        if (QLineEdit* box = TextBoxOf(field); box && box != field) box->installEventFilter(this);
    }

    EntryText entry = EntryText::SelectAll;
    bool ignoreEscape = false;

    void Enter() {
        armed_ = false;
        QLineEdit* box = TextBoxOf(field_);
        if (!box) return;
        if (entry == EntryText::SelectAll)
            box->selectAll();
        else
            box->setCursorPosition(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn: {
            if (watched != field_) break;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The field takes the focus first: its own handling would select
            // or deselect after ours.
            DeliverToWidget(field_, event);
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return true;
            if (reason == Qt::MouseFocusReason) {
                // The press places the caret; the release ends the click.
                armed_ = true;
            } else {
                Enter();
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (armed_) {
                armed_ = false;
                QLineEdit* box = TextBoxOf(field_);
                // A text the user dragged over stays chosen.
                if (box && entry == EntryText::SelectAll && field_->hasFocus() &&
                    !box->hasSelectedText())
                    box->selectAll();
            }
            break;
        case QEvent::InputMethod:
            armed_ = false;
            break;
        case QEvent::KeyPress: {
            armed_ = false;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsStrayAltLetter(key)) return true;
            if (ignoreEscape && key->key() == Qt::Key_Escape) return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QWidget* field_;
    bool armed_ = false; // a click gave the focus and no key came yet
};

FieldEntry* EntryOf(QWidget* field) {
    for (QObject* child : field->children())
        if (auto* entry = dynamic_cast<FieldEntry*>(child)) return entry;
    return new FieldEntry(field);
}

} // namespace

void SelectOnEntry(QWidget* field, EntryText entry) {
    EntryOf(field)->entry = entry;
}

void IgnoreEscape(QWidget* field) {
    EntryOf(field)->ignoreEscape = true;
}

void EnterAgain(QWidget* field) {
    EntryOf(field)->Enter();
}
QLineEdit* NamedLineEdit(QWidget* parent, const QString& name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

QComboBox* NamedComboBox(QWidget* parent, const QString& name, bool editable, int width) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    if (width > 0) combo->setFixedWidth(width);
    return combo;
}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString FileDialogTitle(bool save) {
    return save ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く");
}

QLabel* BuddyCaption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}
