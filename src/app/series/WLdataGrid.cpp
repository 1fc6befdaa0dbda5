// The grid of the entry window: showing the visible rows, typing into the
// boxes, the Enter chains, the arrow moves and scrolling.
#include "series/WLdata.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "series/SeriesGridText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QColor Invalid(255, 192, 192);
const QColor Grey(0xC0, 0xC0, 0xC0);

} // namespace

void WLdata::SetBoxColour(QLineEdit* box, const QColor& colour) {
    if (box->palette().color(QPalette::Base) == colour) return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

QLineEdit* WLdata::Box(GridColumn column, int visible) const {
    if (column == GridColumn::Time) return T0_[visible];
    return R0_[static_cast<int>(column) * Rows + visible];
}

bool WLdata::FindBox(QObject* object, GridBox& box) const {
    const QVariant column = object->property("gridColumn");
    if (!column.isValid()) return false;
    box.column = static_cast<GridColumn>(column.toInt());
    box.visible = object->property("gridRow").toInt();
    return true;
}

bool WLdata::TimeFixed() const {
    return ChkTimeX_->isChecked() || Kind() == SeriesRain;
}

bool WLdata::RowEditable(int visible) const {
    return grid_.Editable(grid_.DataRow(visible));
}

void WLdata::RefreshGrid() {
    grid_.Refresh();
    ShowGrid();
}

void WLdata::ShowGrid() {
    showing_ = true;
    for (int r = 0; r < Rows; ++r)
        ShowRow(r);
    VScroll1_->blockSignals(true);
    VScroll1_->setRange(SeriesGrid::LastVisible, grid_.ScrollMaximum());
    VScroll1_->setValue(grid_.ScrollValue());
    VScroll1_->setEnabled(grid_.ScrollEnabled());
    VScroll1_->blockSignals(false);
    showing_ = false;
}

void WLdata::ShowRow(int visible) {
    const int row = grid_.DataRow(visible);
    Dno_[visible]->setText(QString::number(row));
    const bool editable = grid_.Editable(row);
    const bool rain = Kind() == SeriesRain;
    for (int c = 0; c < 4; ++c)
        Box(static_cast<GridColumn>(c), visible)->setReadOnly(!editable);
    T0_[visible]->setReadOnly(!editable);
    ChkLine_[visible]->setEnabled(editable);
    if (!editable) {
        // Past the limit of the series: nothing can be typed here.
        for (int c = 0; c < 5; ++c)
            Box(static_cast<GridColumn>(c), visible)->clear();
        ChkLine_[visible]->setChecked(false);
        return;
    }
    const SeriesGridRow& d = grid_.Row(row);
    Box(GridColumn::Year, visible)->setText(DateBoxText(d.Year));
    Box(GridColumn::Month, visible)->setText(DateBoxText(d.Month));
    Box(GridColumn::Day, visible)->setText(DateBoxText(d.Day));
    const bool shown = row <= grid_.Count && !IsMissingValue(d.Value);
    QLineEdit* value = Box(GridColumn::Value, visible);
    value->setText(shown ? FormatNumber(d.Value, state_.SeriesFormat[Kind()]) : QString());
    SetBoxColour(value, palette().color(QPalette::Base));
    T0_[visible]->setText(!rain && shown ? TimeBoxText(d.Seconds) : QString());
    ChkLine_[visible]->setChecked(d.LineFlag != 0);
    MarkDate(visible);
}

void WLdata::MarkDate(int visible) {
    const int row = grid_.DataRow(visible);
    bool bad = false;
    if (grid_.Editable(row)) {
        const SeriesGridRow& d = grid_.Row(row);
        bad = d.Month != 0 && d.Day != 0 && !grid_.RowDate(row);
    }
    const QColor colour = bad ? Invalid : palette().color(QPalette::Base);
    const QString tip = bad ? QStringLiteral("正しい日付ではありません") : QString();
    for (int c = 0; c < 3; ++c) {
        QLineEdit* box = Box(static_cast<GridColumn>(c), visible);
        SetBoxColour(box, colour);
        box->setToolTip(tip);
    }
}

void WLdata::FocusBox(GridColumn column, int visible) {
    QLineEdit* box = Box(column, visible);
    if (box->hasFocus()) {
        // The box stays where it is while the rows move under it.
        GridFocusIn({column, visible});
        EnterAgain(box);
        return;
    }
    suppressLeave_ = true;
    box->setFocus(Qt::OtherFocusReason);
    suppressLeave_ = false;
}

void WLdata::FocusLastBox() {
    if (haveLastBox_)
        FocusBox(lastBox_.column, lastBox_.visible);
    else
        FocusBox(GridColumn::Year, 0);
}

bool WLdata::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    GridBox grid;
    const bool inGrid = FindBox(watched, grid);
    switch (event->type()) {
    case QEvent::FocusIn:
        // The box's entry rules select its text after this (SelectOnEntry).
        if (inGrid)
            GridFocusIn(grid);
        else
            HeaderFocusIn(box);
        return false;
    case QEvent::FocusOut:
        box->event(event);
        if (suppressLeave_) return true;
        if (inGrid)
            LeaveBox(grid);
        else
            HeaderFocusOut(box);
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (inGrid) return GridKey(grid, key->key(), mods);
        return mods == Qt::NoModifier && HeaderKey(box, key->key());
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void WLdata::GridFocusIn(const GridBox& box) {
    const int row = grid_.DataRow(box.visible);
    if (!grid_.Editable(row)) return;
    if (Box(GridColumn::Value, box.visible)->text().isEmpty()) grid_.Row(row).Value = NoValue;
    CmdIns_->setEnabled(true);
    CmdDel_->setEnabled(true);
    if (box.column == GridColumn::Time) return;
    lastBox_ = box;
    haveLastBox_ = true;
    if (box.column == GridColumn::Value) valueAtFocus_ = grid_.Row(row).Value;
    if (box.column != GridColumn::Value && box.visible > 0 && autoDateArmed_) {
        Autodate();
        autoDateArmed_ = false;
    }
}

void WLdata::Autodate() {
    if (!haveLastBox_ || lastBox_.visible <= 0) return;
    const int row = grid_.DataRow(lastBox_.visible);
    if (grid_.Autodate(row)) {
        showing_ = true;
        const SeriesGridRow& d = grid_.Row(row);
        Box(GridColumn::Year, lastBox_.visible)->setText(QString::number(d.Year));
        Box(GridColumn::Month, lastBox_.visible)->setText(QString::number(d.Month));
        Box(GridColumn::Day, lastBox_.visible)->setText(QString::number(d.Day));
        MarkDate(lastBox_.visible);
        showing_ = false;
    }
    Box(lastBox_.column, lastBox_.visible)->selectAll();
}

void WLdata::GridEdited(const GridBox& box, const QString& text) {
    const int row = grid_.DataRow(box.visible);
    if (showing_ || !grid_.Editable(row)) return;
    SeriesGridRow& d = grid_.Row(row);
    QLineEdit* edit = Box(box.column, box.visible);
    if (box.column == GridColumn::Value) {
        const ValueBoxInput input = ParseValueBox(text);
        const bool refused = input.kind == ValueBoxInput::Invalid;
        // A text that is no number is never stored, not even as zero.
        if (!refused) d.Value = input.value;
        SetBoxColour(edit, refused ? Invalid : palette().color(QPalette::Base));
        edit->setToolTip(refused ? QStringLiteral("数値ではありません") : QString());
        return;
    }
    if (const auto number = ParseDateBox(text, box.column)) {
        int& part = box.column == GridColumn::Year    ? d.Year
                    : box.column == GridColumn::Month ? d.Month
                                                      : d.Day;
        part = *number;
    }
    MarkDate(box.visible);
}

void WLdata::LeaveBox(const GridBox& box) {
    const int row = grid_.DataRow(box.visible);
    if (!grid_.Editable(row)) return;
    SeriesGridRow& d = grid_.Row(row);
    QLineEdit* edit = Box(box.column, box.visible);
    showing_ = true;
    switch (box.column) {
    case GridColumn::Time:
        if (Kind() != SeriesRain) {
            d.Seconds = ParseTimeBox(edit->text(), state_.Defaults.TSDFixedTime);
            edit->setText(TimeBoxText(d.Seconds));
        }
        break;
    case GridColumn::Value: {
        const ValueBoxInput input = ParseValueBox(edit->text());
        if (input.kind == ValueBoxInput::Invalid) {
            // Refused: the value the box had before comes back.
            d.Value = valueAtFocus_;
            SetBoxColour(edit, palette().color(QPalette::Base));
            edit->setToolTip(QString());
        }
        if (IsMissingValue(d.Value)) {
            edit->clear();
            if (input.kind == ValueBoxInput::Empty) {
                d.Year = d.Month = d.Day = 0;
                for (int c = 0; c < 3; ++c)
                    Box(static_cast<GridColumn>(c), box.visible)->clear();
                MarkDate(box.visible);
            }
        } else {
            edit->setText(FormatNumber(d.Value, state_.SeriesFormat[Kind()]));
        }
        break;
    }
    default: {
        const int part = box.column == GridColumn::Year    ? d.Year
                         : box.column == GridColumn::Month ? d.Month
                                                           : d.Day;
        edit->setText(DateBoxText(part));
        break;
    }
    }
    showing_ = false;
}

void WLdata::MoveToBox(const GridBox& from, GridColumn column, int visible) {
    LeaveBox(from);
    FocusBox(column, visible);
}

bool WLdata::GridKey(const GridBox& box, int key, Qt::KeyboardModifiers modifiers) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && modifiers == Qt::NoModifier) {
        if (!RowEditable(box.visible)) return true;
        if (box.column == GridColumn::Value) {
            EnterInValue(box.visible);
        } else if (box.column == GridColumn::Day && TimeFixed()) {
            // The fixed time goes in as the day is left.
            LeaveBox(box);
            SeriesGridRow& d = grid_.Row(grid_.DataRow(box.visible));
            showing_ = true;
            if (Kind() == SeriesRain) {
                T0_[box.visible]->clear();
            } else {
                T0_[box.visible]->setText(FixedTimeText(state_.Defaults.TSDFixedTime));
                d.Seconds = state_.Defaults.TSDFixedTime * 3600;
            }
            showing_ = false;
            FocusBox(GridColumn::Value, box.visible);
        } else {
            MoveToBox(box, ColumnBeside(box.column, 1, TimeFixed()), box.visible);
        }
        return true;
    }
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::NoModifier) {
        MoveVertical(box, key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if ((key == Qt::Key_Right || key == Qt::Key_Left) && modifiers == Qt::ShiftModifier) {
        if (key == Qt::Key_Right)
            ShiftRight(box);
        else
            ShiftLeft(box);
        return true;
    }
    return false;
}

void WLdata::EnterInValue(int visible) {
    QLineEdit* box = Box(GridColumn::Value, visible);
    if (ParseValueBox(box->text()).kind == ValueBoxInput::Invalid) {
        // The text stays as typed, unselected: keys typed ahead add to it
        // (and keep it refused) instead of replacing it and landing a row early.
        QApplication::beep();
        return;
    }
    const int row = grid_.DataRow(visible);
    if (row >= grid_.MaxRows()) {
        RefuseAtLimit();
        return;
    }
    const GridColumn next = grid_.NextAfterValue(row, jumpTo_);
    const GridBox from{GridColumn::Value, visible};
    if (visible == SeriesGrid::LastVisible) {
        if (box->text().isEmpty() && Box(GridColumn::Value, visible - 1)->text().isEmpty()) return;
        LeaveBox(from);
        grid_.ScrollForEntry();
        RefreshGrid();
        autoDateArmed_ = true;
        FocusBox(next, SeriesGrid::LastVisible);
        return;
    }
    autoDateArmed_ = true;
    MoveToBox(from, next, visible + 1);
}

void WLdata::MoveVertical(const GridBox& box, int step) {
    const int target = box.visible + step;
    if (target > SeriesGrid::LastVisible) {
        if (grid_.TopRow + SeriesGrid::LastVisible >= grid_.ScrollExtent) return;
        if (!grid_.Editable(grid_.DataRow(SeriesGrid::LastVisible) + 1)) {
            RefuseAtLimit();
            return;
        }
        LeaveBox(box);
        ++grid_.TopRow;
        RefreshGrid();
        FocusBox(box.column, SeriesGrid::LastVisible);
    } else if (target < 0) {
        if (grid_.TopRow <= 0) return;
        LeaveBox(box);
        --grid_.TopRow;
        RefreshGrid();
        FocusBox(box.column, 0);
    } else {
        if (!RowEditable(target)) {
            RefuseAtLimit();
            return;
        }
        MoveToBox(box, box.column, target);
    }
}

void WLdata::ShiftRight(const GridBox& box) {
    if (box.column != GridColumn::Value) {
        MoveToBox(box, ColumnBeside(box.column, 1, TimeFixed()), box.visible);
    } else if (box.visible == SeriesGrid::LastVisible) {
        MoveToBox(box, GridColumn::Year, 0);
    } else if (!RowEditable(box.visible + 1)) {
        RefuseAtLimit();
    } else {
        autoDateArmed_ = true;
        MoveToBox(box, GridColumn::Year, box.visible + 1);
    }
}

void WLdata::ShiftLeft(const GridBox& box) {
    if (box.column != GridColumn::Year)
        MoveToBox(box, ColumnBeside(box.column, -1, TimeFixed()), box.visible);
    else
        MoveToBox(box, GridColumn::Value,
                  box.visible == 0 ? SeriesGrid::LastVisible : box.visible - 1);
}

void WLdata::ScrollMoved(int value) {
    if (showing_) return;
    GridBox focused;
    QWidget* current = QApplication::focusWidget();
    if (current && FindBox(current, focused)) LeaveBox(focused);
    grid_.ScrollTo(value);
    RefreshGrid();
    FocusLastBox();
}

void WLdata::ClearIncompleteVisibleRows() {
    showing_ = true;
    for (int r = 0; r < Rows; ++r) {
        const int row = grid_.DataRow(r);
        if (!grid_.Editable(row) || !Box(GridColumn::Value, r)->text().isEmpty()) continue;
        SeriesGridRow& d = grid_.Row(row);
        d.Year = d.Month = d.Day = 0;
        d.Value = NoValue;
        for (int c = 0; c < 3; ++c)
            Box(static_cast<GridColumn>(c), r)->clear();
        T0_[r]->clear();
        MarkDate(r);
    }
    showing_ = false;
}

void WLdata::RefuseAtLimit() {
    Warn(QStringLiteral("データ数が上限の %1 件に達しています。これ以上は入力できません。\n"
                        "（上限は STRSET.INI の MaxWLdata で変えられます）")
             .arg(state_.MaxWLdata),
         QStringLiteral("データ数の上限"));
}
