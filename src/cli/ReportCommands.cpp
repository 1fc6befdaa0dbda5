// table, records, annual and datalist: the reports of the data-sheet and
// annual-table windows as PDF pages (as printed to a PDF printer) or as
// UTF-8 CSV with a header row.
#include "Commands.h"
#include "RenderSeriesAndSheet.h"

#include "common/CommonState.h"
#include "common/Dates.h"
#include "drawing/FigureDefaults.h"
#include "gauge/CalcGauge.h"
#include "gauge/CountDates.h"
#include "gauge/GaugeFileFormat.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/NewGaugeData.h"
#include "render/FontMapping.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"
#include "reports/AnnualPage.h"
#include "reports/DataListColumns.h"
#include "reports/DataListPage.h"
#include "reports/GaugeTable.h"
#include "reports/RecordPage.h"
#include "reports/ReportCsv.h"
#include "reports/ReportSeries.h"
#include "series/SeriesFiles.h"

#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct ReportOptions {
    QString Job;
    QString Input;
    QString Output;
    std::optional<QString> From;
    std::optional<QString> To;
    bool Fiscal = false;
    std::optional<int> PaperCode;
    bool Landscape = false;
};

void Fault(const QString& job, const QString& fault) {
    std::fprintf(stderr, "pelvaro-cli: %s: %s\n", qUtf8Printable(job), qUtf8Printable(fault));
}

// Faults of the command line (status 2) and of the files (status 1).
struct Failure {
    int Status;
};

const char* UsageOf(const QString& job) {
    if (job == u"table")
        return "table FILE.STE|FILE.TLE -o OUT.pdf|OUT.csv [--paper A4|A3|...] [--landscape]";
    if (job == u"records")
        return "records FILE [--from DATE] [--to DATE] -o OUT.pdf|OUT.csv [--paper A4|A3|...] "
               "[--landscape]";
    if (job == u"annual") return "annual FILE --from YEAR --to YEAR [--fiscal] -o OUT.pdf|OUT.csv";
    return "datalist FILE.OGF -o OUT.pdf|OUT.csv [--paper A4|A3|...] [--landscape]";
}

std::optional<ReportOptions> ParseOptions(const QString& job, const QStringList& args) {
    ReportOptions o;
    o.Job = job;
    const bool periods = job == u"records" || job == u"annual";
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        auto value = [&]() -> std::optional<QString> {
            if (k + 1 >= args.size()) {
                Fault(job, a + QStringLiteral(" には値が要ります"));
                return std::nullopt;
            }
            return args[++k];
        };
        std::optional<QString> v;
        if (a == u"-o" || a == u"--output") {
            if (!(v = value())) return std::nullopt;
            o.Output = *v;
        } else if (periods && (a == u"--from" || a == u"--to")) {
            if (!(v = value())) return std::nullopt;
            (a == u"--from" ? o.From : o.To) = *v;
        } else if (job == u"annual" && a == u"--fiscal") {
            o.Fiscal = true;
        } else if (job != u"annual" && a == u"--paper") {
            if (!(v = value())) return std::nullopt;
            o.PaperCode = PaperCodeOfName(*v);
            if (!o.PaperCode) {
                Fault(job, QStringLiteral("用紙 '%1' はありません").arg(*v));
                return std::nullopt;
            }
        } else if (job != u"annual" && a == u"--landscape") {
            o.Landscape = true;
        } else if (o.Input.isEmpty() && !a.startsWith(u'-')) {
            o.Input = a;
        } else {
            Fault(job, QStringLiteral("余分な引数 '%1'").arg(a));
            return std::nullopt;
        }
    }
    if (o.Input.isEmpty() || o.Output.isEmpty() || (job == u"annual" && (!o.From || !o.To))) {
        Fault(job, QStringLiteral("使い方: pelvaro-cli ") + QString::fromLatin1(UsageOf(job)));
        return std::nullopt;
    }
    const QString ext = QFileInfo(o.Output).suffix().toLower();
    if (ext != u"pdf" && ext != u"csv") {
        Fault(job, o.Output + QStringLiteral(": 出力は .pdf か .csv です"));
        return std::nullopt;
    }
    return o;
}

bool IsCsv(const QString& path) {
    return QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
}

int SaveCsv(const ReportOptions& o, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (const MaybeFileError error = SaveFileAtomically(o.Output, bytes)) {
        Fault(o.Job, o.Output + QStringLiteral(": ") + error->text);
        return 1;
    }
    return 0;
}

PageTarget PageOf(const ReportOptions& o, const CommonState& state, bool landscapeDefault) {
    PageTarget page;
    page.Size = PageSizeOfPaperCode(o.PaperCode.value_or(state.Printer.PaperSize));
    page.Orientation =
        o.Landscape || landscapeDefault ? QPageLayout::Landscape : QPageLayout::Portrait;
    return page;
}

// A PDF printer reaches the whole sheet.
PaperArea AreaOf(const PageTarget& page) {
    const QSizeF mm = page.SizeMm();
    return PaperArea{mm.width(), mm.height(), mm.width(), mm.height()};
}

int SavePdf(const ReportOptions& o, const CommonState& state, const PageTarget& page, int pages,
            const NumberedPageDrawer& draw) {
    if (MaybeFileError error = SavePagesPdf(o.Output, page, state.Styles, pages, draw)) {
        Fault(o.Job, o.Output + QStringLiteral(": ") + error->text);
        return 1;
    }
    return 0;
}

QString FaultText(const FileError& error, const QString& file) {
    return error.path.isEmpty() || error.path == file
               ? file + QStringLiteral(": ") + error.text
               : error.path + QStringLiteral(": ") + error.text;
}

int RunTable(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    const int instrument = GaugeInstrumentOfFile(o.Input);
    state->JobKind = state->DrawKind = instrument;
    state->Styles.DirectionTexts[0] = state->Styles.DirectionTexts[std::size_t(2 + 2 * instrument)];
    state->Styles.DirectionTexts[1] = state->Styles.DirectionTexts[std::size_t(3 + 2 * instrument)];
    StartGaugeJob(*state);
    if (MaybeFileError error = ReadGaugeFile(*state, o.Input)) {
        Fault(o.Job, FaultText(*error, o.Input));
        return 1;
    }
    CountDates(*state);
    if (state->GaugeData.DateCount < 1 || state->GaugeData.DepthCount < 1) {
        Fault(o.Job, o.Input + QStringLiteral(": 表にする測定がありません"));
        return 1;
    }
    ApplyPlotWindowDefaults(*state);
    CalcGauge(*state);
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    if (range.Last < range.First) {
        Fault(o.Job, o.Input + QStringLiteral(": 最後の日付が最初の日付より前です"));
        return 1;
    }
    if (IsCsv(o.Output)) return SaveCsv(o, GaugeTableCsv(*state, range));
    const PageTarget page = PageOf(o, *state, state->Printer.Orientation == 2 && !o.PaperCode);
    const SheetMetrics m = GaugeTableMetrics(AreaOf(page), state->GaugeData.DepthCount, range);
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawGaugeTablePage(canvas, *state, range, m, p); });
}

std::optional<double> DateOption(const ReportOptions& o, const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return ParseDateText(*text);
}

// Batch work takes longer series than the program's default limit.
constexpr int CliMaxWLdata = 100000;

int RunRecords(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    state->MaxWLdata = CliMaxWLdata;
    ReportSeries series;
    if (MaybeFileError error = ReadReportSeries(*state, o.Input, series)) {
        Fault(o.Job, FaultText(*error, o.Input));
        return 1;
    }
    RecordSource source;
    source.Kind = series.Kind;
    source.Series = &series.Set;
    source.ValueFormat = series.ValueFormat;
    source.PeriodStart = 0;
    source.PeriodEnd = 1e9;
    for (const auto& [option, bound] :
         {std::pair{&o.From, &source.PeriodStart}, {&o.To, &source.PeriodEnd}}) {
        if (!*option) continue;
        const std::optional<double> date = DateOption(o, *option);
        if (!date || *date < 1) {
            Fault(o.Job,
                  QStringLiteral("'%1' は日付ではありません (yyyy/m/d [h:nn])").arg(**option));
            return 2;
        }
        *bound = *date;
    }
    const RecordList list = BuildRecordList(source);
    if (list.Rows.empty()) {
        Fault(o.Job, o.Input + QStringLiteral(": 期間内に記録がありません"));
        return 1;
    }
    const RecordHeading heading{series.Kind, series.Set.KindText, series.Unit,
                                series.Set.PointName};
    if (IsCsv(o.Output)) return SaveCsv(o, RecordListCsv(list, heading));
    const PageTarget page = PageOf(o, *state, false);
    const SheetMetrics m = RecordListMetrics(AreaOf(page), state->Reports.SheetLeftMargin,
                                             state->Reports.SheetTopMargin, int(list.Rows.size()));
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawRecordPage(canvas, list, heading, m, p); });
}

std::optional<int> YearOption(const QString& text) {
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < 1900 || year > 9998) return std::nullopt;
    return year;
}

int RunAnnual(const ReportOptions& o) {
    const std::optional<int> first = YearOption(*o.From), last = YearOption(*o.To);
    if (!first || !last || *last < *first) {
        Fault(o.Job, QStringLiteral("--from と --to には年 (1900～9998) を、--from が --to より後に"
                                    "ならないように指定してください"));
        return 2;
    }
    auto state = std::make_unique<CommonState>();
    state->MaxWLdata = CliMaxWLdata;
    ReportSeries series;
    if (MaybeFileError error = ReadReportSeries(*state, o.Input, series)) {
        Fault(o.Job, FaultText(*error, o.Input));
        return 1;
    }
    const AnnualSeries annual = AnnualSeriesOf(*state, series);
    std::vector<AnnualTable> years;
    for (int y = *first; y <= *last; ++y) {
        AnnualTable t = BuildAnnualTable(annual, y, o.Fiscal);
        if (t.HasData) years.push_back(std::move(t));
    }
    if (years.empty()) {
        Fault(o.Job, o.Input + QStringLiteral(": 指定の年にデータがありません"));
        return 1;
    }
    if (IsCsv(o.Output)) return SaveCsv(o, AnnualTablesCsv(annual, years));
    PageTarget page;
    page.Size = QPageSize(QPageSize::A4);
    page.Orientation = QPageLayout::Landscape;
    return SavePdf(o, *state, page, int(years.size()), [&](Canvas& canvas, int p) {
        DrawAnnualPage(canvas, annual, years[std::size_t(p - 1)], AreaOf(page),
                       state->Reports.SheetLeftMargin, 30);
    });
}

int RunDataList(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    if (MaybeFileError error = LoadSeriesFigureFile(*state, o.Input)) {
        Fault(o.Job, FaultText(*error, o.Input));
        return 1;
    }
    const DataListInput input = ReadDataListColumns(*state);
    for (const FileError& fault : input.Faults)
        Fault(o.Job, QStringLiteral("警告: ") + FaultText(fault, fault.path));
    const std::optional<DataListTable> table =
        BuildDataList(input.Columns, state->SeriesPlot.FrameStart, state->SeriesPlot.FrameEnd);
    if (!table || table->DayRows == 0) {
        Fault(o.Job, o.Input + QStringLiteral(": 図の期間に値がありません"));
        return 1;
    }
    if (IsCsv(o.Output)) return SaveCsv(o, DataListCsv(*table));
    const PageTarget page = PageOf(o, *state, false);
    const SheetMetrics m = DataListMetrics(AreaOf(page), table->ColumnCount, table->ListRows());
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawDataListPage(canvas, *table, m, p); });
}

} // namespace

int RunReport(const QString& job, const QStringList& args) {
    if (args.contains(QStringLiteral("--help"))) {
        std::printf("usage: pelvaro-cli %s\n", UsageOf(job));
        return 0;
    }
    const std::optional<ReportOptions> options = ParseOptions(job, args);
    if (!options) return 2;
    if (!QFileInfo(options->Input).isFile()) {
        Fault(job, options->Input + QStringLiteral(": ファイルが見つかりません"));
        return 1;
    }
    InstallJapaneseFontSubstitutes();
    if (job == u"table") return RunTable(*options);
    if (job == u"records") return RunRecords(*options);
    if (job == u"annual") return RunAnnual(*options);
    return RunDataList(*options);
}

bool IsReportJob(const QString& command) {
    return command == u"table" || command == u"records" || command == u"annual" ||
           command == u"datalist";
}
