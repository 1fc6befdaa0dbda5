// Row and column edits of the gauge entry window: inserting and deleting a
// depth or a reading in one column, inserting, pasting and deleting a whole
// measurement, and filling a missing measurement from its neighbours.
#include "gauge/GaugeEntry.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FirstJanuary2000 = 36526; // day count of 2000/1/1

// Copies one whole measurement: date, draw flag, corrections and readings.
void CopyMeasurement(GaugeSet& data, int from, int to) {
    data.Date(to) = data.Date(from);
    data.DrawFlag(to) = data.DrawFlag(from);
    for (int i = 0; i <= data.MaxDepth(); ++i)
        for (int s = 0; s < GaugeSet::ReadingSlots; ++s)
            data.Reading(to, i, s) = data.Reading(from, i, s);
}

void ClearMeasurement(GaugeSet& data, int j, double date) {
    data.Date(j) = date;
    data.DrawFlag(j) = 1;
    for (int i = 0; i <= data.MaxDepth(); ++i)
        for (int s = 0; s < GaugeSet::ReadingSlots; ++s)
            data.Reading(j, i, s) = 0;
}

} // namespace

// The last depth index the row edits move: the rows in use, and the whole
// depth list even where it has a gap before its end.
int GaugeEntry::LastRowIndex() const {
    return std::max(parts_.RowsInUse, DepthCount());
}

// The last date index the column edits move.
int GaugeEntry::LastColumnIndex() const {
    return std::max(parts_.DateColumnsShown, DateCount());
}

EditResult GaugeEntry::InsertRow() {
    if (!rowTarget_) return {};
    GaugeSet& data = Data();
    const int k = DepthIndex(rowTarget_->Row);
    const int last = std::max(LastRowIndex(), k);
    if (last >= data.MaxDepth())
        return {false,
                QStringLiteral("行を挿入できません。深度は最大 %1点です。").arg(data.MaxDepth())};
    if (rowTarget_->Field == EntryField::Depth) {
        for (int i = last; i >= k; --i)
            data.Depth(i + 1) = data.Depth(i);
        data.Depth(k) = 0;
        ++parts_.RowsInUse;
        LeaveDepth(rowTarget_->Row); // recounts the depths
        skipFill_ = true;
        afterEdit_ = *rowTarget_;
        return {true, {}};
    }
    const int cur = CurrentDate();
    const int slot = 2 * Direction() + (rowTarget_->Field == EntryField::Second ? 1 : 0);
    for (int i = last; i >= k; --i)
        data.Reading(cur, i + 1, slot) = data.Reading(cur, i, slot);
    data.Reading(cur, k, slot) = 0;
    afterEdit_ = lastReading_;
    return {true, {}};
}

EditResult GaugeEntry::DeleteRow() {
    if (!rowTarget_) return {};
    GaugeSet& data = Data();
    const int row = rowTarget_->Row;
    const int k = DepthIndex(row);
    // Below the depth list the reading cells are empty: nothing to delete.
    if (k > DepthCount() || k > data.MaxDepth()) return {};
    const int last = std::min(LastRowIndex(), data.MaxDepth());
    if (rowTarget_->Field != EntryField::Depth) {
        const int cur = CurrentDate();
        const int slot = 2 * Direction() + (rowTarget_->Field == EntryField::Second ? 1 : 0);
        for (int i = k; i < last; ++i)
            data.Reading(cur, i, slot) = data.Reading(cur, i + 1, slot);
        data.Reading(cur, last, slot) = 0;
        afterEdit_ = lastReading_;
        return {true, {}};
    }
    for (int i = k; i < last; ++i)
        data.Depth(i) = data.Depth(i + 1);
    data.Depth(last) = 0;
    // The depth list keeps its length while any measurement has a reading in
    // its last row, in either direction, so that no reading falls out of it.
    const int n = DepthCount();
    bool readingsInLastRow = false;
    for (int j = 1; j <= data.MaxFiles() && !readingsInLastRow; ++j)
        for (int s = 0; s < GaugeSet::ReadingSlots; ++s)
            if (data.Reading(j, n, s) != 0) {
                readingsInLastRow = true;
                break;
            }
    if (!readingsInLastRow) {
        parts_.RowsInUse = std::max(parts_.RowsInUse - 1, ScrollRows);
        data.DepthCount = std::max(data.DepthCount - 1, 0);
    }
    skipFill_ = true;
    afterEdit_ = {EntryField::Depth, row};
    if (offset_ > 0) {
        --offset_;
        if (row <= Rows - 2) afterEdit_.Row = row + 1;
    }
    return {true, {}};
}

EditResult GaugeEntry::InsertColumn() {
    GaugeSet& data = Data();
    const int cur = CurrentDate();
    const int last = std::max(LastColumnIndex(), cur);
    if (last >= data.MaxFiles() || !data.ValidDate(cur))
        return {
            false,
            QStringLiteral("列を挿入できません。計測回数は最大 %1回です。").arg(data.MaxFiles())};
    for (int j = last; j >= cur; --j)
        CopyMeasurement(data, j, j + 1);
    ClearMeasurement(data, cur, FirstJanuary2000);
    ++parts_.DateColumnsShown;
    data.DateCount = cur <= data.DateCount ? data.DateCount + 1 : cur;
    SetDirection(0);
    afterEdit_ = {EntryField::First, 0};
    return {true, {}};
}

EditResult GaugeEntry::PasteColumn() {
    GaugeSet& data = Data();
    if (!IsDateSet(data.Date(0)))
        return {false,
                QStringLiteral("貼り付けるデータがありません。列削除で削除した列を貼り付けます。")};
    const EditResult inserted = InsertColumn();
    if (!inserted.Done) return inserted;
    CopyMeasurement(data, 0, CurrentDate());
    return inserted;
}

QString GaugeEntry::DeleteColumnQuestion() const {
    const double date = Data().Date(CurrentDate());
    return (IsDateSet(date) ? FormatDate(date, u"yy/m/d") : QString()) +
           QStringLiteral(" のデータを削除します。");
}

EditResult GaugeEntry::DeleteColumn() {
    GaugeSet& data = Data();
    const int cur = CurrentDate();
    if (!data.ValidDate(cur) || cur < 1) return {};
    const int last = std::min(std::max(LastColumnIndex(), cur), data.MaxFiles());
    CopyMeasurement(data, cur, 0); // kept for a paste
    for (int j = cur; j < last; ++j)
        CopyMeasurement(data, j + 1, j);
    ClearMeasurement(data, last, 0);
    if (parts_.DateColumnsShown > ScrollColumns) --parts_.DateColumnsShown;
    if (cur <= data.DateCount) --data.DateCount;
    afterEdit_ = lastReading_;
    return {true, {}};
}

bool GaugeEntry::Interpolate() {
    GaugeSet& data = Data();
    const int cur = CurrentDate();
    if (!(2 < cur && cur < parts_.DateColumnsShown - 2)) return false;
    if (IsDateSet(data.Date(cur))) return false;
    const double before = data.Date(cur - 1), after = data.Date(cur + 1);
    if (!IsDateSet(before) || !IsDateSet(after)) return false;
    // Only over a column whose visible readings are all empty or zero.
    for (int r = 0; r < Rows; ++r)
        for (EntryField field : {EntryField::First, EntryField::Second}) {
            const QString text = Text({field, r});
            if (!text.isEmpty() && text != u"0") return false;
        }
    data.Date(cur) = std::floor((before + after) / 2) + 0.5;
    const int n = std::min(DepthCount(), data.MaxDepth());
    for (int i = 1; i <= n; ++i)
        for (int s = 0; s < GaugeSet::ReadingSlots; ++s)
            data.Reading(cur, i, s) = float(std::trunc(
                (double(data.Reading(cur - 1, i, s)) + data.Reading(cur + 1, i, s)) / 2));
    data.DateCount = std::max(data.DateCount, cur);
    return true;
}
