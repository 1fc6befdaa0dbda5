/*
 * Runs the data-list extraction on a worker thread while a small application-modal window shows
 * the stage and a row of marks. Extract shows the window, starts the worker and spins a local
 * event loop until the worker finishes. The worker reports progress through queued calls into
 * ShowProgress and polls the cancel flag that reject sets. Faults and cut files come back even
 * from a cancelled run, so OpenDataList shows them before deciding whether there is a table to
 * open.
 */
#include "reports/FrmSorting.h"

#include "state/CommonState.h"
#include "common/ShowFileError.h"
#include "common/ShowReadCut.h"
#include "reports/DataSheet.h"
#include "state/SeriesFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

FrmSorting::FrmSorting(CommonState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("FrmSorting"));
    setWindowTitle(QStringLiteral("抽出、作表中"));
    // The worker reads the plot settings: nothing else may change them meanwhile.
    setWindowModality(Qt::ApplicationModal);
    Label1_ = new QLabel(QStringLiteral("データの抽出、作表作業中です。"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    TxtProgress_ = new QLineEdit(this);
    TxtProgress_->setObjectName(QStringLiteral("TxtProgress"));
    TxtProgress_->setReadOnly(true);
    TxtProgress_->setFocusPolicy(Qt::NoFocus);
    TxtProgress_->setStyleSheet(QStringLiteral("color: blue;"));
    // Sized so a row of 22 marks fits; setFixedSize below then freezes the window at this size.
    TxtProgress_->setMinimumWidth(TxtProgress_->fontMetrics().horizontalAdvance(QString(22, u'■')));
    CmdCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    CmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    connect(CmdCancel_, &QPushButton::clicked, this, &FrmSorting::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_);
    layout->addWidget(TxtProgress_);
    layout->addWidget(CmdCancel_, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint());
}

void FrmSorting::ShowProgress(const QString& stage, int marks) {
    Label1_->setText(stage);
    TxtProgress_->setText(QString(marks, u'■'));
}

void FrmSorting::reject() {
    // While Extract runs, only the flag is set and the window hidden; the worker sees the flag and
    // Extract's own loop ends the run, so the dialog is not closed under it.
    cancel_ = true;
    hide();
    if (!running_) QDialog::reject();
}

std::optional<DataListTable> FrmSorting::Extract() {
    // Each call starts from a clear flag and empty lists, so the window can run again after a
    // cancelled extraction.
    cancel_ = false;
    faults_.clear();
    cutFiles_.clear();
    TxtProgress_->clear();
    running_ = true;
    show();

    // The worker reads a copy of what it needs and hands its result back once.
    struct Work {
        std::optional<DataListTable> Table;
        std::vector<FileError> Faults;
        std::vector<QString> CutFiles;
    };
    auto work = std::make_shared<Work>();
    QPointer<FrmSorting> self(this);
    // Called on the worker thread; each call is queued onto this window's thread, and the QPointer
    // drops it once the window is gone.
    const ListProgress progress = [self](const QString& stage, int marks) {
        QMetaObject::invokeMethod(
            self,
            [self, stage, marks] {
                if (self) self->ShowProgress(stage, marks);
            },
            Qt::QueuedConnection);
    };
    // The flag and the state are shared by pointer and reference; both outlive the thread because
    // Extract does not return before the thread has ended.
    std::atomic<bool>* cancel = &cancel_;
    const CommonState& state = state_;
    const SeriesReading reading = SeriesReadingOf(state);
    QThread* worker = QThread::create([work, progress, cancel, &state, reading] {
        DataListInput input = ReadDataListColumns(state.SeriesPlot, reading, cancel, progress);
        work->Faults = std::move(input.Faults);
        work->CutFiles = std::move(input.CutFiles);
        // A cancel during reading skips building the table, but the faults and cut files read so
        // far are still handed back.
        if (cancel->load()) return;
        work->Table = BuildDataList(input.Columns, state.SeriesPlot.FrameStart,
                                    state.SeriesPlot.FrameEnd, cancel, progress);
    });
    // The local loop keeps the window painting and Cancel answering until the thread's finished
    // signal quits it.
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // finished can arrive before the thread has fully stopped; waiting ensures it has ended before
    // the delete.
    worker->wait();
    delete worker;
    // Progress calls still queued must not reach a window that is gone.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    running_ = false;
    faults_ = std::move(work->Faults);
    cutFiles_ = std::move(work->CutFiles);
    hide();
    // Checked after the worker ended, so a cancel that came after the table was built still
    // discards it.
    if (cancel_.load()) return std::nullopt;
    return std::move(work->Table);
}

void OpenDataList(CommonState& state, QWidget* parent) {
    FrmSorting sorting(state, parent);
    std::optional<DataListTable> table = sorting.Extract();
    for (const FileError& fault : sorting.Faults())
        ShowFileError(parent, fault);
    for (const QString& path : sorting.CutFiles())
        ShowReadCut(parent, path, ReadCut{false, false, true}, state.Limits());
    // Only a table from an uncancelled run replaces the report state and opens the sheet.
    if (!table) return;
    state.Reports.DataList = std::move(*table);
    state.Reports.DataSheetMode = DataListMode;
    DataSheet sheet(state, parent);
    sheet.exec();
}
