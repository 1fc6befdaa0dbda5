// The progress window of the data-list extraction: the stage, a row of marks
// and Cancel. The extraction runs on a worker thread so that the window keeps
// repainting and Cancel (or Esc) answers at once; a cancelled extraction
// leaves nothing behind.
#pragma once

#include "reports/DataListColumns.h"

#include <QDialog>
#include <atomic>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct CommonState;

class FrmSorting : public QDialog {
    Q_OBJECT
public:
    explicit FrmSorting(CommonState& state, QWidget* parent = nullptr);

    // Reads the series of the figure and builds the data list while the window
    // shows; nullopt when cancelled. Read faults are left in Faults(), the
    // files cut at MaxWLdata in CutFiles().
    std::optional<DataListTable> Extract();
    const std::vector<FileError>& Faults() const { return faults_; }
    const std::vector<QString>& CutFiles() const { return cutFiles_; }
    bool Cancelled() const { return cancel_.load(); }

    void ShowProgress(const QString& stage, int marks);

protected:
    void reject() override; // Esc and the close box cancel too

private:
    CommonState& state_;
    QLabel* Label1_ = nullptr;
    QLineEdit* TxtProgress_ = nullptr;
    QPushButton* CmdCancel_ = nullptr;
    std::atomic<bool> cancel_{false};
    std::vector<FileError> faults_;
    std::vector<QString> cutFiles_;
    bool running_ = false;
};

// "一覧表": extracts the data list of the time-series figure with the progress
// window and, unless cancelled or empty, shows it in the data-sheet window.
// Read faults are shown with the file-error box.
void OpenDataList(CommonState& state, QWidget* parent);
