#include "EvaluationCsv.h"
#include "CsvNumber.h"

#include "common/Dates.h"
#include "gauge/GaugeSet.h"

#include <map>
#include <optional>
#include <vector>

namespace {

// A cell of a row: a text as it is, or a number shown with the digits of its
// scale group (columns of one quantity share a group, so that a column of
// rounding noise beside its values shows 0).
struct Cell {
    QString Text;
    std::optional<float> Number;
    int Group = 0;
};

Cell Text(const QString& text) {
    return {text, std::nullopt, 0};
}
Cell Number(double value, int group) {
    return {QString(), float(value), group};
}

QString Join(const char* header, const std::vector<std::vector<Cell>>& rows) {
    std::map<int, float> scale;
    for (const auto& row : rows)
        for (const Cell& cell : row)
            if (cell.Number)
                scale[cell.Group] =
                    std::max(scale[cell.Group], ColumnScale(std::span<const float>(&*cell.Number, 1)));
    QString out = QString::fromLatin1(header) + u'\n';
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += u',';
            const Cell& cell = row[c];
            out += cell.Number ? CsvNumber(*cell.Number, scale[cell.Group]) : cell.Text;
        }
        out += u'\n';
    }
    return out;
}

// The date column: a set of the largest size has a row per date and depth,
// and a date's text (a conversion through the local time) is made once.
class DateTexts {
public:
    explicit DateTexts(const GaugeSet& gauge) : gauge_(gauge) {}
    const QString& operator()(int date) {
        if (date != last_) {
            text_ = DateTimeFromSerial(gauge_.Date(date)).toString(u"yyyy-MM-ddTHH:mm:ss");
            last_ = date;
        }
        return text_;
    }

private:
    const GaugeSet& gauge_;
    int last_ = -1;
    QString text_;
};

QString Direction(int d) {
    return d == 1 ? QStringLiteral("B") : QStringLiteral("A");
}

QString Index(int value) {
    return QString::number(value);
}

} // namespace

QString CheckValuesCsv(const CheckValues& values, const GaugeSet& gauge) {
    DateTexts dateCell(gauge);
    std::vector<std::vector<Cell>> rows;
    for (const CheckValueRow& r : values.Rows)
        rows.push_back({Text(Index(r.DateIndex)), Text(dateCell(r.DateIndex)),
                        Text(Direction(r.Direction)), Number(r.Mean, 1), Number(r.Std, 2),
                        Number(r.MeanChange, 3), Number(r.WorstDepth, 4),
                        Text(r.Flag ? QStringLiteral("1") : QStringLiteral("0"))});
    return Join("date_index,date,direction,mean,std,mean_change,worst_depth,flag", rows);
}

QString FaceDisplacementsCsv(const FaceDisplacements& faces, const GaugeSet& gauge) {
    DateTexts dateCell(gauge);
    std::vector<std::vector<Cell>> rows;
    for (const FaceDisplacementRow& r : faces.Rows)
        rows.push_back({Text(Index(r.DateIndex)), Text(dateCell(r.DateIndex)),
                        Text(Index(r.DepthIndex)), Number(r.Depth, 1), Text(Direction(r.Direction)),
                        Number(r.Face0, 2), Number(r.Face180, 3), Number(r.Combined, 4)});
    return Join("date_index,date,depth_index,depth,direction,face0,face180,combined", rows);
}

QString BiasProposalsCsv(const BiasProposals& proposals, const GaugeSet& gauge) {
    DateTexts dateCell(gauge);
    std::vector<std::vector<Cell>> rows;
    for (const BiasProposalRow& r : proposals.Rows)
        rows.push_back({Text(Index(r.DateIndex)), Text(dateCell(r.DateIndex)),
                        Text(Direction(r.Direction)), Number(r.Bias, 1),
                        Number(r.CorrectionNow, 2), Number(r.CorrectionProposed, 3),
                        // Before and after are one quantity: what is left after
                        // the correction is read against what was there.
                        Number(r.ZoneBefore, 4), Number(r.ZoneAfter, 4), Number(r.ZoneRms, 5)});
    return Join("date_index,date,direction,bias,correction_now,correction_proposed,zone_before,"
                "zone_after,zone_rms",
                rows);
}

QString MovementCsv(const MovementAssessment& assessment) {
    std::vector<std::vector<Cell>> rows;
    for (const MovementRow& r : assessment.Rows)
        rows.push_back({Text(Direction(r.Direction)), Text(Index(r.DepthIndex)), Number(r.Depth, 1),
                        Number(r.Change, 2), Number(r.RatePer30Days, 3), Text(r.Class),
                        Text(r.SlipCandidate ? QStringLiteral("1") : QStringLiteral("0"))});
    return Join("direction,depth_index,depth,change,rate_per_30d,class,slip_candidate", rows);
}
