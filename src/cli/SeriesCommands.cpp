// series, and the time-series halves of convert and merge.
#include "Commands.h"
#include "CsvNumber.h"
#include "WrongKindMessage.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "common/InputBounds.h"
#include "series/SeriesFileKind.h"
#include "state/MergeSeriesFile.h"
#include "state/SeriesFiles.h"

#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

// Rain and other series map to their own families; every other kind number counts as a water
// level.
FileFamily FamilyOfKind(int kind) {
    return kind == SeriesRain    ? FileFamily::Rain
           : kind == SeriesOther ? FileFamily::OtherSeries
                                 : FileFamily::WaterLevel;
}

const QString SeriesFiles =
    QStringLiteral("時系列データファイル (.WLE/.RDF/.TDE、テキスト形式、旧形式) です");

// A file whose tag says it holds no time series gets a message naming what it is.
bool IsSeriesInput(const QString& path, const char* job) {
    // A path that is not a regular file passes here, so the series reader gives its own
    // missing-file message instead of a wrong-kind one.
    if (!QFileInfo(path).isFile()) return true; // the reader tells it is missing
    const FileFamily family = FamilyByContent(path);
    // Only gauge and series-plot content is refused; unknown content and every series family go on
    // to the reader.
    if (family != FileFamily::Gauge && family != FileFamily::SeriesPlot) return true;
    cli::FileMessage(path, cli::WrongKindMessage(family, job, SeriesFiles.chopped(2)));
    return false;
}

// The output of a series of `kind` must not have the extension of another
// family (a water level written to .STE or .RDF would hold the wrong form).
bool IsSeriesOutput(const QString& path, int kind) {
    const FileFamily family = FamilyByExtension(path);
    // An extension of no known family passes, as does the kind's own family; only another known
    // family's extension is refused.
    if (family == FileFamily::Unknown || family == FamilyOfKind(kind)) return true;
    cli::FileMessage(
        path,
        QStringLiteral("%1は %2 か .txt に書き出してください (%3 は%4の拡張子です)")
            .arg(FamilyName(FamilyOfKind(kind)), FamilyExtensions(FamilyOfKind(kind)),
                 QStringLiteral(".") + QFileInfo(path).suffix(), FamilyName(family)));
    return false;
}

// Each call builds a fresh state carrying the caller's limits. `kind` indexes kindNames, so it
// must lie within its three entries.
std::unique_ptr<CommonState> SeriesState(int kind, const cli::Limits& limits) {
    auto state = std::make_unique<CommonState>();
    state->SeriesKind = kind;
    cli::ApplyLimits(*state, limits);
    // A new series as the entry window begins one, for the fields a text
    // exchange file does not carry: the kind's name, and for other series the
    // identity conversion (a = 1, b = 0).
    static const char16_t* const kindNames[] = {u"水位", u"降水量", u"時系列データ"};
    // Water level and other series share LevelSet; only rain has its own set, matching SetOf.
    SeriesSet& set = kind == SeriesRain ? state->Series.RainSet : state->Series.LevelSet;
    set.KindText = QString::fromUtf16(kindNames[kind]);
    if (kind == SeriesOther) set.RefLevel1 = 1;
    return state;
}

// Picks the same set SeriesState filled, so reads, conversion and writes all touch one SeriesSet.
SeriesSet& SetOf(CommonState& state, int kind) {
    return kind == SeriesRain ? state.Series.RainSet : state.Series.LevelSet;
}

// Reads a series; faults and a cut read are told. False on a fault.
bool ReadKind(CommonState& state, const QString& path, int kind, ReadCut& cut) {
    MaybeFileError error = ReadSeriesFileOfKind(state, kind, path, &cut);
    if (error) {
        cli::ReportFileError(*error);
        return false;
    }
    // A cut read still returns true after the warning; each caller decides whether a partial
    // series is acceptable.
    if (cut.Any()) cli::Warning(path + QStringLiteral(": ") + ReadCutMessage(cut, state.Limits()));
    return true;
}

} // namespace

bool IsSeriesFile(const QString& path) {
    return SeriesKindOfFile(path).has_value();
}

// The kind comes from --kind first, then from SeriesKindOfFile, then from the content family; the
// series is then printed as CSV on stdout.
int RunSeries(const QStringList& args) {
    const cli::Job& job = JobNamed("series");
    QString file;
    std::optional<int> kind;
    cli::Limits limits = cli::SettingsLimits();
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        if (a == u"--kind") {
            QString value;
            cli::TakeValue(args, k, value);
            if (value == u"water")
                kind = SeriesWaterLevel;
            else if (value == u"rain")
                kind = SeriesRain;
            else if (value == u"other")
                kind = SeriesOther;
            else
                return cli::UsageError(job, QStringLiteral("--kind には water、rain、other の"
                                                           "いずれかを指定してください"));
            continue;
        }
        // Limit options are tried only after --kind, so --kind never reaches TakeLimitOption.
        const cli::OptionTaken taken = cli::TakeLimitOption(job, args, k, limits);
        if (taken == cli::OptionTaken::Bad) return cli::ExitUsage;
        if (taken == cli::OptionTaken::Taken) continue;
        // The first argument not starting with '-' is the file; a second one, or an unrecognised
        // option, is a usage error.
        if (file.isEmpty() && !a.startsWith(u'-'))
            file = a;
        else
            return cli::UsageError(job, QStringLiteral("余分な引数 '%1'").arg(a));
    }
    if (file.isEmpty()) return cli::UsageError(job, QStringLiteral("FILE がありません"));
    // This runs before kind detection, so a gauge or plot file gets the wrong-kind message rather
    // than "kind unknown".
    if (!IsSeriesInput(file, "series")) return cli::ExitFailure;
    if (!kind) kind = SeriesKindOfFile(file);
    // Rain and OtherSeries map to their kinds, and any other known family falls to water level.
    if (!kind) {
        const FileFamily family = FamilyByContent(file);
        if (family != FileFamily::Unknown)
            kind = family == FileFamily::Rain          ? SeriesRain
                   : family == FileFamily::OtherSeries ? SeriesOther
                                                            : SeriesWaterLevel;
    }
    if (!kind)
        return cli::UsageError(job,
                               file + QStringLiteral(": 時系列の種類がわかりません。"
                                                     "--kind water|rain|other で指定してください"));

    std::unique_ptr<CommonState> state = SeriesState(*kind, limits);
    ReadCut cut;
    if (!ReadKind(*state, file, *kind, cut)) return cli::ExitFailure;
    SeriesSet& set = SetOf(*state, *kind);
    // Other series are converted before printing, so the CSV holds converted values, not the
    // stored ones.
    if (*kind == SeriesOther) ApplyConversion(set);

    // Rows run from 1 to Count, with slot 0 unused: for Count 3 the span covers Value[1..3]. One
    // scale for the whole column keeps every value in the same format.
    const float scale = ColumnScale(std::span(set.Value.data() + 1, std::size_t(set.Count)));
    QByteArray out = "date,value,line_flag\n";
    for (int i = 1; i <= set.Count; ++i) {
        // A row whose date is not set gets an empty date field, so its line starts with a comma.
        if (IsDateSet(set.Date[i]))
            out += DateTimeFromSerial(set.Date[i]).toString(u"yyyy-MM-ddTHH:mm:ss").toUtf8();
        out += ',' + CsvNumber(set.Value[i], scale).toUtf8() + ',' +
               QByteArray::number(set.LineFlag[i]) + '\n';
    }
    return cli::WriteStdout(out) ? cli::ExitOk : cli::ExitFailure;
}

int ConvertSeries(const QString& in, const QString& out, const DataJobOptions& options) {
    const std::optional<int> kind = SeriesKindOfFile(in);
    if (!kind) {
        cli::FileMessage(in, QStringLiteral("時系列データファイルではありません"));
        return cli::ExitFailure;
    }
    // Both checks run before anything is read, so a refused input or output leaves the output
    // untouched.
    if (!IsSeriesInput(in, "convert") || !IsSeriesOutput(out, *kind)) return cli::ExitFailure;
    std::unique_ptr<CommonState> state = SeriesState(*kind, options.Limits);
    // Nothing is written unless the input was read whole.
    ReadCut cut;
    if (!ReadKind(*state, in, *kind, cut)) return cli::ExitFailure;
    // A read cut by the limits is refused here according to the options, before any write.
    if (RefusedAsCut(cut, options, out, "--max-records")) return cli::ExitFailure;
    if (MaybeFileError error = WriteSeriesFileOfKind(*state, *kind, out)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}

int MergeSeries(const QString& base, const QString& other, const QString& out,
                const DataJobOptions& options) {
    const std::optional<int> kind = SeriesKindOfFile(base);
    if (!kind) {
        cli::FileMessage(base, QStringLiteral("時系列データファイルではありません"));
        return cli::ExitFailure;
    }
    // The base alone decides the kind; the other file must only not be a gauge or plot file.
    if (!IsSeriesInput(base, "merge") || !IsSeriesInput(other, "merge") ||
        !IsSeriesOutput(out, *kind))
        return cli::ExitFailure;
    std::unique_ptr<CommonState> state = SeriesState(*kind, options.Limits);
    ReadCut cut;
    if (!ReadKind(*state, base, *kind, cut)) return cli::ExitFailure;

    // As the entry window merges: the rows of the file go behind the rows in use;
    // a form without line flags leaves the flags of those rows as they were.
    SeriesSet& set = SetOf(*state, *kind);
    // The rows in use are handed over so the merge knows where the other file's rows begin.
    const SeriesMergeResult merged = MergeSeriesFile(*state, other, set.Count);
    if (merged.Error) {
        cli::ReportFileError(*merged.Error);
        return cli::ExitFailure;
    }
    // A cut in the other file is marked as a records cut, so RefusedAsCut treats it like a cut in
    // the base.
    if (merged.Cut) {
        cli::Warning(other + QStringLiteral(": ") +
                     ReadCutMessage(ReadCut{false, false, true}, state->Limits()));
        cut.Records = true;
    }
    if (RefusedAsCut(cut, options, out, "--max-records")) return cli::ExitFailure;
    // Merged rows go from Count + 1 on: with Count 100 and three merged rows they fill rows 101 to
    // 103.
    int row = set.Count;
    for (const MergedRow& r : merged.Rows) {
        ++row;
        set.Date[std::size_t(row)] = r.Date;
        set.Value[std::size_t(row)] = r.Value;
        // A negative flag means the other file's form carries no line flags, so the row keeps its
        // existing flag.
        if (r.LineFlag >= 0) set.LineFlag[std::size_t(row)] = r.LineFlag;
    }
    // Count is taken from the merge's own total, not from the last row written.
    set.Count = merged.Total;
    if (MaybeFileError error = WriteSeriesFileOfKind(*state, *kind, out)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}
