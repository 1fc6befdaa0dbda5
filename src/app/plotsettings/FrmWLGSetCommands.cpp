// The buttons of the window: draw, open, save and overwrite the plot file, and
// the two browse buttons.
#include "plotsettings/FrmWLGSet.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/SaveQuestion.h"
#include "common/ShowFileError.h"
#include "drawing/FrmView.h"
#include "state/PlotSettingsFiles.h"
#include "reports/FrmSorting.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

using namespace SeriesPlotInput;

namespace {

const QString PlotFileFilter = QStringLiteral("時系列図化ファイル (*.OGF)");
const QString AllFilesFilter = QStringLiteral("すべてのファイル (*.*)");

} // namespace

// StoreChecked has already told the user why when it returns nullopt. Commit has to come before
// FirstRowToDraw, because that check reads the committed state_.SeriesPlot and not the window's
// boxes.
void FrmWLGSet::CmdOKClick() {
    const std::optional<SeriesPlotSettings> settings = StoreChecked();
    if (!settings) return;
    Commit(*settings);
    if (!FirstRowToDraw(state_.SeriesPlot)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ファイルがありません"),
                        QStringLiteral("データファイルを指定してください。"), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("NoFileBox"));
        box.exec();
        return;
    }
    // The first six shared row styles, entries 0 to 5, get Draw cleared before every preview,
    // whatever the figure's rows hold.
    for (int r = 0; r <= 5; ++r)
        state_.RowStyles[std::size_t(r)].Draw = 0;
    // A gauge job chosen in the launcher meanwhile must not turn this figure
    // into a gauge figure.
    state_.DrawKind = int(job_);
    ShowPreview();
}

void FrmWLGSet::ShowPreview() {
    FrmView view(state_, this);
    view.exec();
}

// The job check comes before the file check. A window opened for LevelAndRain or OtherSeries
// therefore gets the job message even when no file is given, and its settings are still committed
// first.
void FrmWLGSet::CmdDataListClick() {
    const std::optional<SeriesPlotSettings> settings = StoreChecked();
    if (!settings) return;
    Commit(*settings);
    if (job_ == Job::LevelAndRain || job_ == Job::OtherSeries) {
        QMessageBox box(
            QMessageBox::NoIcon, QStringLiteral("一覧表は作成できません"),
            QStringLiteral("プログラム選択フォームに戻って作図プログラムを起動してください。"),
            QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NoDataListBox"));
        box.exec();
        return;
    }
    if (!FirstRowToDraw(state_.SeriesPlot)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ファイルがありません"),
                        QStringLiteral("データファイルを指定してください。"), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("NoFileBox"));
        box.exec();
        return;
    }
    OpenDataList(state_, this);
}

// When Collect() equals saved_, nothing is asked. Otherwise the save answer runs SaveSettings(0),
// the Overwrite path, which still asks for a name while newData_ is set.
bool FrmWLGSet::ChangesSavedOrDropped() {
    if (Collect() == saved_) return true;
    return ::ChangesSavedOrDropped(this, windowTitle(), QStringLiteral("作図書式"),
                                   [this] { return SaveSettings(0); });
}

// Ignoring the event keeps the window open. The cancel button calls close(), so it takes this same
// path.
void FrmWLGSet::closeEvent(QCloseEvent* event) {
    if (!ChangesSavedOrDropped()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The question comes before the file dialog. Cancelling the dialog after dropping changes leaves
// the shown settings as they were.
void FrmWLGSet::CmdOpenClick() {
    if (!ChangesSavedOrDropped()) return;
    const QString path = AskOpenPath({PlotFileFilter, AllFilesFilter});
    if (!path.isEmpty()) OpenSettingsFile(path);
}

// After a fault saved_ keeps its earlier value, so the partly read settings usually differ from it
// and leaving asks about them. UpdateAxisLabels comes after Fill so the labels follow the axis
// option just read.
void FrmWLGSet::OpenSettingsFile(const QString& path) {
    const MaybeFileError error = ReadSeriesPlotFile(state_, path);
    if (error) ShowFileError(this, *error);
    // What was read before a fault is shown; it is not the file any more, so
    // Overwrite asks for a name.
    Fill();
    SetCaption(error ? QString() : path);
    if (!error) saved_ = Collect();
    TxbYname_->setFocus();
    UpdateAxisLabels();
}

// Index 0 is Overwrite and 1 is Save. It returns true only once the file is written. The settings
// are committed even when the dialog is then cancelled or the write fails.
bool FrmWLGSet::SaveSettings(int index) {
    const std::optional<SeriesPlotSettings> settings = StoreChecked();
    if (!settings) return false;
    Commit(*settings);
    // Overwrite writes to the file last read or written, unless the window
    // was started anew since: then it asks like Save.
    const bool overwrite = index == 0 && !newData_ && !state_.SeriesPlotFileName.isEmpty();
    // For example, with newData_ set and a known file name, Overwrite still opens the save dialog.
    const QString path = overwrite ? state_.SeriesPlotFileName : AskSavePath();
    if (path.isEmpty()) return false;
    if (const MaybeFileError error = WriteSeriesPlotFile(state_, path)) {
        ShowFileError(this, *error);
        return false;
    }
    SetCaption(path);
    saved_ = *settings;
    TxbYname_->setFocus();
    return true;
}

// The path goes into the shown row whose path box last had the focus, which FocusChanged records
// in lastPathRow_. Setting the text fires that box's textChanged handler, which writes rows_ for
// the current page. The box gets the focus back even when the dialog is cancelled.
void FrmWLGSet::CmdFsansyoClick() {
    const QString path = AskOpenPath({QStringLiteral("時系列ファイル (*.TD*)"),
                                      QStringLiteral("水位ファイル (*.WLE)"), AllFilesFilter});
    QLineEdit* box = fileRows_[std::size_t(lastPathRow_)].TxbFname;
    if (!path.isEmpty()) box->setText(path);
    box->setFocus();
}

void FrmWLGSet::CmdRDFClick() {
    const QString path = AskOpenPath({QStringLiteral("降水量ファイル (*.RDF)"), AllFilesFilter});
    if (path.isEmpty()) return;
    TxtRainData_->setText(path);
    TxtRainData_->setFocus();
}

// Every open dialog, including those for series and rain files, starts in the folder of the last
// plot file. ExistingFile mode allows only an existing file, and an empty string means no choice.
QString FrmWLGSet::AskOpenPath(const QStringList& filters) {
    QFileDialog dialog(this, FileDialogTitle(false));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (!state_.SeriesPlotFileName.isEmpty())
        dialog.setDirectory(QFileInfo(state_.SeriesPlotFileName).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString FrmWLGSet::AskSavePath() {
    QFileDialog dialog(this, FileDialogTitle(true));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PlotFileFilter, AllFilesFilter});
    dialog.setDefaultSuffix(QStringLiteral("OGF"));
    // The last plot file is preselected, and the OGF suffix is added to a typed name that has
    // none.
    if (!state_.SeriesPlotFileName.isEmpty()) dialog.selectFile(state_.SeriesPlotFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
