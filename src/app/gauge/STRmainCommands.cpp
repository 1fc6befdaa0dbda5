// The gauge entry window's commands: new data, open, merge, save, the column
// edits with their question, and the windows the menus open.
#include "gauge/STRmain.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/SaveQuestion.h"
#include "common/ShowFileError.h"
#include "common/StoredPath.h"
#include "drawing/FrmView.h"
#include "gauge/FrmHyouka.h"
#include "state/GaugeCalc.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
#include "state/GaugeParts.h"
#include "state/Evaluation.h"
#include "plotsettings/FrmSettei.h"
#include "state/PlotSettingsFiles.h"
#include "printing/PaperSetup.h"
#include "reports/DataSheet.h"
#include "series/WLdata.h"
#include "shell/FrmHelp.h"
#include "shell/frmAbout.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <vector>

namespace {

// What an open replaces, kept so that a file that cannot be read leaves the
// data set as it was.
struct GaugeSnapshot {
    // Takes value copies of every part of the shared state that an open replaces. It is built
    // before the read, so Restore can put all of them back together.
    explicit GaugeSnapshot(const CommonState& s)
        : data(s.GaugeData), plot(s.GaugePlot), rows(s.RowStyles), stratum(s.Stratum),
          stratumOrigin(s.StratumOrigin), waterLevelFile(s.WaterLevelFile),
          currentFile(s.CurrentGaugeFile), strain(s.StrCoefficent), tilt(s.TiltCoefficent) {}
    // Writes back the same nine parts in one step. A part that a read can change but that is left
    // out here would keep half-read values after a failed open.
    void Restore(CommonState& s) const {
        s.GaugeData = data;
        s.GaugePlot = plot;
        s.RowStyles = rows;
        s.Stratum = stratum;
        s.StratumOrigin = stratumOrigin;
        s.WaterLevelFile = waterLevelFile;
        s.CurrentGaugeFile = currentFile;
        s.StrCoefficent = strain;
        s.TiltCoefficent = tilt;
    }
    GaugeSet data;
    GaugePlotSettings plot;
    RowStyleTable rows;
    StratumTable stratum;
    StratumSource stratumOrigin;
    QString waterLevelFile, currentFile;
    float strain, tilt;
};

// An empty path gives an empty start folder instead of a QFileInfo of nothing, and each file
// dialog here is handed that empty folder.
QString FolderOf(const QString& path) {
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

// InstrumentIndex turns the job kind into a slot of the style tables. OpenFile and MergeFile use
// the same slot to pick the export extension.
QString STRmain::InstrumentName() const {
    return state_.Styles.InstrumentNames[std::size_t(InstrumentIndex(state_.JobKind))];
}

// Builds three entries joined by ";;". With extension gdt and second entry S the result is
// "<name>ファイル (*.gdt);;S;;すべてのファイル (*.*)".
QString STRmain::GaugeFilter(const QString& secondEntry) const {
    const QString ext = state_.GaugeExtension;
    return InstrumentName() + QStringLiteral("ファイル (*.") + ext + QStringLiteral(")") +
           QStringLiteral(";;") + secondEntry + QStringLiteral(";;すべてのファイル (*.*)");
}

void STRmain::ShowCaption() {
    setWindowTitle(InstrumentName() + QStringLiteral(" - ") +
                   (state_.CurrentGaugeFile.isEmpty() ? QStringLiteral("新規データ")
                                                      : state_.CurrentGaugeFile));
}

// The state is reset before anything is shown from it. The baseline in saved_ is taken last, after
// the grid is drawn, so closing right after New finds no change. The date, time and correction
// texts are set with setText, which does not emit textEdited, so they do not write the state.
void STRmain::NewData() {
    StartNewGaugeData(state_);
    entry_.ResetPosition();
    ShowCaption();
    ShowHeader();
    TestDate_->clear();
    TxbTTime_->setText(QStringLiteral("12:00"));
    TxbHosei1_->setText(QStringLiteral("0.00"));
    ShowDirection();
    Refresh();
    RowButtonsEnabled(false);
    saved_.Take(GaugeFileOf(state_));
    Chosamei_->setFocus(Qt::OtherFocusReason);
}

// Pending typed text is committed first so the comparison sees it. Unchanged data return true
// without a question. Otherwise the answer may run Save, which can still refuse because of a date
// gap or fail to write.
bool STRmain::ChangesSavedOrDropped() {
    CommitPendingEdits();
    if (!saved_.Changed(GaugeFileOf(state_))) return true;
    return ::ChangesSavedOrDropped(this, windowTitle(),
                                   InstrumentName() + QStringLiteral("のデータ"),
                                   [this] { return Save(); });
}

// The grid after an open or a merge: the last date selected, the date field focused.
void STRmain::PositionAfterFile() {
    // The position is set before the grid is drawn. The view is then read once more to copy the
    // selected column's date and time into their fields.
    entry_.PositionAfterOpen();
    ShowCaption();
    ShowHeader();
    ShowDirection();
    Refresh();
    const GaugeGridView view = entry_.Refresh();
    TestDate_->setText(view.DateText);
    TxbTTime_->setText(view.TimeText);
    TestDate_->setFocus(Qt::OtherFocusReason);
}

// The question about unsaved data comes before the file dialog, so cancelling the dialog leaves
// the current data as they are.
void STRmain::OpenFile() {
    if (!ChangesSavedOrDropped()) return;
    // The second filter entry uses this instrument's export extension, indexed the same way as
    // InstrumentName.
    QFileDialog dialog(
        this, FileDialogTitle(false), FolderOf(state_.CurrentGaugeFile),
        GaugeFilter(QStringLiteral("Vendloテキスト (*.") +
                    state_.Styles.ExportExtensions[std::size_t(InstrumentIndex(state_.JobKind))] +
                    QStringLiteral(")")));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenGaugeFile(dialog.selectedFiles().constFirst());
}

void STRmain::OpenGaugeFile(const QString& path) {
    state_.ErrorFileName = path;
    // The snapshot must be taken before ReadGaugeFile, because the read writes straight into the
    // shared state.
    const GaugeSnapshot before(state_);
    ReadCut cut;
    const MaybeFileError error = ReadGaugeFile(state_, path, &cut);
    // Only an error that names the gauge file itself undoes the read. An error naming another file
    // lets the open finish, and that error is shown after the grid is in place.
    if (error && error->path == path) {
        // The gauge file itself could not be read: what was open stays.
        before.Restore(state_);
        ShowFileError(this, *error);
        return;
    }
    state_.CurrentGaugeFile = path;
    // A coefficient read as zero gets a nonzero default.
    if (state_.StrCoefficent == 0) state_.StrCoefficent = 1.0f;
    if (state_.TiltCoefficent == 0) state_.TiltCoefficent = 0.02f;
    PositionAfterFile();
    // The baseline is taken after the defaults and the new position, so a close that follows at
    // once finds no change.
    saved_.Take(GaugeFileOf(state_));
    if (error) ShowFileError(this, *error); // the stratum file it names
    // Dates or depths beyond the limits were left out: saving would lose them.
    if (cut.Any())
        QMessageBox::warning(this, QStringLiteral("メモリのオーバーフロー"),
                             path + QStringLiteral("\n") + ReadCutMessage(cut, state_.Limits()));
}

// A merge asks nothing about unsaved data and keeps no snapshot. saved_ is not taken again, so the
// merged data count as changed until they are saved.
void STRmain::MergeFile() {
    QFileDialog dialog(
        this, FileDialogTitle(false), FolderOf(state_.CurrentGaugeFile),
        GaugeFilter(QStringLiteral("Vendloテキスト (*.") +
                    state_.Styles.ExportExtensions[std::size_t(InstrumentIndex(state_.JobKind))] +
                    QStringLiteral(")")));
    dialog.setObjectName(QStringLiteral("MergeDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    state_.ErrorFileName = path;
    // The grid is repositioned whatever the result. Any error and any limits message are shown
    // only after that.
    const GaugeMergeResult result = MergeGaugeFile(state_, path);
    PositionAfterFile();
    if (result.error) ShowFileError(this, *result.error);
    if (result.message) {
        QMessageBox box(QMessageBox::Information, result.message->title, result.message->text,
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("LimitsBox"));
        box.exec();
    }
}

// Measurements after a date left empty would be cut off by the date count;
// the user is told which date to fill or delete first.
bool STRmain::DatesInOneRun() {
    // Zero means the dates run without a gap. Any other value goes into the message as the number
    // of the measurement that has no date, and the command stops.
    const int gap = entry_.DateGap();
    if (gap == 0) return true;
    QMessageBox box(QMessageBox::Information, windowTitle(),
                    QStringLiteral("%1 回目の計測日がありません。このあとの計測が保存も作図もされ"
                                   "ないため、日付を入力するか、列削除でその列を削除してください。")
                        .arg(gap),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("DateGapBox"));
    box.exec();
    return false;
}

// The gap check and the date count run before the dialog, so a refused gap never opens it.
bool STRmain::SaveAs() {
    if (!DatesInOneRun()) return false;
    CountDates(state_);
    const QString ext = state_.GaugeExtension;
    QFileDialog dialog(this, FileDialogTitle(true), FolderOf(state_.CurrentGaugeFile),
                       GaugeFilter(QStringLiteral("Vendloテキスト (*.txt)")));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix starts as the gauge extension and follows the chosen filter: txt for the text
    // entry, none for all files, and the gauge extension for the instrument entry. Typing site1
    // with the text entry chosen saves site1.txt.
    dialog.setDefaultSuffix(ext);
    // A name typed without an extension gets the one of the chosen file type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, ext](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.txt")) ? QStringLiteral("txt")
                                : filter.contains(QStringLiteral("*.*")) ? QString()
                                                                         : ext);
    });
    // With a current file, the dialog opens on that name so an existing file can be saved over.
    if (!state_.CurrentGaugeFile.isEmpty()) dialog.selectFile(state_.CurrentGaugeFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString path = dialog.selectedFiles().constFirst();
    state_.ErrorFileName = path;
    const MaybeFileError error = WriteGaugeFile(state_, path);
    // As with an open, only an error naming the written file keeps the old name and baseline. An
    // error about another file still makes this path current and the data unchanged.
    if (!error || error->path != path) {
        state_.CurrentGaugeFile = path;
        ShowCaption();
        saved_.Take(GaugeFileOf(state_));
    }
    if (error) ShowFileError(this, *error);
    // Any error returns false, even one after which the data already count as saved.
    return !error;
}

bool STRmain::Save() {
    if (!DatesInOneRun()) return false;
    CountDates(state_);
    // Without a current file this goes on to SaveAs, which runs the gap check and the date count a
    // second time.
    if (state_.CurrentGaugeFile.isEmpty()) return SaveAs();
    state_.ErrorFileName = state_.CurrentGaugeFile;
    const MaybeFileError error = WriteGaugeFile(state_, state_.CurrentGaugeFile);
    // The baseline rule here is the same as in SaveAs: only a failure on the gauge file itself
    // leaves the data marked changed.
    if (!error || error->path != state_.CurrentGaugeFile) saved_.Take(GaugeFileOf(state_));
    if (error) ShowFileError(this, *error);
    return !error;
}

// The dialog starts in the folder of whatever path the field holds. The chosen path is written to
// the state as well as the field, because setText does not emit textEdited.
void STRmain::BrowseWaterLevelFile() {
    QFileDialog dialog(this, FileDialogTitle(false), FolderOf(TxtWLdata_->text()),
                       QStringLiteral("水位ファイル (*.WLE);;すべてのファイル (*.*)"));
    dialog.setObjectName(QStringLiteral("WaterLevelDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    TxtWLdata_->setText(path);
    state_.WaterLevelFile = path;
}

// Pending edits are committed before the column changes, so typed text lands in the column it was
// typed into.
void STRmain::InsertColumn(bool paste) {
    CommitPendingEdits();
    const EditResult result = paste ? entry_.PasteColumn() : entry_.InsertColumn();
    AfterEdit(result, entry_.FocusAfterRowEdit());
}

// Pending edits are committed before the question is built and before the user answers, so they
// stay committed even after a cancel.
void STRmain::DeleteColumn() {
    CommitPendingEdits();
    QMessageBox box(QMessageBox::Question, QStringLiteral("１計測データ削除"),
                    entry_.DeleteColumnQuestion(), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DeleteColumnQuestion"));
    if (box.exec() != QMessageBox::Ok) return;
    const EditResult result = entry_.DeleteColumn();
    AfterEdit(result, entry_.FocusAfterRowEdit());
}

void STRmain::PlotSettings() {
    FrmSettei settings(state_, this);
    settings.exec();
    // The grid is drawn again from the shared state the settings dialog was given.
    Refresh();
}

void STRmain::WaterLevelData() {
    WLdata window(state_, this);
    window.exec();
}

// Both DateNo[0] and DateNo[1] must be nonzero. Otherwise the settings open and false is returned
// even if the user chooses them there, so the command has to be run again.
bool STRmain::MeasurementsChosen() {
    if (!DatesInOneRun()) return false;
    CountDates(state_);
    if (state_.GaugePlot.DateNo[0] != 0 && state_.GaugePlot.DateNo[1] != 0) return true;
    // Without the reference and the first measurement the settings come first.
    PlotSettings();
    return false;
}

namespace {

// File names stored in the data set relative to it are found beside the gauge
// file while a figure is drawn; the stored names stay as they are.
class ResolvedNames {
public:
    // Nothing is resolved without a current gauge file. Names that are empty or "0" stay
    // untouched. Each other name is kept with its pointer, then replaced by its path resolved
    // against the gauge file.
    explicit ResolvedNames(CommonState& s) : s_(s) {
        if (s.CurrentGaugeFile.isEmpty()) return;
        for (QString* name : Names())
            if (!name->isEmpty() && *name != u"0") {
                kept_.push_back({name, *name});
                *name = ResolveStoredPath(s.CurrentGaugeFile, *name);
            }
    }
    // Puts the kept texts back, so after the figure window closes the state holds the names as
    // stored. The object lives through all of Figure.
    ~ResolvedNames() {
        for (const auto& [name, text] : kept_)
            *name = text;
    }

private:
    // These four names are the only ones resolved.
    std::vector<QString*> Names() {
        return {&s_.WaterLevelFile, &s_.GaugePlot.RainFile, &s_.GaugePlot.StratumFile,
                &s_.GaugePlot.SeriesSettingsFile};
    }
    CommonState& s_;
    std::vector<std::pair<QString*, QString>> kept_;
};

} // namespace

void STRmain::Figure() {
    if (!MeasurementsChosen()) return;
    // The field's text goes into the state before resolving, so a name typed there is resolved
    // too. The destructor restores that typed text, not the state's earlier value.
    state_.WaterLevelFile = TxtWLdata_->text();
    const ResolvedNames resolved(state_);
    GaugePlotSettings& plot = state_.GaugePlot;
    // The series settings file is read only when it is named and the series panel row is drawn. A
    // read error is shown, and the figure is still drawn.
    if (!plot.SeriesSettingsFile.isEmpty() && state_.RowStyles[SeriesPanelRow].Draw != 0)
        if (const MaybeFileError error = ReadNamedSeriesPlotFile(state_, plot.SeriesSettingsFile))
            ShowFileError(this, *error);
    state_.DrawKind = InstrumentIndex(state_.JobKind);
    CalcGauge(state_);
    FrmView view(state_, this);
    view.exec();
}

void STRmain::CalculationTable() {
    if (!MeasurementsChosen()) return;
    auto& plot = state_.GaugePlot;
    // The days diagram is switched off for the calculation and the sheet, then set back to its old
    // value after the sheet closes.
    const int daysDiagram = plot.DaysDiagramOn;
    plot.DaysDiagramOn = 0;
    state_.DrawKind = InstrumentIndex(state_.JobKind);
    CalcGauge(state_);
    state_.Reports.DataSheetMode = QStringLiteral("計算表");
    DataSheet sheet(state_, this);
    sheet.exec();
    plot.DaysDiagramOn = daysDiagram;
}

void STRmain::Evaluation() {
    if (!DatesInOneRun()) return;
    CountDates(state_);
    state_.DrawKind = InstrumentIndex(state_.JobKind);
    // Checks run in order: date gap, date count, draw kind, then the evaluation input. Any
    // non-empty error text is shown, and the window is not opened.
    if (const QString error = EvaluationInputError(EvaluationInputOf(state_)); !error.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("評価"), error, QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("EvaluationBox"));
        box.exec();
        return;
    }
    FrmHyouka evaluation(state_, this);
    evaluation.exec();
    // The grid is drawn again after the evaluation window closes.
    Refresh();
}

void STRmain::PrinterSetup() {
    ShowPaperSetup(state_, this);
}

void STRmain::Usage() {
    FrmHelp help(state_, this);
    help.exec();
}

void STRmain::Version() {
    frmAbout about(this);
    about.exec();
}
