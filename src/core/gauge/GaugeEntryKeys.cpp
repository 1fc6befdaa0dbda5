// The keyboard chains of the gauge entry window: Enter and the arrow keys
// through the header, the date fields and the grid cells, and the moves to
// the next and previous date column.
#include "gauge/GaugeEntry.h"

#include "common/Dates.h"

#include <algorithm>

namespace {

bool IsReading(EntryField field) {
    return field == EntryField::First || field == EntryField::Second || field == EntryField::Check;
}

constexpr int BottomRow = GaugeGridView::Rows - 1;

} // namespace

void GaugeEntry::Scroll(int rows) {
    offset_ = std::max(offset_ + rows, 0);
}

EntryFocus GaugeEntry::AfterDateMove() const {
    return IsDateSet(Data().Date(CurrentDate())) ? lastReading_ : EntryFocus{EntryField::Date, 0};
}

bool GaugeEntry::NextDateColumn(bool fromTimeField) {
    int& cur = parts_.CurrentDateIndex;
    if (cur >= Data().MaxFiles()) return false;
    if (cur > parts_.DateColumnsShown) return false;
    if (!fromTimeField && cur > DateCount() + 1) return false;
    ++cur;
    if (selected_ <= Columns - 2) {
        ++selected_;
        return true;
    }
    if (cur == parts_.DateColumnsShown + 1) {
        ++parts_.DateColumnsShown;
        Data().DateCount = std::min(DateCount() + 1, Data().MaxFiles());
    }
    ++first_;
    hMaximum_ = std::max(hMaximum_, first_ + Columns - 1);
    return true;
}

bool GaugeEntry::PreviousDateColumn() {
    int& cur = parts_.CurrentDateIndex;
    if (cur <= 1) return false;
    --cur;
    if (parts_.DateColumnsShown < Columns + 1 && first_ == 1)
        selected_ = std::max(selected_ - 1, 0);
    else if (selected_ == 0)
        first_ = std::max(first_ - 1, 1);
    else
        --selected_;
    return true;
}

std::optional<EntryFocus> GaugeEntry::Key(const EntryFocus& from, EntryKey key, bool enterDown) {
    if (IsReading(from.Field)) return ReadingKey(from, key, enterDown);
    if (from.Field == EntryField::Depth) return DepthKey(from, key);
    if (from.Field == EntryField::Date || from.Field == EntryField::Time)
        return DateTimeKey(from, key);
    return HeaderKey(from, key);
}

std::optional<EntryFocus> GaugeEntry::ReadingKey(const EntryFocus& at, EntryKey key,
                                                 bool enterDown) {
    // The check cell hands its focus to the second reading.
    const EntryFocus from{at.Field == EntryField::Check ? EntryField::Second : at.Field, at.Row};
    const bool second = from.Field == EntryField::Second;
    const int r = from.Row;
    const int k = DepthIndex(r);
    const int n = DepthCount();
    const int maxDepth = Data().MaxDepth();
    switch (key) {
    case EntryKey::Enter:
        if (enterDown) {
            if (k >= maxDepth) return std::nullopt;
            if (second && k >= n) return std::nullopt;
            if (r == BottomRow) {
                if (k + 1 <= n) {
                    Scroll(1);
                    return from;
                }
                offset_ = 0;
                return EntryFocus{second ? EntryField::First : EntryField::Second, 0};
            }
            if (k >= n) return std::nullopt;
            return EntryFocus{from.Field, r + 1};
        }
        if (!second) return EntryFocus{EntryField::Second, r};
        if (k >= n || k >= maxDepth) return std::nullopt;
        if (r < BottomRow)
            return Data().Depth(k + 1) != 0 ? std::optional(EntryFocus{EntryField::First, r + 1})
                                            : std::nullopt;
        parts_.RowsInUse = offset_ + Rows;
        Scroll(1);
        return Data().Depth(k + 1) != 0 ? EntryFocus{EntryField::First, BottomRow}
                                        : EntryFocus{EntryField::Second, BottomRow - 1};
    case EntryKey::Down:
        if (k >= maxDepth) return std::nullopt;
        if (r < BottomRow) return EntryFocus{from.Field, r + 1};
        if (offset_ + ScrollRows >= parts_.RowsInUse) return std::nullopt;
        Scroll(1);
        return from;
    case EntryKey::Up:
        if (r > 0) return EntryFocus{from.Field, r - 1};
        if (offset_ <= 0) return std::nullopt;
        Scroll(-1);
        return from;
    case EntryKey::ShiftRight:
        if (!second) return EntryFocus{EntryField::Second, r};
        if (k >= maxDepth) return std::nullopt;
        if (r < BottomRow) return EntryFocus{EntryField::Depth, r + 1};
        Scroll(1);
        parts_.RowsInUse = std::max(parts_.RowsInUse, offset_ + ScrollRows);
        return EntryFocus{EntryField::Depth, BottomRow};
    case EntryKey::ShiftLeft:
        return second ? EntryFocus{EntryField::First, r} : EntryFocus{EntryField::Depth, r};
    case EntryKey::CtrlRight:
        if (!NextDateColumn(false)) return std::nullopt;
        return AfterDateMove();
    case EntryKey::CtrlLeft:
        if (!PreviousDateColumn()) return std::nullopt;
        return AfterDateMove();
    case EntryKey::AltRight:
    case EntryKey::AltLeft:
        SetDirection(1 - Direction());
        return lastReading_;
    }
    return std::nullopt;
}

std::optional<EntryFocus> GaugeEntry::DepthKey(const EntryFocus& from, EntryKey key) {
    const int r = from.Row;
    const int k = DepthIndex(r);
    const int maxDepth = Data().MaxDepth();
    switch (key) {
    case EntryKey::Enter:
        if (k >= maxDepth) return std::nullopt;
        if (r < BottomRow) return EntryFocus{EntryField::Depth, r + 1};
        Scroll(1);
        parts_.RowsInUse = std::max(parts_.RowsInUse, offset_ + ScrollRows);
        return from;
    case EntryKey::Down:
        if (k >= maxDepth) return std::nullopt;
        if (r < BottomRow) return EntryFocus{EntryField::Depth, r + 1};
        if (offset_ + ScrollRows >= parts_.RowsInUse) return std::nullopt;
        Scroll(1);
        return from;
    case EntryKey::Up:
        if (r > 0) return EntryFocus{EntryField::Depth, r - 1};
        if (offset_ <= 0) return std::nullopt;
        Scroll(-1);
        return from;
    case EntryKey::ShiftRight:
        return EntryFocus{EntryField::First, r};
    case EntryKey::ShiftLeft:
        return EntryFocus{EntryField::Second, r > 0 ? r - 1 : BottomRow};
    default:
        return std::nullopt;
    }
}

std::optional<EntryFocus> GaugeEntry::DateTimeKey(const EntryFocus& from, EntryKey key) {
    const bool date = from.Field == EntryField::Date;
    switch (key) {
    case EntryKey::Enter:
        if (date) return EntryFocus{EntryField::Time, 0};
        // A date's readings start at depth 1 whatever part of the list is in
        // view: the view goes back to the top first.
        offset_ = 0;
        return Data().Depth(1) != 0 ? EntryFocus{EntryField::First, 0}
                                    : EntryFocus{EntryField::Depth, 0};
    case EntryKey::Down:
        return date ? EntryFocus{EntryField::Time, 0} : EntryFocus{EntryField::Depth, 0};
    case EntryKey::Up:
        return date ? EntryFocus{EntryField::OptionB, 0} : EntryFocus{EntryField::Date, 0};
    case EntryKey::CtrlRight:
        if (date || parts_.DateColumnsShown > Columns)
            return NextDateColumn(!date) ? std::optional(from) : std::nullopt;
        SelectColumn((selected_ + 1) % Columns);
        return AfterDateMove();
    case EntryKey::CtrlLeft:
        if (date || parts_.DateColumnsShown > Columns)
            return PreviousDateColumn() ? std::optional(from) : std::nullopt;
        SelectColumn(std::max(selected_ - 1, 0));
        return AfterDateMove();
    case EntryKey::AltRight:
    case EntryKey::AltLeft:
        SetDirection(1 - Direction());
        return from;
    default:
        return std::nullopt;
    }
}

std::optional<EntryFocus> GaugeEntry::HeaderKey(const EntryFocus& from, EntryKey key) {
    using F = EntryField;
    const bool next = key == EntryKey::Enter || key == EntryKey::Down;
    const bool up = key == EntryKey::Up;
    const EntryFocus bottomSecond{F::Second, BottomRow};
    switch (from.Field) {
    case F::SurveyName:
        if (next) return EntryFocus{F::BoreholeNo, 0};
        if (up) return bottomSecond;
        break;
    case F::BoreholeNo:
        if (next) return EntryFocus{F::DrilledLength, 0};
        if (up) return EntryFocus{F::SurveyName, 0};
        break;
    case F::DrilledLength:
        if (next) return EntryFocus{F::GroundHeight, 0};
        if (up) return EntryFocus{F::BoreholeNo, 0};
        break;
    case F::GroundHeight:
        if (next) return EntryFocus{F::WaterLevelFile, 0};
        if (up) return EntryFocus{F::DrilledLength, 0};
        break;
    case F::WaterLevelFile:
        if (key == EntryKey::Enter || key == EntryKey::ShiftRight)
            return EntryFocus{F::Calibration, 0};
        if (key == EntryKey::Down) return EntryFocus{F::Date, 0};
        if (up || key == EntryKey::ShiftLeft) return EntryFocus{F::GroundHeight, 0};
        break;
    case F::Calibration:
        if (next) return EntryFocus{F::Date, 0};
        if (up) return EntryFocus{F::GroundHeight, 0};
        if (key == EntryKey::ShiftLeft) return EntryFocus{F::WaterLevelFile, 0};
        break;
    case F::Correction:
        if (next) return EntryFocus{F::Calibration, 0};
        if (up) return bottomSecond;
        break;
    default:
        break;
    }
    return std::nullopt;
}
