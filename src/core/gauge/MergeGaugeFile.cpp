#include "gauge/MergeGaugeFile.h"

#include "common/Dates.h"
#include "common/InputBounds.h"
#include "common/Numbers.h"
#include "common/RecordReader.h"
#include "gauge/CountDates.h"
#include "gauge/GaugeFileFormat.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/GaugeTextLines.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The merge stopped at the limits of the arrays.
struct LimitReached {};
// A fault that ends the merge with the error box.
struct MergeFault {
    QString text;
};

// "3 番目の日付が読めません (reason)。何も追加していません"
QString DateFault(int position, const QString& reason) {
    return QStringLiteral("%1 番目の日付が読めません (%2)。何も追加していません")
        .arg(position)
        .arg(reason);
}

// The date slots the merge writes, with what they held before, so that a
// fault puts the open data set back as it was.
class DateSlots {
public:
    DateSlots(GaugeSet& g, int before) : g_(g), before_(before) {}
    // The slot after j; the limits message when there is none.
    int Next(int j) {
        if (j + 1 > g_.MaxFiles()) throw LimitReached{};
        Keep(j + 1);
        return j + 1;
    }
    // 1-based position of slot j among the merged dates.
    int Position(int j) const { return j - before_; }
    void Restore() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
            g_.Date(it->j) = it->date;
            std::size_t k = 0;
            for (int i = 0; i <= g_.MaxDepth(); ++i)
                for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                    g_.Reading(it->j, i, slot) = it->readings[k++];
        }
        kept_.clear();
    }

private:
    struct Kept {
        int j;
        double date;
        std::vector<float> readings; // depths 0 (corrections) to MaxDepth
    };
    void Keep(int j) {
        Kept kept{j, g_.Date(j), {}};
        kept.readings.reserve(std::size_t(g_.MaxDepth() + 1) * GaugeSet::ReadingSlots);
        for (int i = 0; i <= g_.MaxDepth(); ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                kept.readings.push_back(g_.Reading(j, i, slot));
        kept_.push_back(std::move(kept));
    }
    GaugeSet& g_;
    int before_;
    std::vector<Kept> kept_;
};

// Item-by-item reading where an item that cannot be converted is skipped: the
// target keeps its value.
class SkippingReader {
public:
    explicit SkippingReader(const QString& text) : r_(text) {}
    bool AtEnd() const { return r_.AtEnd(); }
    void Skip(int items) {
        for (int k = 0; k < items && !r_.AtEnd(); ++k)
            r_.ReadText();
    }
    template <typename T> void Single(T& target) {
        if (r_.AtEnd()) return;
        const std::optional<double> v = ParseNumber(r_.ReadText().trimmed());
        if (v && std::isfinite(*v)) target = T(*v);
    }
    // A count; nullopt when missing or not a number; out of the 16-bit range
    // counts as the limit.
    std::optional<int> Count() {
        if (r_.AtEnd()) return std::nullopt;
        const std::optional<double> v = ParseNumber(r_.ReadText().trimmed());
        if (!v) return std::nullopt;
        const double rounded = RoundHalfEven(*v);
        if (!(rounded >= -32768 && rounded <= 32767)) throw LimitReached{};
        return int(rounded);
    }
    // The date of the position-th merged date. An empty slot would end the
    // date count there and hide this date and every later one, so a date that
    // cannot be read ends the merge.
    void Date(double& target, int position) {
        if (r_.AtEnd()) throw MergeFault{DateFault(position, QStringLiteral("ファイルの終わり"))};
        try {
            const double date = r_.ReadDate();
            if (!IsDateSet(date)) throw MergeFault{DateFault(position, QStringLiteral("空"))};
            target = date;
        } catch (const RecordFormatError& e) {
            throw MergeFault{DateFault(position, e.Text())};
        }
    }

private:
    RecordReader r_;
};

int CheckedRowCount(std::optional<int> n, int maxDepth) {
    if (!n) throw MergeFault{QStringLiteral("深度数が読めません")};
    if (*n < 0) throw MergeFault{NegativeCountFault(QStringLiteral("深度数"), *n)};
    if (*n > maxDepth) throw LimitReached{};
    return *n;
}

// Versions 1 and 2: the depth count of line 1, lines 2 to 13 and the depths
// skipped, then date blocks.
void MergeVersioned(GaugeSet& g, DateSlots& mergeSlots, SkippingReader& r, bool version2, int& m) {
    r.Skip(4);
    const int n = CheckedRowCount(r.Count(), g.MaxDepth());
    r.Skip(2);
    // Items of lines 2 to 13: 7, 7 or 8, 5, 3, 3, 6 × 6, 2.
    r.Skip(7 + (version2 ? 8 : 7) + 5 + 3 + 3 + 36 + 2);
    r.Skip(n);
    while (!r.AtEnd()) {
        const int j = mergeSlots.Next(m);
        m = j;
        r.Date(g.Date(j), mergeSlots.Position(j));
        r.Single(g.Correction(j, 0));
        r.Single(g.Correction(j, 1));
        if (version2) r.Skip(1); // the draw flag: merged dates keep their own
        for (int i = 1; i <= n; ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                r.Single(g.Reading(j, i, slot));
    }
}

void MergeTextExport(GaugeSet& g, DateSlots& mergeSlots, const QString& text, int& m) {
    const QStringList lines = SplitTextLines(text);
    int j = m;
    bool dateSeen = false;
    int row = 0;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        if (lines[k].trimmed().isEmpty()) continue;
        const QStringList items = lines[k].split(u',');
        if (items.size() < 3) {
            j = mergeSlots.Next(j);
            m = j;
            dateSeen = true;
            row = 0;
            const std::optional<double> day = ExportDate(items[0]);
            if (!day)
                throw MergeFault{
                    DateFault(mergeSlots.Position(j), LineFault(int(k) + 1, lines[k]))};
            g.Date(j) = *day + 0.5;
            continue;
        }
        // Rows before the first date line would land on a date already in use.
        if (!dateSeen) continue;
        ++row;
        if (row > g.MaxDepth()) throw LimitReached{};
        const int readings = items.size() == 3 ? 2 : 4;
        for (int slot = 0; slot < readings; ++slot)
            if (const std::optional<float> v = ExportNumberOrNothing(items, slot + 1))
                g.Reading(j, row, slot) = *v;
    }
}

void MergeOldLayout(GaugeSet& g, DateSlots& mergeSlots, SkippingReader& r, bool inclinometer,
                    int& m) {
    int directions = 2;
    int n = 0;
    if (inclinometer) {
        r.Skip(1);
        n = CheckedRowCount(r.Count(), g.MaxDepth());
    } else {
        n = CheckedRowCount(r.Count(), g.MaxDepth());
        directions = r.Count().value_or(1);
    }
    while (!r.AtEnd()) {
        const int j = mergeSlots.Next(m);
        m = j;
        const std::optional<int> year = r.Count();
        const std::optional<int> month = r.Count();
        const std::optional<int> day = r.Count();
        const std::optional<double> date =
            year && month && day ? OldLayoutDate(*year, *month, *day) : std::nullopt;
        if (!date)
            throw MergeFault{
                DateFault(mergeSlots.Position(j),
                          QStringLiteral("%1/%2/%3")
                              .arg(year ? QString::number(*year) : QStringLiteral("?"),
                                   month ? QString::number(*month) : QStringLiteral("?"),
                                   day ? QString::number(*day) : QStringLiteral("?")))};
        g.Date(j) = *date;
        if (inclinometer) {
            for (int i = 1; i <= n; ++i)
                for (int slot = 0; slot < 4; ++slot)
                    r.Single(g.Reading(j, i, slot));
        } else {
            for (int d = 0; d < (directions == 2 ? 2 : 1); ++d)
                for (int i = 1; i <= n; ++i) {
                    r.Single(g.Reading(j, i, 2 * d));
                    r.Single(g.Reading(j, i, 2 * d + 1));
                }
        }
    }
}

} // namespace

QString GaugeLimitsText(int maxDepth, int maxFiles) {
    return QStringLiteral("データの最大深度は %1点、最大回数は %2回です。")
        .arg(maxDepth)
        .arg(maxFiles);
}

GaugeMergeResult MergeGaugeFile(GaugeSet& g, const DataLimits& limits, const QString& path) {
    GaugeMergeResult result;
    if (g.MaxFiles() < 0 || g.MaxDepth() < 0) g.Resize(limits.MaxFiles, limits.MaxDepth);
    QString text;
    if (MaybeFileError error = ReadBoundedCp932File(path, InputKind::GaugeData, text)) {
        result.error = error;
        return result;
    }
    CountDates(g, limits.MaxFiles);
    const int before = g.DateCount;
    int m = before;
    DateSlots mergeSlots(g, before);
    try {
        SkippingReader r(text);
        if (r.AtEnd()) throw MergeFault{QStringLiteral("データがありません")};
        RecordReader first(text);
        const QString magic = first.ReadText();
        r.Skip(1);
        switch (GaugeLayoutOf(magic)) {
        case GaugeLayout::Version2:
            MergeVersioned(g, mergeSlots, r, true, m);
            break;
        case GaugeLayout::Version1:
            MergeVersioned(g, mergeSlots, r, false, m);
            break;
        case GaugeLayout::TextExport:
            MergeTextExport(g, mergeSlots, text, m);
            break;
        case GaugeLayout::OldInclinometer:
            MergeOldLayout(g, mergeSlots, r, true, m);
            break;
        case GaugeLayout::OldStrain:
            MergeOldLayout(g, mergeSlots, r, false, m);
            break;
        }
    } catch (const LimitReached&) {
        result.message = MergeMessage{GaugeLimitsText(g.MaxDepth(), g.MaxFiles()),
                                      QStringLiteral("メモリのオーバーフロー")};
    } catch (const MergeFault& e) {
        result.error = FileError{path, e.text};
    } catch (const RecordFormatError& e) {
        result.error = FileError{path, e.Text()};
    } catch (const std::exception& e) {
        result.error = FileError{path, QString::fromLocal8Bit(e.what())};
    }
    if (result.error) {
        // A fault leaves the open data set as it was; only the limits keep
        // what fitted, with their message.
        mergeSlots.Restore();
        m = before;
    }
    g.DateCount = m;
    result.datesAdded = m - before;
    return result;
}
