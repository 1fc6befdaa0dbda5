// Editing signals, the keyboard chains of the window (Enter and the arrows
// through the fields, Shift with Left and Right along the file rows),
// selecting a box's text on entry, corrections on leaving, and the row browse
// button that follows the path boxes.
#include "plotsettings/FrmWLGSet.h"

#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "printing/PaperSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <algorithm>

using namespace SeriesPlotInput;

namespace {

bool IsEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Plain(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Shifted(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

void FrmWLGSet::ConnectEditing() {
    connect(axisGroup_, &QButtonGroup::idClicked, this, [this] { UpdateAxisLabels(); });
    for (int i = 0; i < ShownRows; ++i) {
        const FileRow& shown = fileRows_[std::size_t(i)];
        auto row = [this, i]() -> SeriesPlotRow& {
            return rows_[std::size_t(page_ * ShownRows + i)];
        };
        connect(shown.TxbFname, &QLineEdit::textChanged, this, [this, row](const QString& text) {
            if (filling_) return;
            row().DataFile = text;
            DrawRowSamples();
        });
        connect(shown.TxtFutosa, &QLineEdit::textChanged, this, [this, row](const QString& text) {
            if (filling_) return;
            row().Width = int(std::clamp(RoundHalfEven(ValueOf(text)), -32768.0, 32767.0));
            DrawRowSamples();
        });
        connect(shown.TxtOkisa, &QLineEdit::textChanged, this, [this, row](const QString& text) {
            if (filling_) return;
            row().MarkSize = float(ValueOf(text));
            DrawRowSamples();
        });
        connect(shown.ChkSakuzu, &QCheckBox::toggled, this, [this, row](bool on) {
            if (!filling_) row().Draw = on ? 1 : 0;
        });
        for (QComboBox* list : {shown.CmbSensyu, shown.CmbColor, shown.CmbMark})
            connect(list, &QComboBox::currentTextChanged, this, [this] {
                if (!filling_) DrawRowSamples();
            });
    }

    connect(CmdClear_, &QPushButton::clicked, this, [this] {
        if (ChangesSavedOrDropped()) NewData();
    });
    connect(CmdOpen_, &QPushButton::clicked, this, [this] { CmdOpenClick(); });
    connect(CmdOK_, &QPushButton::clicked, this, [this] { CmdOKClick(); });
    connect(CmdDataList_, &QPushButton::clicked, this, [this] { CmdDataListClick(); });
    connect(CmdPSetting_, &QPushButton::clicked, this, [this] { ShowPaperSetup(state_, this); });
    connect(CmdSave_[0], &QPushButton::clicked, this, [this] { CmdSaveClick(0); });
    connect(CmdSave_[1], &QPushButton::clicked, this, [this] { CmdSaveClick(1); });
    connect(CmdFsansyo_, &QPushButton::clicked, this, [this] { CmdFsansyoClick(); });
    connect(CmdRDF_, &QPushButton::clicked, this, [this] { CmdRDFClick(); });
    connect(CmdCansel_, &QPushButton::clicked, this, [this] { close(); });

    // Keyboard entry of the text fields first, then the window's own rules.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && !edit->isReadOnly())
            SelectOnEntry(edit);
    for (QComboBox* list : findChildren<QComboBox*>())
        if (list->isEditable()) SelectOnEntry(list);
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

QWidget* FrmWLGSet::ChainField(QWidget* field) const {
    // An editable list's text box stands for the list.
    if (auto* list = qobject_cast<QComboBox*>(field ? field->parentWidget() : nullptr))
        if (list->lineEdit() == field) return list;
    return field;
}

void FrmWLGSet::FocusField(QWidget* field) {
    if (!field) return;
    if (auto* radio = qobject_cast<QRadioButton*>(field))
        if (QButtonGroup* group = radio->group(); group && group->checkedButton())
            field = group->checkedButton();
    field->setFocus(Qt::OtherFocusReason);
}

QWidget* FrmWLGSet::RefusedField(Field field) const {
    switch (field) {
    case Field::YTop:
        return TxbYhani_[0];
    case Field::YBottom:
        return TxbYhani_[1];
    case Field::YScale:
        return TxbYScl_;
    case Field::Tick0:
        return CmbMemori_[0];
    case Field::Tick1:
        return CmbMemori_[1];
    case Field::Tick2:
        return CmbMemori_[2];
    case Field::FrameEnd:
        return WakuNen_[1];
    case Field::MmPerDay:
        return TxbScl_;
    }
    return nullptr;
}

bool FrmWLGSet::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (HandleKey(ChainField(widget), static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn: {
        // Tab enters a group of options at the chosen one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* radio = qobject_cast<QRadioButton*>(widget);
            radio && !radio->isChecked() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            if (QButtonGroup* group = radio->group(); group && group->checkedButton()) {
                // At once, so that the keys after Tab reach the chosen one.
                group->checkedButton()->setFocus(reason);
                return true;
            }
        // The figure name starts at its first line (the text boxes select
        // their text through SelectOnEntry).
        if (widget == ZuBan1_ && reason != Qt::MouseFocusReason &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ZuBan1_->moveCursor(QTextCursor::Start);
        break;
    }
    case QEvent::FocusOut: {
        // Not when another window or a list's popup takes the focus for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CorrectField(ChainField(widget));
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool FrmWLGSet::HandleKey(QWidget* field, QKeyEvent* key) {
    // The chain of the general fields; a radio group is one field.
    const std::vector<QWidget*> chain = {
        TxbChikumei_,  OptYjiku_[0],  TxbYname_,     TxbYunit_,     TxbYhani_[0],  TxbYhani_[1],
        TxbYScl_,      CmbMemori_[0], CmbMemori_[1], CmbMemori_[2], CmbMemori_[3], WakuNen_[0],
        WakuTuki_[0],  WakuNen_[1],   WakuTuki_[1],  TxbScl_,       LftMgn_,       BtmMgn_,
        OptHanrei_[0], ChkHretu_,     TxtRainData_,  ZuBan1_,       ChkZuIchi_};
    auto chainIndex = [&](QWidget* w) -> int {
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (radio->group() == axisGroup_) w = OptYjiku_[0];
            if (radio->group() == legendGroup_) w = OptHanrei_[0];
        }
        const auto found = std::find(chain.begin(), chain.end(), w);
        return found == chain.end() ? -1 : int(found - chain.begin());
    };

    // Enter on a focused button presses it.
    if (auto* button = qobject_cast<QPushButton*>(field); button && IsEnter(key)) {
        button->click();
        return true;
    }

    const bool enter = IsEnter(key);
    const bool down = key->key() == Qt::Key_Down && Plain(key);
    const bool up = key->key() == Qt::Key_Up && Plain(key);

    if (field == ZuBan1_) {
        // A figure name may hold line breaks: Ctrl or Shift with Enter makes one;
        // the arrows leave the box only from its first or last line.
        const QTextCursor cursor = ZuBan1_->textCursor();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !enter &&
            (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
            ZuBan1_->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (down && cursor.block().next().isValid()) return false;
        if (up && cursor.block().previous().isValid()) return false;
    }
    if (field == WZuFSize_ && key->key() == Qt::Key_Left && Shifted(key)) {
        FocusField(ChkZuIchi_);
        return true;
    }

    // The file rows.
    for (int i = 0; i < ShownRows; ++i) {
        const FileRow& row = fileRows_[std::size_t(i)];
        const FileRow& next = fileRows_[std::size_t((i + 1) % ShownRows)];
        const FileRow& previous = fileRows_[std::size_t((i + ShownRows - 1) % ShownRows)];
        const bool last = i == ShownRows - 1;
        QWidget* pageChoice = OptNoChg_[page_];
        if (field == row.TxbFname) {
            if (enter || (key->key() == Qt::Key_Right && Shifted(key)))
                FocusField(row.CmbSensyu);
            else if (down)
                FocusField(last ? pageChoice : next.TxbFname);
            else if (up)
                FocusField(previous.TxbFname);
            else if (key->key() == Qt::Key_Left && Shifted(key))
                FocusField(previous.ChkSakuzu);
            else
                return false;
            return true;
        }
        if (field == row.ChkSakuzu) {
            if (enter || (key->key() == Qt::Key_Right && Shifted(key)))
                FocusField(last && enter ? pageChoice : next.TxbFname);
            else if (down)
                FocusField(last ? pageChoice : next.ChkSakuzu);
            else if (up)
                FocusField(previous.ChkSakuzu);
            else if (key->key() == Qt::Key_Left && Shifted(key))
                FocusField(row.TxtOkisa);
            else
                return false;
            return true;
        }
        if (field == row.TxtFutosa || field == row.TxtOkisa) {
            const bool width = field == row.TxtFutosa;
            if (enter)
                FocusField(width ? static_cast<QWidget*>(row.CmbMark) : row.ChkSakuzu);
            else if (down)
                FocusField(width ? next.TxtFutosa : next.TxtOkisa);
            else if (up)
                FocusField(width ? previous.TxtFutosa : previous.TxtOkisa);
            else
                return false;
            return true;
        }
        if (enter && (field == row.CmbSensyu || field == row.CmbColor || field == row.CmbMark)) {
            FocusField(field == row.CmbSensyu  ? static_cast<QWidget*>(row.CmbColor)
                       : field == row.CmbColor ? static_cast<QWidget*>(row.TxtFutosa)
                                               : static_cast<QWidget*>(row.TxtOkisa));
            return true;
        }
    }

    // Year and month boxes, and the rain file's browse button.
    for (int i = 0; i < 2; ++i) {
        if (field == WakuNen_[i] && key->key() == Qt::Key_Right && Shifted(key)) {
            FocusField(WakuTuki_[i]);
            return true;
        }
        if (field == WakuTuki_[i] && key->key() == Qt::Key_Left && Shifted(key)) {
            FocusField(WakuNen_[i]);
            return true;
        }
    }
    if (field == TxtRainData_ && key->key() == Qt::Key_Right && Shifted(key)) {
        FocusField(CmdRDF_);
        return true;
    }

    const int at = chainIndex(field);
    if (at < 0 || !(enter || down || up)) return false;
    // In a list the arrows choose an entry.
    if (!enter && qobject_cast<QComboBox*>(field)) return false;
    if (up) {
        if (at > 0) FocusField(chain[std::size_t(at - 1)]);
        return true;
    }
    // After the figure name's position the chain goes round to the Y name.
    FocusField(at + 1 < int(chain.size()) ? chain[std::size_t(at + 1)] : TxbYname_);
    return true;
}

void FrmWLGSet::FocusChanged(QWidget*, QWidget* now) {
    if (!now || !isAncestorOf(now) || now == CmdFsansyo_) return;
    for (int i = 0; i < ShownRows; ++i)
        if (now == fileRows_[std::size_t(i)].TxbFname) {
            lastPathRow_ = i;
            CmdFsansyo_->setEnabled(true);
            return;
        }
    CmdFsansyo_->setEnabled(false);
}
