/*
 * Implements the entry window's field book over references held in parts_, so the open data set
 * and the window's position fields change in place. Refresh recounts the rows and date columns in
 * use, clamps the scroll position and current date into view, and builds the grid text. The
 * scroll, select and typing methods only change the position or the data, and the caller refreshes
 * afterwards. Entering depth and reading cells records the row-edit target and the last reading
 * cell, and Autodept fills an empty depth from the two depths above it.
 */
#include "gauge/GaugeEntry.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/TypedNumber.h"
#include "gauge/CountDates.h"

#include <algorithm>
#include <cmath>

namespace {

// The masks of the grid and the header.
constexpr QStringView DepthMask = u"0.0";
constexpr QStringView ReadingMask = u"0";
constexpr QStringView HundredthsMask = u"0.00";

QString Whole(double value) {
    return FormatNumber(value, ReadingMask);
}

} // namespace

GaugeEntry::GaugeEntry(const GaugeEntryParts& parts) : parts_(parts) {}

GaugeSet& GaugeEntry::Data() {
    return parts_.Data;
}
const GaugeSet& GaugeEntry::Data() const {
    return parts_.Data;
}
int GaugeEntry::DepthCount() const {
    return Data().DepthCount;
}
int GaugeEntry::DateCount() const {
    return Data().DateCount;
}
int GaugeEntry::CurrentDate() const {
    return parts_.CurrentDateIndex;
}
int GaugeEntry::Direction() const {
    // Any direction other than 1 reads as A.
    return parts_.CurrentDirection == 1 ? 1 : 0;
}
float& GaugeEntry::Calibration() {
    // Returns a reference to the coefficient of the current job, so Type writes the inclinometer
    // or strain value that the job uses.
    return parts_.JobKind == Job::Inclinometer ? parts_.TiltCoefficent : parts_.StrCoefficent;
}
float GaugeEntry::Calibration() const {
    return parts_.JobKind == Job::Inclinometer ? parts_.TiltCoefficent : parts_.StrCoefficent;
}

// The view returns to the first row and date column, the scroll maxima return to their minimums,
// and the current position becomes date 1, direction A.
void GaugeEntry::ResetPosition() {
    offset_ = 0;
    first_ = 1;
    selected_ = 0;
    hMaximum_ = ScrollColumns;
    skipFill_ = false;
    lastReading_ = {EntryField::First, 0};
    rowTarget_.reset();
    afterEdit_ = {EntryField::Date, 0};
    parts_.CurrentDateIndex = 1;
    parts_.CurrentDirection = 0;
    parts_.RowsInUse = ScrollRows;
    parts_.DateColumnsShown = ScrollColumns;
}

void GaugeEntry::PositionAfterOpen() {
    // Only the DateCount that CountDates stores is used; its return value is dropped.
    CountDates(parts_.Data, parts_.MaxFiles);
    offset_ = 0;
    // This first refresh sets hMaximum_ from the recounted dates, which the scroll step below
    // reads.
    Refresh();
    // The scroll bar one short of its end: the last date stands in the
    // rightmost column and one scroll step shows the empty column after it.
    HScrollChanged(hMaximum_ - 1);
    const int m = DateCount();
    // The last date's column within the six visible: 3 dates give column 2, and 10 dates give
    // column 5.
    selected_ = std::clamp(m - 1, 0, Columns - 1);
    parts_.CurrentDateIndex = std::max(m, 1);
    // The second refresh clamps the current date into the columns now shown and derives selected_
    // from it.
    Refresh();
}

GaugeGridView GaugeEntry::Refresh() {
    GaugeSet& data = Data();
    // At least 1, so the clamps below always have their lower bound at or below the upper one.
    const int maxFiles = std::max(data.MaxFiles(), 1);
    const int maxDepth = data.MaxDepth();
    const int n = DepthCount();
    const int d = Direction();

    // Rows in use: up to the first empty depth from row 14 on.
    for (int k = ScrollRows; k <= maxDepth; ++k)
        if (data.Depth(k) == 0) {
            parts_.RowsInUse = k - 1;
            break;
        }
    // Date columns shown: up to the first pair of empty dates from 6 on.
    for (int i = ScrollColumns; i <= maxFiles - 1; ++i)
        if (!IsDateSet(data.Date(i)) && !IsDateSet(data.Date(i + 1))) {
            parts_.DateColumnsShown = std::max(i - 1, ScrollColumns);
            break;
        }

    GaugeGridView view;
    // The scroll bars never stand beyond their maximum: the view does not
    // jump when the data shrink under it.
    view.VScrollValue = offset_ + ScrollRows;
    // The vertical bar is enabled once the rows in use fill all 15 visible rows.
    view.VScrollEnabled = parts_.RowsInUse >= Rows;
    view.VScrollMaximum =
        std::max(view.VScrollEnabled ? parts_.RowsInUse : ScrollRows, view.VScrollValue);
    first_ = std::clamp(first_, 1, maxFiles);
    // The value is the date index of the rightmost visible column: first_ 1 gives 6.
    view.HScrollValue = first_ + Columns - 1;
    // One past the columns shown, so the empty column after the last date can be scrolled into
    // view.
    hMaximum_ = std::max(parts_.DateColumnsShown + 1, view.HScrollValue);
    view.HScrollMaximum = hMaximum_;

    // The current date within the visible columns.
    int& cur = parts_.CurrentDateIndex;
    // A current date outside the view moves to its nearest edge: with first_ 4, date 2 becomes 4.
    cur = std::clamp(cur, first_, std::min(first_ + Columns - 1, maxFiles));
    selected_ = cur - first_;
    view.SelectedColumn = selected_;

    const double date = data.Date(cur);
    view.DateText = IsDateSet(date) ? FormatDate(date, u"yyyy/m/d") : QString();
    // An unset date shows an empty date field and the time 12:00.
    view.TimeText = IsDateSet(date) ? FormatDate(date, u"h:nn") : QStringLiteral("12:00");

    for (int r = 0; r < Rows; ++r) {
        GaugeGridView::Row& row = view.RowCells[std::size_t(r)];
        const int k = DepthIndex(r);
        // Rows past DepthCount but within MaxDepth show their number and depth but no readings.
        row.Exists = k <= maxDepth;
        if (!row.Exists) continue;
        row.Number = QString::number(k);
        const float depth = data.Depth(k);
        if (depth != 0) row.Depth = FormatNumber(depth, DepthMask);
        if (k > n) continue;
        const float a = data.Reading(cur, k, 2 * d), b = data.Reading(cur, k, 2 * d + 1);
        row.First = Whole(a);
        row.Second = Whole(b);
        // The check column shows the mean of the pair, while the date cells below show the half
        // difference: 120 and -100 give 10 here and 110 there.
        row.Check = Whole((double(b) + double(a)) / 2);
    }
    view.CorrectionText = FormatNumber(data.Correction(cur, d), HundredthsMask);

    for (int c = 0; c < Columns; ++c) {
        GaugeGridView::Column& column = view.ColumnCells[std::size_t(c)];
        const int j = first_ + c;
        // Unset date columns still show their draw flag but get no header and no cells.
        column.Exists = j <= maxFiles;
        if (!column.Exists) continue;
        column.DrawFlag = data.DrawFlag(j) != 0;
        const double t = data.Date(j);
        if (!IsDateSet(t)) continue;
        column.Header = FormatDate(t, u"yy/m/d");
        for (int r = 0; r < Rows; ++r) {
            const int k = DepthIndex(r);
            if (k > n || k > maxDepth) continue;
            column.Cells[std::size_t(r)] =
                Whole((double(data.Reading(j, k, 2 * d)) - data.Reading(j, k, 2 * d + 1)) / 2);
        }
    }
    return view;
}

void GaugeEntry::VScrollChanged(int value) {
    // Keeps the last depth on the bottom row: with MaxDepth 50 the offset stops at 35, and a
    // scroll value of 14 gives offset 0.
    const int last = std::max(Data().MaxDepth() - Rows, 0);
    offset_ = std::clamp(value - ScrollRows, 0, last);
}

void GaugeEntry::HScrollChanged(int value) {
    // Inverse of HScrollValue: a value of 6 shows date 1 in the first column.
    first_ = std::clamp(value - (Columns - 1), 1, std::max(Data().MaxFiles(), 1));
}

void GaugeEntry::SelectColumn(int column) {
    column = std::clamp(column, 0, Columns - 1);
    const int j = first_ + column;
    // A column beyond MaxFiles leaves both the selection and the current date as they were.
    if (j > Data().MaxFiles()) return;
    selected_ = column;
    parts_.CurrentDateIndex = j;
}

void GaugeEntry::SetDirection(int direction) {
    parts_.CurrentDirection = direction == 1 ? 1 : 0;
}

void GaugeEntry::SetDrawFlag(int column, bool on) {
    const int j = first_ + column;
    if (column >= 0 && column < Columns && Data().ValidDate(j)) Data().DrawFlag(j) = on ? 1 : 0;
}

void GaugeEntry::SetAllDrawFlags(bool on) {
    GaugeSet& data = Data();
    const int last = std::min(DateCount(), data.MaxFiles());
    // Starts at slot 0 and runs up to DateCount, not MaxFiles.
    for (int j = 0; j <= last; ++j)
        data.DrawFlag(j) = on ? 1 : 0;
}

TypedResult GaugeEntry::Type(const EntryFocus& field, const QString& text) {
    GaugeSet& data = Data();
    const int k = DepthIndex(field.Row);
    const bool reading = field.Field == EntryField::First || field.Field == EntryField::Second;
    // Checked before parsing: a reading in a row with no depth, or beyond MaxDepth, stores nothing
    // and returns RowEmptied.
    if (reading && (k > data.MaxDepth() || data.Depth(k) == 0)) return TypedResult::RowEmptied;
    const std::optional<double> value = ParseTypedNumber(text);
    if (!value) return TypedResult::Refused;
    const float v = float(*value);
    const int d = Direction();
    const int cur = CurrentDate();
    switch (field.Field) {
    case EntryField::Depth:
        if (k > data.MaxDepth()) return TypedResult::Refused;
        data.Depth(k) = v;
        break;
    case EntryField::First:
    case EntryField::Second:
        if (!data.ValidDate(cur)) return TypedResult::Refused;
        // First goes to slot 2d and Second to 2d + 1, so Second in direction B is slot 3.
        data.Reading(cur, k, 2 * d + (field.Field == EntryField::Second ? 1 : 0)) = v;
        break;
    case EntryField::Correction:
        if (!data.ValidDate(cur)) return TypedResult::Refused;
        data.Correction(cur, d) = v;
        break;
    case EntryField::Calibration:
        Calibration() = v;
        break;
    case EntryField::DrilledLength:
        data.DrilledLength = v;
        break;
    case EntryField::GroundHeight:
        data.GroundHeight = v;
        break;
    // Check and the text fields are never stored from typing.
    default:
        return TypedResult::Refused;
    }
    return TypedResult::Stored;
}

QString GaugeEntry::Text(const EntryFocus& field) const {
    const GaugeSet& data = Data();
    const int k = DepthIndex(field.Row);
    const int d = Direction();
    const int cur = CurrentDate();
    switch (field.Field) {
    case EntryField::Depth: {
        const float depth = data.Depth(k);
        return depth == 0 ? QString() : FormatNumber(depth, DepthMask);
    }
    case EntryField::First:
    case EntryField::Second:
        // Depths beyond DepthCount show empty reading and check cells, as in the grid.
        if (k > DepthCount()) return {};
        return Whole(data.Reading(cur, k, 2 * d + (field.Field == EntryField::Second ? 1 : 0)));
    case EntryField::Check:
        if (k > DepthCount()) return {};
        return Whole((double(data.Reading(cur, k, 2 * d)) + data.Reading(cur, k, 2 * d + 1)) / 2);
    case EntryField::Correction:
        return FormatNumber(data.Correction(cur, d), HundredthsMask);
    case EntryField::Calibration:
        return FormatNumber(Calibration(), u"0.000");
    case EntryField::DrilledLength:
        return FormatNumber(data.DrilledLength, HundredthsMask);
    case EntryField::GroundHeight:
        return FormatNumber(data.GroundHeight, HundredthsMask);
    default:
        return {};
    }
}

QString GaugeEntry::LeaveDepth(int row) {
    GaugeSet& data = Data();
    int n = 0;
    // Scans from the bottom, so zero depths below the last set one still count as in use; if every
    // depth is zero, DepthCount becomes 0.
    for (int k = data.MaxDepth(); k >= 1; --k)
        if (data.Depth(k) != 0) {
            n = k;
            break;
        }
    data.DepthCount = n;
    return Text({EntryField::Depth, row});
}

GaugeEntry::DateCommit GaugeEntry::CommitDate(const QString& dateText, const QString& timeText) {
    if (dateText.trimmed().isEmpty()) return DateCommit::Empty;
    // The date and time are joined with a space and parsed as one text.
    const std::optional<double> value =
        ParseDateText(QString(dateText.trimmed() + u' ' + timeText.trimmed()));
    // A text that parses but gives no set date counts as invalid as well.
    if (!value || !IsDateSet(*value)) return DateCommit::Invalid;
    const int cur = CurrentDate();
    if (!Data().ValidDate(cur)) return DateCommit::Invalid;
    Data().Date(cur) = *value;
    // The date count follows the columns typed, so that the next column can
    // be reached.
    Data().DateCount = std::max(DateCount(), cur);
    return DateCommit::Stored;
}

int GaugeEntry::DateGap() const {
    const GaugeSet& data = Data();
    int gap = 0;
    // With dates 1 and 2 set, 3 empty and 4 set, returns 3; empty slots only at the end give 0.
    for (int j = 1; j <= data.MaxFiles(); ++j) {
        if (!IsDateSet(data.Date(j))) {
            if (gap == 0) gap = j;
        } else if (gap != 0) {
            return gap;
        }
    }
    return 0;
}

bool GaugeEntry::IsValidTime(const QString& timeText) {
    const QString text = timeText.trimmed();
    if (!text.contains(u':')) return false;
    const std::optional<double> value = ParseDateText(text);
    // The text must contain a colon and parse to a value from 0 up to, but not including, 1.
    return value && *value >= 0 && *value < 1;
}

std::optional<QString> GaugeEntry::EnterDepth(int row) {
    // The target is set even when no fill follows.
    rowTarget_ = EntryFocus{EntryField::Depth, row};
    return Autodept(row);
}

void GaugeEntry::EnterReading(int row, int column) {
    // Column 1 is the second reading; any other column is the first.
    const EntryFocus cell{column == 1 ? EntryField::Second : EntryField::First, row};
    rowTarget_ = cell;
    lastReading_ = cell;
}

std::optional<QString> GaugeEntry::Autodept(int row) {
    // A set skipFill_ is used up by this one call, and the next call fills as usual.
    if (skipFill_) {
        skipFill_ = false;
        return std::nullopt;
    }
    GaugeSet& data = Data();
    const int k = DepthIndex(row);
    // Needs two depths above the row, so visible row 0 and depth indices 1 and 2 are never filled.
    if (k > data.MaxDepth() || row <= 0 || k < 3) return std::nullopt;
    // Fills only an empty depth directly under a set one.
    if (data.Depth(k) != 0 || data.Depth(k - 1) == 0) return std::nullopt;
    const double step = double(data.Depth(k - 1)) - data.Depth(k - 2);
    // Continues the last step: 9.8 and 9.9 give 10.0. The text is parsed back so that the stored
    // depth equals the one-decimal value shown.
    const QString text = FormatNumber(double(data.Depth(k - 1)) + step, DepthMask);
    const float candidate = ParseSingle(text).value_or(0.0f);
    // Compared as shown, so that 0.1 steps reach a drilled length of 10.0.
    if (candidate == 0 || candidate > data.DrilledLength + 1e-4f) return std::nullopt;
    data.Depth(k) = candidate;
    return text;
}
