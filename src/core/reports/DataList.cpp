/*
 * Builds the data-list table from series columns. DailyValues reduces each column's records to one
 * value per calendar-day run. BuildDataList puts the first such value of each day into a
 * per-column grid over the frame, then writes a text row only for days where at least one column
 * has a value. It finally appends an empty row and the maximum and minimum rows, and marks the
 * extreme cells. Progress reports the stage and 0..20 marks between steps; a set cancel flag
 * returns nullopt, so no partial table leaves the function.
 */
#include "reports/DataList.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A positive count gives "0." followed by that many zeros (2 gives "0.00"); zero or a negative
// count gives "0".
QString DecimalsMask(int decimals) {
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

// Calls report_ only when the mark actually changes, so a loop that repeats a mark stays silent.
// report_ refers to the caller's callback, so a Progress must not outlive the ListProgress it was
// given.
class Progress {
public:
    Progress(const std::atomic<bool>* cancel, const ListProgress& report)
        : cancel_(cancel), report_(report) {}
    // A null cancel pointer means the work is never cancelled.
    bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }
    // marks_ is reset to -1 so that Marks(0) always reports the new stage, even when the previous
    // stage also ended at 0.
    void Stage(const QString& stage) {
        stage_ = stage;
        marks_ = -1;
        Marks(0);
    }
    void Marks(int marks) {
        marks = std::clamp(marks, 0, 20);
        if (marks == marks_) return;
        marks_ = marks;
        if (report_) report_(stage_, marks_);
    }

private:
    const std::atomic<bool>* cancel_;
    const ListProgress& report_;
    QString stage_;
    int marks_ = -1;
};

} // namespace

// A run is a stretch of consecutive records with the same floor(date), so a day whose records are
// not adjacent yields two entries. The distance from day + 0.5 measures closeness to noon. The
// strict < keeps the earliest of equally near records: 100.25 and 100.75 both lie 0.25 away, and
// 100.25 wins. Records beyond the shorter of the two vectors are ignored.
std::vector<std::pair<int, float>> DailyValues(const std::vector<double>& dates,
                                               const std::vector<float>& values) {
    std::vector<std::pair<int, float>> daily;
    const std::size_t n = std::min(dates.size(), values.size());
    std::size_t i = 0;
    while (i < n) {
        const double day = std::floor(dates[i]);
        std::size_t best = i;
        double bestDistance = std::abs(dates[i] - day - 0.5);
        std::size_t k = i + 1;
        for (; k < n && std::floor(dates[k]) == day; ++k) {
            const double distance = std::abs(dates[k] - day - 0.5);
            if (distance < bestDistance) {
                best = k;
                bestDistance = distance;
            }
        }
        daily.emplace_back(int(day), values[best]);
        i = k;
    }
    return daily;
}

std::optional<DataListTable> BuildDataList(const std::vector<DataListColumn>& columns,
                                           double frameStart, double frameEnd,
                                           const std::atomic<bool>* cancel,
                                           const ListProgress& report) {
    Progress progress(cancel, report);
    const int f = int(columns.size());
    const int firstDay = int(std::floor(frameStart));
    // lastDay is clamped to firstDay - 1 so that days is never negative. With an end before the
    // start, days is 0 and the table has only its heading and summary rows.
    const int lastDay = std::max(firstDay - 1, int(std::floor(frameEnd)));
    const int days = lastDay - firstDay + 1;

    // Per column, the first daily value of every day of the frame.
    progress.Stage(QStringLiteral("データ抽出中"));
    // NaN marks a slot that has no value yet.
    constexpr float None = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::vector<float>> byDay(std::size_t(f),
                                          std::vector<float>(std::size_t(days), None));
    for (int c = 0; c < f; ++c) {
        // Gives 0, 5, 10 and 15 for four columns; max(1, f) avoids dividing by zero.
        progress.Marks(c * 20 / std::max(1, f));
        if (progress.Cancelled()) return std::nullopt;
        for (const auto& [day, value] :
             DailyValues(columns[std::size_t(c)].Dates, columns[std::size_t(c)].Values)) {
            const int slot = day - firstDay;
            if (slot < 0 || slot >= days) continue;
            float& cell = byDay[std::size_t(c)][std::size_t(slot)];
            // Only the first run of a day is kept, because DailyValues can return the same day
            // again when its records are split.
            if (std::isnan(cell)) cell = value;
        }
    }

    progress.Stage(QStringLiteral("データ並替、作表中"));
    DataListTable table;
    table.ColumnCount = f;
    std::vector<QString> masks;
    // Row 0 holds the headings; its column 0 stays empty.
    table.Cells.push_back(std::vector<QString>(std::size_t(f + 1)));
    table.Units.assign(std::size_t(f + 1), QString());
    table.Units[0] = QStringLiteral("単　位");
    for (int c = 0; c < f; ++c) {
        table.Cells[0][std::size_t(c + 1)] = columns[std::size_t(c)].Heading;
        table.Units[std::size_t(c + 1)] = columns[std::size_t(c)].Unit;
        masks.push_back(DecimalsMask(columns[std::size_t(c)].Decimals));
    }
    for (int d = 0; d < days; ++d) {
        // Progress and cancel are checked every 64 days.
        if ((d & 63) == 0) {
            // Reaches 20 on the last day; a single day reports 20 at once.
            progress.Marks(days > 1 ? d * 20 / (days - 1) : 20);
            if (progress.Cancelled()) return std::nullopt;
        }
        std::vector<QString> row;
        for (int c = 0; c < f; ++c) {
            const float value = byDay[std::size_t(c)][std::size_t(d)];
            if (std::isnan(value)) continue;
            // The row is allocated only at the first value, so a column without a value that day
            // keeps an empty string.
            if (row.empty()) row.resize(std::size_t(f + 1));
            row[std::size_t(c + 1)] = FormatNumber(value, masks[std::size_t(c)]);
        }
        if (row.empty()) continue; // days without any value get no row
        row[0] = FormatDate(firstDay + d, u"yyyy/m/d");
        table.Cells.push_back(std::move(row));
    }
    // r counts the day rows, without the heading row.
    const int r = int(table.Cells.size()) - 1;
    table.DayRows = r;

    progress.Stage(QStringLiteral("最大、最小値の抽出"));
    // Three rows are added: row r+1 stays blank, r+2 takes the maxima and r+3 the minima.
    table.Cells.push_back(std::vector<QString>(std::size_t(f + 1)));
    table.Cells.push_back(std::vector<QString>(std::size_t(f + 1)));
    table.Cells.push_back(std::vector<QString>(std::size_t(f + 1)));
    table.Cells[std::size_t(r + 2)][0] = QStringLiteral("最大値");
    table.Cells[std::size_t(r + 3)][0] = QStringLiteral("最小値");
    // With no columns this loop does not run, so c * 20 / f never divides by zero.
    for (int c = 1; c <= f; ++c) {
        progress.Marks(c * 20 / f);
        if (progress.Cancelled()) return std::nullopt;
        double largest = -9.9e20, smallest = 9.9e20;
        int largestRow = 0, smallestRow = 0;
        for (int k = 1; k <= r; ++k) {
            const QString& cell = table.Cells[std::size_t(k)][std::size_t(c)];
            if (cell.isEmpty()) continue;
            // Extremes are compared on the formatted text read back, so they follow the displayed
            // rounding. Strict comparisons keep the earliest row on ties.
            const double v = ValueOf(cell);
            if (v > largest) largest = v, largestRow = k;
            if (v < smallest) smallest = v, smallestRow = k;
        }
        auto cell = [&](int row) -> QString& {
            return table.Cells[std::size_t(row)][std::size_t(c)];
        };
        // A row index of 0 means the column has no value and shows "-". The cells are copied
        // before the marks are prepended, so the summary rows carry no ▲ or ▼.
        cell(r + 2) = largestRow ? cell(largestRow) : QStringLiteral("-");
        cell(r + 3) = smallestRow ? cell(smallestRow) : QStringLiteral("-");
        // ▼ goes on first and ▲ in front of it. A column with one value therefore shows "▲ ▼
        // value" in that cell.
        if (smallestRow) cell(smallestRow).prepend(QStringLiteral("▼ "));
        if (largestRow) cell(largestRow).prepend(QStringLiteral("▲ "));
    }
    return table;
}
