// Makes the time-series samples through the real writers:
//   tool_make_series_samples OUTDIR
// BV-1.WLE (daily well water level, two years), BV-1.RDF (daily rain of the
// same site), EX-1.TDE (extensometer raw readings with their conversion),
// BV-1.OGF and EX-1.OGF (their figures with rain bars) and SHEET.ITG (an A3 sheet).
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/Startup.h"
#include "plotsettings/SeriesPlotFile.h"
#include "printing/LayoutFile.h"
#include "state/SeriesFiles.h"

#include <QDate>
#include <QDir>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Fixed-seed numbers that come out the same with every standard library.
class Noise {
public:
    double Uniform() { return (double(gen_()) + 0.5) / 4294967296.0; }
    double Exponential(double mean) { return -mean * std::log(Uniform()); }
    double Symmetric(double halfWidth) { return (2 * Uniform() - 1) * halfWidth; }

private:
    std::mt19937 gen_{20230401u};
};

const QDate First(2023, 4, 1);
const QDate Last(2025, 3, 31);

// Daily rain in mm: a rainy season in June and July, typhoons in September.
std::vector<double> MakeRain(Noise& noise) {
    std::vector<double> rain;
    for (QDate d = First; d <= Last; d = d.addDays(1)) {
        const int m = d.month();
        double chance = 0.28, mean = 7;
        if (m == 6 || m == 7)
            chance = 0.62, mean = 18;
        else if (m == 9)
            chance = 0.4, mean = 14;
        else if (m == 12 || m == 1 || m == 2)
            chance = 0.18, mean = 4;
        double mm = noise.Uniform() < chance ? noise.Exponential(mean) : 0;
        // A typhoon passes about twice each September.
        if (m == 9 && noise.Uniform() < 0.05) mm += 70 + noise.Exponential(50);
        rain.push_back(std::round(mm * 2) / 2); // a 0.5 mm tipping bucket
    }
    return rain;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tool_make_series_samples OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) return 1;
    auto state = std::make_unique<CommonState>();
    state->MaxWLdata = 5000;
    SizeSeriesBuffers(*state);
    Noise noise;
    const std::vector<double> rain = MakeRain(noise);
    const int days = int(rain.size());
    bool failed = false;
    auto check = [&failed](const MaybeFileError& error) {
        if (!error) return;
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(error->path), qUtf8Printable(error->text));
        failed = true;
    };

    // Precipitation: one record per day; the writer leaves out dry days.
    SeriesSet& rainSet = state->Series.RainSet;
    rainSet.KindText = QStringLiteral("降水量");
    rainSet.PointName = QStringLiteral("BV-1 雨量計");
    rainSet.Count = days;
    for (int i = 1; i <= days; ++i) {
        rainSet.Date[i] = SerialFromDate(First.addDays(i - 1));
        rainSet.Value[i] = float(rain[i - 1]);
    }
    check(WriteRainFile(*state, out.filePath("BV-1.RDF")));

    // Well water level as depth below ground (GL-m), read daily at 12:00:
    // a recession towards the dry-weather level and a rise after rain.
    SeriesSet& level = state->Series.LevelSet;
    level.KindText = QStringLiteral("水位");
    level.PointName = QStringLiteral("BV-1 孔内水位");
    level.WellDepth = 30;
    level.RefHeight = 152.4f;
    level.RefLevel1 = 3.5f; // the levels the landslide survey watches
    level.RefLevel2 = 2.5f;
    level.Count = days;
    double rise = 1.2;
    for (int i = 1; i <= days; ++i) {
        rise = rise * std::exp(-1.0 / 18) + 0.018 * rain[i - 1] * (1 - rise / 6.5);
        const double gl = 7.2 - rise + noise.Symmetric(0.015);
        level.Date[i] = SerialFromDate(First.addDays(i - 1)) + 0.5;
        level.Value[i] = float(std::round(gl * 1000) / 1000);
        level.LineFlag[i] = 1;
    }
    // The logger was out of order for a week in the winter: no line across it.
    for (int i = 300; i < 307; ++i)
        level.Value[i] = level.Value[299];
    level.LineFlag[307] = 0;
    check(WriteWaterLevelFile(*state, out.filePath("BV-1.WLE")));

    // Extensometer: raw counts of the logger; a = 0.05 mm per count, b = -12.5.
    // The slide creeps after wet spells and moves in steps after typhoons.
    state->SeriesValueName[SeriesOther] = QStringLiteral("伸縮量");
    state->SeriesUnit[SeriesOther] = QStringLiteral("mm");
    state->SeriesDecimals[SeriesOther] = 2;
    SeriesSet& ex = state->Series.LevelSet;
    ex = SeriesSet{};
    ex.Resize(state->MaxWLdata + CommonState::SeriesBufferMargin);
    ex.KindText = QStringLiteral("伸縮計");
    ex.PointName = QStringLiteral("EX-1 伸縮計");
    ex.WellDepth = 50; // the largest value the instrument shows
    ex.RefHeight = 0;
    ex.RefLevel1 = 0.05f;
    ex.RefLevel2 = -12.5f;
    ex.Count = days;
    double mm = 0, wet = 0;
    for (int i = 1; i <= days; ++i) {
        wet = wet * std::exp(-1.0 / 10) + rain[i - 1];
        mm += 0.001 * std::max(0.0, wet - 40) + (rain[i - 1] > 100 ? 0.03 * rain[i - 1] : 0);
        const double reading = mm + noise.Symmetric(0.03);
        ex.Date[i] = SerialFromDate(First.addDays(i - 1)) + 9.0 / 24;
        ex.Value[i] = float(std::round((reading - ex.RefLevel2) / ex.RefLevel1));
        ex.LineFlag[i] = 1;
    }
    check(WriteOtherSeriesFile(*state, out.filePath("EX-1.TDE")));

    // The water-level figure: depth below ground on a downward axis, with rain bars, two years.
    SeriesPlotSettings& plot = state->SeriesPlot;
    plot = SeriesPlotSettings{};
    plot.AreaName = QStringLiteral("北沢地区 地すべり観測");
    plot.YName = QStringLiteral("孔内水位");
    plot.YUnit = QStringLiteral("GL-m");
    plot.YTop = 0;
    plot.YBottom = 8;
    plot.YMmPerUnit = 10;
    plot.YTicks = {2, 1, 2};
    plot.YFormat = QStringLiteral("0");
    plot.FrameStart = SerialFromParts(2023, 4, 1);
    plot.FrameEnd = SerialFromParts(2025, 4, 1);
    plot.MmPerDay = 0.25f;
    plot.LeftMargin = 30;
    plot.BottomMargin = 20;
    plot.LegendPos = 0;
    plot.LegendInRow = 0;
    plot.RainFile = QStringLiteral("BV-1.RDF"); // relative to the plot file's folder
    plot.RainDraw = 1;
    plot.FigureName = QStringLiteral("BV-1 孔内水位 経時変化図");
    plot.FigureNameAbove = 1;
    plot.FigureNameSize = 16;
    plot.SeriesRow[0] = {QStringLiteral("BV-1.WLE"), 0, 9, 2, 1, QStringLiteral("なし"), 3};
    check(WriteSeriesPlotFile(*state, out.filePath("BV-1.OGF")));

    // The extensometer on its own upward axis in mm, with the same rain bars.
    plot.YName = QStringLiteral("伸縮量");
    plot.YUnit = QStringLiteral("mm");
    plot.YTop = 20;
    plot.YBottom = 0;
    plot.YMmPerUnit = 4;
    plot.YTicks = {5, 1, 5};
    plot.FigureName = QStringLiteral("EX-1 伸縮計 経時変化図");
    plot.SeriesRow[0] = {QStringLiteral("EX-1.TDE"), 0, 12, 2, 1, QStringLiteral("なし"), 3};
    check(WriteSeriesPlotFile(*state, out.filePath("EX-1.OGF")));

    // An A3 landscape sheet of four figures, drawn at half size: the two
    // gauge figures on the left and right, the two time-series figures between them.
    SheetLayout sheet;
    sheet.Slots[0] = {10, 60, QStringLiteral("BV-1.STE")};
    sheet.Slots[1] = {300, 330, QStringLiteral("BV-1.OGF")};
    sheet.Slots[2] = {300, 60, QStringLiteral("EX-1.OGF")};
    sheet.Slots[3] = {560, 150, QStringLiteral("BV-2.TLE")};
    check(WriteLayoutFile(sheet, out.filePath("SHEET.ITG")));
    return failed ? 1 : 0;
}
