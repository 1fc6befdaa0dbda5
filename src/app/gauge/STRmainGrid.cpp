// The gauge entry window's grid and fields: shows the field book's view,
// passes typed texts to it, and runs the keyboard chains and focus rules.
#include "gauge/STRmain.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Mirrors the GaugeEntry field book (entry_) onto the window's widgets, and feeds keys, typed
// texts and focus changes back to it. eventFilter is the single entry point for field events:
// FieldOf recognises any widget carrying an entryField property, and that widget's key presses go
// to HandleKey and its focus changes to EnterField and LeaveField. Typed passes a field's text to
// the book. Every change the book takes is followed by Refresh, which asks the book for a
// GaugeGridView that ApplyView copies into labels, cells, column choices and scroll bars. The
// refreshing_ and editing_ members keep that copy from feeding back into Typed or overwriting the
// cell being typed in.
const QColor LightRed(255, 128, 128);
const QColor LightGreen(128, 255, 128);
// LightYellow marks the selected overview column and LightGrey the others in ApplyView; LightRed
// and LightGreen colour the direction label for direction 0 and 1 in ShowDirection.
const QColor LightGrey(224, 224, 224);
const QColor LightYellow(255, 255, 128);
const QColor FocusFill(170, 215, 255); // the grid cell being typed in

// Writes only when the text differs, so an unchanged field keeps its cursor position and raises no
// textChanged. The widget passed as skip is never written; with skip null, every field is written.
void SetText(QLineEdit* edit, const QString& text, const QLineEdit* skip) {
    if (edit != skip && edit->text() != text) edit->setText(text);
}

// Sets both Base, the fill of text boxes, and Window, the fill of labels with auto-fill, so one
// call colours both QLineEdit cells and QLabel headers.
void SetBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

// The keys of the chains; other keys keep their usual meaning in the field.
std::optional<EntryKey> ChainKey(const QKeyEvent* event) {
    // Only Shift, Control and Alt are kept, so other bits such as the keypad flag are masked off
    // and keypad Enter still maps to EntryKey::Enter. Enter, Up and Down need no modifier. Left
    // and Right need exactly one of the three, so Ctrl+Shift+Right gives nullopt and stays with
    // the field.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods == Qt::NoModifier ? std::optional(EntryKey::Enter) : std::nullopt;
    case Qt::Key_Up:
        return mods == Qt::NoModifier ? std::optional(EntryKey::Up) : std::nullopt;
    case Qt::Key_Down:
        return mods == Qt::NoModifier ? std::optional(EntryKey::Down) : std::nullopt;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = event->key() == Qt::Key_Right;
        if (mods == Qt::ShiftModifier) return right ? EntryKey::ShiftRight : EntryKey::ShiftLeft;
        if (mods == Qt::ControlModifier) return right ? EntryKey::CtrlRight : EntryKey::CtrlLeft;
        if (mods == Qt::AltModifier) return right ? EntryKey::AltRight : EntryKey::AltLeft;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Alt+Z and Alt+Y choose the Enter direction (0 down, 1 right); -1 for other keys.
int EnterDirectionKey(const QKeyEvent* event) {
    // The same mask as ChainKey applies, so Alt+Shift+Z has two modifiers and gives -1.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::AltModifier) return -1;
    return event->key() == Qt::Key_Z ? 0 : event->key() == Qt::Key_Y ? 1 : -1;
}

// Whether a key belongs to the chain of the field, so that a refused move
// swallows it instead of leaving it to the text box.
bool OwnsKey(EntryField field, EntryKey key) {
    // Reading and check cells own every chain key. The depth cell owns vertical moves plus
    // Shift+Left/Right. Date and time own every chain key except Shift+Left/Right, which then
    // select text as usual. Any other field owns none.
    switch (field) {
    case EntryField::First:
    case EntryField::Second:
    case EntryField::Check:
        return true;
    case EntryField::Depth:
        return key == EntryKey::Enter || key == EntryKey::Up || key == EntryKey::Down ||
               key == EntryKey::ShiftLeft || key == EntryKey::ShiftRight;
    case EntryField::Date:
    case EntryField::Time:
        return key != EntryKey::ShiftLeft && key != EntryKey::ShiftRight;
    default:
        return false;
    }
}

} // namespace

// refreshing_ stays true while the view is written, so Typed ignores any text changes caused by
// ApplyView's writes instead of storing them back into the book.
void STRmain::Refresh() {
    refreshing_ = true;
    ApplyView(entry_.Refresh());
    refreshing_ = false;
}

// Every write is guarded against needless work: texts go through SetText, enabled states change
// only when they differ, and column colours change only when the selection moves.
void STRmain::ApplyView(const GaugeGridView& view) {
    // The date fields keep what the user is typing until it is committed.
    if (!TestDate_->hasFocus() && !TxbTTime_->hasFocus()) {
        SetText(TestDate_, view.DateText, editing_);
        SetText(TxbTTime_, view.TimeText, editing_);
    }
    // editing_ is the cell whose typing caused this refresh (set in Typed). Skipping it leaves the
    // user's text and cursor exactly as typed.
    SetText(TxbHosei1_, view.CorrectionText, editing_);
    for (int r = 0; r < Rows; ++r) {
        const GaugeGridView::Row& row = view.RowCells[std::size_t(r)];
        if (Dno_[r]->text() != row.Number) Dno_[r]->setText(row.Number);
        SetText(Bbdep_[r], row.Depth, editing_);
        SetText(R0_[r], row.First, editing_);
        // R0_ holds three blocks of Rows cells: first readings at r, second readings at Rows + r,
        // and check values at 2 * Rows + r. For example, if Rows is 10, row 3's second reading is
        // R0_[13] and its check value is R0_[23].
        SetText(R0_[Rows + r], row.Second, editing_);
        SetText(R0_[2 * Rows + r], row.Check, editing_);
        // Cells of rows the book says do not exist are disabled, so they take neither focus nor
        // input.
        for (QLineEdit* cell : {Bbdep_[r], R0_[r], R0_[Rows + r], R0_[2 * Rows + r]})
            if (cell->isEnabled() != row.Exists) cell->setEnabled(row.Exists);
    }
    for (int c = 0; c < Columns; ++c) {
        const GaugeGridView::Column& column = view.ColumnCells[std::size_t(c)];
        // The select buttons are not auto-exclusive, so each one is set from SelectedColumn rather
        // than relying on the others unchecking.
        OptSelect_[c]->setChecked(c == view.SelectedColumn);
        ChkDrawFlg_[c]->setChecked(column.DrawFlag);
        ChkDrawFlg_[c]->setEnabled(column.Exists);
        OptSelect_[c]->setEnabled(column.Exists);
        if (Tm_[c]->text() != column.Header) Tm_[c]->setText(column.Header);
        for (int r = 0; r < Rows; ++r)
            SetText(R1_[c * Rows + r], column.Cells[std::size_t(r)], nullptr);
    }
    // highlightedColumn_ caches the last coloured column, so the palettes of all headers and cells
    // are rebuilt only when the selection moves.
    if (highlightedColumn_ != view.SelectedColumn) {
        highlightedColumn_ = view.SelectedColumn;
        for (int c = 0; c < Columns; ++c) {
            const QColor color = c == view.SelectedColumn ? LightYellow : LightGrey;
            SetBackground(Tm_[c], color);
            for (int r = 0; r < Rows; ++r)
                SetBackground(R1_[c * Rows + r], color);
        }
    }
    {
        // Range is set before value because setValue clamps to the current range. The blocker
        // keeps both calls from emitting rangeChanged or valueChanged.
        const QSignalBlocker blockV(VScroll1_);
        VScroll1_->setRange(GaugeEntry::ScrollRows, view.VScrollMaximum);
        VScroll1_->setValue(view.VScrollValue);
        VScroll1_->setEnabled(view.VScrollEnabled);
    }
    {
        const QSignalBlocker blockH(HScroll1_);
        // As with the vertical bar, the range's minimum is the book's fixed count (ScrollColumns)
        // and only the maximum comes from the view.
        HScroll1_->setRange(GaugeEntry::ScrollColumns, view.HScrollMaximum);
        HScroll1_->setValue(view.HScrollValue);
    }
}

void STRmain::ShowDirection() {
    // Direction is 0 or 1. It picks the option button, the entry of DirectionTexts and the label
    // colour.
    const int d = entry_.Direction();
    {
        // Blocked so that checking the button here emits no toggled signal.
        const QSignalBlocker block1(Option1_), block2(Option2_);
        (d == 0 ? Option1_ : Option2_)->setChecked(true);
    }
    DrTxt_->setText(state_.Styles.DirectionTexts[std::size_t(d)]);
    SetBackground(DrTxt_, d == 0 ? LightRed : LightGreen);
}

// The numeric header fields take their text from the book (entry_.Text), so they show its
// formatting. Their refused marks are cleared as the fresh texts replace any refused input.
void STRmain::ShowHeader() {
    const GaugeSet& data = state_.GaugeData;
    Chosamei_->setText(data.SurveyName);
    bvno_->setText(data.BoreholeNo);
    BVdep_->setText(entry_.Text({EntryField::DrilledLength, 0}));
    GLHigt_->setText(entry_.Text({EntryField::GroundHeight, 0}));
    TxtWLdata_->setText(state_.WaterLevelFile);
    TxtKiji_->setPlainText(data.Memo);
    TxbKousei1_->setText(entry_.Text({EntryField::Calibration, 0}));
    for (QLineEdit* edit : {BVdep_, GLHigt_, TxbKousei1_})
        MarkRefused(edit, false);
}

QWidget* STRmain::WidgetOf(const EntryFocus& field) const {
    // Row is clamped to 0..Rows-1, so a row of -1 or Rows picks the edge cell instead of indexing
    // past the arrays. Non-grid fields ignore the row.
    const int r = std::clamp(field.Row, 0, Rows - 1);
    switch (field.Field) {
    case EntryField::SurveyName:
        return Chosamei_;
    case EntryField::BoreholeNo:
        return bvno_;
    case EntryField::DrilledLength:
        return BVdep_;
    case EntryField::GroundHeight:
        return GLHigt_;
    case EntryField::WaterLevelFile:
        return TxtWLdata_;
    case EntryField::Calibration:
        return TxbKousei1_;
    case EntryField::Correction:
        return TxbHosei1_;
    case EntryField::Memo:
        return TxtKiji_;
    case EntryField::Date:
        return TestDate_;
    case EntryField::Time:
        return TxbTTime_;
    case EntryField::OptionA:
        return Option1_;
    case EntryField::OptionB:
        return Option2_;
    case EntryField::Depth:
        return Bbdep_[r];
    case EntryField::First:
        return R0_[r];
    case EntryField::Second:
        return R0_[Rows + r];
    case EntryField::Check:
        return R0_[2 * Rows + r];
    }
    // Reached for any field with no widget; FocusOn ignores nullptr.
    return nullptr;
}

std::optional<EntryFocus> STRmain::FieldOf(const QObject* widget) const {
    // A widget without entryField is not a field. A missing entryRow gives an invalid QVariant,
    // which reads as row 0.
    const QVariant field = widget->property("entryField");
    if (!field.isValid()) return std::nullopt;
    return EntryFocus{EntryField(field.toInt()), widget->property("entryRow").toInt()};
}

void STRmain::FocusOn(const EntryFocus& field) {
    QWidget* widget = WidgetOf(field);
    // Disabled widgets, such as rows beyond the data, are never focused.
    if (!widget || !widget->isEnabled()) return;
    // A widget that already has focus gets no new FocusIn, so EnterField is run by hand. Otherwise
    // setFocus raises FocusIn and eventFilter runs it.
    if (widget->hasFocus()) {
        // The view moved under the cell: enter it afresh.
        EnterField(field);
        EnterAgain(widget);
    } else
        widget->setFocus(Qt::OtherFocusReason);
}

// Entering a field; its text is then selected by the field's entry rules
// (SelectOnEntry), in the moment the focus arrives and never later.
void STRmain::EnterField(const EntryFocus& field) {
    switch (field.Field) {
    case EntryField::Check:
        // The check value is shown only; its row's second reading takes the focus.
        R0_[Rows + field.Row]->setFocus(Qt::OtherFocusReason);
        return;
    case EntryField::Depth:
        // The view is redrawn only when EnterDepth returns true.
        if (entry_.EnterDepth(field.Row)) Refresh();
        break;
    case EntryField::First:
    case EntryField::Second:
        // The reading index is 1 for the second reading and 0 for the first.
        entry_.EnterReading(field.Row, field.Field == EntryField::Second ? 1 : 0);
        break;
    case EntryField::Memo: {
        QTextCursor cursor = TxtKiji_->textCursor();
        cursor.movePosition(QTextCursor::Start);
        TxtKiji_->setTextCursor(cursor);
        entry_.LeaveGrid();
        break;
    }
    default:
        entry_.LeaveGrid();
        break;
    }
    // After every entry, including leaving the grid, the row insert and delete buttons follow the
    // book's rule.
    RowButtonsEnabled(entry_.RowEditsEnabled());
}

void STRmain::LeaveField(const EntryFocus& field, Qt::FocusReason reason) {
    // Another window taking the focus (a message, a menu) is not leaving the field.
    const bool moved = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    // edit is null for the memo and option fields; only the line-edit cases below use it.
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(field));
    switch (field.Field) {
    case EntryField::Depth:
        // The depth cell shows the text LeaveDepth returns, and then the whole view is redrawn.
        edit->setText(entry_.LeaveDepth(field.Row));
        MarkRefused(edit, false);
        Refresh();
        break;
    case EntryField::First:
    case EntryField::Second:
    case EntryField::Correction:
    case EntryField::Calibration:
    case EntryField::DrilledLength:
    case EntryField::GroundHeight:
        // Whatever was typed, including a refused text, is replaced by the book's text for the
        // field.
        edit->setText(entry_.Text(field));
        MarkRefused(edit, false);
        break;
    case EntryField::Memo:
        state_.GaugeData.Memo = TxtKiji_->toPlainText();
        break;
    case EntryField::Date:
    case EntryField::Time:
        // A date or time that cannot be committed takes the focus back once the current focus
        // change has finished (singleShot 0). When the focus went to another window or a popup,
        // nothing is taken back.
        if (!CommitDateField(field.Field == EntryField::Time) && moved)
            QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
        break;
    default:
        break;
    }
}

bool STRmain::CommitDateField(bool fromTimeField) {
    const QString date = TestDate_->text();
    const QString time = TxbTTime_->text();
    // A blank date with a time IsValidTime rejects is refused from the time field before the book
    // is asked, so the focus stays there.
    if (date.trimmed().isEmpty() && fromTimeField && !GaugeEntry::IsValidTime(time)) return false;
    switch (entry_.CommitDate(date, time)) {
    case GaugeEntry::DateCommit::Stored:
    case GaugeEntry::DateCommit::Empty: {
        // The view is fetched here rather than through Refresh because its date texts are also
        // needed below. ApplyView leaves focused date fields alone, so those texts are written by
        // hand.
        const GaugeGridView view = entry_.Refresh();
        refreshing_ = true;
        ApplyView(view);
        refreshing_ = false;
        TestDate_->setText(view.DateText);
        TxbTTime_->setText(view.TimeText);
        return true;
    }
    case GaugeEntry::DateCommit::Invalid:
        // Only a commit from the date field clears the date. A refused time keeps its text.
        if (!fromTimeField) TestDate_->clear();
        return false;
    }
    return false;
}

void STRmain::CommitPendingEdits() {
    // Runs before each menu and toolbar command (see AddCommand). A command can start while a date
    // or memo field still has the focus, and its FocusOut has then not yet stored the text.
    if (TestDate_->hasFocus() || TxbTTime_->hasFocus()) CommitDateField(TxbTTime_->hasFocus());
    if (TxtKiji_->hasFocus()) state_.GaugeData.Memo = TxtKiji_->toPlainText();
}

// Returns true when the key is consumed and the field must not see it.
bool STRmain::HandleKey(const EntryFocus& field, QKeyEvent* event) {
    // The Enter direction is chosen here, at once, so that the keys typed
    // after it go on in the field and the next Enter already follows it.
    if (const int direction = EnterDirectionKey(event); direction >= 0) {
        OptNHoukou_[std::size_t(direction)]->setChecked(true);
        return true;
    }
    // The memo keeps every key except the Enter-direction keys handled above.
    if (field.Field == EntryField::Memo) return false;
    // Tab leaves a date field only with a date that can be taken, as Enter does,
    // so that the keys after it never land in the next field and then go back.
    if ((field.Field == EntryField::Date || field.Field == EntryField::Time) &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        return !CommitDateField(field.Field == EntryField::Time);
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift+Alt+M in a blank date field asks the book to Interpolate. The key is swallowed even
    // when nothing gets filled in.
    if (field.Field == EntryField::Date && event->key() == Qt::Key_M &&
        mods == (Qt::ShiftModifier | Qt::AltModifier)) {
        if (TestDate_->text().trimmed().isEmpty() && entry_.Interpolate()) {
            Refresh();
            TestDate_->setText(entry_.Refresh().DateText);
            TxbTTime_->setText(entry_.Refresh().TimeText);
        }
        return true;
    }
    const std::optional<EntryKey> key = ChainKey(event);
    if (!key) return false;
    if (field.Field == EntryField::Date || field.Field == EntryField::Time) {
        // Keys the date fields do not own go to the text box without a commit. A failed commit
        // swallows the key so the focus stays.
        if (!OwnsKey(field.Field, *key)) return false;
        if (!CommitDateField(field.Field == EntryField::Time)) return true;
    }
    const int direction = entry_.Direction();
    // A checked OptNHoukou_[0] means Enter moves down.
    const std::optional<EntryFocus> to = entry_.Key(field, *key, OptNHoukou_[0]->isChecked());
    // When the move is refused, the key is swallowed only if the field owns it. For example,
    // Ctrl+Left in a depth cell goes back to the text box and moves by word.
    if (!to) return OwnsKey(field.Field, *key);
    // A key can change the direction; the option buttons and label are redrawn only then.
    if (entry_.Direction() != direction) ShowDirection();
    Refresh();
    if (field.Field == EntryField::Date || field.Field == EntryField::Time) {
        // The fields show the new column's date.
        const GaugeGridView view = entry_.Refresh();
        TestDate_->setText(view.DateText);
        TxbTTime_->setText(view.TimeText);
    }
    FocusOn(*to);
    return true;
}

void STRmain::Typed(const EntryFocus& field, QLineEdit* edit) {
    // Text changes caused by a refresh are not typing.
    if (refreshing_) return;
    // Set so that the Refresh below skips this cell, then cleared at the end.
    editing_ = edit;
    switch (entry_.Type(field, edit->text())) {
    case TypedResult::Stored:
        MarkRefused(edit, false);
        Refresh();
        break;
    case TypedResult::Refused:
        MarkRefused(edit, true);
        break;
    case TypedResult::RowEmptied:
        // Not taken: the row shows what it holds again, which is nothing
        // below the depth list.
        editing_ = nullptr;
        MarkRefused(edit, false);
        Refresh();
        break;
    }
    editing_ = nullptr;
}

// A text that is not a number stands in red and is not stored; leaving the
// field shows the stored value again.
void STRmain::MarkRefused(QLineEdit* edit, bool refused) {
    // The refused property doubles as the stored state, so palette and tool tip change only on a
    // change. A field never marked reads as false.
    if (edit->property("refused").toBool() == refused) return;
    edit->setProperty("refused", refused);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, refused ? QColor(255, 0, 0) : QColor(0, 0, 0));
    edit->setPalette(palette);
    edit->setToolTip(refused ? QStringLiteral("数値ではありません。この値は記録されません。")
                             : QString());
}

// The grid cell being typed in is filled, to be seen at a glance.
void STRmain::MarkFocus(const EntryFocus& field, bool focused) {
    // Only depth and reading cells are filled; check cells never keep the focus, because
    // EnterField redirects it.
    if (field.Field != EntryField::Depth && field.Field != EntryField::First &&
        field.Field != EntryField::Second)
        return;
    QWidget* cell = WidgetOf(field);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base,
                     focused ? FocusFill : QApplication::palette(cell).color(QPalette::Base));
    cell->setPalette(palette);
}

void STRmain::RowButtonsEnabled(bool enabled) {
    CmdIns_->setEnabled(enabled);
    CmdDel_->setEnabled(enabled);
}

void STRmain::AfterEdit(const EditResult& result, const EntryFocus& focus) {
    // The message is shown modally even when the edit was not done. exec blocks until the box is
    // closed.
    if (!result.Message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, windowTitle(), result.Message, QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("EditRefusedBox"));
        box.exec();
    }
    // Only a done edit redraws the direction and the view and moves the focus.
    if (!result.Done) return;
    ShowDirection();
    Refresh();
    FocusOn(focus);
}

bool STRmain::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<EntryFocus> field = FieldOf(watched);
    // Widgets that are not fields go straight to the base filter.
    if (!field) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The field takes Alt+Z and Alt+Y itself instead of the option buttons'
        // access keys, which would click them a moment later.
        if (EnterDirectionKey(static_cast<QKeyEvent*>(event)) >= 0) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A handled key press returns true, so the field never receives it.
        if (HandleKey(*field, static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn:
        // Focus events are only observed and are always passed on. Entering runs before the fill
        // so the fill lands on the final cell.
        EnterField(*field);
        MarkFocus(*field, true);
        break;
    case QEvent::FocusOut:
        LeaveField(*field, static_cast<QFocusEvent*>(event)->reason());
        MarkFocus(*field, false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
