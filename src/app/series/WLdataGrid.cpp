// The grid of the entry window: showing the visible rows and forwarding the
// events of their boxes to the grid's rules (SeriesEntry).
#include "series/WLdata.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>
#include <utility>

namespace {

const QColor Invalid(255, 192, 192);

} // namespace

// Returns early when the box already has this base colour, so repeated marking does not give the
// box a new palette each time.
void WLdata::SetBoxColour(QLineEdit* box, const QColor& colour) {
    if (box->palette().color(QPalette::Base) == colour) return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

// The Time column lives apart in T0_; the other columns share R0_ column after column, each Rows
// long, so column 1, row 3 is at index Rows + 3.
QLineEdit* WLdata::Box(GridColumn column, int visible) const {
    if (column == GridColumn::Time) return T0_[visible];
    return R0_[static_cast<int>(column) * Rows + visible];
}

// Grid boxes carry the gridColumn and gridRow properties; an object without gridColumn, such as a
// header box, returns false and leaves box untouched.
bool WLdata::FindBox(QObject* object, GridBox& box) const {
    const QVariant column = object->property("gridColumn");
    if (!column.isValid()) return false;
    box.column = static_cast<GridColumn>(column.toInt());
    box.visible = object->property("gridRow").toInt();
    return true;
}

SeriesEntrySettings WLdata::Settings() const {
    const int k = Kind();
    return {k == SeriesRain, ChkTimeX_->isChecked(), state_.Defaults.TSDFixedTime,
            state_.SeriesFormat[k], state_.MaxWLdata};
}

void WLdata::RefreshGrid() {
    entry_.Refresh();
}

// showing_ stays set while rows and the scroll bar are rewritten, so ScrollMoved ignores the
// changes this causes.
void WLdata::ShowGrid() {
    showing_ = true;
    for (int r = 0; r < Rows; ++r)
        ShowRow(r);
    // setRange and setValue can emit valueChanged; blocking signals keeps them from reaching any
    // slot while the range starts at SeriesGrid::LastVisible.
    VScroll1_->blockSignals(true);
    VScroll1_->setRange(SeriesGrid::LastVisible, grid_.ScrollMaximum());
    VScroll1_->setValue(grid_.ScrollValue());
    VScroll1_->setEnabled(grid_.ScrollEnabled());
    VScroll1_->blockSignals(false);
    showing_ = false;
}

void WLdata::ShowRow(int visible) {
    const SeriesRowView row = entry_.RowView(visible);
    Dno_[visible]->setText(row.Number);
    for (int c = 0; c < 4; ++c)
        Box(static_cast<GridColumn>(c), visible)->setReadOnly(!row.Editable);
    T0_[visible]->setReadOnly(!row.Editable);
    ChkLine_[visible]->setEnabled(row.Editable);
    // A row past the limit is cleared and unchecked, and the method returns before any text or
    // colour is set from the view.
    if (!row.Editable) {
        // Past the limit of the series: nothing can be typed here.
        for (int c = 0; c < 5; ++c)
            Box(static_cast<GridColumn>(c), visible)->clear();
        ChkLine_[visible]->setChecked(false);
        return;
    }
    Box(GridColumn::Year, visible)->setText(row.Year);
    Box(GridColumn::Month, visible)->setText(row.Month);
    Box(GridColumn::Day, visible)->setText(row.Day);
    QLineEdit* value = Box(GridColumn::Value, visible);
    value->setText(row.Value);
    // The value box goes back to the dialog's base colour here; only MarkValue gives it the
    // problem colour.
    SetBoxColour(value, palette().color(QPalette::Base));
    T0_[visible]->setText(row.Time);
    ChkLine_[visible]->setChecked(row.LineOn);
    MarkDate(visible, entry_.DateProblem(visible));
}

// An empty problem gives the base colour and an empty tooltip; any other text colours the first
// three columns and becomes their tooltip.
void WLdata::MarkDate(int visible, const QString& problem) {
    const QColor colour = problem.isEmpty() ? palette().color(QPalette::Base) : Invalid;
    for (int c = 0; c < 3; ++c) {
        QLineEdit* box = Box(static_cast<GridColumn>(c), visible);
        SetBoxColour(box, colour);
        box->setToolTip(problem);
    }
}

void WLdata::MarkValue(int visible, const QString& problem) {
    QLineEdit* box = Box(GridColumn::Value, visible);
    SetBoxColour(box, problem.isEmpty() ? palette().color(QPalette::Base) : Invalid);
    box->setToolTip(problem);
}

QString WLdata::BoxText(SeriesBox box) const {
    return Box(box.column, box.visible)->text();
}

void WLdata::SetBoxText(SeriesBox box, const QString& text) {
    // std::exchange restores the earlier flag instead of clearing it, so a call made during
    // ShowGrid or ClearIncompleteVisibleRows leaves their flag set.
    const bool wasShowing = std::exchange(showing_, true);
    Box(box.column, box.visible)->setText(text);
    showing_ = wasShowing;
}

void WLdata::ClearBox(SeriesBox box) {
    const bool wasShowing = std::exchange(showing_, true);
    Box(box.column, box.visible)->clear();
    showing_ = wasShowing;
}

void WLdata::SelectBoxText(SeriesBox box) {
    Box(box.column, box.visible)->selectAll();
}

void WLdata::Beep() {
    QApplication::beep();
}

void WLdata::FocusBox(SeriesBox box) {
    FocusBox(box.column, box.visible);
}

void WLdata::FocusBox(GridColumn column, int visible) {
    QLineEdit* box = Box(column, visible);
    // A box that already has the focus gets no new FocusIn event, so the entry's focus handling
    // and EnterAgain are called directly.
    if (box->hasFocus()) {
        // The box stays where it is while the rows move under it.
        GridFocusIn({column, visible});
        EnterAgain(box);
        return;
    }
    // While the focus moves, the previous box's FocusOut is swallowed by eventFilter, so it
    // reaches neither entry_.Leave nor HeaderFocusOut.
    suppressLeave_ = true;
    box->setFocus(Qt::OtherFocusReason);
    suppressLeave_ = false;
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
        // Returning false lets the box still receive its own FocusIn.
        return false;
    case QEvent::FocusOut:
        // The box handles its focus-out first; returning true afterwards keeps the event from
        // being delivered to it a second time.
        box->event(event);
        if (suppressLeave_) return true;
        if (inGrid)
            entry_.Leave(grid);
        else
            HeaderFocusOut(box);
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Masking keeps only Shift, Ctrl and Alt, so a keypad Enter, which carries the keypad
        // modifier, still counts as having no modifier.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // The header's keys are read by its keyboard chain.
        return inGrid && GridKey(grid, key->key(), mods);
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void WLdata::GridFocusIn(const GridBox& box) {
    // Ins and Del are enabled only when the entry accepts the focus; HeaderFocusIn disables them.
    if (!entry_.FocusIn(box)) return;
    CmdIns_->setEnabled(true);
    CmdDel_->setEnabled(true);
}

void WLdata::Autodate() {
    entry_.Autodate();
}

bool WLdata::GridKey(const GridBox& box, int key, Qt::KeyboardModifiers modifiers) {
    std::optional<SeriesKey> gridKey;
    // Modifiers must match exactly: Shift+Down maps to no key, returns false and goes on to the
    // box.
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) gridKey = SeriesKey::Enter;
        if (key == Qt::Key_Down) gridKey = SeriesKey::Down;
        if (key == Qt::Key_Up) gridKey = SeriesKey::Up;
    } else if (modifiers == Qt::ShiftModifier) {
        if (key == Qt::Key_Right) gridKey = SeriesKey::ShiftRight;
        if (key == Qt::Key_Left) gridKey = SeriesKey::ShiftLeft;
    }
    if (!gridKey) return false;
    entry_.Key(box, *gridKey);
    return true;
}

void WLdata::ScrollMoved(int value) {
    if (showing_) return;
    std::optional<SeriesBox> focused;
    GridBox box;
    QWidget* current = QApplication::focusWidget();
    // Only a focused grid box is passed on; with focus in the header or nowhere, the entry scrolls
    // with no focused box.
    if (current && FindBox(current, box)) focused = box;
    entry_.ScrollTo(value, focused);
}

void WLdata::ClearIncompleteVisibleRows() {
    // The flag is set to false afterwards, not restored to its earlier value.
    showing_ = true;
    entry_.ClearIncompleteVisibleRows();
    showing_ = false;
}

void WLdata::RefuseAtLimit() {
    entry_.RefuseAtLimit();
}
