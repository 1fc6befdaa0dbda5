// checks, faces, bias and assess: the evaluation of a gauge file (check
// values, face displacements, proposed bias corrections, movement assessment)
// as CSV in UTF-8 or as PDF pages, by the output's extension. bias --apply
// writes the file again with the proposed corrections.
#include "Commands.h"
#include "EvaluationCsv.h"
#include "GaugeInput.h"
#include "JobFiles.h"

#include "common/AtomicSave.h"
#include "common/ReadCut.h"
#include "gauge/GaugeFileFormat.h"
#include "render/FontMapping.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"
#include "reports/EvaluationPage.h"
#include "state/CommonState.h"
#include "state/Evaluation.h"
#include "state/GaugeCalc.h"
#include "gauge/GaugeFileWriter.h"
#include "state/GaugeFiles.h"
#include "state/GaugeParts.h"

#include <QFileInfo>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Holds everything one evaluation job takes from its arguments. The optional fields stay empty
// when their option is absent, and InputCut is filled in by Run after the read, not by parsing.
struct EvaluationOptions {
    QString Input;
    QString Output;
    // --ref: replaces the reference date number that EvaluationInputOf takes from the file.
    std::optional<int> Reference;
    std::optional<int> Date;       // faces
    std::optional<double> From;    // bias
    std::optional<double> To;
    QString Apply;                 // bias
    // --paper: the code PaperCodeOfName gave for the name; when empty, OutputContent uses its
    // default code.
    std::optional<int> PaperCode;
    bool Landscape = false;
    cli::Limits Limits;
    bool InputCut = false; // a limit cut the read
};

// The comparison ignores case, so OUT.CSV counts as CSV; after ParseOptions every other output is
// PDF.
bool IsCsv(const QString& path) {
    return QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
}

// A depth in metres after an option.
bool TakeDepth(const cli::Job& job, const QStringList& args, qsizetype& k,
               std::optional<double>& depth) {
    // The option name is copied before TakeOptionValue moves k, so the message can name it. A
    // value that is not a finite number is rejected.
    const QString option = args[k];
    QString value;
    if (!cli::TakeOptionValue(job, args, k, value)) return false;
    bool ok = false;
    const double metres = value.toDouble(&ok);
    if (!ok || !std::isfinite(metres)) {
        cli::UsageError(job, option + QStringLiteral(" には深度 (m) を指定してください"));
        return false;
    }
    depth = metres;
    return true;
}

bool TakeIndex(const cli::Job& job, const QStringList& args, qsizetype& k,
               std::optional<int>& index) {
    const QString option = args[k];
    QString value;
    int number = 0;
    // A missing value and a non-integer value get the same message.
    if (!cli::TakeValue(args, k, value) || !cli::ParseInt(value, number)) {
        cli::UsageError(job, option + QStringLiteral(" には日付の番号を指定してください"));
        return false;
    }
    index = number;
    return true;
}

std::optional<EvaluationOptions> ParseOptions(const cli::Job& job, const QStringList& args) {
    const QLatin1String name(job.Name);
    EvaluationOptions o;
    // Settings limits are loaded first, so --max-dates and --max-depths override them.
    o.Limits = cli::SettingsLimits();
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        QString v;
        if (a == u"-o" || a == u"--output") {
            if (!cli::TakeOptionValue(job, args, k, o.Output)) return std::nullopt;
        } else if (a == u"--ref") {
            if (!TakeIndex(job, args, k, o.Reference)) return std::nullopt;
        } else if (name == u"faces" && a == u"--date") {
            if (!TakeIndex(job, args, k, o.Date)) return std::nullopt;
        } else if (name == u"bias" && (a == u"--stable-from" || a == u"--stable-to")) {
            if (!TakeDepth(job, args, k, a == u"--stable-from" ? o.From : o.To))
                return std::nullopt;
        } else if (name == u"bias" && a == u"--apply") {
            if (!cli::TakeOptionValue(job, args, k, o.Apply)) return std::nullopt;
        } else if (a == u"--paper") {
            if (!cli::TakeOptionValue(job, args, k, v)) return std::nullopt;
            o.PaperCode = PaperCodeOfName(v);
            if (!o.PaperCode) {
                cli::UsageError(job, QStringLiteral("用紙 '%1' はありません (A3、A4、A5、B4、B5、"
                                                    "Letter、Legal、Folio など)")
                                         .arg(v));
                return std::nullopt;
            }
        } else if (a == u"--landscape") {
            o.Landscape = true;
        } else if (a == u"--max-dates" || a == u"--max-depths") {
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
    // The extension is lowercased, so OUT.PDF passes; the same extension later chooses between CSV
    // and PDF content.
    const QString ext = QFileInfo(o.Output).suffix().toLower();
    if (ext != u"pdf" && ext != u"csv") {
        cli::UsageError(job, o.Output + QStringLiteral(": 出力は .pdf か .csv です"));
        return std::nullopt;
    }
    // Only the extension is checked here. Whether it matches the gauge file's own kind is checked
    // in Bias after the read, once DrawKind is known.
    if (!o.Apply.isEmpty()) {
        const QString applyExt = QFileInfo(o.Apply).suffix().toUpper();
        if (applyExt != u"STE" && applyExt != u"TLE") {
            cli::UsageError(job, o.Apply + QStringLiteral(": --apply の書き出し先は .STE か "
                                                          ".TLE です"));
            return std::nullopt;
        }
    }
    if (!cli::LimitsFitMemory(job, o.Limits)) return std::nullopt;
    return o;
}

// What goes into the output: the CSV, or the table as PDF pages.
SaveContent OutputContent(const EvaluationOptions& o, const CommonState& state, const QString& csv,
                          const EvaluationTable& table) {
    // For CSV, the UTF-8 bytes are captured by value, and the write succeeds only if every byte
    // went out.
    if (IsCsv(o.Output))
        return [bytes = csv.toUtf8()](QIODevice& out) { return out.write(bytes) == bytes.size(); };
    PageTarget page;
    // Paper code 9 is used when --paper was not given.
    page.Size = PageSizeOfPaperCode(o.PaperCode.value_or(9));
    page.Orientation = o.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    page.Title = table.Title;
    const QSizeF mm = page.SizeMm();
    // The metrics are computed once from the page size in millimetres and the table, then copied
    // into the callback. Their PageCount is the number of pages handed to PagesPdfContent.
    const SheetMetrics m =
        EvaluationPageMetrics(PaperArea{mm.width(), mm.height(), mm.width(), mm.height()}, table);
    // The table outlives the save: the jobs save before they return.
    return PagesPdfContent(page, state.Styles, m.PageCount, [&table, m](Canvas& canvas, int p) {
        DrawEvaluationPage(canvas, table, m, p);
    });
}

// The output written atomically, or a message and false.
bool SaveOutput(const EvaluationOptions& o, const CommonState& state, const QString& csv,
                const EvaluationTable& table) {
    if (const MaybeFileError error =
            SaveFileAtomically(o.Output, OutputContent(o, state, csv, table))) {
        cli::FileMessage(o.Output, error->text);
        return false;
    }
    return true;
}

// Reads the input of a job; null after a message when it cannot be evaluated.
// cut tells what a limit cut off (a warning was given).
std::unique_ptr<CommonState> ReadInput(const EvaluationOptions& o, const char* job, ReadCut& cut) {
    // Both checks print their own message, so only null is returned. The file must be a regular
    // file and a gauge input for this job.
    if (!cli::IsInputFile(o.Input) || !cli::IsGaugeInput(o.Input, job)) return nullptr;
    std::unique_ptr<CommonState> state = cli::GaugeStateFor(o.Input, o.Limits);
    // The evaluation settings are set on the state before ReadGauge runs.
    state->Evaluation = cli::SettingsEvaluation();
    if (!cli::ReadGauge(*state, o.Input, cut)) return nullptr;
    CountDates(*state);
    return state;
}

EvaluationInput InputOf(const EvaluationOptions& o, const CommonState& state) {
    EvaluationInput input = EvaluationInputOf(state);
    // Without --ref, the reference stays as EvaluationInputOf derived it from the state.
    if (o.Reference) input.Reference = *o.Reference;
    return input;
}

int Fail(const QString& path, const QString& error) {
    cli::FileMessage(path, error);
    return cli::ExitFailure;
}

int Run(const char* jobName, const QStringList& args,
        int (*evaluate)(const EvaluationOptions&, CommonState&)) {
    const cli::Job& job = JobNamed(jobName);
    std::optional<EvaluationOptions> options = ParseOptions(job, args);
    if (!options) return cli::ExitUsage;
    cli::JobFiles files(job);
    // All files are checked together before anything is read; Apply is empty when --apply was not
    // given.
    files.AddInput(options->Input);
    files.AddOutput(options->Output);
    files.AddOutput(options->Apply, QStringLiteral("--apply"));
    if (const int status = files.Check()) return status;
    ReadCut cut;
    std::unique_ptr<CommonState> state = ReadInput(*options, jobName, cut);
    if (!state) return cli::ExitFailure;
    // Recorded so that Bias can refuse to write back a data set that a limit cut.
    options->InputCut = cut.Any();
    // Japanese font substitutes are installed only for PDF output, before the job draws any page.
    if (!IsCsv(options->Output)) InstallJapaneseFontSubstitutes();
    return evaluate(*options, *state);
}

int Checks(const EvaluationOptions& o, CommonState& state) {
    const CheckValues values =
        ComputeCheckValues(InputOf(o, state), state.Evaluation.CheckFlagFactor);
    if (!values.Error.isEmpty()) return Fail(o.Input, values.Error);
    return SaveOutput(o, state, CheckValuesCsv(values, state.GaugeData),
                      CheckValuesTable(values, EvaluationSourceOf(state)))
               ? cli::ExitOk
               : cli::ExitFailure;
}

int Faces(const EvaluationOptions& o, CommonState& state) {
    std::vector<int> dates;
    // Without --date the list is empty, and the choice of date is left to
    // ComputeFaceDisplacements.
    if (o.Date) dates.push_back(*o.Date);
    const FaceDisplacements faces = ComputeFaceDisplacements(InputOf(o, state), dates);
    if (!faces.Error.isEmpty()) return Fail(o.Input, faces.Error);
    return SaveOutput(o, state,
                      IsCsv(o.Output) ? FaceDisplacementsCsv(faces, state.GaugeData) : QString(),
                      FaceDisplacementTable(faces, EvaluationSourceOf(state)))
               ? cli::ExitOk
               : cli::ExitFailure;
}

int Bias(const EvaluationOptions& o, CommonState& state) {
    // Written again, a set cut at a limit would lose what was cut.
    if (!o.Apply.isEmpty() && o.InputCut)
        return Fail(o.Apply, QStringLiteral("上限で切れたデータは書き出しません (上限は "
                                            "--max-dates、--max-depths で変えられます)"));
    if (!o.Apply.isEmpty()) {
        // DrawKind 1 writes .TLE and any other value writes .STE. A mismatched --apply extension
        // fails before anything is computed.
        const QString own = state.DrawKind == 1 ? QStringLiteral("TLE") : QStringLiteral("STE");
        if (QFileInfo(o.Apply).suffix().toUpper() != own)
            return Fail(o.Apply, QStringLiteral("%1のデータは .%2 に書き出してください")
                                     .arg(state.DrawKind == 1 ? QStringLiteral("孔内傾斜計")
                                                              : QStringLiteral("パイプ歪計"),
                                          own));
    }
    // From and To are passed as given, and stay empty when their options were absent.
    const BiasProposals proposals = ProposeBiasCorrections(InputOf(o, state), {o.From, o.To});
    if (!proposals.Error.isEmpty()) return Fail(o.Input, proposals.Error);
    const QString csv = BiasProposalsCsv(proposals, state.GaugeData);
    const EvaluationTable table = BiasProposalTable(proposals, EvaluationSourceOf(state));
    // Without --apply, only the report is saved, as in the other jobs.
    if (o.Apply.isEmpty()) return SaveOutput(o, state, csv, table) ? cli::ExitOk : cli::ExitFailure;

    // The proposals and the corrected data are written as one: a fault in
    // either leaves both files as they were.
    SaveBatch batch;
    // The report's content comes from csv and table, both built before ApplyBiasProposals changes
    // the state.
    batch.Add(o.Output, OutputContent(o, state, csv, table));
    // Every proposal row is applied, because the mask holds one true entry per row.
    ApplyBiasProposals(state, proposals, std::vector<bool>(proposals.Rows.size(), true));
    QByteArray corrected;
    // An encoding failure stops the job before the batch is committed, so neither file is written.
    if (MaybeFileError error =
            GaugeFileBytes(o.Apply, GaugeFileOf(state), state.JobKind, corrected)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    batch.Add(o.Apply,
              [&corrected](QIODevice& out) { return out.write(corrected) == corrected.size(); });
    // A single error from Commit fails the job and is reported with its own path and text.
    if (MaybeFileError error = batch.Commit()) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}

int Assess(const EvaluationOptions& o, CommonState& state) {
    // The thresholds were read from the settings through SettingsEvaluation in ReadInput, and the
    // same thresholds label the table.
    const StrainRateThresholds& thresholds = state.Evaluation.StrainRates;
    const MovementAssessment assessment = AssessMovement(InputOf(o, state), thresholds);
    if (!assessment.Error.isEmpty()) return Fail(o.Input, assessment.Error);
    return SaveOutput(o, state, MovementCsv(assessment),
                      MovementTable(assessment, EvaluationSourceOf(state), thresholds))
               ? cli::ExitOk
               : cli::ExitFailure;
}

} // namespace

// Each wrapper passes its job name, which both finds the Job entry and enables that job's own
// options in ParseOptions.
int RunChecks(const QStringList& args) {
    return Run("checks", args, Checks);
}
int RunFaces(const QStringList& args) {
    return Run("faces", args, Faces);
}
int RunBias(const QStringList& args) {
    return Run("bias", args, Bias);
}
int RunAssess(const QStringList& args) {
    return Run("assess", args, Assess);
}
