// Writes the sample boreholes through the program's own writers:
// BV-1.STE (pipe strain gauge), BV-2.TLE (inclinometer) and BV-1.CLM, with a
// slip surface near 12 m whose movement grows month by month.
//   tool_make_gauge_samples OUTDIR
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <QDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int Months = 24; // 2023-04 to 2025-03
constexpr double SlipDepth = 12.0;

// Noise in [-amplitude, amplitude] from a fixed-seed generator, the same on every platform.
class Noise {
public:
    explicit Noise(unsigned seed) : engine_(seed) {}
    float operator()(double amplitude) {
        const double unit = double(engine_() % 20001) / 10000.0 - 1.0;
        return float(std::round(unit * amplitude * 10) / 10);
    }

private:
    std::mt19937 engine_;
};

std::unique_ptr<CommonState> NewBorehole(int job, const QString& number, int depths, float step,
                                         int scale) {
    auto s = std::make_unique<CommonState>();
    s->JobKind = GaugeJob(job);
    s->DrawKind = job;
    StartGaugeJob(*s);
    GaugeSet& g = s->GaugeData;
    g.SurveyName = QStringLiteral("〇〇地区地すべり調査");
    g.BoreholeNo = number;
    g.DepthCount = depths;
    g.DateCount = Months;
    g.DrilledLength = float(depths) * step + (job == 1 ? 0.5f : 0.0f);
    g.GroundHeight = job == 1 ? 148.62f : 152.35f;
    for (int i = 1; i <= depths; ++i)
        g.Depth(i) = float(i) * step;
    for (int j = 1; j <= Months; ++j) {
        const int month = 4 + (j - 1); // from April 2023
        g.Date(j) = SerialFromParts(2023 + (month - 1) / 12, (month - 1) % 12 + 1, 15, 10, 0);
    }
    s->WaterLevelFile = QStringLiteral("BV-1.WLE");

    GaugePlotSettings& p = s->GaugePlot;
    p.DateNo = {1, 1, 0};
    p.EndIsLatest = 1;
    p.DepthTop = 0;
    p.DepthBottom = float(depths) * step;
    p.FrameStart = SerialFromParts(2023, 4, 1);
    p.FrameEnd = SerialFromParts(2025, 4, 1);
    p.EveryNth = 1;
    p.DepthScaleText = QStringLiteral("1/%1").arg(scale);
    p.DepthScale = float(scale);
    p.MmPerDay = 0.3f; // 731 days on about 219 mm; the whole figure fits A3 upright
    p.LeftMargin = 30;
    p.BottomMargin = 20;
    p.DepthTicks = {10, 1, 5};
    p.FigureNameAbove = 1;
    p.RainFile = QStringLiteral("BV-1.RDF");
    p.RainDraw = 1;
    p.StratumFile = QStringLiteral("BV-1.CLM");
    p.StratumDraw = 1;
    for (int row = 0; row < 6; ++row)
        s->RowStyles[std::size_t(row)].Draw = 1;
    p.DaysDiagramOn = 1;

    StratumTable& t = s->Stratum;
    const std::pair<float, const char*> layers[] = {
        {0.8f, "表土"}, {5.5f, "崩積土"}, {12.3f, "風化泥岩"}, {30.0f, "泥岩"}};
    for (std::size_t k = 0; k < std::size(layers); ++k) {
        t.StratumDepth[k] = layers[k].first;
        t.StratumName[k] = QString::fromUtf8(layers[k].second);
    }
    return s;
}

// Concentration of movement around the slip surface (1 at 12 m).
double SlipShape(double depth, double width) {
    const double x = (depth - SlipDepth) / width;
    return std::exp(-x * x);
}

std::unique_ptr<CommonState> StrainBorehole() {
    auto s = NewBorehole(0, QStringLiteral("BV-1"), 30, 1.0f, 300);
    s->StrCoefficent = 1;
    GaugeSet& g = s->GaugeData;
    g.Memo = QStringLiteral(
        "2023年4月設置、測定は毎月15日。\r\n深度12m付近の風化泥岩上面にすべり面を推定。");
    s->GaugePlot.ChangePer10mm = 2000;
    s->GaugePlot.FigureName = QStringLiteral("パイプ歪計変動図\r\nBV-1");
    s->GaugePlot.EmphasisDepths = {QStringLiteral("11,12,13"), QStringLiteral("12")};
    Noise noise(20230415);
    // Each gauge pair has its own zero offset; the bending strain grows at the slip surface.
    float offsetA[31], offsetB[31];
    for (int i = 1; i <= 30; ++i) {
        offsetA[i] = noise(400);
        offsetB[i] = noise(400);
    }
    for (int j = 1; j <= Months; ++j) {
        const double t = double(j - 1);
        g.Correction(j, 0) = j >= 14 ? 5.0f : 0.0f; // reader replaced in May 2024
        for (int i = 1; i <= 30; ++i) {
            const double shape = SlipShape(g.Depth(i), 1.2);
            const float bendA = float(20 * t * shape) + noise(4);
            const float bendB = float(-7 * t * shape) + noise(4);
            g.Reading(j, i, 0) = std::round(offsetA[i] + bendA);
            g.Reading(j, i, 1) = std::round(offsetA[i] - bendA);
            g.Reading(j, i, 2) = std::round(offsetB[i] + bendB);
            g.Reading(j, i, 3) = std::round(offsetB[i] - bendB);
        }
    }
    return s;
}

std::unique_ptr<CommonState> InclinometerBorehole() {
    auto s = NewBorehole(1, QStringLiteral("BV-2"), 32, 0.5f, 200);
    s->TiltCoefficent = 0.02f;
    GaugeSet& g = s->GaugeData;
    g.Memo = QStringLiteral("2023年4月設置、0.5m間隔で測定。");
    s->GaugePlot.ChangePer10mm = 40;
    s->GaugePlot.FigureName = QStringLiteral("孔内傾斜計変動図\r\nBV-2");
    s->GaugePlot.EmphasisDepths = {QStringLiteral("23,24,25"), QStringLiteral("24")};
    Noise noise(20230416);
    float tiltA[33], tiltB[33], biasA[33], biasB[33];
    for (int i = 1; i <= 32; ++i) {
        tiltA[i] = noise(150);
        tiltB[i] = noise(150);
        biasA[i] = noise(20);
        biasB[i] = noise(20);
    }
    for (int j = 1; j <= Months; ++j) {
        const double t = double(j - 1);
        for (int i = 1; i <= 32; ++i) {
            // About 0.5 mm a month over the intervals around 12 m: reading × 0.02 × 0.5 m = mm.
            const double shape = SlipShape(g.Depth(i), 0.6);
            const float a = tiltA[i] + float(25 * t * shape) + noise(2);
            const float b = tiltB[i] + float(7 * t * shape) + noise(2);
            g.Reading(j, i, 0) = std::round(a + biasA[i]);
            g.Reading(j, i, 1) = std::round(-a + biasA[i]);
            g.Reading(j, i, 2) = std::round(b + biasB[i]);
            g.Reading(j, i, 3) = std::round(-b + biasB[i]);
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tool_make_gauge_samples OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const std::pair<std::unique_ptr<CommonState>, const char*> jobs[] = {
        {StrainBorehole(), "BV-1.STE"}, {InclinometerBorehole(), "BV-2.TLE"}};
    for (const auto& [state, name] : jobs) {
        // Both files name BV-1.CLM; each save writes the stratum table beside the gauge file.
        if (MaybeFileError error =
                WriteGaugeFile(*state, out.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(error->path),
                         qUtf8Printable(error->text));
            return 1;
        }
    }
    return 0;
}
