// Where the keys of the grid boxes lead: Enter along a row and on to the
// next one, Up and Down with scrolling at the edges, Shift with Left and
// Right along the row and around the grid; and the scroll bar.
#include "series/SeriesEntry.h"

#include "series/SeriesGridText.h"

// Enter does nothing in a row past the limit. From a value box it goes down. From a day box with a
// fixed time it skips the time box. From any other box it goes to the next column, which
// ColumnBeside chooses with TimeFixed in mind.
void SeriesEntry::Key(SeriesBox box, SeriesKey key) {
    switch (key) {
    case SeriesKey::Enter:
        if (!RowEditable(box.visible)) return;
        if (box.column == GridColumn::Value)
            EnterInValue(box.visible);
        else if (box.column == GridColumn::Day && TimeFixed())
            EnterInDayWithFixedTime(box);
        else
            MoveTo(box, {ColumnBeside(box.column, 1, TimeFixed()), box.visible});
        return;
    case SeriesKey::Down:
        MoveVertical(box, 1);
        return;
    case SeriesKey::Up:
        MoveVertical(box, -1);
        return;
    case SeriesKey::ShiftRight:
        ShiftRight(box);
        return;
    case SeriesKey::ShiftLeft:
        ShiftLeft(box);
        return;
    }
}

// The old box is left before the new one takes focus. This stores its text and shows it in final
// form before the new box's FocusIn runs.
void SeriesEntry::MoveTo(SeriesBox from, SeriesBox to) {
    Leave(from);
    view_.FocusBox(to);
}

void SeriesEntry::EnterInDayWithFixedTime(SeriesBox box) {
    // The fixed time goes in as the day is left.
    Leave(box);
    const SeriesEntrySettings settings = view_.Settings();
    SeriesGridRow& d = grid_.Row(grid_.DataRow(box.visible));
    const SeriesBox time{GridColumn::Time, box.visible};
    if (settings.Rain) {
        view_.ClearBox(time);
    } else {
        view_.SetBoxText(time, FixedTimeText(settings.FixedHour));
        // For example, FixedHour 9 gives 32400 seconds. In a rain series, Seconds is left as it
        // was.
        d.Seconds = settings.FixedHour * 3600;
    }
    view_.FocusBox({GridColumn::Value, box.visible});
}

void SeriesEntry::EnterInValue(int visible) {
    const QString text = view_.BoxText({GridColumn::Value, visible});
    // The focus stays, and only a beep signals the refusal.
    if (ParseValueBox(text).kind == ValueBoxInput::Invalid) {
        // The text stays as typed, unselected: keys typed ahead add to it
        // (and keep it refused) instead of replacing it and landing a row early.
        view_.Beep();
        return;
    }
    const int row = grid_.DataRow(visible);
    // A row at MaxRows has no row below to enter.
    if (row >= grid_.MaxRows()) {
        RefuseAtLimit();
        return;
    }
    const GridColumn next = grid_.NextAfterValue(row, cursor_.JumpTo);
    const SeriesBox from{GridColumn::Value, visible};
    if (visible == SeriesGrid::LastVisible) {
        // On the last visible row Enter scrolls instead of moving down. If both this value and the
        // one above are empty, Enter does nothing, so pressing Enter on blank rows never keeps
        // scrolling.
        if (text.isEmpty() && view_.BoxText({GridColumn::Value, visible - 1}).isEmpty()) return;
        Leave(from);
        grid_.ScrollForEntry();
        Refresh();
        // The key is armed after Refresh and before the focus moves, so the FocusIn of the new box
        // runs Autodate.
        cursor_.AutoDateArmed = true;
        view_.FocusBox({next, SeriesGrid::LastVisible});
        return;
    }
    cursor_.AutoDateArmed = true;
    MoveTo(from, {next, visible + 1});
}

void SeriesEntry::MoveVertical(SeriesBox box, int step) {
    const int target = box.visible + step;
    if (target > SeriesGrid::LastVisible) {
        // Down at the bottom stops once TopRow plus LastVisible reaches ScrollExtent. It refuses
        // when the row below the last visible one is past the limit.
        if (grid_.TopRow + SeriesGrid::LastVisible >= grid_.ScrollExtent) return;
        if (!grid_.Editable(grid_.DataRow(SeriesGrid::LastVisible) + 1)) {
            RefuseAtLimit();
            return;
        }
        Leave(box);
        ++grid_.TopRow;
        Refresh();
        view_.FocusBox({box.column, SeriesGrid::LastVisible});
    } else if (target < 0) {
        // Up at the top stops at TopRow 0.
        if (grid_.TopRow <= 0) return;
        Leave(box);
        --grid_.TopRow;
        Refresh();
        view_.FocusBox({box.column, 0});
    } else if (!RowEditable(target)) {
        RefuseAtLimit();
    } else {
        MoveTo(box, {box.column, target});
    }
}

void SeriesEntry::ShiftRight(SeriesBox box) {
    if (box.column != GridColumn::Value) {
        MoveTo(box, {ColumnBeside(box.column, 1, TimeFixed()), box.visible});
    } else if (box.visible == SeriesGrid::LastVisible) {
        // Shift+Right from the last visible value box wraps to the top year box. It does not
        // scroll and does not arm Autodate.
        MoveTo(box, {GridColumn::Year, 0});
    } else if (!RowEditable(box.visible + 1)) {
        RefuseAtLimit();
    } else {
        cursor_.AutoDateArmed = true;
        MoveTo(box, {GridColumn::Year, box.visible + 1});
    }
}

void SeriesEntry::ShiftLeft(SeriesBox box) {
    // Shift+Left from a year box goes to the value box of the row above, wrapping from the top row
    // to the last visible one.
    if (box.column != GridColumn::Year)
        MoveTo(box, {ColumnBeside(box.column, -1, TimeFixed()), box.visible});
    else
        MoveTo(box,
               {GridColumn::Value, box.visible == 0 ? SeriesGrid::LastVisible : box.visible - 1});
}

void SeriesEntry::ScrollTo(int scrollValue, std::optional<SeriesBox> focused) {
    // The focused box is left before scrolling, so its text is stored in its own row before
    // DataRow maps visible rows anew.
    if (focused) Leave(*focused);
    grid_.ScrollTo(scrollValue);
    Refresh();
    FocusLastBox();
}

void SeriesEntry::FocusLastBox() {
    view_.FocusBox(cursor_.HaveLastBox ? cursor_.LastBox : SeriesBox{GridColumn::Year, 0});
}
