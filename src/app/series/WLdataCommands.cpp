// The commands of the entry window: new data, open, merge, save, sort,
// insert and delete rows, times and line flags, and the other windows.
#include "series/WLdata.h"

#include "common/FormWidgets.h"
#include "common/SaveQuestion.h"
#include "common/ShowFileError.h"
#include "plotsettings/FrmWLGSet.h"
#include "reports/FrmDListSet.h"
#include "reports/FrmWLPSet.h"
#include "series/SeriesFileKind.h"
#include "shell/FrmHelp.h"
#include "shell/frmAbout.h"
#include "state/CommonState.h"
#include "state/MergeSeriesFile.h"
#include "state/SeriesFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The caption used for new data and for a file that failed to open.
const QString NewData = QStringLiteral("新規データ");

} // namespace

// Clearing the path first sends the next save to SaveSeriesAs. The cursor flags are reset so
// Insert and Delete do nothing until a box is entered. saved_ is recorded last, so the cleared
// series counts as unchanged.
void WLdata::NewSeries() {
    const int k = Kind();
    SetCaption(NewData);
    // New data has no file yet: a save asks for one.
    state_.CurrentSeriesFile[k].clear();
    SeriesSet& set = KindSet();
    set.PointName.clear();
    set.KindText = KindName();
    // Depth, reference height and the first row point name are reset only for the non-rain kinds.
    if (k != SeriesRain) {
        set.WellDepth = 0;
        set.RefHeight = 0;
        state_.RowPointName[0].clear();
    }
    TxbWName_[0]->clear();
    TxbWName_[1]->setText(set.KindText);
    ShowHeaderNumbers(false);
    OptJump_[1]->setChecked(true);
    entry_.Cursor().JumpTo = 1;
    ChkTimeX_->setChecked(false);
    // The fixed time comes from the defaults, not from whatever the box held before.
    TxbFixTime_->setText(QString::number(state_.Defaults.TSDFixedTime));
    grid_.Clear(k == SeriesRain ? 0 : 1);
    entry_.Cursor().AutoDateArmed = false;
    entry_.Cursor().HaveLastBox = false;
    SetLabels(true);
    ApplyFieldRules();
    RefreshGrid();
    saved_ = CurrentState();
}

// Water level and other series both read the shared LevelSet, and rain reads RainSet. Only rows
// holding values are compared, and the defaulted == compares the floats exactly.
WLdata::SeriesState WLdata::CurrentState() const {
    const int k = Kind();
    const SeriesSet& set = k == SeriesRain ? state_.Series.RainSet : state_.Series.LevelSet;
    SeriesState now;
    now.kind = k;
    now.kindText = set.KindText;
    now.pointName = set.PointName;
    now.unit = state_.SeriesUnit[k];
    now.decimals = state_.SeriesDecimals[k];
    now.wellDepth = set.WellDepth;
    now.refHeight = set.RefHeight;
    now.level1 = set.RefLevel1;
    now.level2 = set.RefLevel2;
    now.rows = grid_.ValueRows();
    return now;
}

bool WLdata::ChangesSavedOrDropped() {
    // With nothing changed, the series may go without a question. Otherwise the shared save
    // question uses SaveSeries, which falls back to SaveSeriesAs when there is no file.
    if (!Changed()) return true;
    return ::ChangesSavedOrDropped(this, windowTitle(), KindName() + QStringLiteral("のデータ"),
                                   [this] { return SaveSeries(); });
}

bool WLdata::HoleAccepted() {
    const SeriesHole hole = grid_.FindHole();
    // Row 0 means no hole. For a hole at row 7 with 3 rows after it, the message says the data
    // ends at row 6 and 3 rows are left out.
    if (hole.Row == 0) return true;
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("データの途切れ"),
        QStringLiteral("%1 行目が空いているため、データは %2 行目までです。\n"
                       "そのあとに入力されている %3 行は、保存、追加読み込み、"
                       "印刷の対象になりません。\n\n"
                       "「戻る」で %1 行目に戻ります。「続ける」では %2 行目までで続けます。")
            .arg(hole.Row)
            .arg(hole.Row - 1)
            .arg(hole.LeftOut),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("HoleQuestion"));
    QPushButton* back = box.addButton(QStringLiteral("戻る(&B)"), QMessageBox::RejectRole);
    box.addButton(QStringLiteral("続ける(&G)"), QMessageBox::AcceptRole);
    box.setDefaultButton(back);
    // Esc counts as Back, so only Continue returns true.
    box.setEscapeButton(back);
    box.exec();
    if (box.clickedButton() != back) return true;
    // Shown without a refresh: a refresh would empty the rows after the end.
    if (grid_.VisibleOf(hole.Row) < 0) {
        // Puts the hole on the second visible line when there is one above it: row 40 gives TopRow
        // 39, and row 1 gives 0.
        grid_.TopRow = std::max(hole.Row - 1, 0);
        ShowGrid();
    }
    const SeriesGridRow& d = grid_.Row(hole.Row);
    const bool dated = d.Month != 0 && d.Day != 0;
    // If the row has a month and a day, the focus goes to its value box; otherwise it goes to the
    // year box.
    FocusBox(dated ? GridColumn::Value : GridColumn::Year, grid_.VisibleOf(hole.Row));
    return false;
}

QStringList WLdata::OpenFilters() const {
    static const std::array<const char*, 3> names = {
        "水位ファイル (*.WL*)", "降水量ファイル (*.RD*)", "時系列ファイル (*.TD*)"};
    const int k = Kind();
    // Kind k reads export extension k+2: water level takes entry 2 and other series take entry 4.
    const QString text = state_.Styles.ExportExtensions[static_cast<size_t>(k) + 2];
    return {QString::fromUtf8(names[k]), QStringLiteral("Vendloテキスト (*.%1)").arg(text),
            QStringLiteral("すべてのファイル (*.*)")};
}

QString WLdata::ExistingPath() const {
    const QString& path = state_.CurrentSeriesFile[Kind()];
    // Returns the folder of the kind's current file, or an empty string for new data.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void WLdata::OpenSeries() {
    // The question comes before the dialog; if the user then cancels the dialog, the dropped data
    // still stays in the grid.
    if (!ChangesSavedOrDropped()) return;
    const QString path = askPath_(FileDialogTitle(false), OpenFilters(), false);
    if (path.isEmpty()) return;
    OpenSeriesFile(path);
}

void WLdata::OpenSeriesFile(const QString& path) {
    const int k = Kind();
    const int flag = k == SeriesRain ? 0 : 1;
    SeriesSet& set = KindSet();
    // The grid and set are emptied before reading, and the grid is reloaded from whatever the read
    // left in the set, even after an error.
    grid_.Clear(flag);
    set.Count = 0;
    std::fill(set.LineFlag.begin(), set.LineFlag.end(), flag);
    ReadCut cut;
    const MaybeFileError error = ReadSeriesFileOfKind(state_, k, path, &cut);
    grid_.LoadFromSet(set, flag);
    // The fixed-time box is ticked when every loaded time is noon.
    if (k != SeriesRain) ChkTimeX_->setChecked(grid_.AllTimesNoon(set.Count));
    grid_.ShowEndOf(set.Count);
    // A file read only in part keeps no claim on its path: saving the part
    // over the whole must be asked for by name.
    state_.CurrentSeriesFile[k] = error || cut.Any() ? QString() : path;
    SetCaption(error ? NewData : path);
    TxbWName_[1]->setText(set.KindText);
    TxbWName_[0]->setText(set.PointName);
    if (k != SeriesRain) {
        // Reference levels are shown in the short number form only for water level.
        ShowHeaderNumbers(k == SeriesWaterLevel);
        if (k == SeriesOther) SetLabels(false);
    }
    RefreshGrid();
    // A file read in full is the saved series; one read in part is not.
    if (!error && !cut.Any()) saved_ = CurrentState();
    // The error box comes after the grid has been refreshed, so the user sees what was loaded
    // behind it.
    FocusBox(GridColumn::Year, 0);
    if (error) ShowFileError(this, *error);
    // Records past the limit were left out: Save asks for a name.
    if (cut.Any())
        QMessageBox::warning(this, QStringLiteral("メモリのオーバーフロー"),
                             path + QStringLiteral("\n") + ReadCutMessage(cut, state_.Limits()));
}

void WLdata::MergeSeries() {
    // Incomplete visible rows are cleared and the hole is checked first, so n is the true end of
    // the data and merged rows follow it.
    ClearIncompleteVisibleRows();
    if (!HoleAccepted()) return;
    const int n = grid_.DataEnd();
    const QString path = askPath_(FileDialogTitle(false), OpenFilters(), false);
    if (path.isEmpty()) return;
    const SeriesMergeResult result = MergeSeriesFile(state_, path, n);
    int row = n;
    for (const MergedRow& merged : result.Rows) {
        // With n=10 and 5 merged records, they fill rows 11 to 15; the loop stops once a row would
        // pass MaxRows.
        if (++row > grid_.MaxRows()) break;
        SeriesGridRow& d = grid_.Row(row);
        grid_.SetRowDate(row, merged.Date);
        d.Value = merged.Value;
        if (merged.LineFlag >= 0) d.LineFlag = merged.LineFlag;
    }
    // The scroll range is widened only when the total no longer fits in the visible rows.
    if (result.Total > SeriesGrid::VisibleRows) grid_.ScrollExtent = result.Total - 1;
    RefreshGrid();
    FocusBox(GridColumn::Year, 0);
    if (result.Error) {
        ShowFileError(this, *result.Error);
    } else if (result.Total >= state_.MaxWLdata && !result.Rows.empty()) {
        Warn(QStringLiteral(
                 "データ数が上限の %1 件に達しました。それを超えるデータは読み込んでいません。\n"
                 "（上限は STRSET.INI の MaxWLdata で変えられます）")
                 .arg(state_.MaxWLdata),
             QStringLiteral("データ数の上限"));
    }
}

bool WLdata::MoveGridIntoSet() {
    // A nonzero InvalidRow is a row with a bad date; the move stops there and nothing is written.
    const GridMoveResult moved = grid_.MoveIntoSet(KindSet(), Kind() == SeriesRain);
    if (moved.InvalidRow) {
        ShowInvalidRow(moved.InvalidRow);
        return false;
    }
    // Rain keeps its own point name, so only the other kinds copy it to RowPointName[0].
    if (Kind() != SeriesRain) state_.RowPointName[0] = KindSet().PointName;
    return true;
}

void WLdata::ShowInvalidRow(int row) {
    const SeriesGridRow& d = grid_.Row(row);
    // Scrolls the row onto the second visible line before warning, so the bad date is on screen.
    if (grid_.VisibleOf(row) < 0) {
        grid_.TopRow = std::max(row - 1, 0);
        RefreshGrid();
    }
    Warn(QStringLiteral("%1 行目の日付 %2/%3/%4 は正しい日付ではありません。\n"
                        "日付を直してから、もう一度実行してください。")
             .arg(row)
             .arg(d.Year)
             .arg(d.Month)
             .arg(d.Day),
         QStringLiteral("日付の誤り"));
    if (const int visible = grid_.VisibleOf(row); visible >= 0) FocusBox(GridColumn::Year, visible);
}

// The file error is shown here, so callers only test the result.
bool WLdata::WriteCurrent(const QString& path) {
    const int k = Kind();
    const MaybeFileError error = WriteSeriesFileOfKind(state_, k, path);
    if (error) ShowFileError(this, *error);
    return !error;
}

bool WLdata::SaveSeriesAs() {
    ClearIncompleteVisibleRows();
    if (!HoleAccepted()) return false;
    static const std::array<const char*, 3> names = {
        "水位ファイル (*.WLE)", "降水量ファイル (*.RDF)", "水位ファイル (*.TDE)"};
    const int k = Kind();
    const QStringList filters = {QString::fromUtf8(names[k]),
                                 QStringLiteral("Vendloテキスト (*.txt)"),
                                 QStringLiteral("すべてのファイル (*.*)")};
    QString path = askPath_(FileDialogTitle(true), filters, true);
    if (path.isEmpty()) return false;
    // A name typed without an extension gets the kind's own.
    if (QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.'))
        path += u'.' + SeriesExtensionOf(k);
    // The grid goes into the set before writing, so a bad date stops the save before the file is
    // touched. The path and saved_ change only after a successful write.
    if (!MoveGridIntoSet() || !WriteCurrent(path)) return false;
    state_.CurrentSeriesFile[k] = path;
    SetCaption(path);
    // The rain point-name box is refilled from RainSet after the move.
    if (k == SeriesRain) TxbWName_[0]->setText(state_.Series.RainSet.PointName);
    saved_ = CurrentState();
    return true;
}

bool WLdata::SaveSeries() {
    const QString path = state_.CurrentSeriesFile[Kind()];
    // With no file, SaveSeriesAs does its own clearing and hole check.
    if (path.isEmpty()) return SaveSeriesAs();
    ClearIncompleteVisibleRows();
    // Stops at the first step that fails; saved_ is updated only after the write succeeds.
    if (!HoleAccepted() || !MoveGridIntoSet() || !WriteCurrent(path)) return false;
    saved_ = CurrentState();
    return true;
}

void WLdata::SortRows() {
    ClearIncompleteVisibleRows();
    const GridMoveResult sorted = grid_.SortByDate(KindSet(), Kind() == SeriesRain);
    // A bad date stops the sort with no refresh, and the row is shown for correction.
    if (sorted.InvalidRow) {
        ShowInvalidRow(sorted.InvalidRow);
        return;
    }
    RefreshGrid();
}

void WLdata::InsertRow() {
    if (!entry_.Cursor().HaveLastBox) return;
    // No row is inserted once the data already fills MaxRows.
    if (grid_.DataEnd() >= grid_.MaxRows()) {
        RefuseAtLimit();
        return;
    }
    const int row = grid_.DataRow(entry_.Cursor().LastBox.visible);
    // Inserts before the data row of the last grid box; if the grid refuses, there is only a beep.
    if (!grid_.InsertRow(row, Kind() == SeriesRain ? 0 : 1)) {
        QApplication::beep();
        return;
    }
    RefreshGrid();
    FocusBox(entry_.Cursor().LastBox.column, entry_.Cursor().LastBox.visible);
}

void WLdata::DeleteRow() {
    if (!entry_.Cursor().HaveLastBox) return;
    // No limit check is needed for a delete; the focus returns to the value box of the same
    // visible line.
    grid_.DeleteRow(grid_.DataRow(entry_.Cursor().LastBox.visible), Kind() == SeriesRain ? 0 : 1);
    RefreshGrid();
    FocusBox(GridColumn::Value, entry_.Cursor().LastBox.visible);
}

void WLdata::ResetAllTimes() {
    // The hour comes from the defaults, not from the fixed-time box; for example, 12 asks for a
    // change to 12:00.
    const int hour = state_.Defaults.TSDFixedTime;
    if (!AskOkCancel(QStringLiteral("全データの時刻を") + QString::number(hour) +
                         QStringLiteral(":00に変更します。"),
                     QStringLiteral("時刻のリセット")))
        return;
    // Count is set to the data end first, so the times are reset over exactly the data rows.
    grid_.Count = grid_.DataEnd();
    grid_.ResetTimes(hour);
    RefreshGrid();
    FocusBox(GridColumn::Year, 0);
}

void WLdata::SetAllLineFlags(int flag) {
    grid_.Count = grid_.DataEnd();
    grid_.SetDataLineFlags(flag);
    // Also updates the visible rows; only editable rows take the flag, but every check box shows
    // it. setChecked does not emit clicked, so no flag is written back.
    for (int r = 0; r < Rows; ++r) {
        const int row = grid_.DataRow(r);
        if (grid_.Editable(row)) grid_.Row(row).LineFlag = flag;
        ChkLine_[r]->setChecked(flag != 0);
    }
}

void WLdata::OpenRecords(bool annual) {
    ClearIncompleteVisibleRows();
    if (!HoleAccepted() || !MoveGridIntoSet()) return;
    // The print window gets the kind's current file path, which is empty for unsaved new data.
    state_.SeriesPrintFile = state_.CurrentSeriesFile[Kind()];
    if (annual) {
        FrmWLPSet window(state_, this, state_.SeriesPrintFile);
        window.exec();
    } else {
        FrmDListSet window(state_, this, state_.SeriesPrintFile);
        window.exec();
    }
    // The grid is redrawn from the state after the modal window closes.
    RefreshGrid();
}

void WLdata::OpenPlotSettings() {
    // The plot settings window is modal and works on the shared state.
    FrmWLGSet settings(state_, this);
    settings.exec();
}

void WLdata::OpenUsage() {
    FrmHelp help(state_, this);
    help.exec();
}

void WLdata::OpenVersion() {
    frmAbout about(this);
    about.exec();
}
