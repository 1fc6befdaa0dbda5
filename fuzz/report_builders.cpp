// Fuzzes the report builders with whatever the readers take from a file: the
// measurement record, the annual table and the data list of a time series,
// and the gauge calculation table; each is built, written as CSV and drawn
// page by page on a canvas that only measures.
#include "state/CommonState.h"
#include "drawing/Canvas.h"
#include "state/FigureDefaults.h"
#include "gauge/CalcGauge.h"
#include "gauge/CountDates.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/NewGaugeData.h"
#include "reports/AnnualPage.h"
#include "reports/AnnualTable.h"
#include "reports/DataList.h"
#include "reports/DataListPage.h"
#include "reports/GaugeTable.h"
#include "reports/RecordList.h"
#include "reports/RecordPage.h"
#include "reports/ReportCsv.h"
#include "reports/ReportSeries.h"
#include "series_fuzz_file.h"
#include "state/GaugeTableOfState.h"
#include "state/SeriesFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws nothing; texts measure by their length.
class NullCanvas : public Canvas {
public:
    void DrawLine(QPointF, QPointF, const PenSpec&) override {}
    void DrawText(QPointF, const QString&, const FontSpec&, int) override {}
    QSizeF MeasureText(const QString& text, const FontSpec& font) override {
        return {0.2 * font.SizePt * double(text.size()), 0.35 * font.SizePt};
    }
};

// At most this many pages of each report are drawn: the plans are checked
// whole, the drawing of a few pages is enough to reach every branch.
constexpr int PagesDrawn = 4;

void CheckPlan(const SheetMetrics& m) {
    if (m.PageCount < 0 || std::size_t(m.PageCount) != m.PagePlan.size()) std::abort();
}

void SeriesReports(const std::uint8_t pick, const QString& path, const QString& ext) {
    CommonState state;
    SizeFor(state, 48);
    ReportSeries series;
    const QString file = FuzzPath(qPrintable(QStringLiteral("report.") + ext));
    QFile::remove(file);
    QFile::copy(path, file);
    ReadReportSeries(SeriesReadingOf(state), file, series);
    QFile::remove(file);
    NullCanvas canvas;
    const PaperArea paper = (pick & 8) ? PaperArea{420, 297, 410, 287} : PaperArea{};

    RecordSource source;
    source.Kind = series.Kind;
    source.Series = &series.Set;
    source.ValueFormat = series.ValueFormat;
    source.PeriodStart = (pick & 16) ? 0 : 36000;
    source.PeriodEnd = 1e9;
    const RecordList list = BuildRecordList(source);
    if (!list.Rows.empty()) {
        if (list.RecordCount < 1 || std::size_t(list.RecordCount) > list.Rows.size()) std::abort();
        const RecordHeading heading{series.Kind, series.Set.KindText, series.Unit,
                                    series.Set.PointName};
        RecordListCsv(list, heading);
        const SheetMetrics m =
            RecordListMetrics(paper, pick & 32 ? 15 : 0, 30, int(list.Rows.size()));
        CheckPlan(m);
        for (int p = 1; p <= std::min(m.PageCount, PagesDrawn); ++p)
            DrawRecordPage(canvas, list, heading, m, p);
    }

    const AnnualSeries annual = AnnualSeriesOf(series);
    std::vector<AnnualTable> years;
    if (!annual.Dates.empty()) {
        const double first = annual.Dates.front();
        if (std::isfinite(first) && first >= 1 && first < 2958000) {
            const int year = 1899 + int(first / 365.25);
            for (int y = year; y <= year + 1; ++y) {
                AnnualTable t = BuildAnnualTable(annual, y, pick & 64);
                if (t.HasData) years.push_back(std::move(t));
            }
        }
    }
    if (!years.empty()) {
        AnnualTablesCsv(annual, years);
        for (const AnnualTable& t : years)
            DrawAnnualPage(canvas, annual, t, PaperArea{297, 210, 297, 210}, 0, 30);
    }

    // Two columns of the same records, the second shifted by a day.
    std::vector<DataListColumn> columns(2);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        columns[c].Heading = series.Set.PointName;
        columns[c].Decimals = (pick >> 4) - 3;
        for (std::size_t i = 0; i < annual.Dates.size(); ++i) {
            columns[c].Dates.push_back(annual.Dates[i] + double(c));
            columns[c].Values.push_back(annual.Values[i]);
        }
    }
    double start = 1e300, end = -1e300;
    for (double d : columns[0].Dates)
        if (std::isfinite(d)) start = std::min(start, d), end = std::max(end, d);
    if (start <= end && start > -1e6 && end < 3e6) {
        // A frame of at most two years keeps each run short.
        end = std::min(end + 1, start + 730);
        if (const auto table = BuildDataList(columns, std::floor(start), end)) {
            if (table->ColumnCount != 2) std::abort();
            DataListCsv(*table);
            const SheetMetrics m = DataListMetrics(paper, table->ColumnCount, table->ListRows());
            CheckPlan(m);
            for (int p = 1; p <= std::min(m.PageCount, PagesDrawn); ++p)
                DrawDataListPage(canvas, *table, m, p);
        }
    }
}

void GaugeReport(const std::uint8_t pick, const QString& path) {
    auto state = std::make_unique<CommonState>();
    state->MaxFiles = 3 + (pick & 7);
    state->MaxDepth = 4 + ((pick >> 3) & 7);
    state->DrawKind = (pick >> 6) & 1;
    state->JobKind = GaugeJob(state->DrawKind);
    StartGaugeJob(*state);
    ReadGaugeFile(*state, path);
    state->GaugePlot.StratumFile.clear();
    CountDates(*state);
    if (state->GaugeData.DateCount < 1 || state->GaugeData.DepthCount < 1) return;
    ApplyPlotWindowDefaults(*state);
    CalcGauge(*state);
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    if (range.Last < range.First) return;
    GaugeTableCsv(*state, range);
    const PaperArea paper = (pick & 128) ? PaperArea{420, 297, 410, 287} : PaperArea{};
    const SheetMetrics m = GaugeTableMetrics(paper, state->GaugeData.DepthCount, range);
    CheckPlan(m);
    NullCanvas canvas;
    for (int p = 1; p <= std::min(m.PageCount, PagesDrawn); ++p)
        DrawGaugeTablePage(canvas, *state, range, m, p);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the report and its options; the rest is the file.
    const std::uint8_t pick = data[0];
    const QString path = FuzzFile("report.in", data + 1, size - 1);
    static const char* const extensions[] = {"WLE", "RDF", "TDE"};
    if ((pick & 3) == 3)
        GaugeReport(pick, path);
    else
        SeriesReports(pick, path, QString::fromLatin1(extensions[pick & 3]));
    QFile::remove(path);
    return 0;
}
