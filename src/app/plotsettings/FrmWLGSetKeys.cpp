// Editing signals, the keyboard chains of the window (Enter and the arrows
// through the fields, Shift with Left and Right along the file rows),
// selecting a box's text on entry, corrections on leaving, and the row browse
// button that follows the path boxes.
#include "plotsettings/FrmWLGSet.h"

#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "printing/PaperSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <algorithm>

using namespace SeriesPlotInput;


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

    BuildKeyboard();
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

void FrmWLGSet::BuildKeyboard() {
    keys_ = new FormKeyboard(this, FormKeyboard::PlainKeysAndShiftedSides, Qt::OtherFocusReason);
    FormKeyboard& k = *keys_;

    // Keyboard entry of the text fields first, then the window's own rules.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && !edit->isReadOnly())
            SelectOnEntry(edit);
    for (QComboBox* list : findChildren<QComboBox*>())
        if (list->isEditable()) SelectOnEntry(list);

    // A field answers for itself and, where it is an editable list, for its
    // text box; a radio button for every option of its group.
    auto members = [](QWidget* field) {
        QList<QWidget*> all{field};
        if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
            all.append(list->lineEdit());
        if (auto* radio = qobject_cast<QRadioButton*>(field); radio && radio->group()) {
            all.clear();
            for (QAbstractButton* option : radio->group()->buttons())
                all.append(option);
        }
        return all;
    };
    // Keys lead through FocusField, so that a group is entered at its chosen option.
    auto lead = [&](FormKey key, QWidget* from, QWidget* to) {
        for (QWidget* member : members(from))
            k.Set(key, member, [this, to] { FocusField(to); });
    };
    auto stay = [&](FormKey key, QWidget* from) {
        for (QWidget* member : members(from))
            k.Set(key, member, [] {});
    };

    // The chain of the general fields; a radio group is one field. Enter and
    // Down go round from the figure name's position to the Y name; in a list
    // the arrows choose an entry.
    const std::vector<QWidget*> chain = {
        TxbChikumei_,  OptYjiku_[0],  TxbYname_,     TxbYunit_,     TxbYhani_[0],  TxbYhani_[1],
        TxbYScl_,      CmbMemori_[0], CmbMemori_[1], CmbMemori_[2], CmbMemori_[3], WakuNen_[0],
        WakuTuki_[0],  WakuNen_[1],   WakuTuki_[1],  TxbScl_,       LftMgn_,       BtmMgn_,
        OptHanrei_[0], ChkHretu_,     TxtRainData_,  ZuBan1_,       ChkZuIchi_};
    for (std::size_t at = 0; at < chain.size(); ++at) {
        QWidget* field = chain[at];
        QWidget* next = at + 1 < chain.size() ? chain[at + 1] : TxbYname_;
        lead(FormKey::Enter, field, next);
        if (qobject_cast<QComboBox*>(field)) continue;
        lead(FormKey::Down, field, next);
        if (at > 0)
            lead(FormKey::Up, field, chain[at - 1]);
        else
            stay(FormKey::Up, field);
    }
    // The figure name may hold line breaks.
    k.LeadOnFromEdgeLines(ZuBan1_);

    // The file rows: Enter and Shift with Right along a row and on to the
    // next one, the arrows up and down a column; after the last row, the
    // page choice of the page shown.
    auto pageChoice = [this] { return OptNoChg_[page_]; };
    auto leadToPage = [&](FormKey key, QWidget* from) {
        k.Set(key, from, [this, pageChoice] { FocusField(pageChoice()); });
    };
    for (int i = 0; i < ShownRows; ++i) {
        const FileRow& row = fileRows_[std::size_t(i)];
        const FileRow& next = fileRows_[std::size_t((i + 1) % ShownRows)];
        const FileRow& previous = fileRows_[std::size_t((i + ShownRows - 1) % ShownRows)];
        const bool last = i == ShownRows - 1;

        lead(FormKey::Enter, row.TxbFname, row.CmbSensyu);
        lead(FormKey::ShiftRight, row.TxbFname, row.CmbSensyu);
        if (last)
            leadToPage(FormKey::Down, row.TxbFname);
        else
            lead(FormKey::Down, row.TxbFname, next.TxbFname);
        lead(FormKey::Up, row.TxbFname, previous.TxbFname);
        lead(FormKey::ShiftLeft, row.TxbFname, previous.ChkSakuzu);

        lead(FormKey::Enter, row.CmbSensyu, row.CmbColor);
        lead(FormKey::Enter, row.CmbColor, row.TxtFutosa);
        lead(FormKey::Enter, row.TxtFutosa, row.CmbMark);
        lead(FormKey::Enter, row.CmbMark, row.TxtOkisa);
        lead(FormKey::Enter, row.TxtOkisa, row.ChkSakuzu);
        for (QLineEdit* FileRow::*column : {&FileRow::TxtFutosa, &FileRow::TxtOkisa}) {
            lead(FormKey::Down, row.*column, next.*column);
            lead(FormKey::Up, row.*column, previous.*column);
        }

        if (last)
            leadToPage(FormKey::Enter, row.ChkSakuzu);
        else
            lead(FormKey::Enter, row.ChkSakuzu, next.TxbFname);
        lead(FormKey::ShiftRight, row.ChkSakuzu, next.TxbFname);
        if (last)
            leadToPage(FormKey::Down, row.ChkSakuzu);
        else
            lead(FormKey::Down, row.ChkSakuzu, next.ChkSakuzu);
        lead(FormKey::Up, row.ChkSakuzu, previous.ChkSakuzu);
        lead(FormKey::ShiftLeft, row.ChkSakuzu, row.TxtOkisa);
    }

    // Shift with Right and Left between the year and month boxes, to the rain
    // file's browse button, and back from the figure's font size.
    for (int i = 0; i < 2; ++i) {
        lead(FormKey::ShiftRight, WakuNen_[i], WakuTuki_[i]);
        lead(FormKey::ShiftLeft, WakuTuki_[i], WakuNen_[i]);
    }
    lead(FormKey::ShiftRight, TxtRainData_, CmdRDF_);
    lead(FormKey::ShiftLeft, WZuFSize_, ChkZuIchi_);

    // Enter on a focused button presses it.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->focusPolicy() != Qt::NoFocus) k.Set(FormKey::Enter, button, [button] { button->click(); });

    // Tab enters a group of options at the chosen one, at once, so that the
    // keys after Tab reach it.
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        k.OnEntry(radio, [radio](Qt::FocusReason reason) {
            if (radio->isChecked() ||
                (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
                return false;
            QButtonGroup* group = radio->group();
            if (!group || !group->checkedButton()) return false;
            group->checkedButton()->setFocus(reason);
            return true;
        });
    // The figure name starts at its first line (the text boxes select their
    // text on entry).
    k.OnEntry(ZuBan1_, [this](Qt::FocusReason reason) {
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            ZuBan1_->moveCursor(QTextCursor::Start);
        return false;
    });

    // Corrections when a field is left (not when another window or a list's
    // popup takes the focus for a while).
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) k.OnLeave(w, [this, w] { CorrectField(ChainField(w)); });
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
