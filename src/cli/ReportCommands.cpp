// table, records, annual and datalist: the reports of the data-sheet and
// annual-table windows as PDF pages (as printed to a PDF printer), as CSV
// with a header row (UTF-8 with a byte-order mark unless --encoding says
// otherwise) or as a workbook (.xlsx). They read with the limits of calc and
// tell when data was cut.
#include "Commands.h"
#include "FigureInputs.h"
#include "JobFiles.h"
#include "RenderSeriesAndSheet.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/FigureDefaults.h"
#include "state/GaugeCalc.h"
#include "gauge/GaugeFileFormat.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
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
#include "reports/ReportWorkbooks.h"
#include "reports/WorkbookFile.h"
#include "state/GaugeTableOfState.h"
#include "state/SeriesFiles.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// The options of all four report jobs. From and To are used only by records; FirstYear, LastYear
// and Fiscal only by annual. Annual does not take PaperCode or Landscape.
struct ReportOptions {
    QString Job;
    QString Input;
    QString Output;
    std::optional<double> From; // records: first and last instant, inclusive
    std::optional<double> To;
    int FirstYear = 0; // annual
    int LastYear = 0;
    bool Fiscal = false;
    // When empty, the paper size of the state's printer is used.
    std::optional<int> PaperCode;
    bool Landscape = false;
    // Only --encoding utf-8 or cp932 changes this, and ParseOptions refuses --encoding unless the
    // output is .csv.
    CsvEncoding Encoding = CsvEncoding::Utf8WithMark;
    cli::Limits Limits;
};

// Prefixes the message with the job name, as in "table: ...".
void Fault(const QString& job, const QString& fault) {
    cli::Message(job + QStringLiteral(": ") + fault);
}

// The check of every job's files before it writes (JobFiles), with what the
// job read besides its input.
int CheckFiles(const ReportOptions& o, const QStringList& namedInside = {}) {
    // The job name is converted to Latin-1 because JobNamed takes a C string.
    const QByteArray name = o.Job.toLatin1();
    cli::JobFiles files(JobNamed(name.constData()));
    files.AddInput(o.Input);
    // The files a figure names are checked as inputs too, so the output cannot overwrite one of
    // them.
    files.AddInputs(namedInside, QStringLiteral("図が読むファイル"));
    files.AddOutput(o.Output);
    return files.Check();
}

// Declared here because ParseOptions uses it before its definition below.
bool IsCsv(const QString& path);

// The period of records: a date without a time as the first date starts at
// 0:00; as the last date it takes the whole day, as its help says. With a
// time, that instant.
std::optional<double> PeriodBound(const QString& text, bool last) {
    const std::optional<double> date = ParseDateText(text);
    // Text that does not parse, or that parses to a value below 1, is not a date.
    if (!date || *date < 1) return std::nullopt;
    // A last date without a time becomes half a second before the next midnight, counting 86400
    // seconds to a day. A date parsed as D.0 gives D + 1 − 0.5/86400, so records late on that day
    // are kept.
    if (last && !text.contains(u':')) return std::floor(*date) + 1 - 0.5 / 86400;
    return date;
}

std::optional<int> YearOption(const QString& text) {
    bool ok = false;
    const int year = text.toInt(&ok);
    // Text that is not a whole number, or that falls outside 1900 to 9998, gives no year.
    if (!ok || year < 1900 || year > 9998) return std::nullopt;
    return year;
}

// A limit option the job names in its usage (table: dates and depths; the
// series reports: records).
bool JobTakes(const cli::Job& job, const QString& option) {
    // The option must start with --max- and appear in the job's synopsis followed by a space. A
    // limit option that a job does not list is not taken here and falls to TakeInputArgument.
    return option.startsWith(u"--max-") &&
           std::strstr(job.Synopsis, qPrintable(option + u' ')) != nullptr;
}

// Parses the arguments; a usage message pointing to the job's --help and
// nullopt when they do not make sense.
std::optional<ReportOptions> ParseOptions(const QString& jobName, const QStringList& args) {
    const QByteArray name = jobName.toLatin1();
    const cli::Job& job = JobNamed(name.constData());
    ReportOptions o;
    o.Job = jobName;
    o.Limits = cli::SettingsLimits();
    const bool annual = jobName == u"annual";
    // Both records and annual take --from and --to, but records reads them as dates and annual as
    // years.
    const bool periods = jobName == u"records" || annual;
    // The bounds are kept as text until every argument is read, because their meaning depends on
    // the job. The encoding is kept only so that it can be refused for output that is not CSV.
    std::optional<QString> from, to, encoding;
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        QString v;
        if (a == u"-o" || a == u"--output") {
            if (!cli::TakeOptionValue(job, args, k, o.Output)) return std::nullopt;
        } else if (periods && (a == u"--from" || a == u"--to")) {
            if (!cli::TakeOptionValue(job, args, k, v)) return std::nullopt;
            (a == u"--from" ? from : to) = v;
        } else if (annual && a == u"--fiscal") {
            o.Fiscal = true;
        } else if (!annual && a == u"--paper") {
            if (!cli::TakeOptionValue(job, args, k, v)) return std::nullopt;
            o.PaperCode = PaperCodeOfName(v);
            if (!o.PaperCode) {
                cli::UsageError(job, QStringLiteral("用紙 '%1' はありません (A3、A4、A5、B4、B5、"
                                                    "Letter、Legal、Folio など)")
                                         .arg(v));
                return std::nullopt;
            }
        } else if (!annual && a == u"--landscape") {
            o.Landscape = true;
        } else if (a == u"--encoding") {
            if (!cli::TakeOptionValue(job, args, k, v)) return std::nullopt;
            encoding = v;
            // Compared without regard to case. Any other name is a usage error that mentions the
            // default.
            if (v.compare(u"utf-8", Qt::CaseInsensitive) == 0)
                o.Encoding = CsvEncoding::Utf8;
            else if (v.compare(u"cp932", Qt::CaseInsensitive) == 0)
                o.Encoding = CsvEncoding::Cp932;
            else {
                cli::UsageError(job, QStringLiteral("--encoding には utf-8 か cp932 を指定して"
                                                    "ください (既定: BOM 付き UTF-8)"));
                return std::nullopt;
            }
        } else if (JobTakes(job, a)) {
            // Any result other than Taken ends the parse.
            if (cli::TakeLimitOption(job, args, k, o.Limits) != cli::OptionTaken::Taken)
                return std::nullopt;
        } else if (!cli::TakeInputArgument(job, a, o.Input)) {
            return std::nullopt;
        }
    }
    if (o.Input.isEmpty() || o.Output.isEmpty()) {
        cli::UsageError(job, QStringLiteral("FILE と -o OUT を指定してください"));
        return std::nullopt;
    }
    // The suffix is lowercased, so OUT.PDF is accepted as well.
    const QString ext = QFileInfo(o.Output).suffix().toLower();
    if (ext != u"pdf" && ext != u"csv" && ext != u"xlsx") {
        cli::UsageError(job, o.Output + QStringLiteral(": 出力は .pdf、.csv、.xlsx のいずれかです"));
        return std::nullopt;
    }
    if (encoding && !IsCsv(o.Output)) {
        cli::UsageError(job, QStringLiteral("--encoding は .csv に書き出すときだけ使えます"));
        return std::nullopt;
    }
    // Annual needs both years. --from 2021 --to 2020 gives last < first, and --from 1899 gives 0;
    // both lead to the same usage message.
    if (annual) {
        // 0 where a year is missing or out of range (years run from 1900).
        const int first = from ? YearOption(*from).value_or(0) : 0;
        const int last = to ? YearOption(*to).value_or(0) : 0;
        if (first == 0 || last == 0 || last < first) {
            cli::UsageError(job, QStringLiteral("--from と --to には年 (1900～9998) を、--from が "
                                                "--to より後にならないように指定してください"));
            return std::nullopt;
        }
        o.FirstYear = first;
        o.LastYear = last;
    } else if (periods) {
        // From is read as a first bound and To as a last bound. A bound that was not given stays
        // empty, and RunRecords then leaves that side open.
        for (const auto& [text, bound, last] :
             {std::tuple{&from, &o.From, false}, std::tuple{&to, &o.To, true}}) {
            if (!*text) continue;
            *bound = PeriodBound(**text, last);
            if (!*bound) {
                cli::UsageError(
                    job, QStringLiteral("'%1' は日付ではありません (yyyy/m/d [h:nn])").arg(**text));
                return std::nullopt;
            }
        }
    }
    // The memory check on the limits runs only once all other arguments are valid.
    if (!cli::LimitsFitMemory(job, o.Limits)) return std::nullopt;
    return o;
}

bool IsCsv(const QString& path) {
    return QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
}

int SaveCsv(const ReportOptions& o, const QString& text) {
    QByteArray bytes;
    // CsvBytes returns a message when it cannot produce the bytes in the chosen encoding. That
    // message is reported against the output file.
    if (const std::optional<QString> unsaved = CsvBytes(text, o.Encoding, bytes)) {
        cli::FileMessage(o.Output, *unsaved);
        return 1;
    }
    // Nothing is written to the output path unless the whole CSV can be saved.
    if (const MaybeFileError error = SaveFileAtomically(o.Output, bytes)) {
        Fault(o.Job, o.Output + QStringLiteral(": ") + error->text);
        return 1;
    }
    return 0;
}

int SaveBook(const ReportOptions& o, const Workbook& book) {
    if (const MaybeFileError error = SaveWorkbook(o.Output, book)) {
        Fault(o.Job, o.Output + QStringLiteral(": ") + error->text);
        return 1;
    }
    return 0;
}

// Takes the --paper size, or else the state's printer paper. The page is landscape when
// --landscape is given or the caller passes a landscape default.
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
    // Both the sheet and the printable area are the full paper size, so there is no printer
    // margin.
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

// The gauge state of a table: the instrument the file holds, as the launcher
// sets up a gauge job, with the job's limits.
std::unique_ptr<CommonState> GaugeState(const ReportOptions& o) {
    // The limits are applied before the job starts. The instrument read from the file sets both
    // the job kind and the draw kind.
    auto state = std::make_unique<CommonState>();
    cli::ApplyLimits(*state, o.Limits);
    const int instrument = GaugeInstrumentOfFile(o.Input);
    state->JobKind = GaugeJob(instrument);
    state->DrawKind = instrument;
    // Slots 0 and 1 take the instrument's own pair of direction texts: instrument 1 copies entries
    // 4 and 5.
    state->Styles.DirectionTexts[0] = state->Styles.DirectionTexts[std::size_t(2 + 2 * instrument)];
    state->Styles.DirectionTexts[1] = state->Styles.DirectionTexts[std::size_t(3 + 2 * instrument)];
    // Started only after the kinds and the direction texts are in place.
    StartGaugeJob(*state);
    return state;
}

void WarnIfCut(const QString& path, const ReadCut& cut, const CommonState& state) {
    // A cut is only a warning; the caller decides whether the job goes on.
    if (cut.Any()) cli::Warning(path + QStringLiteral(": ") + ReadCutMessage(cut, state.Limits()));
}

int RunTable(const ReportOptions& o) {
    std::unique_ptr<CommonState> state = GaugeState(o);
    ReadCut cut;
    // The cut is warned about before the error is checked, so a cut is still told when the read
    // then fails.
    const MaybeFileError error = ReadGaugeFileAlone(*state, o.Input, &cut); // no stratum in a table
    WarnIfCut(o.Input, cut, *state);
    if (error) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    CountDates(*state);
    // Dates are counted first, and a file with no dates or no depths ends the job before any
    // calculation.
    if (state->GaugeData.DateCount < 1 || state->GaugeData.DepthCount < 1) {
        cli::FileMessage(o.Input, QStringLiteral("表にする測定がありません"));
        return cli::ExitFailure;
    }
    // Plot defaults are applied before the calculation, and the table range is taken from the
    // calculated state.
    ApplyPlotWindowDefaults(*state);
    CalcGauge(*state);
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    if (range.Last < range.First) {
        cli::FileMessage(o.Input, QStringLiteral("最後の日付が最初の日付より前です"));
        return cli::ExitFailure;
    }
    // The output format follows the extension: .csv, then a workbook, and otherwise PDF, since
    // ParseOptions allows only these three.
    if (IsCsv(o.Output)) return SaveCsv(o, GaugeTableCsv(*state, range));
    if (IsWorkbookPath(o.Output))
        return SaveBook(o, GaugeTableWorkbook(GaugeTableSourceOf(*state), range));
    // The printer's landscape orientation, 2, is kept only when no --paper is given; with --paper,
    // landscape needs --landscape.
    const PageTarget page = PageOf(o, *state, state->Printer.Orientation == 2 && !o.PaperCode);
    const SheetMetrics m = GaugeTableMetrics(AreaOf(page), state->GaugeData.DepthCount, range);
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawGaugeTablePage(canvas, *state, range, m, p); });
}

// Reads the series of records and annual with the job's limits; a cut is told.
bool ReadSeriesOf(const ReportOptions& o, CommonState& state, ReportSeries& series) {
    // Unlike table, which applies the limits in GaugeState, the series reports apply them here to
    // the state they are given.
    cli::ApplyLimits(state, o.Limits);
    ReadCut cut;
    const MaybeFileError error = ReadReportSeries(SeriesReadingOf(state), o.Input, series, &cut);
    WarnIfCut(o.Input, cut, state);
    if (!error) return true;
    cli::ReportFileError(*error);
    return false;
}

int RunRecords(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    ReportSeries series;
    if (!ReadSeriesOf(o, *state, series)) return cli::ExitFailure;
    RecordSource source;
    source.Kind = series.Kind;
    source.Series = &series.Set;
    source.ValueFormat = series.ValueFormat;
    source.PeriodStart = o.From.value_or(0);
    // A missing --from or --to becomes 0 or 1e9, so that side of the period is open.
    source.PeriodEnd = o.To.value_or(1e9);
    const RecordList list = BuildRecordList(source);
    if (list.Rows.empty()) {
        cli::FileMessage(o.Input, QStringLiteral("期間内に記録がありません"));
        return cli::ExitFailure;
    }
    const RecordHeading heading{series.Kind, series.Set.KindText, series.Unit,
                                series.Set.PointName};
    if (IsCsv(o.Output)) return SaveCsv(o, RecordListCsv(list, heading));
    if (IsWorkbookPath(o.Output))
        return SaveBook(o, RecordListWorkbook(list, heading, source.ValueFormat));
    // A records page is never landscape unless --landscape is given.
    const PageTarget page = PageOf(o, *state, false);
    const SheetMetrics m = RecordListMetrics(AreaOf(page), state->Reports.SheetLeftMargin,
                                             state->Reports.SheetTopMargin, int(list.Rows.size()));
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawRecordPage(canvas, list, heading, m, p); });
}

int RunAnnual(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    ReportSeries series;
    if (!ReadSeriesOf(o, *state, series)) return cli::ExitFailure;
    const AnnualSeries annual = AnnualSeriesOf(series);
    std::vector<AnnualTable> years;
    // Years with no data are skipped. With --from 2018 --to 2020 and data only in 2019, one table
    // is made.
    for (int y = o.FirstYear; y <= o.LastYear; ++y) {
        AnnualTable t = BuildAnnualTable(annual, y, o.Fiscal);
        if (t.HasData) years.push_back(std::move(t));
    }
    if (years.empty()) {
        cli::FileMessage(o.Input, QStringLiteral("指定の年にデータがありません"));
        return cli::ExitFailure;
    }
    if (IsCsv(o.Output)) return SaveCsv(o, AnnualTablesCsv(annual, years));
    if (IsWorkbookPath(o.Output)) return SaveBook(o, AnnualWorkbook(annual, years));
    // The annual PDF is always A4 landscape whatever the printer, with one page for each year that
    // has data.
    PageTarget page;
    page.Size = QPageSize(QPageSize::A4);
    page.Orientation = QPageLayout::Landscape;
    return SavePdf(o, *state, page, int(years.size()), [&](Canvas& canvas, int p) {
        // The page number p starts at 1, hence the p − 1 index.
        DrawAnnualPage(canvas, annual, years[std::size_t(p - 1)], AreaOf(page),
                       state->Reports.SheetLeftMargin, 30);
    });
}

int RunDataList(const ReportOptions& o) {
    auto state = std::make_unique<CommonState>();
    cli::ApplyLimits(*state, o.Limits);
    // A datalist reads a plot file, loaded as the time-series figure job under the job's limits.
    if (MaybeFileError error = LoadSeriesFigureFile(*state, o.Input)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    // The files are checked again, now with the files the figure names, before any of them is read
    // for columns.
    if (const int status = CheckFiles(o, FilesNamedByFigure(*state))) return status;
    const DataListInput input = ReadDataListColumns(state->SeriesPlot, SeriesReadingOf(*state));
    for (const FileError& fault : input.Faults)
        cli::WarnFileError(fault);
    // Each file whose columns were cut gets the read-cut warning, built from a ReadCut with only
    // its third flag set.
    for (const QString& cut : input.CutFiles)
        WarnIfCut(cut, ReadCut{false, false, true}, *state);
    const std::optional<DataListTable> table =
        BuildDataList(input.Columns, state->SeriesPlot.FrameStart, state->SeriesPlot.FrameEnd);
    // No table, or a table without day rows, means the figure's period holds no values.
    if (!table || table->DayRows == 0) {
        cli::FileMessage(o.Input, QStringLiteral("図の期間に値がありません"));
        return cli::ExitFailure;
    }
    if (IsCsv(o.Output)) return SaveCsv(o, DataListCsv(*table));
    if (IsWorkbookPath(o.Output)) return SaveBook(o, DataListWorkbook(*table));
    const PageTarget page = PageOf(o, *state, false);
    const SheetMetrics m = DataListMetrics(AreaOf(page), table->ColumnCount, table->ListRows());
    return SavePdf(o, *state, page, m.PageCount,
                   [&](Canvas& canvas, int p) { DrawDataListPage(canvas, *table, m, p); });
}

} // namespace

// Parses the options, checks the input and output files, then runs the job. Any job name other
// than table, records or annual runs datalist.
int RunReport(const QString& job, const QStringList& args) {
    const std::optional<ReportOptions> options = ParseOptions(job, args);
    if (!options) return cli::ExitUsage;
    if (!cli::IsInputFile(options->Input)) return cli::ExitFailure;
    // This check knows only the input and output. Datalist checks again once the figure has named
    // its files.
    if (const int status = CheckFiles(*options)) return status;
    // Font substitutes are installed before any job can draw PDF pages.
    InstallJapaneseFontSubstitutes();
    if (job == u"table") return RunTable(*options);
    if (job == u"records") return RunRecords(*options);
    if (job == u"annual") return RunAnnual(*options);
    return RunDataList(*options);
}
