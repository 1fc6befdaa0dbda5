// What the grid boxes show, and what entering, typing into and leaving a
// box do to the rows.
#include "series/SeriesEntry.h"

#include "common/Numbers.h"
#include "series/SeriesGridText.h"

namespace {

// Year and Month map to their fields, and every other column maps to Day.
int& DatePart(SeriesGridRow& row, GridColumn column) {
    return column == GridColumn::Year    ? row.Year
           : column == GridColumn::Month ? row.Month
                                         : row.Day;
}

void ClearDateBoxes(SeriesEntryView& view, int visible) {
    for (const GridColumn column : {GridColumn::Year, GridColumn::Month, GridColumn::Day})
        view.ClearBox({column, visible});
}

} // namespace

// A rain series counts as time-fixed too, so Enter in its day box skips the time box.
bool SeriesEntry::TimeFixed() const {
    const SeriesEntrySettings settings = view_.Settings();
    return settings.TimeFixed || settings.Rain;
}

bool SeriesEntry::RowEditable(int visible) const {
    return grid_.Editable(grid_.DataRow(visible));
}

// A row past the limit shows only its number. The value shows only for rows up to Count that are
// not missing. The time shows only next to a value, and never in a rain series.
SeriesRowView SeriesEntry::RowView(int visible) const {
    const int row = grid_.DataRow(visible);
    SeriesRowView shown;
    shown.Number = QString::number(row);
    shown.Editable = grid_.Editable(row);
    if (!shown.Editable) return shown;
    const SeriesEntrySettings settings = view_.Settings();
    const SeriesGridRow& d = grid_.Row(row);
    shown.Year = DateBoxText(d.Year);
    shown.Month = DateBoxText(d.Month);
    shown.Day = DateBoxText(d.Day);
    const bool hasValue = row <= grid_.Count && !IsMissingValue(d.Value);
    if (hasValue) shown.Value = FormatNumber(d.Value, settings.NumberFormat);
    if (hasValue && !settings.Rain) shown.Time = TimeBoxText(d.Seconds);
    shown.LineOn = d.LineFlag != 0;
    return shown;
}

QString SeriesEntry::DateProblem(int visible) const {
    const int row = grid_.DataRow(visible);
    if (!grid_.Editable(row)) return {};
    const SeriesGridRow& d = grid_.Row(row);
    // A date is judged only once the month and day are both non-zero. For example, month 2 with
    // day 0 is still incomplete and gives no message, while month 2 with day 30 is whatever
    // RowDate decides.
    const bool bad = d.Month != 0 && d.Day != 0 && !grid_.RowDate(row);
    return bad ? QStringLiteral("正しい日付ではありません") : QString();
}

void SeriesEntry::MarkDate(int visible) {
    view_.MarkDate(visible, DateProblem(visible));
}

void SeriesEntry::Refresh() {
    grid_.Refresh();
    view_.ShowGrid();
}

bool SeriesEntry::FocusIn(SeriesBox box) {
    const int row = grid_.DataRow(box.visible);
    if (!grid_.Editable(row)) return false;
    // An empty value box resets the stored value to NoValue when any box of the row is entered.
    if (view_.BoxText({GridColumn::Value, box.visible}).isEmpty()) grid_.Row(row).Value = NoValue;
    // Time boxes return before LastBox is set. As a result, FocusLastBox never returns to a time
    // box, and ValueAtFocus is kept.
    if (box.column == GridColumn::Time) return true;
    cursor_.LastBox = box;
    cursor_.HaveLastBox = true;
    if (box.column == GridColumn::Value) cursor_.ValueAtFocus = grid_.Row(row).Value;
    // Autodate runs once, on the first date box entered below the top row after a key armed it. It
    // is then disarmed.
    if (box.column != GridColumn::Value && box.visible > 0 && cursor_.AutoDateArmed) {
        Autodate();
        cursor_.AutoDateArmed = false;
    }
    return true;
}

void SeriesEntry::Autodate() {
    const SeriesBox last = cursor_.LastBox;
    // Nothing happens before any box was entered, or when the last box is on the top visible row.
    if (!cursor_.HaveLastBox || last.visible <= 0) return;
    const int row = grid_.DataRow(last.visible);
    // The boxes are rewritten only when the grid filled in a date. The last box's text is selected
    // either way, so typing replaces it.
    if (grid_.Autodate(row)) {
        const SeriesGridRow& d = grid_.Row(row);
        view_.SetBoxText({GridColumn::Year, last.visible}, QString::number(d.Year));
        view_.SetBoxText({GridColumn::Month, last.visible}, QString::number(d.Month));
        view_.SetBoxText({GridColumn::Day, last.visible}, QString::number(d.Day));
        MarkDate(last.visible);
    }
    view_.SelectBoxText(last);
}

void SeriesEntry::Type(SeriesBox box, const QString& text) {
    const int row = grid_.DataRow(box.visible);
    if (box.column == GridColumn::Time || !grid_.Editable(row)) return;
    SeriesGridRow& d = grid_.Row(row);
    if (box.column == GridColumn::Value) {
        const ValueBoxInput input = ParseValueBox(text);
        const bool refused = input.kind == ValueBoxInput::Invalid;
        // A text that is no number is never stored, not even as zero.
        if (!refused) d.Value = input.value;
        view_.MarkValue(box.visible, refused ? QStringLiteral("数値ではありません") : QString());
        return;
    }
    // A date text that does not parse leaves the stored part unchanged, but the row's date is
    // marked again either way.
    if (const auto number = ParseDateBox(text, box.column)) DatePart(d, box.column) = *number;
    MarkDate(box.visible);
}

void SeriesEntry::Leave(SeriesBox box) {
    const int row = grid_.DataRow(box.visible);
    if (!grid_.Editable(row)) return;
    const SeriesEntrySettings settings = view_.Settings();
    SeriesGridRow& d = grid_.Row(row);
    const QString text = view_.BoxText(box);
    switch (box.column) {
    case GridColumn::Time:
        if (!settings.Rain) {
            // The text is parsed with FixedHour available and written back in its normal form.
            d.Seconds = ParseTimeBox(text, settings.FixedHour);
            view_.SetBoxText(box, TimeBoxText(d.Seconds));
        }
        break;
    case GridColumn::Value: {
        const ValueBoxInput input = ParseValueBox(text);
        // A refused text falls back to the value held at focus, and its mark is cleared.
        if (input.kind == ValueBoxInput::Invalid) {
            // Refused: the value the box had before comes back.
            d.Value = cursor_.ValueAtFocus;
            view_.MarkValue(box.visible, QString());
        }
        // If the value at focus was also missing, the box is only cleared. The dates stay, because
        // the input was Invalid rather than Empty.
        if (!IsMissingValue(d.Value)) {
            view_.SetBoxText(box, FormatNumber(d.Value, settings.NumberFormat));
            break;
        }
        view_.ClearBox(box);
        if (input.kind == ValueBoxInput::Empty) {
            // An emptied value empties its date too: the row is no data.
            d.Year = d.Month = d.Day = 0;
            ClearDateBoxes(view_, box.visible);
            MarkDate(box.visible);
        }
        break;
    }
    default:
        // A date box shows the stored part, so a text that did not parse reverts to the last good
        // number.
        view_.SetBoxText(box, DateBoxText(DatePart(d, box.column)));
        break;
    }
}

void SeriesEntry::ClearIncompleteVisibleRows() {
    for (int r = 0; r < SeriesGrid::VisibleRows; ++r) {
        const int row = grid_.DataRow(r);
        // Rows past the limit and rows whose value box has text are skipped.
        if (!grid_.Editable(row) || !view_.BoxText({GridColumn::Value, r}).isEmpty()) continue;
        SeriesGridRow& d = grid_.Row(row);
        d.Year = d.Month = d.Day = 0;
        d.Value = NoValue;
        ClearDateBoxes(view_, r);
        view_.ClearBox({GridColumn::Time, r});
        MarkDate(r);
    }
}

void SeriesEntry::RefuseAtLimit() {
    // The limit shown in the message is taken from the view's settings.
    view_.Warn(QStringLiteral("データ数が上限の %1 件に達しています。これ以上は入力できません。\n"
                              "（上限は STRSET.INI の MaxWLdata で変えられます）")
                   .arg(view_.Settings().Limit),
               QStringLiteral("データ数の上限"));
}
