/*
 * Turns four evaluation results into EvaluationTable sheets: check values, face displacements,
 * bias proposals and movement assessment. Each table holds a title, notes that begin with the
 * survey name and borehole number, columns with widths in mm, formatted cell text, and one Marked
 * flag per row. The shared helpers format dates through the gauge set and label directions,
 * falling back to A and B. Every builder pushes exactly one Marked entry for each cell row, so
 * Cells and Marked stay the same length for the page drawer.
 */
#include "reports/EvaluationTables.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "gauge/GaugeSet.h"

#include <cmath>

namespace {

// FlagMark marks flagged rows; CandidateMark marks slip-surface candidates.
const QString FlagMark = QStringLiteral("※");
const QString CandidateMark = QStringLiteral("◎");
// The lean of the stable zone the inclinometer manuals accept before a zero
// correction is wanted.
constexpr double TiltGuideMmPer10m = 2;

// Without a gauge set the date text is empty.
QString DateText(const EvaluationSource& source, int date) {
    return source.Gauge ? FormatDate(source.Gauge->Date(date), u"yyyy/m/d") : QString();
}

// Direction 1 takes the second text and any other value the first. An empty text falls back to "B"
// or "A".
QString DirectionText(const EvaluationSource& source, int direction) {
    const QString& text = source.DirectionTexts[std::size_t(direction == 1 ? 1 : 0)];
    return text.isEmpty() ? (direction == 1 ? QStringLiteral("B") : QStringLiteral("A")) : text;
}

// The lines every page names its set with.
QStringList SetNotes(const EvaluationSource& source) {
    // Without a gauge set the notes start straight with the table's own lines.
    if (!source.Gauge) return {};
    return {QStringLiteral("件　名 : ") + source.Gauge->SurveyName,
            QStringLiteral("番　号 : ") + source.Gauge->BoreholeNo};
}

// Text columns are drawn centred and Number columns right-aligned; widths are in mm.
EvaluationColumn Text(const QString& head, double width, const QString& unit = {}) {
    return {head, unit, width, false};
}
EvaluationColumn Number(const QString& head, const QString& unit, double width) {
    return {head, unit, width, true};
}

} // namespace

EvaluationTable CheckValuesTable(const CheckValues& values, const EvaluationSource& source) {
    EvaluationTable t;
    t.Title = QStringLiteral("チェック値の統計");
    t.Notes = SetNotes(source);
    // The note states the median standard deviation of each direction and the factor behind the ※
    // flag.
    t.Notes << QStringLiteral("チェック値 = (測定値 1 + 測定値 2) / 2 の深度方向の平均と標準偏差")
            << QStringLiteral("%1 : 標準偏差が全測定の中央値 (%2 %3、%4 %5) の %6 倍を超える測定")
                   .arg(FlagMark, DirectionText(source, 0),
                        FormatNumber(values.MedianStd[0], u"0.00"), DirectionText(source, 1),
                        FormatNumber(values.MedianStd[1], u"0.00"),
                        FormatNumber(values.Factor, u"0.###"));
    // The nine columns must stay in the order of the nine cells pushed for each row below.
    t.Columns = {Number(QStringLiteral("番号"), {}, 12),
                 Text(QStringLiteral("測定日"), 24),
                 Text(QStringLiteral("方向"), 22),
                 Number(QStringLiteral("平均"), {}, 20),
                 Number(QStringLiteral("標準偏差"), {}, 20),
                 Number(QStringLiteral("平均の変化"), QStringLiteral("(基準日から)"), 24),
                 Number(QStringLiteral("最大偏差"), QStringLiteral("の深度 (m)"), 22),
                 Number(QStringLiteral("偏差"), {}, 18),
                 Text(QStringLiteral("判定"), 12)};
    for (const CheckValueRow& row : values.Rows) {
        t.Cells.push_back({QString::number(row.DateIndex), DateText(source, row.DateIndex),
                           DirectionText(source, row.Direction),
                           FormatNumber(row.Mean, u"0.0"), FormatNumber(row.Std, u"0.00"),
                           FormatNumber(row.MeanChange, u"0.0"),
                           FormatNumber(row.WorstDepth, u"0.00"),
                           FormatNumber(row.WorstDeviation, u"0.0"),
                           row.Flag ? FlagMark : QString()});
        t.Marked.push_back(row.Flag);
    }
    return t;
}

EvaluationTable FaceDisplacementTable(const FaceDisplacements& faces,
                                      const EvaluationSource& source) {
    EvaluationTable t;
    t.Title = QStringLiteral("面ごとの変位");
    t.Notes = SetNotes(source);
    t.Notes << QStringLiteral("0°、180° : それぞれの面の測定値だけで求めた変位量 (mm)")
            << QStringLiteral("合成 : 両面の半差で求めた変位量 (計算表の変位量)");
    t.Columns = {Number(QStringLiteral("番号"), {}, 12), Text(QStringLiteral("測定日"), 24),
                 Number(QStringLiteral("深度"), QStringLiteral("(m)"), 16)};
    // Six displacement columns follow: direction A then B, each with 0°, 180° and combined. The
    // direction label is the head and the face name the unit line.
    for (int d = 0; d < 2; ++d)
        for (const QString& face :
             {QStringLiteral("0°"), QStringLiteral("180°"), QStringLiteral("合成")})
            t.Columns.push_back(Number(DirectionText(source, d), face, 20));
    // The rows come date by date, depth by depth, A before B.
    for (std::size_t k = 0; k + 1 < faces.Rows.size(); k += 2) {
        const FaceDisplacementRow& a = faces.Rows[k];
        const FaceDisplacementRow& b = faces.Rows[k + 1];
        QStringList cells{QString::number(a.DateIndex), DateText(source, a.DateIndex),
                          FormatNumber(a.Depth, u"0.00")};
        for (const FaceDisplacementRow* row : {&a, &b})
            cells << FormatNumber(row->Face0, u"0.00") << FormatNumber(row->Face180, u"0.00")
                  << FormatNumber(row->Combined, u"0.00");
        t.Cells.push_back(cells);
        // Face tables never mark a row.
        t.Marked.push_back(false);
    }
    return t;
}

EvaluationTable BiasProposalTable(const BiasProposals& proposals, const EvaluationSource& source) {
    EvaluationTable t;
    // tilt switches the wording, units and masks to the inclinometer form, and adds a guide
    // column.
    const bool tilt = proposals.Inclinometer;
    t.Title = QStringLiteral("ゼロ補正値の提案");
    t.Notes = SetNotes(source);
    // The first arg fills %1 and %2 with the zone limits; the second fills %3 with the depth
    // count.
    t.Notes << QStringLiteral("不動層 : %1～%2 m (%3 点)")
                   .arg(FormatNumber(proposals.ZoneFrom, u"0.00"),
                        FormatNumber(proposals.ZoneTo, u"0.00"))
                   .arg(proposals.ZoneDepths.size());
    t.Notes << (tilt ? QStringLiteral("偏り : 不動層の変位の傾き (mm/10m) から求めた測定値の偏り")
                     : QStringLiteral("偏り : 不動層の変化量の平均 (μ) から求めた測定値の偏り"));
    t.Notes << QStringLiteral("提案補正値 = 現在の補正値 - 偏り。残差 RMS : 偏りでは説明できない"
                              "不動層の曲がり");
    if (tilt)
        t.Notes << QStringLiteral("%1 : 補正前の傾きが目安の %2 mm/10m を超える測定")
                       .arg(FlagMark, FormatNumber(TiltGuideMmPer10m, u"0.#"));
    const QString unit = tilt ? QStringLiteral("(mm/10m)") : QStringLiteral("(μ)");
    t.Columns = {Number(QStringLiteral("番号"), {}, 12),
                 Text(QStringLiteral("測定日"), 24),
                 Text(QStringLiteral("方向"), 22),
                 Number(QStringLiteral("偏り"), {}, 18),
                 Number(QStringLiteral("現在の"), QStringLiteral("補正値"), 18),
                 Number(QStringLiteral("提案"), QStringLiteral("補正値"), 18),
                 Number(tilt ? QStringLiteral("傾き 補正前") : QStringLiteral("平均 補正前"), unit,
                        24),
                 Number(tilt ? QStringLiteral("傾き 補正後") : QStringLiteral("平均 補正後"), unit,
                        24),
                 Number(QStringLiteral("残差 RMS"),
                        tilt ? QStringLiteral("(mm)") : QStringLiteral("(μ)"), 20)};
    // An inclinometer table gets a tenth column, so each of its rows below gains a matching tenth
    // cell.
    if (tilt) t.Columns.push_back(Text(QStringLiteral("目安"), 12));
    // Zone values show two decimals for tilt and one otherwise; bias and corrections always show
    // two.
    const QStringView zoneMask = tilt ? u"0.00" : u"0.0";
    for (const BiasProposalRow& row : proposals.Rows) {
        t.Cells.push_back(
            {QString::number(row.DateIndex), DateText(source, row.DateIndex),
             DirectionText(source, row.Direction), FormatNumber(row.Bias, u"0.00"),
             FormatNumber(row.CorrectionNow, u"0.00"), FormatNumber(row.CorrectionProposed, u"0.00"),
             FormatNumber(row.ZoneBefore, zoneMask), FormatNumber(row.ZoneAfter, zoneMask),
             FormatNumber(row.ZoneRms, zoneMask)});
        // The comparison is strict on the absolute value: -2.4 mm/10m is flagged and exactly 2 is
        // not.
        const bool beyondGuide = tilt && std::fabs(row.ZoneBefore) > TiltGuideMmPer10m;
        if (tilt) t.Cells.back() << (beyondGuide ? FlagMark : QString());
        t.Marked.push_back(beyondGuide);
    }
    return t;
}

EvaluationTable MovementTable(const MovementAssessment& assessment, const EvaluationSource& source,
                              const StrainRateThresholds& thresholds) {
    EvaluationTable t;
    const bool tilt = assessment.Inclinometer;
    t.Title = QStringLiteral("変動の評価");
    t.Notes = SetNotes(source);
    // The rate interval runs from IntervalStart to the last measurement, and its length in days is
    // shown.
    t.Notes << QStringLiteral("最終測定 : %1   速度の区間 : %2～%3 (%4 日)")
                   .arg(DateText(source, assessment.LastDate),
                        DateText(source, assessment.IntervalStart),
                        DateText(source, assessment.LastDate),
                        FormatNumber(assessment.IntervalDays, u"0.#"));
    if (tilt)
        t.Notes << QStringLiteral("区分 : 地すべりの速度区分 (極めて遅い 16 mm/年未満、"
                                  "非常に遅い 1.6 m/年未満、遅い 13 m/月未満、…)")
                << QStringLiteral("%1 : すべり面の候補 (最終測定で下の深度との変位の差が"
                                  "最大の深度)")
                       .arg(CandidateMark);
    else
        t.Notes << QStringLiteral("区分 (μ/30日) : 確定 %1 以上、準確定 %2 以上、潜在 %3 以上")
                       .arg(FormatNumber(thresholds.Confirmed, u"0.###"),
                            FormatNumber(thresholds.Probable, u"0.###"),
                            FormatNumber(thresholds.Latent, u"0.###"))
                << QStringLiteral("%1 : すべり面の候補 (最終測定で変化量が最大の深度)")
                       .arg(CandidateMark);
    const QString unit = tilt ? QStringLiteral("(mm)") : QStringLiteral("(μ)");
    // The seven columns, direction first, must match the order of the seven cells pushed for each
    // row.
    t.Columns = {Text(QStringLiteral("方向"), 22),
                 Number(QStringLiteral("番号"), {}, 12),
                 Number(QStringLiteral("深度"), QStringLiteral("(m)"), 16),
                 Number(tilt ? QStringLiteral("変位量") : QStringLiteral("変化量"), unit, 22),
                 Number(QStringLiteral("速度"),
                        tilt ? QStringLiteral("(mm/30日)") : QStringLiteral("(μ/30日)"), 22),
                 Text(QStringLiteral("区分"), 22),
                 Text(QStringLiteral("候補"), 12)};
    // Change and rate share one mask: two decimals for inclinometers, whole numbers for strain.
    const QStringView mask = tilt ? u"0.00" : u"0";
    for (const MovementRow& row : assessment.Rows) {
        t.Cells.push_back({DirectionText(source, row.Direction), QString::number(row.DepthIndex),
                           FormatNumber(row.Depth, u"0.00"), FormatNumber(row.Change, mask),
                           FormatNumber(row.RatePer30Days, mask), row.Class,
                           row.SlipCandidate ? CandidateMark : QString()});
        // Only slip-surface candidates are marked.
        t.Marked.push_back(row.SlipCandidate);
    }
    return t;
}
